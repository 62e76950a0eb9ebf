/*
 * Passes each answered question to the one registered listener, or drops it without one.
 */
#include "app/learning/answer_report.h"

namespace {
AnswerListener* gListener = nullptr;
}

void SetAnswerListener(AnswerListener* listener) { gListener = listener; }

void ReportAnswer(const AnsweredQuestion& answer) {
  if (gListener != nullptr) gListener->OnAnswered(answer);
}
