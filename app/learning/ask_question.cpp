/*
 * Runs one question as a loop: draw it, read the answer lines, judge them, and after a miss offer
 * another attempt or the solution. PrepareQuestion has to come first, because it parses the
 * alternatives into the global gAnswerCheck, which the solution and typo displays read later. The
 * AskResult is filled along the way; the exits that follow a typo, solution or wrong-answer screen
 * go through EndQuestion to reset the colour variant.
 */
#include "app/learning/ask_question.h"

#include <algorithm>
#include <string>

#include "app/learning/question_screen.h"
#include "app/lesson.h"
#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

const std::string kBlankLine(kAnswerWidth, ' ');

void EditLineOf(AnswerLines& answers, int line, int& lastKey) {
  EditLine(kAnswerColumn + 1, kAnswerRow + line, answers.Line[line], lastKey);
}

// What the user did on the solution screen.
enum class SolutionKey { kEsc, kOverrule, kOther };

// Shows the solution of a question given up; with the differences shown, "+"
// tells that the answer was right after all. Without them "+" is a key like
// any other.
SolutionKey ShowSolution(const QuestionOnScreen& q) {
  DrawQuestionScreen(q, QuestionScreenMode::kSolution);
  // Three alternatives with three answer lines get the first heading, three with a single line the
  // second, since more was right than was asked for.
  ShowStatus(gAnswerCheck.SolutionCount == q.answers.Count ? "Die Richtige Lösung war:                "_cp
                                                           : "Folgende Lösungen waren richtig:        "_cp);
  if (q.showDifferences) WriteAt(kHintRow, kStatusColumn, "[+] Ich hatte recht");
  DrawSolutions(q);
  const std::string k = ReadKey();
  if (k == "\x1b") return SolutionKey::kEsc;
  return q.showDifferences && k == "+" ? SolutionKey::kOverrule : SolutionKey::kOther;
}

// The alternatives the typo lines meant, in their fields, and a key. False
// when the user pressed ESC.
bool ShowTypos(const QuestionOnScreen& q) {
  ShowStatus(PadRight("Tippfehler! Richtig ist:", kStatusWidth));
  for (int i = 1; i <= q.answers.Count; ++i) {
    const LineJudgement& line = q.judging.lines[i];
    // Lines and alternatives count from 1; only the lines with a forgiven typo are overwritten
    // with the right text.
    if (line.verdict != LineVerdict::kTypo) continue;
    const std::string& text = gAnswerCheck.SolutionText[line.alternative];
    WriteAt(kAnswerRow + i, kAnswerColumn, ">" + text + "<");
    DrawDifferences(kAnswerRow + i, kAnswerColumn + 1, text, line.alternativeMarks);
  }
  return !WaitKeyEsc();
}

}  // namespace

QuestionOnScreen PrepareQuestion(Question question) {
  QuestionOnScreen q{question, {}, {}, {}, {}, false};
  const int asked = AskedLanguage(Number(question.direction));
  // This array counts the languages from 0, while CheckAllMeanings below is indexed with the
  // language number itself.
  q.showDifferences = gLesson.extras.showDifferences[asked - 1];
  std::string meaning1, meaning2;
  SplitMeanings(gLesson.VocTable[static_cast<std::size_t>(question.entry)].Meanings, meaning1, meaning2);
  const bool first = question.direction == Direction::kFirst;
  q.shownMeaning = first ? meaning1 : meaning2;
  q.askedMeaning = first ? meaning2 : meaning1;

  // Must precede the line count below, which reads the SolutionCount found here.
  ParseSolutions(q.askedMeaning);
  // An empty asked meaning has no alternative; the user still gets one line,
  // which can never be right.
  q.answers.Count = gLesson.CheckAllMeanings[asked] ? std::max<int>(gAnswerCheck.SolutionCount, 1) : 1;
  // F3 brings back the previous attempt of this question only.
  q.answers.Line.fill(kBlankLine);
  q.answers.Previous.fill(kBlankLine);
  return q;
}

// Returns the caller's own object, so AskQuestion and AskChoice copy it out of their local by
// returning it by value.
AskResult& EndQuestion(AskResult& result, bool cancelled) {
  gColors.ColorVariant = 0;
  result.cancelled = cancelled;
  return result;
}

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
  QuestionOnScreen q = PrepareQuestion(question);
  DrawQuestionScreen(q, QuestionScreenMode::kNewQuestion);
  DrawAnswerFields(q.answers.Count, q.answers.Line);
  AskResult result;
  // Taken after drawing, so the answer time starts with the question visible.
  result.shownAt = console.Now();

  for (;;) {
    ShowStatus("Bitte Antwort eingeben:                 ");
    if (!EditAnswers(q.answers)) {
      result.cancelled = true;
      return result;
    }
    // Taken before the judging and the screens that wait for a key, so reading those does not
    // lengthen the answer time. Input cancelled with ESC has already returned and is not counted
    // as an attempt.
    result.lastAnswerAt = console.Now();
    ++result.attempts;
    q.judging = CheckAnswers(Number(question.direction), q.answers);
    result.judgement = static_cast<Judgement>(q.judging.result);
    if (result.judgement == Judgement::kRight) {
      if (!q.judging.typo) return result;
      result.kind = AnswerKind::kTypo;
      // ESC on the typo screen cancels the question even though the answer was judged right.
      return EndQuestion(result, !ShowTypos(q));
    }

    DrawQuestionScreen(q, QuestionScreenMode::kWrongAttempt);
    ShowStatus(result.judgement == Judgement::kWrong ? "Falsch!! Bitte Taste drücken!           "_cp
                                                     : "Teilweise Falsch!! Bitte Taste drücken! "_cp);
    if (WaitKeyEsc()) return EndQuestion(result, true);

    ShowStatus("Noch einmal versuchen (J/N)?            ");
    const int choice = ChoiceKey("nNjJ");
    // Positions 1 and 2 in the key list are n and N, so they give up; 3 and 4 fall through to
    // another attempt, and -1 cancels.
    if (choice == 1 || choice == 2) {
      const SolutionKey solutionKey = ShowSolution(q);
      // Overruling changes only the judgement and its kind; the attempts made so far stay counted.
      if (solutionKey == SolutionKey::kOverrule) {
        result.judgement = Judgement::kRight;
        result.kind = AnswerKind::kOverruled;
      }
      return EndQuestion(result, solutionKey == SolutionKey::kEsc);
    }
    if (choice == -1) return EndQuestion(result, true);
    DrawQuestionScreen(q, QuestionScreenMode::kRetry);
    SetColor(kQuestionTextColor);
    // Shows the lines as q.answers now holds them, so the screen agrees with what EditAnswers goes
    // on editing.
    for (int i = 1; i <= q.answers.Count; ++i) WriteAt(kAnswerRow + i, kAnswerColumn + 1, q.answers.Line[i]);
  }
}
