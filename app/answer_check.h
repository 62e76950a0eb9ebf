// Judging the answer lines of a learning question. The asked meaning is split
// into its alternatives ("," or ";" between them); each is accepted as written,
// without its part in parentheses, and with the parentheses dropped but their
// content kept. Blanks are normalised; case and accents count only when
// CheckCase of the asked language is set; each alternative may be claimed by
// one answer line only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The question screen has six answer lines, so at most six alternatives are
// told apart; a sixth alternative takes the rest of the meaning, separators
// included, so that the solution still shows every alternative.
constexpr int kMaxSolutions = 6;
constexpr int kAnswerWidth = 32;
// A parsed form keeps at most this many characters before it is cut to the
// answer width.
constexpr int kMaxFormLength = 40;

// Slots and forms are numbered from 1; element 0 is never used.
struct AnswerCheckState {
  std::int16_t SolutionCount = 0;
  // Form 1 as written, form 2 without the part in parentheses, form 3 without
  // the parentheses; 32 characters each after parsing.
  std::array<std::array<std::string, 4>, kMaxSolutions + 1> Solutions;
  // Form 1 before any folding, for the solution display.
  std::array<std::string, kMaxSolutions + 1> SolutionText;
};
extern AnswerCheckState gAnswerCheck;

// The answer lines of the running question, owned by the learning run. Lines
// are numbered from 1 and are 32 characters wide.
struct AnswerLines {
  int Count = 1;  // n, the lines asked: 1 or the number of alternatives
  std::array<std::string, kMaxSolutions + 1> Line;
  std::array<std::string, kMaxSolutions + 1> Previous;  // for F3 in the next attempt
};

// Case and accent folding used when CheckCase is not set.
extern const std::array<std::uint8_t, 256> FoldTable;

// Leading blanks removed, inner runs of blanks reduced to one, padded to the
// length of the input.
std::string NormalizeBlanks(std::string_view text);
// Without the part from the first "(" to the first ")", trimmed; unchanged
// when either is missing or ")" comes first.
std::string WithoutBracketPart(std::string_view text);
// The same with the parentheses dropped and their content kept.
std::string WithoutBrackets(std::string_view text);
std::string FoldText(std::string_view text);

// Splits the asked meaning into gAnswerCheck.
void ParseSolutions(std::string_view meaning);

enum class LineVerdict { kRight, kTypo, kWrong };

// How one answer line was judged.
struct LineJudgement {
  LineVerdict verdict = LineVerdict::kWrong;
  // The slot the line claimed (right or typo) or, for a wrong line, the slot
  // nearest to it in edits; 0 when the meaning has no alternative.
  int alternative = 0;
  // For a typo or a wrong line: the columns of the line as typed, and of the
  // alternative's SolutionText, that differ from the other.
  std::array<bool, kAnswerWidth> typedMarks{};
  std::array<bool, kAnswerWidth> alternativeMarks{};
};

struct Judging {
  int result = 0;                                      // 1 right, -1 partly wrong, 0 wrong
  bool typo = false;                                   // a line counted as right only as a typo
  std::array<LineJudgement, kMaxSolutions + 1> lines;  // lines 1..Count
};

// An alternative shorter than this never takes a typo.
constexpr int kShortestForgivenAlternative = 5;

// Judges lines 1..Count against gAnswerCheck for the direction of asking.
// With forgiveTypos of the asked language (gLesson.extras) a line that no
// alternative matches exactly but that is one edit away from a free one of at
// least five characters (after folding) counts as right. Afterwards a right
// line reads as typed and a wrong line is blank; all six lines are kept in
// Previous. The forms are folded in place, which later attempts of the same
// question do not change.
Judging CheckAnswers(int direction, AnswerLines& answers);
