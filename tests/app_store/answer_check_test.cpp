/*
 * Pins down how a typed answer is compared with a meaning, from the text helpers up to whole
 * judged questions. ParseSolutions splits a meaning into the global gAnswerCheck, and CheckAnswers
 * then judges the lines of an AnswerLines against it under the options in the global gLesson. Both
 * globals outlive a test, so the tests that judge set CheckCase and parse a meaning before they
 * call CheckAnswers. Solutions, their forms and the answer lines count from 1. Texts with umlauts
 * or accents are written here in UTF-8 and converted to code page 437 before use.
 */
#include "app/answer_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/lesson.h"
#include "platform/cp437.h"

namespace {

using platform::Utf8ToCp437;

// Pads with blanks, or cuts, to kAnswerWidth, the fixed width in which solutions and answer lines
// are compared. The resize counts bytes, which equal characters only in code page 437, so UTF-8
// text with umlauts has to be converted first.
std::string Field(const std::string& cp437) {
  std::string s = cp437;
  s.resize(kAnswerWidth, ' ');
  return s;
}

// Leading blanks go and inner runs shrink to one, but the freed places reappear at the end: the 13
// characters of the third case become "to go" and 8 blanks.
TEST(NormalizeBlanks, KeepsLengthAndSqueezesBlanks) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"", ""},
      {"go", "go"},
      {"   to    go  ", "to go        "},
      {"a  b", "a b "},
      {"    ", "    "},
      {"\tx", "\tx"},  // only the space is a blank
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeBlanks(c.in), c.out) << '"' << c.in << '"';
}

// Only the first pair counts: "a(b)c(d)e" loses "(b)" or its two brackets, while "(d)" stays.
// Without an opening bracket followed by a closing one, both functions return the text as it came.
TEST(Brackets, BothFormsFollowFirstOpenAndFirstClose) {
  struct Case { const char* in; const char* withoutPart; const char* withoutBrackets; };
  const Case cases[] = {
      {"(to) go", "go", "to go"},
      {"go (away)", "go", "go away"},
      {"a(b)c(d)e", "ac(d)e", "abc(d)e"},
      {"b)a(c", "b)a(c", "b)a(c"},    // ")" first: unchanged
      {"(open", "(open", "(open"},
      {"close)", "close)", "close)"},
      {" x ", " x ", " x "},          // unchanged means not trimmed either
      {"()", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutBracketPart(c.in), c.withoutPart) << c.in;
    EXPECT_EQ(WithoutBrackets(c.in), c.withoutBrackets) << c.in;
  }
}

// Accented letters fold to their plain capitals, but ß, Ç and Æ have no such partner and stay,
// with ç and æ folding to the latter two.
TEST(FoldTable, MapsLettersAndAccentsAndIsIdempotent) {
  EXPECT_EQ(FoldText(Utf8ToCp437("abz ÄäöÖüÜ éÉ ñÑ ç æ ÿ íïîì ô")),
            Utf8ToCp437("ABZ AAOOUU EE NN Ç Æ Y IIII O"));
  for (const char* same : {"ß", "Ç", "Æ", "ABC", "0-9", "§"})
    EXPECT_EQ(FoldText(Utf8ToCp437(same)), Utf8ToCp437(same)) << same;
  // A second fold must change nothing, so text that is already folded can be folded again without
  // altering a comparison.
  for (int c = 0; c < 256; ++c) EXPECT_EQ(FoldTable[FoldTable[c]], FoldTable[c]) << c;
}

// The second index picks the form: 1 as written, 2 without the bracket part, 3 without the
// brackets only. A text without brackets has the same content in all three, as "Heim" shows.
TEST(ParseSolutions, SplitsIntoThreePaddedForms) {
  ParseSolutions("  (to)  go ,Haus;Heim");
  ASSERT_EQ(gAnswerCheck.SolutionCount, 3);
  EXPECT_EQ(gAnswerCheck.Solutions[1][1], Field("(to) go"));
  EXPECT_EQ(gAnswerCheck.Solutions[1][2], Field("go"));
  EXPECT_EQ(gAnswerCheck.Solutions[1][3], Field("to go"));
  EXPECT_EQ(gAnswerCheck.Solutions[2][1], Field("Haus"));
  EXPECT_EQ(gAnswerCheck.Solutions[3][3], Field("Heim"));
  EXPECT_EQ(gAnswerCheck.SolutionText[1], Field("(to) go"));

  // Empty alternatives keep their slot: the doubled comma gives an empty slot 2 and the final
  // semicolon an empty slot 4. A meaning of blanks alone gives no slot at all.
  ParseSolutions("Haus,,Heim;");
  EXPECT_EQ(gAnswerCheck.SolutionCount, 4);
  EXPECT_EQ(gAnswerCheck.Solutions[2][1], Field(""));
  EXPECT_EQ(gAnswerCheck.Solutions[4][1], Field(""));

  ParseSolutions("   ");
  EXPECT_EQ(gAnswerCheck.SolutionCount, 0);
}

// The split comes before the bracket handling, so "(a" and "b) c" each hold half a pair.
TEST(ParseSolutions, SeparatorsInsideParenthesesStillSeparate) {
  ParseSolutions("(a,b) c");
  ASSERT_EQ(gAnswerCheck.SolutionCount, 2);
  EXPECT_EQ(gAnswerCheck.Solutions[1][1], Field("(a"));
  EXPECT_EQ(gAnswerCheck.Solutions[2][1], Field("b) c"));
}

// Once five alternatives are split off, the remainder goes into the last slot with its separators
// and inner blanks intact, here "f; g,h".
TEST(ParseSolutions, SixthSlotTakesTheRest) {
  ParseSolutions("a,b;c,d,e,f; g,h");
  ASSERT_EQ(gAnswerCheck.SolutionCount, kMaxSolutions);
  EXPECT_EQ(gAnswerCheck.Solutions[5][1], Field("e"));
  EXPECT_EQ(gAnswerCheck.SolutionText[6], Field("f; g,h"));
}

// The cut affects one slot only; the text after the next separator still starts slot 2.
TEST(ParseSolutions, LongAlternativeIsCutToTheAnswerWidth) {
  const std::string longText(60, 'x');
  ParseSolutions(longText + ",y");
  ASSERT_EQ(gAnswerCheck.SolutionCount, 2);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(gAnswerCheck.Solutions[1][k], std::string(32, 'x'));
  EXPECT_EQ(gAnswerCheck.Solutions[2][1], Field("y"));
}

// One judged question: the asked meaning, CheckCase of the asked language, the
// lines typed (UTF-8), the result and the lines kept for the retry ("" blank).
struct CheckCase {
  // Also the suffix of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  const char* meaning;
  bool checkCase;
  std::vector<const char*> typed;
  // 1 when all typed lines are right, -1 when only some are, 0 when none is. Alternatives left
  // unanswered do not lower it: one right line is enough for 1.
  int result;
  std::vector<const char*> kept;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
  // messages.
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class CheckAnswersTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswersTable, JudgesAndBlanksWrongLines) {
  const CheckCase& c = GetParam();
  // Entry 0 is a filler, since languages count from 1. Both languages get the same value, so these
  // cases do not depend on which one direction 1 asks for.
  gLesson.CheckCase = {false, c.checkCase, c.checkCase};
  ParseSolutions(Utf8ToCp437(c.meaning));
  AnswerLines answers;
  answers.Count = static_cast<int>(c.typed.size());
  for (int i = 1; i <= kMaxSolutions; ++i) answers.Line[i] = Field("");
  for (int i = 1; i <= answers.Count; ++i) answers.Line[i] = Field(Utf8ToCp437(c.typed[i - 1]));

  EXPECT_EQ(CheckAnswers(1, answers).result, c.result);
  for (int i = 1; i <= answers.Count; ++i)
    EXPECT_EQ(answers.Line[i], Field(Utf8ToCp437(c.kept[i - 1]))) << "line " << i;
}

// In HighestSlotWins "go" fits slot 1 and also slot 2 without its bracket part. It claims slot 2,
// so "to go", which fits only slot 2, finds it taken and is wrong. An empty line is right only
// where an empty slot exists, as after "Haus;", and not for an empty meaning, which has no slots.
const CheckCase kCheckCases[] = {
    {"AsWritten", "(to) go", true, {"(to) go"}, 1, {"(to) go"}},
    {"WithoutPart", "(to) go", true, {"go"}, 1, {"go"}},
    {"WithoutParentheses", "(to) go", true, {"to go"}, 1, {"to go"}},
    {"ExtraBlanksKeptAsTyped", "(to) go", true, {"   to    go"}, 1, {"   to    go"}},
    {"PartOnlyIsWrong", "(to) go", true, {"to"}, 0, {""}},
    {"FoldedExact", "Mädchen", false, {"Mädchen"}, 1, {"Mädchen"}},
    {"FoldedUpper", "Mädchen", false, {"MÄDCHEN"}, 1, {"MÄDCHEN"}},
    {"FoldedNoUmlaut", "Mädchen", false, {"madchen"}, 1, {"madchen"}},
    {"CaseExact", "Mädchen", true, {"Mädchen"}, 1, {"Mädchen"}},
    {"CaseUpperWrong", "Mädchen", true, {"MÄDCHEN"}, 0, {""}},
    {"CaseNoUmlautWrong", "Mädchen", true, {"madchen"}, 0, {""}},
    {"AnyOrder", "Haus, Heim; Gebäude", true, {"Heim", "Gebäude", "Haus"}, 1, {"Heim", "Gebäude", "Haus"}},
    {"SameAnswerTwice", "Haus, Heim", true, {"Haus", "Haus"}, -1, {"Haus", ""}},
    {"OneRightOneWrong", "Haus, Heim", true, {"Tür", "Heim"}, -1, {"", "Heim"}},
    {"SameAlternativeListedTwice", "Haus, Haus", true, {"Haus", "Haus"}, -1, {"Haus", ""}},
    {"HighestSlotWins", "go, (to) go", true, {"go", "to go"}, -1, {"go", ""}},
    {"SeparatorAtEnd", "Haus;", true, {"", "Haus"}, 1, {"", "Haus"}},
    {"DoubledSeparator", "Haus,,Heim", true, {"Heim", "Haus", ""}, 1, {"Heim", "Haus", ""}},
    {"CloseBeforeOpenAsWritten", "b)a(c", true, {"b)a(c"}, 1, {"b)a(c"}},
    {"CloseBeforeOpenNoOtherForm", "b)a(c", true, {"bac"}, 0, {""}},
    {"EmptyMeaningOneLine", "", true, {""}, 0, {""}},
    {"EmptyMeaningNoLines", "", true, {}, 0, {}},
    {"SixthSlotHoldsTheRest", "a,b,c,d,e,f,g", true, {"f,g", "e", "d", "c", "b", "a"}, 1,
     {"f,g", "e", "d", "c", "b", "a"}},
    {"SeventhAlternativeAloneIsWrong", "a,b,c,d,e,f,g", true, {"g"}, 0, {""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CheckAnswersTable, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Direction 1 asks for language 2, which folds here, so "HAUS" passes; direction 2 asks for
// language 1, where case counts.
TEST(CheckAnswers, UsesCheckCaseOfTheAskedLanguage) {
  for (int direction : {1, 2}) {
    gLesson.CheckCase = {false, true, false};  // language 2 folds
    ParseSolutions("Haus");
    AnswerLines answers;
    answers.Line[1] = Field("HAUS");
    EXPECT_EQ(CheckAnswers(direction, answers).result, direction == 1 ? 1 : 0) << direction;
  }
}

TEST(CheckAnswers, KeepsAllLinesForTheRetryAndJudgesAgainAlike) {
  gLesson.CheckCase = {false, false, false};
  ParseSolutions("Haus, Heim");
  AnswerLines answers;
  answers.Count = 2;
  // The empty first element lets the same index from 1 serve typed, Line and Previous.
  const std::string typed[] = {"", Field("heim"), Field("x"), Field("a"), Field("b"), Field("c"), Field("d")};
  for (int i = 1; i <= kMaxSolutions; ++i) answers.Line[i] = typed[i];

  EXPECT_EQ(CheckAnswers(1, answers).result, -1);
  for (int i = 1; i <= kMaxSolutions; ++i) EXPECT_EQ(answers.Previous[i], typed[i]) << i;
  EXPECT_EQ(answers.Line[1], Field("heim"));
  EXPECT_EQ(answers.Line[2], Field(""));
  EXPECT_EQ(answers.Line[3], Field("a"));  // beyond n: untouched

  // Judging again starts afresh: "heim" claims its slot a second time and the corrected line takes
  // the free one, so nothing claimed in the first round may linger.
  answers.Line[2] = Field("HAUS");
  EXPECT_EQ(CheckAnswers(1, answers).result, 1);
  EXPECT_EQ(gAnswerCheck.SolutionText[1], Field("Haus"));  // written case survives folding
}

// Typos forgiven and the differences marked. verdicts: per line R right,
// T typo, W wrong. The marks of line 1 as "^" under the line as typed and
// under the alternative it was judged against ("" for none).
struct TypoCase {
  const char* name;
  const char* meaning;
  bool checkCase;
  bool forgive;
  std::vector<const char*> typed;
  int result;
  // One letter per typed line, in line order. A typo counts as right for the result, so "TT" gives
  // 1.
  const char* verdicts;
  // The number of the slot compared with, set for wrong lines too so that their differences can be
  // marked; 0 when the meaning has no slots.
  int alternative;  // of line 1
  const char* typedMarks;
  const char* alternativeMarks;
  friend void PrintTo(const TypoCase& c, std::ostream* os) { *os << c.name; }
};

class TypoTable : public ::testing::TestWithParam<TypoCase> {};

// Turns the flags into a full-width line of carets, comparable with the table's short mark strings
// once Field has padded them.
std::string MarksOf(const std::array<bool, kAnswerWidth>& marks) {
  std::string out(kAnswerWidth, ' ');
  for (int p = 0; p < kAnswerWidth; ++p)
    if (marks[static_cast<std::size_t>(p)]) out[static_cast<std::size_t>(p)] = '^';
  return out;
}

TEST_P(TypoTable, JudgesTyposAndMarksDifferences) {
  const TypoCase& c = GetParam();
  // CheckCase is indexed by the language number, but forgiveTypos by the number less one: language
  // 2 is entry 2 here and entry 1 below.
  gLesson.CheckCase = {false, c.checkCase, c.checkCase};
  gLesson.extras.forgiveTypos[1] = c.forgive;   // language 2, asked in direction 1
  gLesson.extras.forgiveTypos[0] = !c.forgive;  // the shown language's option counts for nothing
  ParseSolutions(Utf8ToCp437(c.meaning));
  AnswerLines answers;
  answers.Count = static_cast<int>(c.typed.size());
  for (int i = 1; i <= kMaxSolutions; ++i) answers.Line[i] = Field("");
  for (int i = 1; i <= answers.Count; ++i) answers.Line[i] = Field(Utf8ToCp437(c.typed[i - 1]));

  const Judging j = CheckAnswers(1, answers);
  EXPECT_EQ(j.result, c.result);
  // The verdict's numeric value indexes "RTW", so the enumerators must keep the order right, typo,
  // wrong.
  std::string verdicts;
  for (int i = 1; i <= answers.Count; ++i)
    verdicts += "RTW"[static_cast<int>(j.lines[static_cast<std::size_t>(i)].verdict)];
  EXPECT_EQ(verdicts, c.verdicts);
  EXPECT_EQ(j.typo, verdicts.find('T') != std::string::npos);
  // A typo line is kept as typed for the retry, like a right one.
  for (int i = 1; i <= answers.Count; ++i)
    if (verdicts[static_cast<std::size_t>(i - 1)] != 'W') {
      EXPECT_EQ(answers.Line[i], Field(Utf8ToCp437(c.typed[i - 1]))) << "line " << i;
    }
  EXPECT_EQ(j.lines[1].alternative, c.alternative);
  EXPECT_EQ(MarksOf(j.lines[1].typedMarks), Field(c.typedMarks));
  EXPECT_EQ(MarksOf(j.lines[1].alternativeMarks), Field(c.alternativeMarks));
}

// One slip is forgiven: a character added, left out or changed, or two neighbours swapped. "wnidw"
// has a swap and a missing "o", which is two. The alternative needs five characters: "Hause" has
// five but is wrong, because "Haus" has four. For "answr" the missing "e" is at 4 in "answer" but
// is marked at 9, its place in "(to) answer".
const TypoCase kTypoCases[] = {
    {"LetterAdded", "Straße", true, true, {"Strasße"}, 1, "T", 1, "    ^", "    "},
    {"LetterLeftOut", "window", true, true, {"windw"}, 1, "T", 1, "", "    ^"},
    {"LetterChanged", "window", true, true, {"windaw"}, 1, "T", 1, "    ^", "    ^"},
    {"NeighboursSwapped", "window", true, true, {"widnow"}, 1, "T", 1, "  ^^", "  ^^"},
    {"TwoEditsAreWrong", "window", true, true, {"wnidw"}, 0, "W", 1, " ^^", " ^^ ^"},
    {"SwapOfDistantLettersIsWrong", "window", true, true, {"wondiw"}, 0, "W", 1, " ^  ^", " ^  ^"},
    {"FiveCharactersTakeATypo", "Apfel", true, true, {"Apfle"}, 1, "T", 1, "   ^^", "   ^^"},
    {"FourCharactersNever", "Haus", true, true, {"Hause"}, 0, "W", 1, "    ^", ""},
    {"OptionOff", "window", true, false, {"windw"}, 0, "W", 1, "", "    ^"},
    {"FoldedCaseIsNoTypo", "Fenster", false, true, {"FENSTER"}, 1, "R", 1, "", ""},
    {"FoldedThenOneSlip", "Mädchen", false, true, {"MADCHN"}, 1, "T", 1, "", "     ^"},
    {"AccentIsATypoWithCase", "Mädchen", true, true, {"Madchen"}, 1, "T", 1, " ^", " ^"},
    {"CaseIsATypoWithCase", "Mädchen", true, true, {"mädchen"}, 1, "T", 1, "^", "^"},
    {"CaseAndSlipWithCaseIsWrong", "Mädchen", true, true, {"mädchn"}, 0, "W", 1, "^", "^    ^"},
    // Forms without the bracket part count, and the marks land in the
    // alternative as written.
    {"TypoInAFormWithoutBrackets", "(to) answer", true, true, {"answr"}, 1, "T", 1, "", "         ^"},
    {"NearestOfSeveralAlternatives", "Fenster, Scheibe", true, true, {"Scheiben"}, 1, "T", 2, "       ^", ""},
    {"WrongLineMarkedAgainstItsNearest",
     "Fenster, Scheibe",
     true,
     false,
     {"Schabe"},
     0,
     "W",
     2,
     "   ^",
     "   ^^"},
    // An alternative given exactly is not free for a typo of another line.
    {"ExactClaimFirst", "window, Fenster", true, true, {"windw", "window"}, -1, "WR", 2, "^^ ^^", "^^ ^^^^"},
    {"TwoLinesTwoTypos", "window, Fenster", true, true, {"Fenstr", "windoe"}, 1, "TT", 2, "", "     ^"},
    {"ExactLinesUntouched", "window, Fenster", true, true, {"window", "Fenster"}, 1, "RR", 1, "", ""},
    {"EmptyMeaningHasNoNearest", "", true, true, {"abcdef"}, 0, "W", 0, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, TypoTable, ::testing::ValuesIn(kTypoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The marks stand under the line as typed, blanks and all.
TEST(CheckAnswers, MarksStandWhereTheCharactersWereTyped) {
  gLesson.CheckCase = {false, true, true};
  // "tu go" is one changed letter away from a five-character alternative, so with typos forgiven
  // it would pass as a typo and the result would not be 0.
  gLesson.extras.forgiveTypos[1] = false;
  ParseSolutions("to go");
  AnswerLines answers;
  answers.Line[1] = Field("  tu    go");
  const Judging j = CheckAnswers(1, answers);
  EXPECT_EQ(j.result, 0);
  // The "u" is marked at 3, where it was typed after two leading blanks, and not at 1, its place
  // once the blanks are squeezed.
  EXPECT_EQ(MarksOf(j.lines[1].typedMarks), Field("   ^"));
  EXPECT_EQ(MarksOf(j.lines[1].alternativeMarks), Field(" ^"));
}

}  // namespace
