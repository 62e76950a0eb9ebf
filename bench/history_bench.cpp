// Speed of the learning history on a full lesson: 5000 pairs with 100,000
// answer events in all, saved to and loaded from the history file, the due
// counts over all pairs, and the figures of the history page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/history/due_reviews.h"
#include "app/history/history_figures.h"
#include "app/history/history_store.h"

namespace {

constexpr int kPairs = 5000;
constexpr int kEvents = 100000;
constexpr history::Seconds kNow = 1798000000;  // December 2026
constexpr history::Seconds kDay = 86400;

// A lesson learnt for a year: events spread over 365 days, boxes as the last
// answers left them.
struct LearntLesson {
  history::LessonHistory history;
  std::vector<history::SavedPair> saved;
  std::vector<history::PairState> pairs;

  LearntLesson() {
    std::mt19937 random(7);
    std::vector<history::AnswerEvent> events;
    pairs.resize(kPairs);
    for (int i = 0; i < kPairs; ++i) {
      pairs[i].id = i + 1;
      saved.push_back({i + 1, "word" + std::to_string(i) + "\\Wort" + std::to_string(i)});
    }
    for (int n = 0; n < kEvents; ++n) {
      history::AnswerEvent e;
      e.time = kNow - 365 * kDay + static_cast<history::Seconds>(n) * (365 * kDay / kEvents);
      e.pair = static_cast<history::PairId>(random() % kPairs) + 1;
      e.direction = static_cast<int>(random() % 2) + 1;
      e.boxBefore = pairs[e.pair - 1].box[e.direction - 1];
      const bool right = random() % 4 != 0;
      e.outcome = right ? history::Outcome::kRight : history::Outcome::kWrong;
      e.boxAfter = right ? std::min(e.boxBefore + 1, 5) : 1;
      e.milliseconds = 3000;
      pairs[e.pair - 1].box[e.direction - 1] = e.boxAfter;
      events.push_back(e);
    }
    history = history::LessonHistory({}, std::move(events), kPairs + 1);
  }
};

const LearntLesson& Lesson() {
  static const LearntLesson lesson;
  return lesson;
}

// The zone as the system's clock gives it: each offset asked for afresh.
history::LocalDays Berlin() {
  return history::LocalDays([](history::Seconds t) {
    // Summer time from the end of March to the end of October, near enough
    // for the cost; the tests check the exact rule.
    const history::Seconds inYear = (t % (365 * kDay) + 365 * kDay) % (365 * kDay);
    return inYear > 85 * kDay && inYear < 300 * kDay ? 7200 : 3600;
  });
}

std::filesystem::path ScratchDir() {
  auto dir = std::filesystem::temp_directory_path() / "vt-bench-history";
  std::filesystem::create_directories(dir);
  return dir;
}

// The first save of a history: every event goes into a new file.
void BM_SaveWholeHistory(benchmark::State& state) {
  const LearntLesson& lesson = Lesson();
  const std::string name = (ScratchDir() / "WHOLE.VOH").string();
  for (auto _ : state) {
    state.PauseTiming();
    history::LessonHistory copy = lesson.history;
    state.ResumeTiming();
    if (!history::SaveHistory(name, copy, lesson.saved, false).written)
      state.SkipWithError("history not written");
  }
}
BENCHMARK(BM_SaveWholeHistory)->Unit(benchmark::kMillisecond);

// The save after a learning session of 200 answers on the loaded history.
void BM_SaveSession(benchmark::State& state) {
  const LearntLesson& lesson = Lesson();
  const std::string name = (ScratchDir() / "SESSION.VOH").string();
  history::LessonHistory stored = lesson.history;
  history::SaveHistory(name, stored, lesson.saved, false);
  for (auto _ : state) {
    state.PauseTiming();
    history::LessonHistory session = stored;
    for (int n = 0; n < 200; ++n) {
      history::AnswerEvent e;
      e.time = kNow + n * 10;
      e.pair = n + 1;
      session.Record(e);
    }
    state.ResumeTiming();
    if (!history::SaveHistory(name, session, lesson.saved, false).written)
      state.SkipWithError("history not written");
  }
}
BENCHMARK(BM_SaveSession)->Unit(benchmark::kMillisecond);

void BM_LoadHistory(benchmark::State& state) {
  const LearntLesson& lesson = Lesson();
  const std::string name = (ScratchDir() / "BENCH.VOH").string();
  history::LessonHistory copy = lesson.history;
  history::SaveHistory(name, copy, lesson.saved, false);
  for (auto _ : state) {
    auto loaded = history::LoadHistory(name);
    if (loaded.status != history::LoadStatus::kLoaded || loaded.history.events().size() != kEvents)
      state.SkipWithError("history not loaded");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);

void BM_DueCounts(benchmark::State& state) {
  const LearntLesson& lesson = Lesson();
  const history::LocalDays days = Berlin();
  for (auto _ : state)
    benchmark::DoNotOptimize(history::ForecastDue(lesson.pairs, lesson.history, days, kNow));
}
BENCHMARK(BM_DueCounts)->Unit(benchmark::kMicrosecond);

void BM_HistoryPageFigures(benchmark::State& state) {
  const LearntLesson& lesson = Lesson();
  const history::LocalDays days = Berlin();
  for (auto _ : state)
    benchmark::DoNotOptimize(history::ComputePageFigures(lesson.pairs, lesson.history, days, kNow));
}
BENCHMARK(BM_HistoryPageFigures)->Unit(benchmark::kMicrosecond);

void BM_BoxesOverTime(benchmark::State& state) {
  const LearntLesson& lesson = Lesson();
  const history::LocalDays days = Berlin();
  for (auto _ : state)
    benchmark::DoNotOptimize(history::BoxesOverTime(lesson.pairs, lesson.history, days, kNow));
}
BENCHMARK(BM_BoxesOverTime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
