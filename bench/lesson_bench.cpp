// Speed of the lesson's heavy operations on a full lesson of 5000 entries:
// sorting by either language (keys derived per comparison), and saving and
// loading the .VO2 file beside a plain copy of the same bytes as the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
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
