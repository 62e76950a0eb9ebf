// Speed of the learning history page and its report on a full lesson: 5000
// pairs answered 100,000 times over a year, a day's worth each day.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/history/history_figures.h"
#include "app/progress/history_page_cells.h"
#include "app/progress/history_report.h"

namespace {

constexpr int kPairs = 5000;
constexpr int kEvents = 100000;
constexpr history::Seconds kNow = 1798000000;  // December 2026
constexpr history::Seconds kYear = 365 * 86400;

// A pair's place in both vectors is its id minus one, so pair 1 is pairs[0] with meanings[0]; the
// constructor relies on this to find a pair from an answer.
struct FullLesson {
  history::LessonHistory history;
  std::vector<history::PairState> pairs{kPairs};
  std::vector<std::string> meanings;

  FullLesson() {
    // The fixed seed gives the same answers on every run, so timings can be compared.
    std::mt19937 random(11);
    std::vector<history::AnswerEvent> events(kEvents);
    for (int i = 0; i < kPairs; ++i) {
      pairs[static_cast<std::size_t>(i)].id = i + 1;
      meanings.push_back("word" + std::to_string(i) + "\\Wort" + std::to_string(i));
    }
    for (int n = 0; n < kEvents; ++n) {
      history::AnswerEvent& e = events[static_cast<std::size_t>(n)];
      // The step is a whole 315 seconds, so times only rise and the last answer falls 36,315
      // seconds before kNow, never after it.
      e.time = kNow - kYear + n * (kYear / kEvents);
      e.pair = static_cast<history::PairId>(random() % kPairs) + 1;
      e.direction = static_cast<int>(random() % 2) + 1;
      // A reference into the pair's own state: each answer starts from the box that the previous
      // one in the same direction left.
      int& box = pairs[static_cast<std::size_t>(e.pair - 1)].box[static_cast<std::size_t>(e.direction - 1)];
      e.boxBefore = box;
      e.outcome = random() % 4 ? history::Outcome::kRight : history::Outcome::kWrong;
      // A right answer moves up one box and stops at 5 (3 to 4, 5 to 5); a wrong one falls to 1
      // from anywhere.
      box = e.boxAfter = e.outcome == history::Outcome::kRight ? std::min(box + 1, 5) : 1;
    }
    history = history::LessonHistory({}, std::move(events), kPairs + 1);
  }

  LearningHistoryView View() const {
    return {"ALLTAG", "Deutsch", "Englisch", pairs, meanings, history, history::LocalDays::Fixed(3600), kNow};
  }
};

// Built at the first call and shared by both benchmarks, which call it ahead of their timed loops;
// const, as one must not alter the other's data.
const FullLesson& Lesson() {
  static const FullLesson lesson;
  return lesson;
}

// What the page costs before it is drawn: its figures and its cells.
void BM_HistoryPage(benchmark::State& state) {
  const LearningHistoryView view = Lesson().View();
  for (auto _ : state) {
    // Computed anew in each pass, so the time covers the figures as well as the cells.
    const history::PageFigures figures = history::ComputePageFigures(view.pairs, view.history, view.days,
                                                                     view.now);
    benchmark::DoNotOptimize(HistoryPageCells(view, figures));
  }
}
BENCHMARK(BM_HistoryPage)->Unit(benchmark::kMillisecond);

// VERLAUF.HTM's text for the whole year.
void BM_HistoryReport(benchmark::State& state) {
  const LearningHistoryView view = Lesson().View();
  for (auto _ : state) benchmark::DoNotOptimize(HistoryReportHtml(view));
}
BENCHMARK(BM_HistoryReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
