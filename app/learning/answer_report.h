// The report of every answered question of a learning run. Whatever keeps
// track of the learning (a history, a statistic) listens here, so the run
// needs to know nothing of it.
#pragma once

#include <cstdint>

#include "app/learning/directions.h"
#include "platform/clock.h"

// The judgement of the answer lines; the values are the answer check's.
enum class Judgement { kWrong = 0, kRight = 1, kPartlyWrong = -1 };

// How the question was put to the user: answer lines typed, a flashcard the
// user grades, or four answers to choose from.
enum class PracticeKind { kTyping, kFlashcard, kChoice };

// How a right judgement came about: as given, as a typo forgiven, or by the
// user overruling a wrong verdict on the solution screen.
enum class AnswerKind { kPlain, kTypo, kOverruled };

// One question answered (a question cancelled with ESC is not answered).
struct AnsweredQuestion {
  std::int16_t entry = 0;  // its number in the lesson at the time
  Direction direction = Direction::kFirst;
  std::int16_t boxBefore = 0, boxAfter = 0;
  // The judgement of the last attempt: right after retries counts as right.
  Judgement outcome = Judgement::kWrong;
  AnswerKind kind = AnswerKind::kPlain;
  int attempts = 0;               // the attempts judged, 1 or more
  platform::WallTime answeredAt;  // when the last attempt was ended
  std::int64_t milliseconds = 0;  // from the question shown to the last attempt
  PracticeKind practice = PracticeKind::kTyping;
};

class AnswerListener {
 public:
  virtual ~AnswerListener() = default;
  // Called after the entry's box has been moved.
  virtual void OnAnswered(const AnsweredQuestion& answer) = 0;
};

// The listener told of every answered question from now on; nullptr for none.
// The listener must outlive its registration.
void SetAnswerListener(AnswerListener* listener);
// Tells the listener, if there is one.
void ReportAnswer(const AnsweredQuestion& answer);
