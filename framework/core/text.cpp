/*
 * Text helpers for fixed-width screen fields: cutting and padding, capitals in code page 437,
 * conversion between numbers and text, and the checking and shortening of file names. Positions
 * count from 1, and 0 means not found. Out-of-range arguments mostly lead to an empty, blank or
 * clipped result instead of an error, and the functions build on this in each other: the number
 * fields rely on Spaces giving nothing for a negative count.
 */
#include "framework/core/text.h"

#include <cmath>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/dos_files.h"

namespace {

constexpr int kMaxText = 255;

// Forgiving conversion: the longest leading part that reads as a number counts.
template <typename T>
T LeadingInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t digits = i;
  long long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i] - '0');
    // For the 32-bit form, positive numbers above 2147483647 thus come out negative, which
    // FitNumber turns into a blank field.
    if (v > 4294967295LL) v = 4294967295LL;  // out of range: keep it bounded, the cast wraps as before
    ++i;
  }
  // No digit was read, so a lone sign or plain text gives 0, while " -12abc" gives -12.
  if (i == digits) return 0;
  if (s[start] == '-') v = -v;
  return static_cast<T>(v);
}

}  // namespace

std::string Spaces(int n) { return Replicate(n, ' '); }

std::string Replicate(int n, char ch) {
  // A count above 255 gives an empty text, not one cut to 255.
  if (n < 1 || n > kMaxText) return {};
  return std::string(static_cast<std::size_t>(n), ch);
}

std::string LeftPart(std::string_view s, int n) {
  if (n >= static_cast<int>(s.size())) return std::string(s);
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string RightPart(std::string_view s, int n) {
  if (n <= 0) return {};
  if (n >= static_cast<int>(s.size())) return std::string(s);
  return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

std::string MidPart(std::string_view s, int start, int count) {
  // A start below 1 moves to 1 without shortening count: start 0 and count 2 take "AB" from "ABC".
  if (start < 1) start = 1;
  if (start > static_cast<int>(s.size()) || count <= 0) return {};
  return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

void OverwriteAt(std::string& s, int pos, std::string_view part) {
  if (pos < 1) pos = 1;
  for (std::size_t k = 0; k < part.size(); ++k) {
    std::size_t at = static_cast<std::size_t>(pos - 1) + k;
    // The text never grows: "xyz" put at 4 into "ABCDE" gives "ABCxy".
    if (at >= s.size()) break;
    s[at] = part[k];
  }
}

int PosFrom(int start, std::string_view text, std::string_view pattern) {
  if (start < 1) start = 1;
  if (pattern.empty() || start > static_cast<int>(text.size())) return 0;
  std::size_t at = text.find(pattern, static_cast<std::size_t>(start - 1));
  // The position counts from the beginning of text, not from start.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void TrimSpaces(std::string& s) { s = Trimmed(s); }

std::string Trimmed(std::string_view s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  std::size_t b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

// Works on single bytes of code page 437, so the length stays the same. Accented letters that have
// no capital in that code page become the plain letter.
char UpperChar(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  switch (c) {
    case 0x81: return static_cast<char>(0x9A);  // ü Ü
    case 0x82: return static_cast<char>(0x90);  // é É
    case 0x84: return static_cast<char>(0x8E);  // ä Ä
    case 0x86: return static_cast<char>(0x8F);  // å Å
    case 0x87: return static_cast<char>(0x80);  // ç Ç
    case 0x91: return static_cast<char>(0x92);  // æ Æ
    case 0x94: return static_cast<char>(0x99);  // ö Ö
    case 0xA4: return static_cast<char>(0xA5);  // ñ Ñ
    case 0x83: case 0x85: case 0xA0: return 'A';            // â à á
    case 0x88: case 0x89: case 0x8A: return 'E';            // ê ë è
    case 0x8B: case 0x8C: case 0x8D: case 0xA1: return 'I'; // ï î ì í
    case 0x93: case 0x95: case 0xA2: return 'O';            // ô ò ó
    case 0x96: case 0x97: case 0xA3: return 'U';            // û ù ú
    case 0x98: return 'Y';                                  // ÿ
    default: return ch;
  }
}

std::string UpperText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string Cut255(std::string s) {
  if (s.size() > kMaxText) s.resize(kMaxText);
  return s;
}

// For n of 0 or more the result is exactly n long; a longer text loses its end.
std::string PadRight(std::string_view s, int n) {
  std::string out = LeftPart(s, n);
  if (static_cast<int>(out.size()) < n) out.append(static_cast<std::size_t>(n) - out.size(), ' ');
  return out;
}

std::string IntToText(std::int16_t i) { return std::to_string(i); }

std::string LongToText(std::int32_t l) { return std::to_string(l); }

std::string TwoDigits(int n) {
  // Only the low 16 bits count, and only a single digit gets a zero: 7 gives "07", 123 stays
  // "123".
  std::string s = std::to_string(n & 0xFFFF);
  return s.size() == 1 ? "0" + s : s;
}

std::string ZeroPadded(std::int32_t value, int width) {
  std::string s = std::to_string(value);
  // A number too wide for the field gives blanks, so 1234 in width 3 shows nothing. Otherwise at
  // most ten zeros go in front: 7 in width 3 gives "007".
  if (static_cast<int>(s.size()) > width) return Spaces(width);
  int zeros = width - static_cast<int>(s.size());
  if (zeros > 10) zeros = 10;
  return LeftPart(std::string(static_cast<std::size_t>(zeros), '0') + s, 12);
}

std::int16_t TextToInt(std::string_view s) { return LeadingInteger<std::int16_t>(s); }

std::int32_t TextToLong(std::string_view s) { return LeadingInteger<std::int32_t>(s); }

double TextToReal(std::string_view text) {
  std::string s(text);
  // A decimal comma is accepted, "3,5" being 3.5. strtod needs the point, as in the C locale.
  std::size_t comma = s.find(',');
  if (comma != std::string::npos) s[comma] = '.';
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // strtod reads exactly the longest prefix that is a number; refuse the forms
  // it knows beyond the decimal syntax (hexadecimal, inf, nan).
  std::size_t j = i;
  if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
  if (j >= s.size() || !((s[j] >= '0' && s[j] <= '9') || s[j] == '.')) return 0.0;
  std::string digits;
  // Stopping at the first other character hides the hexadecimal form from strtod: "0x1F" passes
  // only "0".
  for (std::size_t k = i; k < s.size(); ++k) {
    char c = s[k];
    if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')
      digits += c;
    else
      break;
  }
  return std::strtod(digits.c_str(), nullptr);
}

std::int32_t LongPower(std::int32_t base, std::int32_t exp) {
  std::int64_t r = base;
  for (std::int32_t k = 2; k <= exp; ++k) {
    // With a positive base, r is within 32 bits before each step, so the product fits into 64
    // bits.
    r *= base;
    if (r > INT32_MAX) return INT32_MAX;  // beyond 32 bits the largest value stands for "no limit"
  }
  return static_cast<std::int32_t>(r);
}

void FitNumber(std::string& s, int width, std::int32_t max) {
  // A max of 0 means the largest number with width digits: 999 for width 3. At width 10 the power
  // is already capped, so nothing is subtracted.
  if (max == 0) max = LongPower(10, width) == INT32_MAX ? INT32_MAX : LongPower(10, width) - 1;
  std::int32_t v = TextToLong(s);
  // 0, negative numbers and those above max leave the field blank. A max given by the caller
  // should not have more than width digits, as a longer number is not cut.
  if (v >= 1 && v <= max) {
    std::string t = std::to_string(v);
    s = Spaces(width - static_cast<int>(t.size())) + t;
  } else {
    s = Spaces(width);
  }
}

std::string RightAligned(int value, int width) {
  std::string digits = std::to_string(value);
  // A number wider than the field gets no blanks and is shown in full.
  return Spaces(width - static_cast<int>(digits.size())) + digits;
}

std::string NumberField(std::int32_t value, int width, std::int32_t max) {
  std::string s = std::to_string(value);
  FitNumber(s, width, max);
  return s;
}

double RoundCents(double x) {
  bool negative = x < 0;
  // The sign is set aside so that halves round away from zero: 0.125 gives 0.13 and -0.125 gives
  // -0.13.
  double y = std::fabs(x) / 0.01;
  double whole = std::floor(y);
  y = (y - whole >= 0.5) ? whole + 1 : whole;
  double r = y * 0.01;
  return negative ? -r : r;
}

bool IsYes(std::string_view s) {
  // Only the first character decides, so "Ja" is a yes but " J" is not.
  if (s.empty()) return false;
  switch (s[0]) {
    case 'J': case 'X': case 'Y': case 'j': case 'x': case 'y': return true;
    default: return false;
  }
}

std::string CheckMark(bool b) { return b ? "X" : " "; }

bool FileExists(std::string_view name) { return !platform::FindFiles(name, false).empty(); }

std::int32_t FileSizeOf(std::string_view name) {
  auto found = platform::FindFiles(name, false);
  // 0 stands for a missing file as well as an empty one; FileExists tells them apart.
  return found.empty() ? 0 : static_cast<std::int32_t>(found.front().size);
}

void FindFileName(std::string& s) {
  auto found = platform::FindFiles(s, false);
  s = found.empty() ? std::string() : found.front().name;
}

// Keeps the start, the end and a short extension of a name that is too long, with "~" for what is
// left out. keepInView is an index from 0 of a character that should stay visible; when the usual
// form would hide it, the end is made longer or a middle piece is shown.
std::string ShortenedName(std::string_view name, int width, std::size_t keepInView) {
  if (width < 1) return {};
  const std::size_t size = name.size();
  if (size <= static_cast<std::size_t>(width)) return std::string(name);
  const int room = width - 1;                   // beside the "~"
  constexpr std::size_t kLongestExtension = 5;  // the dot and four characters
  const std::size_t dot = name.find_last_of('.');
  // A dot in first place, or one with more than four characters after it, does not count as an
  // extension.
  int extension = dot == std::string_view::npos || dot == 0 || size - dot > kLongestExtension
                      ? 0
                      : static_cast<int>(size - dot);
  if (room - extension < 2) extension = 0;  // too narrow to keep it apart from the name
  // "Vokabeln-Teil-1.vo2" in 12 columns: room 11, extension 4, so end is 4 + 7 / 2 = 7 and start
  // is 4, giving "Voka~l-1.vo2".
  const int end = extension + (room - extension) / 2;
  const int start = room - end;
  const auto cut = [&](int head, std::size_t tail) {
    return std::string(name.substr(0, static_cast<std::size_t>(head))) + "~" + std::string(name.substr(tail));
  };
  const std::size_t hiddenFrom = static_cast<std::size_t>(start);
  const std::size_t hiddenTo = size - static_cast<std::size_t>(end);
  // The character is already visible, or the index lies beyond the name.
  if (keepInView < hiddenFrom || keepInView >= hiddenTo) return cut(start, hiddenTo);
  // The end reaches back to the character, with at least one of the start.
  const std::size_t tail = size - keepInView;
  // Index 9 of that same name leaves a tail of 10, which just fits beside one character:
  // "V~Teil-1.vo2".
  if (room >= 2 && tail <= static_cast<std::size_t>(room - 1))
    return cut(room - static_cast<int>(tail), keepInView);
  // "Lektion-01-Englisch.vo2" with index 9 in 12 columns: free is 6, split into 3 and 3, giving
  // "Lek~1-E~.vo2".
  const int free = width - 2 - extension;  // beside the two "~" and the extension
  if (free < 2) return cut(start, hiddenTo);
  const int head = free / 2;
  // The piece cannot run into the extension, because the tail from keepInView is longer than width
  // - 2 here.
  const std::string_view piece = name.substr(keepInView, static_cast<std::size_t>(free - head));
  return std::string(name.substr(0, static_cast<std::size_t>(head))) + "~" + std::string(piece) + "~" +
         std::string(name.substr(size - static_cast<std::size_t>(extension)));
}

std::string LineWithName(std::string_view head, std::string_view name, std::string_view tail, int width) {
  // The name gets the columns that head and tail leave over; with none left it disappears. A short
  // name is not padded.
  const int room = width - static_cast<int>(head.size() + tail.size());
  return std::string(head) + ShortenedName(name, room) + std::string(tail);
}

// Blanks are removed first, so "MY FILE.VO2" becomes "MYFILE.VO2"; a refused name comes back
// empty.
void CheckFileName(std::string& s) {
  if (s.empty()) return;
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  static constexpr std::string_view kAllowed =
      ".-_1234567890abcdefghijklmnopqrstuvwxyzABCDERFGHIJKLMNOPQRSTUVWXYZ";
  // One dot costs 1 and is allowed; a second dot, or a single character outside the list at 5,
  // exceeds the limit. Names with a directory are refused this way, since neither the backslash
  // nor the colon is in the list.
  int penalty = 0;
  for (char c : t) {
    if (c == '.') penalty += 1;
    else if (kAllowed.find(c) == std::string_view::npos) penalty += 5;
  }
  std::size_t dot = t.find('.');
  bool refused = t.size() > 12 || penalty > 1 ||
                 (dot != std::string::npos && t.size() - dot - 1 > 3) ||
                 (dot == std::string::npos && t.size() > 8) || (!t.empty() && t[0] == '.');
  s = refused ? std::string() : t;
}
