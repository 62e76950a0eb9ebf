#include "app/learning/ask_question.h"

#include <algorithm>
#include <string>

#include "app/answer_check.h"
#include "app/learning/learning_run.h"
#include "app/learning/question_screen.h"
#include "app/lesson.h"
#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "platform/cp437.h"

namespace {

const std::string kBlankLine(kAnswerWidth, ' ');

void ShowStatus(const std::string& text) {
  SetColor(kQuestionTextColor);
  WriteAt(kStatusRow, kStatusColumn, text);
}

void EditLineOf(int line, int& lastKey) {
  EditLine(kAnswerColumn + 1, kAnswerRow + line, gLearningRun.answers.Line[line], lastKey);
}

// Shows the solution of a question given up. key becomes 27 for ESC, else 0.
void ShowSolution(std::int16_t& key) {
  const LearningRunState& run = gLearningRun;
  DrawQuestionScreen(2);
  ShowStatus(gAnswerCheck.SolutionCount == run.answers.Count
                 ? "Die Richtige Lösung war:                "_cp
                 : "Folgende Lösungen waren richtig:        "_cp);
  for (int i = 1; i <= gAnswerCheck.SolutionCount; ++i)
    WriteAt(kAnswerRow + i, kAnswerColumn, " " + gAnswerCheck.SolutionText[i] + " ");
  key = WaitKeyEsc() ? key::Esc : 0;
}

}  // namespace

void EditAnswers(std::int16_t& key) {
  AnswerLines& answers = gLearningRun.answers;
  int lastKey = 0;
  if (answers.Count == 1) {
    EditLineOf(1, lastKey);
    if (lastKey == key::Esc) key = key::Esc;
    return;
  }
  int line = 1;
  while (line <= answers.Count) {
    EditLineOf(line, lastKey);
    if (lastKey == key::Esc) {
      key = key::Esc;
      return;
    }
    if (lastKey == key::F3)
      answers.Line[line] = answers.Previous[line];
    else if (lastKey == key::Up)
      line = std::max(line - 1, 1);
    else
      ++line;
  }
}

void AskQuestion(std::int16_t entry, std::int16_t direction, std::int16_t& result,
                 std::int16_t& key) {
  LearningRunState& run = gLearningRun;
  run.entry = entry;
  run.direction = direction;
  std::string meaning1, meaning2;
  SplitMeanings(gLesson.VocTable[static_cast<std::size_t>(entry)].Meanings, meaning1, meaning2);
  run.shownMeaning = direction == 1 ? meaning1 : meaning2;
  run.askedMeaning = direction == 1 ? meaning2 : meaning1;

  ParseSolutions(run.askedMeaning);
  // An empty asked meaning has no alternative; the user still gets one line,
  // which can never be right.
  run.answers.Count = gLesson.CheckAllMeanings[AskedLanguage(direction)]
                          ? std::max<int>(gAnswerCheck.SolutionCount, 1)
                          : 1;

  DrawQuestionScreen(3);
  // F3 brings back the previous attempt of this question only.
  run.answers.Line.fill(kBlankLine);
  run.answers.Previous.fill(kBlankLine);
  DrawAnswerFields(run.answers.Line);

  for (;;) {
    ShowStatus("Bitte Antwort eingeben:                 ");
    EditAnswers(key);
    if (key == key::Esc) return;
    result = static_cast<std::int16_t>(CheckAnswers(direction, run.answers));
    if (result == 1) return;

    DrawQuestionScreen(1);
    ShowStatus(result == 0 ? "Falsch!! Bitte Taste drücken!           "_cp
                           : "Teilweise Falsch!! Bitte Taste drücken! "_cp);
    if (WaitKeyEsc()) {
      gColors.ColorVariant = 0;
      key = key::Esc;
      return;
    }

    ShowStatus("Noch einmal versuchen (J/N)?            ");
    const int choice = ChoiceKey("nNjJ");
    if (choice == 1 || choice == 2) {
      ShowSolution(key);
      gColors.ColorVariant = 0;
      return;
    }
    if (choice == -1) {
      key = key::Esc;
      gColors.ColorVariant = 0;
      return;
    }
    DrawQuestionScreen(4);
    SetColor(kQuestionTextColor);
    for (int i = 1; i <= run.answers.Count; ++i)
      WriteAt(kAnswerRow + i, kAnswerColumn + 1, run.answers.Line[i]);
  }
}
