/*
 * Turns an answered question into an event of the lesson's history and records it. The listener
 * looks up the pair's id in the vocabulary table, and the conversion works from its arguments
 * alone.
 */
#include "app/learning/history_recorder.h"

#include "app/lesson.h"
#include "app/lesson_history/current_history.h"

namespace {

// The one place where the run's judgement and its kind become the history's
// outcome: a forgiven typo and an overruled answer are right answers of their
// own kind.
history::Outcome OutcomeOf(const AnsweredQuestion& answer) {
  // The kind goes first, so a typo or an overruled answer keeps its own outcome whatever the
  // judgement says. Plain answers go on to the second switch.
  switch (answer.kind) {
    case AnswerKind::kTypo: return history::Outcome::kTypo;
    case AnswerKind::kOverruled: return history::Outcome::kOverruled;
    case AnswerKind::kPlain: break;
  }
  switch (answer.outcome) {
    case Judgement::kRight: return history::Outcome::kRight;
    case Judgement::kPartlyWrong: return history::Outcome::kPartlyWrong;
    case Judgement::kWrong: break;
  }
  return history::Outcome::kWrong;
}

history::Practice PracticeOf(PracticeKind kind) {
  switch (kind) {
    case PracticeKind::kFlashcard: return history::Practice::kFlashcard;
    case PracticeKind::kChoice: return history::Practice::kChoice;
    case PracticeKind::kTyping: break;
  }
  return history::Practice::kTyping;
}

}  // namespace

history::AnswerEvent EventOfAnswer(const AnsweredQuestion& answer, history::PairId pair) {
  history::AnswerEvent e;
  e.time = answer.answeredAt.seconds;
  e.pair = pair;
  e.direction = Number(answer.direction);
  e.boxBefore = answer.boxBefore;
  e.boxAfter = answer.boxAfter;
  e.outcome = OutcomeOf(answer);
  e.practice = PracticeOf(answer.practice);
  e.attempts = answer.attempts;
  e.milliseconds = answer.milliseconds;
  return e;
}

void HistoryRecorder::OnAnswered(const AnsweredQuestion& answer) {
  // Entries run from 1 to VocCount. An answer with a number outside that range is dropped without
  // an event.
  if (answer.entry < 1 || answer.entry > gLesson.VocCount) return;
  // Must come before pairId is read, as a newly typed pair has no id until then.
  GivePairIds();
  const VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(answer.entry)];
  CurrentHistory().Record(EventOfAnswer(answer, e.pairId));
}
