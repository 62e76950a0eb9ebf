/*
 * Draws the windows of a question and, on top of them, answer fields, solutions and marked
 * differences. DrawQuestionScreen composes the windows off screen; the status line and the
 * solutions are written by separate calls, which need the screen drawn first. Text is placed by
 * the row and column constants, so typed lines and alternatives start in the same column. The
 * drawing functions set the text colour themselves.
 */
#include "app/learning/question_screen.h"

#include "app/lesson.h"
#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"

namespace {

constexpr char kSeparatorChar = '\xC4';  // "─"

const std::string& LanguageName(int language) {
  return language == 1 ? gLesson.LanguageName1 : gLesson.LanguageName2;
}

// A new question and a retry both fall to variant 0.
int VariantOfMode(QuestionScreenMode mode) {
  switch (mode) {
    case QuestionScreenMode::kWrongAttempt: return 1;
    case QuestionScreenMode::kSolution: return 2;
    default: return 0;
  }
}

std::string AskedLabel(Direction direction, int lines) {
  const std::string name = Trimmed(LanguageName(AskedLanguage(Number(direction))));
  // One answer gives the name and a colon, three give "(3 Antworten):" after the name.
  if (lines == 1) return name + ":";
  return name + "(" + IntToText(static_cast<std::int16_t>(lines)) + " Antworten):";
}

}  // namespace

void ShowStatus(const std::string& text) {
  SetColor(kQuestionTextColor);
  WriteAt(kStatusRow, kStatusColumn, text);
}

void DrawDifferences(int row, int col, const std::string& text, const std::array<bool, kAnswerWidth>& marks) {
  SetColor(kDifferenceColor);
  // Stops at the shorter of text and marks, so a mark beyond the end of the text draws nothing.
  for (std::size_t p = 0; p < marks.size() && p < text.size(); ++p)
    if (marks[p]) WriteAt(row, col + static_cast<int>(p), text.substr(p, 1));
  // Puts the text colour back for whatever is written next.
  SetColor(kQuestionTextColor);
}

void DrawSolutions(const QuestionOnScreen& q) {
  SetColor(kQuestionTextColor);
  for (int i = 1; i <= gAnswerCheck.SolutionCount; ++i)
    WriteAt(kAnswerRow + i, kAnswerColumn, " " + gAnswerCheck.SolutionText[i] + " ");
  if (!q.showDifferences) return;
  for (int i = 1; i <= q.answers.Count; ++i) {
    const LineJudgement& line = q.judging.lines[i];
    // An alternative of 0 means that there is none to compare with, and index 0 is no solution
    // line.
    if (line.verdict != LineVerdict::kWrong || line.alternative == 0) continue;
    DrawDifferences(kAnswerRow + line.alternative, kAnswerColumn + 1,
                    gAnswerCheck.SolutionText[line.alternative], line.alternativeMarks);
  }
}

void DrawAnswerFields(int count, const std::array<std::string, kMaxSolutions + 1>& lines) {
  SetColor(kQuestionTextColor);
  // Goes through all the answer rows, so rows beyond count lose what an earlier screen wrote
  // there.
  for (int i = 1; i <= kMaxSolutions; ++i) {
    // Both forms are kAnswerWidth + 2 wide, so the blanks also cover the ">" and "<".
    const std::string field = i <= count ? ">" + PadRight(lines[i], kAnswerWidth) + "<"
                                         : Spaces(kAnswerWidth + 2);
    WriteAt(kAnswerRow + i, kAnswerColumn, field);
  }
}

void DrawQuestionScreen(const QuestionOnScreen& q, QuestionScreenMode mode) {
  BeginOffscreen();
  // Set before the first window is drawn, so that the whole screen takes the mode's colours.
  gColors.ColorVariant = VariantOfMode(mode);
  if (gDisplay.ColorOn) ClearScreen();

  DrawWindow(5, 2, 44, 3, 0, "Dialog:");

  DrawWindow(10, 9, 54, 14, 0, "Aufgabe:");
  WriteAt(11, 13, Trimmed(LanguageName(ShownLanguage(Number(q.question.direction)))) + ":");
  WriteAt(13, 14, q.shownMeaning);
  WriteAt(14, 11, Replicate(54, kSeparatorChar));
  WriteAt(15, 13, AskedLabel(q.question.direction, q.answers.Count));
  // The other two modes draw no answer fields. For a solution, DrawSolutions fills these rows.
  if (mode == QuestionScreenMode::kWrongAttempt) {
    DrawAnswerFields(q.answers.Count, q.answers.Previous);
    for (int i = 1; i <= q.answers.Count; ++i)
      if (q.showDifferences && q.judging.lines[i].verdict == LineVerdict::kWrong)
        DrawDifferences(kAnswerRow + i, kAnswerColumn + 1, q.answers.Previous[i],
                        q.judging.lines[i].typedMarks);
  } else if (mode == QuestionScreenMode::kRetry) {
    DrawAnswerFields(q.answers.Count, {});
  }

  DrawWindow(55, 2, 20, 4, 0, "Info:");
  WriteAt(4, 58, "Vokabel:");
  WriteAt(5, 58, "Kasten :");
  WriteAt(4, 66, NumberField(q.question.entry, 4, 0));
  // Shows the box of the direction being asked; the entry's other box may differ.
  WriteAt(5, 66, NumberField(BoxOf(q.question), 4, 0));
  ShowOffscreen();
}
