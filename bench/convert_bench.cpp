// Speed of the converter on a full lesson of 5000 pairs, in each format:
// export (.VO2 to the format's file) and import (the file to a .VO2), both as
// vo2 runs them, beside a plain copy of the same bytes through the same safe
// replace as the floor; and the formats' coding alone, in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "app/vocabulary_codec.h"
#include "convert/commands.h"
#include "convert/format_choice.h"
#include "convert/lesson_rules.h"
#include "platform/plain_files.h"

namespace {

using vo2::Format;

const Format kFormats[] = {Format::kTsv, Format::kCsv, Format::kAnki, Format::kKvtml};

Format FormatOf(const benchmark::State& state) { return kFormats[state.range(0)]; }

std::string FileOf(Format format) {
  static const char* const kNames[] = {"BENCH.tsv", "BENCH.csv", "BENCH.txt", "BENCH.kvtml"};
  return kNames[static_cast<int>(format)];
}

// A scratch directory holding BENCH.VO2 with 5000 pseudo-random pairs (umlauts,
// ß, commas and quotes among the letters) and that lesson in every format.
class FullLesson {
 public:
  FullLesson() {
    dir_ = std::filesystem::temp_directory_path() / "vt-bench-convert";
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    std::mt19937 random(42);
    auto word = [&random] {
      static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz ,;\"()\x84\x94\x81\xe1\x82";
      std::string w(1, 'a');
      const int n = 3 + static_cast<int>(random() % 20);
      for (int i = 0; i < n; ++i) w += kLetters[random() % (sizeof kLetters - 1)];
      return w + 'z';
    };
    VocabularyFileContent c;
    c.LanguageName1 = "Englisch";
    c.LanguageName2 = "Deutsch";
    for (int i = 0; i < kMaxVocabulary; ++i)
      c.Entries.push_back(VocEntry{static_cast<std::int16_t>(i % 5 + 1), static_cast<std::int16_t>((i + 3) % 5 + 1),
                                   word() + "\\" + word()});
    lesson_ = EncodeVocabularyFile(c);
    platform::ReplacePathContent("BENCH.VO2", lesson_);
    for (Format f : kFormats)
      platform::ReplacePathContent(FileOf(f), vo2::WriteExchange(f, vo2::ToExchangeLesson(c)));
  }
  ~FullLesson() {
    std::error_code ec;
    std::filesystem::current_path(dir_.parent_path(), ec);
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& Lesson() const { return lesson_; }

 private:
  std::filesystem::path dir_;
  std::string lesson_;
};

std::string ReadAll(const std::string& path) {
  std::string bytes;
  platform::ReadFileStart(path, std::filesystem::file_size(path), bytes);
  return bytes;
}

void Names(benchmark::State& state) { state.SetLabel(std::string(vo2::NameOf(FormatOf(state)))); }

void BM_ExportFile(benchmark::State& state) {
  FullLesson lesson;
  Names(state);
  vo2::ExportRequest request{"BENCH.VO2", std::string(vo2::NameOf(FormatOf(state))), "OUT", true};
  std::ostringstream out, err;
  for (auto _ : state)
    if (vo2::RunExport(request, out, err) != 0) state.SkipWithError("export failed");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("OUT"));
}
BENCHMARK(BM_ExportFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ImportFile(benchmark::State& state) {
  FullLesson lesson;
  Names(state);
  vo2::ImportRequest request;
  request.input = FileOf(FormatOf(state));
  request.output = "OUT.VO2";
  request.force = true;
  std::ostringstream out, err;
  for (auto _ : state)
    if (vo2::RunImport(request, out, err) != 0) state.SkipWithError("import failed");
  if (ReadAll("OUT.VO2").size() != lesson.Lesson().size()) state.SkipWithError("pairs lost");
}
BENCHMARK(BM_ImportFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The floor: the format's bytes read whole and written whole through the same
// safe replace, with no coding at all.
void BM_PlainCopy(benchmark::State& state) {
  FullLesson lesson;
  Names(state);
  const std::string from = FileOf(FormatOf(state));
  for (auto _ : state)
    if (platform::ReplacePathContent("COPY", ReadAll(from)) != platform::WriteOutcome::kWritten) state.SkipWithError("copy failed");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(from));
}
BENCHMARK(BM_PlainCopy)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The coding alone: .VO2 bytes to the format's text and back, in memory.
void BM_WriteFormat(benchmark::State& state) {
  FullLesson lesson;
  Names(state);
  for (auto _ : state) {
    const DecodeResult decoded = DecodeVocabularyFile(lesson.Lesson());
    benchmark::DoNotOptimize(vo2::WriteExchange(FormatOf(state), vo2::ToExchangeLesson(decoded.content)));
  }
}
BENCHMARK(BM_WriteFormat)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ReadFormat(benchmark::State& state) {
  FullLesson lesson;
  Names(state);
  const std::string text = ReadAll(FileOf(FormatOf(state)));
  for (auto _ : state) {
    const vo2::ReadResult read = vo2::ReadExchange(FormatOf(state), text);
    benchmark::DoNotOptimize(EncodeVocabularyFile(vo2::ToVocabularyContent(read.lesson, "24.12.26").content));
  }
}
BENCHMARK(BM_ReadFormat)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
