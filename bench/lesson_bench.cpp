// Speed of the lesson's heavy operations on a full lesson of 5000 entries:
// sorting by either language (keys derived per comparison), saving and
// loading the .VO2 file beside a plain copy of the same bytes as the floor,
// the same with a learning history of 100,000 answers, and the due count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/files/vocabulary_file.h"
#include "app/learning/due_run.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lesson_history/current_history.h"
#include "app/maintenance/sorting.h"
#include "framework/core/startup.h"
#include "framework/modules.h"
#include "platform/headless_console.h"

namespace {

// A started framework with the application's variables and a full lesson of
// pseudo-random words, in a scratch directory.
class FullLesson {
 public:
  FullLesson() {
    dir_ = std::filesystem::temp_directory_path() / "vt-bench-lesson";
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    platform::SetCurrent(&console_);
    StartFrameworkModules({});
    StartModules("", "");
    DeclareApplicationVariables();
    std::int16_t status = 0;
    AllocQuestionLists(status);
    Fill();
  }
  ~FullLesson() {
    platform::SetCurrent(nullptr);
    std::error_code ec;
    std::filesystem::current_path(dir_.parent_path(), ec);
    std::filesystem::remove_all(dir_, ec);
  }
  void Fill() {
    gLesson.VocCount = 0;
    ResetLesson();
    std::mt19937 random(42);
    auto word = [&random] {
      static const char* kLetters = "abcdefghijklmnopqrstuvwxyzAEOU\x84\x94\x81\xe1";
      std::string w;
      const int n = 4 + static_cast<int>(random() % 20);
      for (int i = 0; i < n; ++i) w += kLetters[random() % 34];
      return w;
    };
    for (int i = 0; i < kMaxVocabulary; ++i) AddEntry(word(), word());
  }

 private:
  platform::HeadlessConsole console_;
  std::filesystem::path dir_;
};

void BM_SortByLanguage1(benchmark::State& state) {
  FullLesson lesson;
  for (auto _ : state) {
    state.PauseTiming();
    lesson.Fill();
    state.ResumeTiming();
    SortEntries();
  }
}
BENCHMARK(BM_SortByLanguage1)->Unit(benchmark::kMillisecond);

void BM_SortByLanguage2(benchmark::State& state) {
  FullLesson lesson;
  for (auto _ : state) {
    state.PauseTiming();
    lesson.Fill();
    state.ResumeTiming();
    SwapMeanings(MeaningSplit::AtFirstBackslash);
    SortEntries();
    SwapMeanings(MeaningSplit::AtLastBackslash);
  }
}
BENCHMARK(BM_SortByLanguage2)->Unit(benchmark::kMillisecond);

void BM_SaveFullLesson(benchmark::State& state) {
  FullLesson lesson;
  std::int16_t status = 0;
  for (auto _ : state) {
    WriteVocabularyFile("BENCH.VO2", status);
    if (status != 0) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("BENCH.VO2"));
}
BENCHMARK(BM_SaveFullLesson)->Unit(benchmark::kMillisecond);

void BM_LoadFullLesson(benchmark::State& state) {
  FullLesson lesson;
  std::int16_t status = 0;
  WriteVocabularyFile("BENCH.VO2", status);
  for (auto _ : state) {
    ResetLesson();  // loading always starts from an empty lesson
    ReadVocabularyFile("BENCH.VO2", status);
    if (status != 0 || gLesson.VocCount != kMaxVocabulary) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadFullLesson)->Unit(benchmark::kMillisecond);

// The lesson with its learning history of 100,000 answers, spread over 200
// days, as the trainer saves and loads them: the .VO2 and the .VOH together.
void RecordAnswers(int count) {
  GivePairIds();
  history::LessonHistory& h = CurrentHistory();
  const history::Seconds start = 1'780'000'000;
  for (int i = 0; i < count; ++i) {
    history::AnswerEvent e;
    const VocEntry& entry = gLesson.VocTable[static_cast<std::size_t>(1 + i % kMaxVocabulary)];
    e.time = start + static_cast<history::Seconds>(i) * 172;
    e.pair = entry.pairId;
    e.direction = 1 + i % 2;
    e.outcome = i % 3 == 0 ? history::Outcome::kWrong : history::Outcome::kRight;
    h.Record(e);
  }
}
constexpr int kAnswers = 100'000;

// The full lesson and its history written as BENCH.VO2 and BENCH.VOH.
void SaveLessonAndHistory(std::int16_t& status) {
  RecordAnswers(kAnswers);
  WriteVocabularyFile("BENCH.VO2", status);
  SaveHistoryBeside("BENCH.VO2");
}

// A save after a session of 200 answers onto the lesson's files.
void BM_SaveLessonWithHistory(benchmark::State& state) {
  FullLesson lesson;
  std::int16_t status = 0;
  SaveLessonAndHistory(status);
  for (auto _ : state) {
    state.PauseTiming();
    RecordAnswers(200);
    state.ResumeTiming();
    WriteVocabularyFile("BENCH.VO2", status);
    if (status != 0 || !SaveHistoryBeside("BENCH.VO2").empty()) state.SkipWithError("save failed");
  }
  state.counters["history_bytes"] = static_cast<double>(std::filesystem::file_size("BENCH.VOH"));
}
BENCHMARK(BM_SaveLessonWithHistory)->Unit(benchmark::kMillisecond);

void BM_LoadLessonWithHistory(benchmark::State& state) {
  FullLesson lesson;
  std::int16_t status = 0;
  SaveLessonAndHistory(status);
  for (auto _ : state) {
    ResetLesson();
    ReadVocabularyFile("BENCH.VO2", status);
    if (status != 0 || !LoadHistoryBeside("BENCH.VO2").empty()) state.SkipWithError("load failed");
  }
  if (CurrentHistory().events().size() != kAnswers) state.SkipWithError("answers lost");
}
BENCHMARK(BM_LoadLessonWithHistory)->Unit(benchmark::kMillisecond);

// The count that the learning area menu shows, over 5000 pairs.
void BM_DueCountOfTheMenu(benchmark::State& state) {
  FullLesson lesson;
  RecordAnswers(kAnswers);
  for (auto _ : state) benchmark::DoNotOptimize(DueCountNow());
}
BENCHMARK(BM_DueCountOfTheMenu)->Unit(benchmark::kMicrosecond);

// The floors: the same bytes read whole, and written whole and flushed to the
// disk as the save does, with the C library and no coding at all.
void BM_PlainReadOfTheFile(benchmark::State& state) {
  FullLesson lesson;
  std::int16_t status = 0;
  WriteVocabularyFile("BENCH.VO2", status);
  std::string buffer(std::filesystem::file_size("BENCH.VO2"), '\0');
  for (auto _ : state) {
    std::FILE* in = std::fopen("BENCH.VO2", "rb");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), in));
    std::fclose(in);
  }
}
BENCHMARK(BM_PlainReadOfTheFile)->Unit(benchmark::kMillisecond);

void BM_PlainWriteOfTheFile(benchmark::State& state) {
  FullLesson lesson;
  std::int16_t status = 0;
  WriteVocabularyFile("BENCH.VO2", status);
  const std::string buffer(std::filesystem::file_size("BENCH.VO2"), 'x');
  for (auto _ : state) {
    std::FILE* out = std::fopen("COPY.VO2", "wb");
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
  }
}
BENCHMARK(BM_PlainWriteOfTheFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
