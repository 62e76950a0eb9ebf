// Learning the pairs that are due for review: the questions due now in the
// chosen directions, asked at random with the question screen, judging and
// box rule of every learning run, without the box question.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/history/lesson_history.h"
#include "app/history/local_days.h"
#include "app/learning/directions.h"
#include "app/learning/question_order.h"

// The questions of the lesson due now in the directions, direction 1 first,
// each in the lesson's order.
std::vector<Question> DueQuestions(AskedDirections directions, history::Seconds now);

// The number of questions due now in both directions.
int DueCountNow();

// The lines of the message box for a choice with nothing due: when the next
// pair falls due (the date, and the time when that is today), or nothing more
// when none will; a next time not after now means that pairs are due in the
// other direction only.
std::string NothingDueText(std::optional<history::Seconds> next, history::Seconds now,
                           const history::LocalDays& days);

// "Fällige Vokabeln lernen": the direction, then the due questions; a message
// box when none is due.
void LearnDueVocabulary();
