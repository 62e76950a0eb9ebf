// Figures of the terminal console: bytes and time of a full screen and of a
// one-cell change, key decoding speed, and the time from a key on a
// pseudo-terminal to the program's reaction (ESC waits for its delay).
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/terminal_writer.h"
#include "tests/platform/pty_screen.h"
#include "tests/platform/sample_screen.h"

namespace {

using platform::TerminalWriter;

struct DevNull {
  int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  ~DevNull() { close(fd); }
};

void BM_FullScreenFrame(benchmark::State& state) {
  DevNull sink;
  platform::TextPage page = vt_test::ScreenOfWindows();
  TerminalWriter writer(platform::ColorDepth::kSixteen);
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
  TerminalWriter writer(platform::ColorDepth::kSixteen);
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

}  // namespace

BENCHMARK_MAIN();
