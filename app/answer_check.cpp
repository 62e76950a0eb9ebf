/*
 * Judges typed answers against the alternatives that ParseSolutions splits out of the asked
 * meaning and leaves in gAnswerCheck, so parsing has to come before CheckAnswers. CheckAnswers
 * brings the typed lines into the same normalised, padded and, where wanted, folded shape as the
 * forms and compares whole strings. Exact matches claim their alternatives first, then forgiven
 * typos take free ones, and what is left is wrong. For typos and wrong lines the helpers look up
 * the nearest alternative and translate the differences back to screen columns.
 */
#include "app/answer_check.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/lesson.h"
#include "app/text_difference.h"
#include "framework/core/text.h"

AnswerCheckState gAnswerCheck;

namespace {

constexpr std::array<std::uint8_t, 256> MakeFoldTable() {
  std::array<std::uint8_t, 256> t{};
  // Starts as the identity, so a code that no later step maps compares only with itself. Each code
  // becomes exactly one code, which keeps text lengths and columns unchanged by folding.
  for (int c = 0; c < 256; ++c) t[c] = static_cast<std::uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<std::uint8_t>(c - 'a' + 'A');
  auto map = [&t](std::initializer_list<int> codes, int target) {
    for (int c : codes) t[c] = static_cast<std::uint8_t>(target);
  };
  map({0x83, 0x84, 0x85, 0x86, 0x8E, 0x8F, 0xA0}, 'A');
  map({0x82, 0x88, 0x89, 0x8A, 0x90}, 'E');
  map({0x8B, 0x8C, 0x8D, 0xA1}, 'I');
  map({0x93, 0x94, 0x95, 0x99, 0xA2}, 'O');
  map({0x81, 0x96, 0x97, 0x9A, 0xA3}, 'U');
  map({0x98}, 'Y');
  map({0xA4, 0xA5}, 'N');
  map({0x87}, 0x80);  // ç to Ç
  map({0x91}, 0x92);  // æ to Æ
  return t;
}

// Positions of the first "(" and the first ")" when they enclose a part.
bool FindBracketPart(std::string_view s, std::size_t& open, std::size_t& close) {
  open = s.find('(');
  close = s.find(')');
  return open != std::string_view::npos && close != std::string_view::npos && close > open;
}

// close is the index of a found ")", so close + 1 is at most the length of s and substr cannot
// throw; a closing bracket at the very end gives an empty string.
std::string AfterClose(std::string_view s, std::size_t close) {
  return std::string(s.substr(close + 1, 80));
}

bool IsSeparator(char c) { return c == ',' || c == ';'; }

// Forms and judged lines are padded to kAnswerWidth. Without this cut each form would measure the
// full width and the minLength test in NearestFree would exclude nothing.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// The alternative, and its form, nearest to a judged line.
struct Nearest {
  // Slot 0 means that no form was eligible; callers test it before they use form or edits.
  int slot = 0, form = 0;
  int edits = 0;
};

// Among the slots no line has claimed (all slots when every one is claimed),
// the form fewest edits away from the line; forms shorter than minLength are
// not looked at. Ties go to the lower slot and form.
Nearest NearestFree(const std::string& line, const std::array<bool, kMaxSolutions + 1>& used, int minLength) {
  const AnswerCheckState& s = gAnswerCheck;
  const bool allUsed = std::all_of(used.begin() + 1, used.begin() + 1 + s.SolutionCount,
                                   [](bool u) { return u; });
  Nearest best;
  for (int j = 1; j <= s.SolutionCount; ++j) {
    if (used[j] && !allUsed) continue;
    for (int k = 1; k <= 3; ++k) {
      const std::string_view form = WithoutTrailingBlanks(s.Solutions[j][k]);
      if (static_cast<int>(form.size()) < minLength) continue;
      const int edits = DifferenceBetween(WithoutTrailingBlanks(line), form).edits;
      // edits starts at 0, so the test for slot 0 is needed to let the first candidate in.
      if (best.slot == 0 || edits < best.edits) best = {j, k, edits};
    }
  }
  return best;
}

// Where each character that NormalizeBlanks keeps stood in the text.
std::vector<int> KeptPositions(std::string_view text) {
  std::vector<int> at;
  bool afterBlank = true;  // leading blanks go
  for (std::size_t p = 0; p < text.size(); ++p) {
    const bool blank = text[p] == ' ';
    if (!(blank && afterBlank)) at.push_back(static_cast<int>(p));
    afterBlank = blank;
  }
  return at;
}

// Where each character of a form stands in form 1 of its slot: the forms
// only leave characters out, so the first fitting one is taken.
std::vector<int> PositionsInFormOne(std::string_view form, std::string_view formOne) {
  std::vector<int> at;
  std::size_t from = 0;
  for (char c : form) {
    const std::size_t p = formOne.find(c, from);
    at.push_back(p == std::string_view::npos ? -1 : static_cast<int>(p));
    if (p != std::string_view::npos) from = p + 1;
  }
  return at;
}

// Differences without a position, or beyond the answer width, are dropped instead of being written
// outside the array.
void Mark(std::array<bool, kAnswerWidth>& marks, const std::vector<bool>& differs,
          const std::vector<int>& at) {
  for (std::size_t c = 0; c < differs.size() && c < at.size(); ++c)
    if (differs[c] && at[c] >= 0 && at[c] < kAnswerWidth) marks[static_cast<std::size_t>(at[c])] = true;
}

// The judgement of a line against its nearest alternative, with the places
// where the two differ marked in the line as typed and in the alternative.
LineJudgement Marked(LineVerdict verdict, const Nearest& nearest, const std::string& judged,
                     const std::string& typed) {
  LineJudgement line;
  line.verdict = verdict;
  line.alternative = nearest.slot;
  if (nearest.slot == 0) return line;
  const auto& slot = gAnswerCheck.Solutions[nearest.slot];
  const std::string_view form = WithoutTrailingBlanks(slot[nearest.form]);
  // The comparison uses the normalised, possibly folded texts; the two position lists then carry
  // its flags over to the line as typed and to form 1. Folding keeps columns, so marks found in a
  // folded form 1 also fit SolutionText.
  const TextDifference diff = DifferenceBetween(WithoutTrailingBlanks(judged), form);
  Mark(line.typedMarks, diff.differsInFirst, KeptPositions(typed));
  Mark(line.alternativeMarks, diff.differsInSecond, PositionsInFormOne(form, slot[1]));
  return line;
}

}  // namespace

const std::array<std::uint8_t, 256> FoldTable = MakeFoldTable();

std::string NormalizeBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  // Restores the input length: "  a  b" becomes "a b" and three blanks.
  out.append(text.size() - out.size(), ' ');
  return out;
}

// "colo(u)r" gives "color" here and "colour" in WithoutBrackets.
std::string WithoutBracketPart(std::string_view text) {
  std::size_t open, close;
  if (!FindBracketPart(text, open, close)) return std::string(text);
  return Trimmed(std::string(text.substr(0, open)) + AfterClose(text, close));
}

std::string WithoutBrackets(std::string_view text) {
  std::size_t open, close;
  if (!FindBracketPart(text, open, close)) return std::string(text);
  return Trimmed(std::string(text.substr(0, open)) +
                 std::string(text.substr(open + 1, close - open - 1)) + AfterClose(text, close));
}

std::string FoldText(std::string_view text) {
  std::string out(text);
  // The cast to an unsigned byte keeps codes above 0x7F from becoming negative indexes where char
  // is signed.
  for (char& c : out) c = static_cast<char>(FoldTable[static_cast<std::uint8_t>(c)]);
  return out;
}

void ParseSolutions(std::string_view meaning) {
  AnswerCheckState& s = gAnswerCheck;
  s.SolutionCount = 0;
  // Form 1 is built by appending, so text of the previous question has to go first. The other
  // forms may stay, as SolutionCount limits what is read.
  for (auto& slot : s.Solutions) slot[1].clear();
  std::string t = Trimmed(NormalizeBlanks(meaning));
  if (t.empty()) return;

  s.SolutionCount = 1;
  for (char c : t) {
    if (IsSeparator(c) && s.SolutionCount < kMaxSolutions) {
      ++s.SolutionCount;
    } else {
      std::string& form = s.Solutions[s.SolutionCount][1];
      // Characters past the limit are dropped. The limit exceeds the answer width because brackets
      // are removed before the cut to 32, so forms 2 and 3 can still use characters that form 1
      // loses.
      if (static_cast<int>(form.size()) < kMaxFormLength) form += c;
    }
  }
  for (int i = 1; i <= s.SolutionCount; ++i) {
    auto& slot = s.Solutions[i];
    slot[2] = WithoutBracketPart(slot[1]);
    slot[3] = WithoutBrackets(slot[1]);
    // Removing a part can leave two blanks side by side: "a (b) c" gives "a  c", which becomes "a
    // c" here. The common width lets CheckAnswers compare with plain equality.
    for (int k = 1; k <= 3; ++k) slot[k] = PadRight(NormalizeBlanks(slot[k]), kAnswerWidth);
    s.SolutionText[i] = slot[1];
  }
}

Judging CheckAnswers(int direction, AnswerLines& answers) {
  AnswerCheckState& s = gAnswerCheck;
  const int n = std::clamp(answers.Count, 0, kMaxSolutions);
  const int asked = AskedLanguage(direction);
  // Has to happen before wrong lines are blanked below.
  answers.Previous = answers.Line;

  // Judging works on copies, so a right line keeps the user's own spelling.
  std::array<std::string, kMaxSolutions + 1> judged;
  for (int i = 1; i <= n; ++i) judged[i] = PadRight(NormalizeBlanks(answers.Line[i]), kAnswerWidth);

  // Both sides must be folded alike. Folding twice changes nothing, since every target in
  // FoldTable maps to itself; SolutionText keeps its case and accents for display.
  if (!gLesson.CheckCase[asked]) {
    for (int j = 1; j <= s.SolutionCount; ++j)
      for (int k = 1; k <= 3; ++k) s.Solutions[j][k] = FoldText(s.Solutions[j][k]);
    for (int i = 1; i <= n; ++i) judged[i] = FoldText(judged[i]);
  }

  std::array<int, kMaxSolutions + 1> match{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= s.SolutionCount; ++j)
      for (int k = 1; k <= 3; ++k)
        if (judged[i] == s.Solutions[j][k]) match[i] = j;

  Judging judging;
  std::array<bool, kMaxSolutions + 1> used{};
  for (int i = 1; i <= n; ++i) {
    if (match[i] != 0 && used[match[i]]) match[i] = 0;
    if (match[i] != 0) {
      used[match[i]] = true;
      judging.lines[i] = {LineVerdict::kRight, match[i], {}, {}};
    }
  }

  // A typo may take only an alternative that no line has given exactly.
  const bool forgive = gLesson.extras.forgiveTypos[asked - 1];
  for (int i = 1; i <= n && forgive; ++i) {
    if (match[i] != 0) continue;
    // The used flags already hold all exact claims, and each accepted typo adds its own, so the
    // next line cannot take the same alternative.
    const Nearest typo = NearestFree(judged[i], used, kShortestForgivenAlternative);
    if (typo.slot == 0 || typo.edits != 1) continue;
    match[i] = typo.slot;
    used[typo.slot] = true;
    judging.lines[i] = Marked(LineVerdict::kTypo, typo, judged[i], answers.Line[i]);
    judging.typo = true;
  }

  int right = 0;
  for (int i = 1; i <= n; ++i) {
    if (match[i] != 0) {
      ++right;
      continue;
    }
    // Runs after all claims, so the hint points to an alternative still missing where there is
    // one. Wrong lines claim nothing, and two of them may get the same hint. The marks need the
    // typed line and so must be made before it is blanked.
    judging.lines[i] = Marked(LineVerdict::kWrong, NearestFree(judged[i], used, 0), judged[i],
                              answers.Line[i]);
    answers.Line[i] = std::string(kAnswerWidth, ' ');
  }

  // Zero right lines is tested first, so a Count of 0 gives 0 and not 1.
  judging.result = right == 0 ? 0 : (right == n ? 1 : -1);
  return judging;
}
