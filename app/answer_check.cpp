#include "app/answer_check.h"

#include <algorithm>
#include <initializer_list>

#include "app/lesson.h"
#include "framework/core/text.h"

AnswerCheckState gAnswerCheck;

namespace {

constexpr std::array<std::uint8_t, 256> MakeFoldTable() {
  std::array<std::uint8_t, 256> t{};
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

std::string AfterClose(std::string_view s, std::size_t close) {
  return std::string(s.substr(close + 1, 80));
}

bool IsSeparator(char c) { return c == ',' || c == ';'; }

}  // namespace

const std::array<std::uint8_t, 256> FoldTable = MakeFoldTable();

std::string NormalizeBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  out.append(text.size() - out.size(), ' ');
  return out;
}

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
  for (char& c : out) c = static_cast<char>(FoldTable[static_cast<std::uint8_t>(c)]);
  return out;
}

void ParseSolutions(std::string_view meaning) {
  AnswerCheckState& s = gAnswerCheck;
  s.SolutionCount = 0;
  for (auto& slot : s.Solutions) slot[1].clear();
  std::string t = Trimmed(NormalizeBlanks(meaning));
  if (t.empty()) return;

  s.SolutionCount = 1;
  for (char c : t) {
    if (IsSeparator(c) && s.SolutionCount < kMaxSolutions) {
      ++s.SolutionCount;
    } else {
      std::string& form = s.Solutions[s.SolutionCount][1];
      if (static_cast<int>(form.size()) < kMaxFormLength) form += c;
    }
  }
  for (int i = 1; i <= s.SolutionCount; ++i) {
    auto& slot = s.Solutions[i];
    slot[2] = WithoutBracketPart(slot[1]);
    slot[3] = WithoutBrackets(slot[1]);
    for (int k = 1; k <= 3; ++k) slot[k] = PadRight(NormalizeBlanks(slot[k]), kAnswerWidth);
    s.SolutionText[i] = slot[1];
  }
}

int CheckAnswers(int direction, AnswerLines& answers) {
  AnswerCheckState& s = gAnswerCheck;
  const int n = std::clamp(answers.Count, 0, kMaxSolutions);
  answers.Previous = answers.Line;

  std::array<std::string, kMaxSolutions + 1> typed;
  for (int i = 1; i <= n; ++i) {
    typed[i] = answers.Line[i];
    answers.Line[i] = PadRight(NormalizeBlanks(answers.Line[i]), kAnswerWidth);
  }

  if (!gLesson.CheckCase[AskedLanguage(direction)]) {
    for (int j = 1; j <= s.SolutionCount; ++j)
      for (int k = 1; k <= 3; ++k) s.Solutions[j][k] = FoldText(s.Solutions[j][k]);
    for (int i = 1; i <= n; ++i) answers.Line[i] = FoldText(answers.Line[i]);
  }

  std::array<int, kMaxSolutions + 1> match{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= s.SolutionCount; ++j)
      for (int k = 1; k <= 3; ++k)
        if (answers.Line[i] == s.Solutions[j][k]) match[i] = j;

  std::array<bool, kMaxSolutions + 1> used{};
  int right = 0;
  for (int i = 1; i <= n; ++i) {
    if (match[i] != 0 && used[match[i]]) match[i] = 0;
    if (match[i] != 0) {
      used[match[i]] = true;
      ++right;
    } else {
      typed[i] = std::string(kAnswerWidth, ' ');
    }
    answers.Line[i] = typed[i];
  }

  if (right == 0) return 0;
  return right == n ? 1 : -1;
}
