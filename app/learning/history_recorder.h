// The listener that writes every answered question into the lesson's learning
// history, one event per answer. Set once at start-up.
#pragma once

#include "app/history/lesson_history.h"
#include "app/learning/answer_report.h"

// The event of an answered question for the pair with that id.
history::AnswerEvent EventOfAnswer(const AnsweredQuestion& answer, history::PairId pair);

class HistoryRecorder : public AnswerListener {
 public:
  void OnAnswered(const AnsweredQuestion& answer) override;
};
