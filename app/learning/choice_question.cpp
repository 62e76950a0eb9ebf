/*
 * Builds and asks a multiple-choice question. ChoiceAnswers gathers the distinct meanings of the
 * lesson, draws the wrong answers from them and puts the right one at a drawn place; AskChoice
 * shows the list and judges the pick by its position, not its text. Preparing and ending are
 * shared with the typed questions, so both give the same kind of result.
 */
#include "app/learning/choice_question.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "app/learning/question_screen.h"
#include "app/lesson.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

std::string AskedMeaningOf(int entry, Direction direction) {
  std::string meaning1, meaning2;
  SplitMeanings(gLesson.VocTable[static_cast<std::size_t>(entry)].Meanings, meaning1, meaning2);
  return direction == Direction::kFirst ? meaning2 : meaning1;
}

// Answer i of the list at row kAnswerRow + 1 + i: its key and its text.
void DrawChoices(const std::vector<std::string>& answers) {
  SetColor(kQuestionTextColor);
  for (std::size_t i = 0; i < answers.size(); ++i)
    WriteAt(kAnswerRow + 1 + static_cast<int>(i), kAnswerColumn,
            IntToText(static_cast<std::int16_t>(i + 1)) + ") " + answers[i]);
}

}  // namespace

std::vector<std::string> ChoiceAnswers(Question question, int& rightAt) {
  const std::string right = AskedMeaningOf(question.entry, question.direction);
  // The other meanings in the lesson's order, each once; the set keeps this
  // one pass over the lesson linear.
  std::vector<std::string> others;
  // Starting with the right text keeps out the question's own entry and any other entry with the
  // same meaning, which would be a second right answer.
  std::unordered_set<std::string> taken{right};
  for (int e = 1; e <= gLesson.VocCount; ++e) {
    std::string meaning = AskedMeaningOf(e, question.direction);
    if (taken.insert(meaning).second) others.push_back(std::move(meaning));
  }
  std::vector<std::string> answers;
  // Too few distinct meanings give a shorter list: a lesson of a, b, b asked for a offers just a
  // and b.
  while (static_cast<int>(answers.size()) < kChoiceAnswers - 1 && !others.empty()) {
    const auto k = static_cast<std::size_t>(DrawListPosition(static_cast<int>(others.size())) - 1);
    answers.push_back(std::move(others[k]));
    // Removing the drawn meaning keeps it from being drawn twice.
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // Three wrong answers leave four places, so a draw of 1 to 4 becomes 0 to 3, where 3 puts the
  // right answer last.
  rightAt = DrawListPosition(static_cast<int>(answers.size()) + 1) - 1;
  answers.insert(answers.begin() + rightAt, right);
  return answers;
}

AskResult AskChoice(Question question) {
  platform::Console& console = platform::Current();
  QuestionOnScreen q = PrepareQuestion(question);
  q.answers.Count = 1;
  int rightAt = 0;
  const std::vector<std::string> answers = ChoiceAnswers(question, rightAt);
  DrawQuestionScreen(q, QuestionScreenMode::kNewQuestion);
  DrawChoices(answers);
  AskResult result;
  result.shownAt = console.Now();

  ShowStatus(
      PadRight("Bitte Antwort wählen (1-"_cp + IntToText(static_cast<std::int16_t>(answers.size())) + "):",
               kStatusWidth));
  // Only keys with an answer behind them are offered: two answers leave "12".
  const int choice = ChoiceKey(std::string("1234").substr(0, answers.size()));
  result.lastAnswerAt = console.Now();
  // Leaves before attempts is set, so a cancelled question reports 0.
  if (choice == -1) return EndQuestion(result, true);
  result.attempts = 1;
  if (choice - 1 == rightAt) {
    result.judgement = Judgement::kRight;
    return EndQuestion(result, false);
  }

  DrawQuestionScreen(q, QuestionScreenMode::kWrongAttempt);
  DrawChoices(answers);
  const int rightRow = kAnswerRow + 1 + rightAt;
  std::array<bool, kAnswerWidth> whole{};
  whole.fill(true);
  // Column + 3 skips the number, bracket and blank that DrawChoices puts before the text; all
  // marks are set, so the whole answer stands out.
  DrawDifferences(rightRow, kAnswerColumn + 3, answers[static_cast<std::size_t>(rightAt)], whole);
  ShowStatus(PadRight(
      "Falsch!! Richtig ist " + IntToText(static_cast<std::int16_t>(rightAt + 1)) + ". Taste drücken!"_cp,
      kStatusWidth));
  // The judgement is still the initial kWrong here; ESC on this screen cancels the question
  // instead of letting the miss count.
  return EndQuestion(result, WaitKeyEsc());
}
