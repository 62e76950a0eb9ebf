// Figures of the terminal console: bytes and time of the writer's frames (a
// full screen, a one-cell change, a text moved by a line), key decoding speed,
// the time from a key on a pseudo-terminal to the program's reaction (ESC
// waits for its delay), and the bytes the trainer itself sends for its
// typical steps and for the pages of a long list. VT_BENCH_TRAINER names
// another trainer binary to measure.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/vocabulary_codec.h"
#include "platform/key_decoder.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_writer.h"
#include "tests/platform/pty_screen.h"
#include "tests/platform/sample_screen.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::TerminalWriter;
using namespace std::chrono_literals;

TerminalWriter XtermWriter() {
  return TerminalWriter(platform::ColorDepth::kSixteen, platform::ReadTerminalCapabilities(-1, "xterm-256color").frame);
}

struct DevNull {
  int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  ~DevNull() { close(fd); }
};

void BM_FullScreenFrame(benchmark::State& state) {
  DevNull sink;
  platform::TextPage page = vt_test::ScreenOfWindows();
  TerminalWriter writer = XtermWriter();
  std::size_t bytes = 0;
  for (auto _ : state) {
    writer.Invalidate();
    std::string frame = writer.Frame(page, platform::kRows, platform::kColumns);
    platform::WriteAll(sink.fd, frame);
    bytes = frame.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullScreenFrame);

void BM_OneCellChange(benchmark::State& state) {
  DevNull sink;
  platform::TextPage page = vt_test::ScreenOfWindows();
  TerminalWriter writer = XtermWriter();
  writer.Frame(page, platform::kRows, platform::kColumns);
  std::size_t bytes = 0, frames = 0;
  const int far[2] = {2 * (3 * platform::kColumns + 5), 2 * (20 * platform::kColumns + 70)};
  for (auto _ : state) {
    // A character in a new colour, away from where the last frame ended.
    int i = far[frames % 2];
    page[i] = page[i] == 'X' ? 'Y' : 'X';
    page[i + 1] = page[i + 1] == 0x4E ? 0x1F : 0x4E;
    std::string frame = writer.Frame(page, platform::kRows, platform::kColumns);
    platform::WriteAll(sink.fd, frame);
    bytes += frame.size();
    ++frames;
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
BENCHMARK(BM_OneCellChange);

// A text viewer moving down its text a line at a time.
void BM_TextOneLineDown(benchmark::State& state) {
  DevNull sink;
  TerminalWriter writer = XtermWriter();
  int first = 0;
  writer.Frame(vt_test::ScreenOfText(first), platform::kRows, platform::kColumns);
  std::size_t bytes = 0, frames = 0;
  for (auto _ : state) {
    std::string frame = writer.Frame(vt_test::ScreenOfText(++first), platform::kRows, platform::kColumns);
    platform::WriteAll(sink.fd, frame);
    bytes += frame.size();
    ++frames;
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
BENCHMARK(BM_TextOneLineDown);

void BM_DecodeKeys(benchmark::State& state) {
  std::string input;
  while (input.size() < 65536) input += "abc\x1b[A\x1bOB\x1b[1;5P\x1b[21;2~äöüß\x7f\r\x1bp\x1b[97;5u";
  auto now = platform::KeyDecoder::Clock::now();
  platform::KeyDecoder decoder;
  for (auto _ : state) {
    std::string out = decoder.Feed(input, now);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_DecodeKeys);

// From the bytes of one key on the terminal to the demo program's screen
// showing it, read through libvterm.
void KeyLatency(benchmark::State& state, const std::string& bytes, std::vector<std::string> env) {
  vt_test::PtyOptions options;
  options.argv = {VT_TERMINAL_DEMO};
  options.env = std::move(env);
  vt_test::PtyScreen pty(options);
  if (!pty.WaitForText("Grüße")) {
    state.SkipWithError("the demo program did not start");
    return;
  }
  int count = 0;
  for (auto _ : state) {
    std::string want = "Anzahl: " + std::to_string(++count) + " ";
    auto start = std::chrono::steady_clock::now();
    pty.Send(bytes);
    if (!pty.WaitUntil([&](const vt_test::VirtualScreen& s) { return s.Row(6).starts_with(want); })) {
      state.SkipWithError("no reaction");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  pty.Send("q");
  pty.WaitExit();
}

void BM_LoneEscLatency(benchmark::State& state) { KeyLatency(state, "\x1b", {}); }
BENCHMARK(BM_LoneEscLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_LoneEscLatencyEscdelay0(benchmark::State& state) { KeyLatency(state, "\x1b", {"ESCDELAY=0"}); }
BENCHMARK(BM_LoneEscLatencyEscdelay0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ArrowKeyLatency(benchmark::State& state) { KeyLatency(state, "\x1b[A", {}); }
BENCHMARK(BM_ArrowKeyLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The lessons of 5000 pairs for the list: the sample lesson's pairs over and
// over, or made-up words (one to three of 3 to 10 letters on each side, the
// same on every run).
enum class LongLesson { kNone, kSamplePairs, kMadeUpWords };

VocabularyFileContent MadeUpLesson() {
  std::uint32_t seed = 1;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  auto words = [&] {
    std::string text;
    for (int w = next(3); w >= 0; --w) {
      if (!text.empty()) text += ' ';
      for (int letters = 3 + next(8); letters > 0; --letters) text += static_cast<char>('a' + next(26));
    }
    return text;
  };
  VocabularyFileContent lesson;
  lesson.LanguageName1 = "Deutsch";
  lesson.LanguageName2 = "Englisch";
  for (int i = 0; i < 5000; ++i) lesson.Entries.push_back({2, 2, words() + "\\" + words()});
  return lesson;
}

// False when the sample lesson cannot be read.
bool WriteLongLesson(const std::string& dir, LongLesson kind) {
  VocabularyFileContent lesson;
  if (kind == LongLesson::kSamplePairs) {
    std::ifstream in(VT_SAMPLE_LESSON, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodeResult sample = DecodeVocabularyFile(bytes);
    if (sample.status != DecodeStatus::kOk || sample.content.Entries.empty()) return false;
    lesson = sample.content;
    lesson.Entries.clear();
    for (std::size_t i = 0; i < 5000; ++i)
      lesson.Entries.push_back(sample.content.Entries[i % sample.content.Entries.size()]);
  } else {
    lesson = MadeUpLesson();
  }
  std::ofstream(std::filesystem::path(dir) / "LISTE.VO2", std::ios::binary) << EncodeVocabularyFile(lesson);
  return true;
}

// The trainer on a pseudo-terminal (TERM=xterm-256color), in a directory of
// its own, optionally started with the long lesson. Each step's figure is the
// bytes it sends, read until the terminal has been quiet for a while; its
// time runs from the keys to the last byte.
class Trainer {
 public:
  explicit Trainer(LongLesson lesson = LongLesson::kNone) : pty_(Options(dir_.path(), lesson)) {}

  static vt_test::PtyOptions Options(const std::string& dir, LongLesson lesson) {
    const char* other = std::getenv("VT_BENCH_TRAINER");
    vt_test::PtyOptions options;
    options.argv = {other != nullptr && *other != '\0' ? other : VT_TRAINER};
    if (lesson != LongLesson::kNone && WriteLongLesson(dir, lesson)) options.argv.push_back("LISTE.VO2");
    options.workingDir = dir;
    return options;
  }

  bool WaitForText(std::string_view text) { return pty_.WaitForText(text); }

  // Past the splash picture to the main menu; false when it did not come.
  bool ToMainMenu() {
    if (!pty_.WaitUntil([](const vt_test::VirtualScreen& s) { return s.CellText(0, 0) == "▀"; })) return false;
    Settle();
    std::size_t splashEnd = pty_.Output().size();
    pty_.Send(" ");
    const bool menu = static_cast<bool>(pty_.WaitForText("<0> Programm beenden"));
    Settle();
    firstMenuBytes_ = pty_.Output().size() - splashEnd;
    return menu;
  }

  // The bytes sent from the key that left the splash to the settled main menu.
  std::size_t FirstMenuBytes() const { return firstMenuBytes_; }

  // Sends the keys (or the signal) and reads until quiet: the bytes and the
  // seconds until the last of them.
  std::pair<std::size_t, double> Step(std::string_view keys, int signal = 0) {
    std::size_t before = pty_.Output().size();
    auto start = std::chrono::steady_clock::now();
    if (signal != 0) pty_.Signal(signal);
    else pty_.Send(keys);
    auto last = Settle();
    return {pty_.Output().size() - before, std::chrono::duration<double>(last - start).count()};
  }

 private:
  std::chrono::steady_clock::time_point Settle() {
    auto last = std::chrono::steady_clock::now();
    for (std::size_t seen = pty_.Output().size(); std::chrono::steady_clock::now() - last < 100ms;) {
      pty_.Pump(1ms);
      if (pty_.Output().size() == seen) continue;
      seen = pty_.Output().size();
      last = std::chrono::steady_clock::now();
    }
    return last;
  }

  testing_support::TempDir dir_;
  vt_test::PtyScreen pty_;
  std::size_t firstMenuBytes_ = 0;
};

// Repeats one step (taking the keys in turn), after the keys that lead to
// it, with its bytes per step.
void TrainerStep(benchmark::State& state, std::string_view lead, std::vector<std::string_view> keys,
                 int signal = 0) {
  Trainer trainer;
  if (!trainer.ToMainMenu()) {
    state.SkipWithError("the main menu did not come");
    return;
  }
  for (char key : lead) trainer.Step(std::string_view(&key, 1));
  std::size_t bytes = 0, steps = 0;
  for (auto _ : state) {
    auto [sent, seconds] = trainer.Step(keys[steps % keys.size()], signal);
    bytes += sent;
    ++steps;
    state.SetIterationTime(seconds);
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(steps);
}

void BM_TrainerMainMenuFullPaint(benchmark::State& state) { TrainerStep(state, "", {""}, SIGWINCH); }
BENCHMARK(BM_TrainerMainMenuFullPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TrainerManualLineDown(benchmark::State& state) { TrainerStep(state, "6", {"\x1b[B"}); }
BENCHMARK(BM_TrainerManualLineDown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TrainerManualPageDown(benchmark::State& state) { TrainerStep(state, "6", {"\x1b[6~"}); }
BENCHMARK(BM_TrainerManualPageDown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The lesson's imprint form: Tab to the next field and Shift+Tab back (Tab on
// the last field would end the form), a character typed.
void BM_TrainerTabBetweenFields(benchmark::State& state) { TrainerStep(state, "35", {"\t", "\x1b[Z"}); }
BENCHMARK(BM_TrainerTabBetweenFields)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_TrainerTypeCharacter(benchmark::State& state) { TrainerStep(state, "35", {"x"}); }
BENCHMARK(BM_TrainerTypeCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

// From the key that ends the splash to the main menu, against a full paint
// of the same menu: 1 when the menu comes in one frame.
void BM_TrainerFirstMenuAfterSplash(benchmark::State& state) {
  std::size_t bytes = 0, full = 0;
  for (auto _ : state) {
    Trainer trainer;
    if (!trainer.ToMainMenu()) {
      state.SkipWithError("the main menu did not come");
      return;
    }
    bytes = trainer.FirstMenuBytes();
    full = trainer.Step("", SIGWINCH).first;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["of_full_paint"] = static_cast<double>(bytes) / static_cast<double>(full);
}
BENCHMARK(BM_TrainerFirstMenuAfterSplash)->Unit(benchmark::kMillisecond)->Iterations(2);

// The list of every pair of a long lesson, page by page (300 of its 313
// pages): the median bytes of a page (16 pairs), from the key that asks for it.
void TrainerListPage(benchmark::State& state, LongLesson lesson) {
  Trainer trainer(lesson);
  if (!trainer.ToMainMenu()) {
    state.SkipWithError("the main menu did not come");
    return;
  }
  trainer.Step("4");
  trainer.Step("1");
  trainer.Step("\r");
  if (!trainer.WaitForText("Bitte Taste drücken für nächste Seite.")) {
    state.SkipWithError("the list did not come");
    return;
  }
  std::vector<std::size_t> pages;
  for (auto _ : state) {
    auto [sent, seconds] = trainer.Step(" ");
    pages.push_back(sent);
    state.SetIterationTime(seconds);
  }
  std::sort(pages.begin(), pages.end());
  state.counters["median_bytes"] = static_cast<double>(pages[pages.size() / 2]);
  state.counters["bytes_per_pair"] = static_cast<double>(pages[pages.size() / 2]) / 16.0;
}

void BM_TrainerListPageSamplePairs(benchmark::State& state) {
  TrainerListPage(state, LongLesson::kSamplePairs);
}
BENCHMARK(BM_TrainerListPageSamplePairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TrainerListPageMadeUpWords(benchmark::State& state) {
  TrainerListPage(state, LongLesson::kMadeUpWords);
}
BENCHMARK(BM_TrainerListPageMadeUpWords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
