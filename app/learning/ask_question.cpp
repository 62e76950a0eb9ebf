#include "app/learning/ask_question.h"

#include <algorithm>
#include <string>

#include "app/learning/question_screen.h"
#include "app/lesson.h"
#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

const std::string kBlankLine(kAnswerWidth, ' ');

void ShowStatus(const std::string& text) {
  SetColor(kQuestionTextColor);
  WriteAt(kStatusRow, kStatusColumn, text);
}

void EditLineOf(AnswerLines& answers, int line, int& lastKey) {
  EditLine(kAnswerColumn + 1, kAnswerRow + line, answers.Line[line], lastKey);
}

// Shows the solution of a question given up. False when the user pressed ESC.
bool ShowSolution(const QuestionOnScreen& q) {
  DrawQuestionScreen(q, QuestionScreenMode::kSolution);
  ShowStatus(gAnswerCheck.SolutionCount == q.answers.Count
                 ? "Die Richtige Lösung war:                "_cp
                 : "Folgende Lösungen waren richtig:        "_cp);
  for (int i = 1; i <= gAnswerCheck.SolutionCount; ++i)
    WriteAt(kAnswerRow + i, kAnswerColumn, " " + gAnswerCheck.SolutionText[i] + " ");
  return !WaitKeyEsc();
}

// The question with its meanings split and its answer lines counted.
QuestionOnScreen Prepare(Question question) {
  QuestionOnScreen q{question, {}, {}, {}};
  std::string meaning1, meaning2;
  SplitMeanings(gLesson.VocTable[static_cast<std::size_t>(question.entry)].Meanings, meaning1,
                meaning2);
  const bool first = question.direction == Direction::kFirst;
  q.shownMeaning = first ? meaning1 : meaning2;
  q.askedMeaning = first ? meaning2 : meaning1;

  ParseSolutions(q.askedMeaning);
  // An empty asked meaning has no alternative; the user still gets one line,
  // which can never be right.
  q.answers.Count = gLesson.CheckAllMeanings[AskedLanguage(Number(question.direction))]
                        ? std::max<int>(gAnswerCheck.SolutionCount, 1)
                        : 1;
  // F3 brings back the previous attempt of this question only.
  q.answers.Line.fill(kBlankLine);
  q.answers.Previous.fill(kBlankLine);
  return q;
}

// Ends the question: the colour variant back at 0.
AskResult& Ended(AskResult& result, bool cancelled) {
  gColors.ColorVariant = 0;
  result.cancelled = cancelled;
  return result;
}

}  // namespace

bool EditAnswers(AnswerLines& answers) {
  int lastKey = 0;
  if (answers.Count == 1) {
    EditLineOf(answers, 1, lastKey);
    return lastKey != key::Esc;
  }
  int line = 1;
  while (line <= answers.Count) {
    EditLineOf(answers, line, lastKey);
    if (lastKey == key::Esc) return false;
    if (lastKey == key::F3)
      answers.Line[line] = answers.Previous[line];
    else if (lastKey == key::Up)
      line = std::max(line - 1, 1);
    else
      ++line;
  }
  return true;
}

AskResult AskQuestion(Question question) {
  platform::Console& console = platform::Current();
  QuestionOnScreen q = Prepare(question);
  DrawQuestionScreen(q, QuestionScreenMode::kNewQuestion);
  DrawAnswerFields(q.answers.Count, q.answers.Line);
  AskResult result;
  result.shownAt = console.Now();

  for (;;) {
    ShowStatus("Bitte Antwort eingeben:                 ");
    if (!EditAnswers(q.answers)) {
      result.cancelled = true;
      return result;
    }
    result.lastAnswerAt = console.Now();
    ++result.attempts;
    result.judgement = static_cast<Judgement>(CheckAnswers(Number(question.direction), q.answers));
    if (result.judgement == Judgement::kRight) return result;

    DrawQuestionScreen(q, QuestionScreenMode::kWrongAttempt);
    ShowStatus(result.judgement == Judgement::kWrong ? "Falsch!! Bitte Taste drücken!           "_cp
                                                     : "Teilweise Falsch!! Bitte Taste drücken! "_cp);
    if (WaitKeyEsc()) return Ended(result, true);

    ShowStatus("Noch einmal versuchen (J/N)?            ");
    const int choice = ChoiceKey("nNjJ");
    if (choice == 1 || choice == 2) return Ended(result, !ShowSolution(q));
    if (choice == -1) return Ended(result, true);
    DrawQuestionScreen(q, QuestionScreenMode::kRetry);
    SetColor(kQuestionTextColor);
    for (int i = 1; i <= q.answers.Count; ++i)
      WriteAt(kAnswerRow + i, kAnswerColumn + 1, q.answers.Line[i]);
  }
}
