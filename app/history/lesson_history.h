// The learning history of one lesson in memory: every answered question as an
// event, the lesson's review settings, and a summary per pair that the due
// arithmetic and the figures read instead of walking all events again.
//
// Pairs are known by a PairId that the lesson store keeps beside each entry and
// moves along when entries are sorted, edited or deleted; texts never identify
// a pair (two pairs with the same text are two pairs). A deleted pair's events
// stay (they count in the day totals) but no entry refers to its id any more,
// so it is in no pair's figures.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace history {

using PairId = std::int64_t;   // 0: no id yet
using Seconds = std::int64_t;  // UTC seconds since 1970-01-01

// Stored in the file as these numbers; new kinds get new numbers.
// kTypo: right but for a forgiven typing mistake; kOverruled: judged wrong,
// taken as right by the learner.
enum class Outcome : std::uint8_t { kRight = 1, kPartlyWrong = 2, kWrong = 3, kTypo = 4, kOverruled = 5 };
enum class Practice : std::uint8_t { kTyping = 1, kFlashcard = 2, kChoice = 3 };

// Whether an answer counts as known in the figures (right against missed).
constexpr bool CountsAsRight(Outcome o) {
  return o == Outcome::kRight || o == Outcome::kTypo || o == Outcome::kOverruled;
}

struct AnswerEvent {
  Seconds time = 0;
  PairId pair = 0;
  int direction = 1;  // 1: language 1 shown, 2: language 2 shown
  int boxBefore = 2;
  int boxAfter = 2;
  Outcome outcome = Outcome::kRight;
  Practice practice = Practice::kTyping;
  int attempts = 1;
  std::int64_t milliseconds = 0;  // from the question to the last answer
  bool operator==(const AnswerEvent&) const = default;
};

// The lesson's review settings. intervalDays[b - 2] is the interval of box b
// (2..5); options holds further settings by name (per-language ones later).
struct Settings {
  std::array<int, 4> intervalDays{1, 3, 9, 27};
  int newPairsPerDay = 20;
  std::map<std::string, std::string> options;
  bool operator==(const Settings&) const = default;
};

// What the figures need of a pair in one direction.
struct DirectionSummary {
  Seconds firstAnswer = 0;  // valid when answers > 0
  Seconds lastAnswer = 0;
  int answers = 0;
  int misses = 0;  // answers that did not count as right
};
using PairSummary = std::array<DirectionSummary, 2>;  // [direction - 1]

class LessonHistory {
 public:
  LessonHistory() = default;
  // events in any order; nextId at least 1 (raised above every id in events).
  LessonHistory(Settings settings, std::vector<AnswerEvent> events, PairId nextId);

  const Settings& settings() const { return settings_; }
  void SetSettings(Settings s) { settings_ = std::move(s); }
  // In time order (equal times in the order recorded).
  const std::vector<AnswerEvent>& events() const { return events_; }
  PairId nextId() const { return nextId_; }

  // An id no pair of this lesson has had, for an entry that has none yet.
  PairId NewPairId() { return nextId_++; }
  // Adds one answered question. Precondition: direction 1 or 2.
  void Record(const AnswerEvent& event);
  // The summary of a pair in a direction; an empty one when never answered.
  const DirectionSummary& Summary(PairId pair, int direction) const;

  // The history file as last read or written, and the events recorded since:
  // a save adds only those to it. Without a stored file every event is new.
  const std::string& stored() const { return stored_; }
  const std::vector<AnswerEvent>& unsaved() const { return unsaved_; }
  // Precondition: file holds exactly the events of this history.
  void MarkStored(std::string file);

 private:
  void Count(const AnswerEvent& event);
  Settings settings_;
  std::vector<AnswerEvent> events_;
  std::unordered_map<PairId, PairSummary> summaries_;
  PairId nextId_ = 1;
  std::string stored_;
  std::vector<AnswerEvent> unsaved_;
};

}  // namespace history
