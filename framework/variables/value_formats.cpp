#include "framework/variables/value_formats.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "framework/core/startup.h"
#include "framework/core/text.h"

namespace {

bool IsSeparator(char c) {
  return c == '.' || c == ',' || c == '-' || c == '/' || c == '\\' || c == ':';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// n in w digits with leading zeros when 1 <= n <= 10^w - 1, else w zeros.
std::string ZeroPad(const std::string& t, int w) {
  std::int32_t n = TextToLong(t);
  std::int32_t max = LongPower(10, w);
  if (max != INT32_MAX) --max;
  std::string digits = n >= 1 && n <= max ? std::to_string(n) : std::string();
  return Replicate(w - static_cast<int>(digits.size()), '0') + digits;
}

// Number of digits from the start up to the first blank; 0 when anything else
// comes before that blank.
int DigitRun(const std::string& t) {
  int run = 0;
  for (char c : t) {
    if (c == ' ') break;
    if (!IsDigit(c)) return 0;
    ++run;
  }
  return run;
}

// Splits t at the date and time separators into n parts; all text after the
// (n-1)th separator belongs to the last part. Separators are dropped.
std::vector<std::string> SplitParts(const std::string& t, std::size_t n) {
  std::vector<std::string> parts(n);
  std::size_t k = 0;
  for (char c : t) {
    if (IsSeparator(c)) {
      if (k + 1 < n) ++k;
    } else {
      parts[k] += c;
    }
  }
  return parts;
}

// x with the given decimals, rounded half away from zero, right-aligned in
// width characters (longer when it does not fit). A value beyond the range of
// the reals ("1e999") fits no width: it comes back as blanks one longer than
// the width, so that it goes the way of any number too wide for its field
// instead of showing as "inf".
std::string FixedText(double x, int width, int decimals) {
  if (width < 0) width = 0;
  if (decimals < 0) decimals = 0;
  double scale = std::pow(10.0, decimals);
  double r = std::round(x * scale) / scale;
  if (!std::isfinite(r)) return std::string(static_cast<std::size_t>(width) + 1, ' ');
  if (r == 0) r = 0;  // no "-0.00"
  // As long as it comes out: a wide field or a large number is never cut.
  char buffer[64];
  int length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, r);
  if (length < 0) return std::string(static_cast<std::size_t>(width) + 1, ' ');
  if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(length));
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, r);
  text.pop_back();
  return text;
}

std::string Pairs(const std::string& s, int pairs, char sep) {
  std::string out;
  for (int i = 0; i < pairs; ++i) {
    if (i > 0) out += sep;
    out += s.substr(static_cast<std::size_t>(2 * i), 2);
  }
  return out;
}

std::string TodayYearText() { return std::to_string(gStartup.TodayYear); }

std::string FormatNumber(const std::string& s, const VarDesc& d) {
  std::string t = s;
  FitNumber(t, d.Width, 0);
  return t;
}

std::string FormatDecimal(const std::string& s, const VarDesc& d) {
  double x = TextToReal(s);
  if (d.Decimals == 2) x = RoundCents(x);
  if (d.Decimals == 0) return FixedText(x, d.Digits, 0);
  return FixedText(x, d.Digits + d.Decimals + 1, d.Decimals);
}

std::string FormatSigned(const std::string& s, const VarDesc& d) {
  double x = s.find('-', 1) != std::string::npos ? -TextToReal(s) : TextToReal(s);
  double magnitude = std::fabs(x);
  if (d.Decimals == 2) magnitude = RoundCents(magnitude);
  const int width = d.Digits + d.Decimals + 1;
  std::string text = FixedText(magnitude, width, d.Decimals);
  if (static_cast<int>(text.size()) > width) text = Spaces(width);
  return text + (x < 0 ? "-" : " ");
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string FormatByte(const std::string& s) {
  if (s == "   ") return s;
  int value = 0;
  if (s[0] == '&') {
    // The valid leading hexadecimal digits of the next two characters count.
    for (std::size_t i = 1; i < 3 && i < s.size() && HexDigit(s[i]) >= 0; ++i)
      value = value * 16 + HexDigit(s[i]);
  } else if (s[0] == '"') {
    value = s.size() > 1 ? static_cast<unsigned char>(s[1]) : 0;  // a lone quote is 0
  } else {
    value = TextToInt(s);
  }
  if (value < 0 || value > 255) value = 0;
  std::string t = std::to_string(value);
  return Spaces(3 - static_cast<int>(t.size())) + t;
}

std::string FormatDate(const std::string& input, const VarDesc& d) {
  std::string s = input;
  const int run = DigitRun(s);
  switch (d.Digits) {
    case 1:
      return ZeroPad(s, 2);
    case 2: {
      if (run == 4) s = Pairs(s, 2, '.');
      auto p = SplitParts(s, 2);
      std::string r = ZeroPad(p[0], 2) + "." + ZeroPad(p[1], 2);
      return r == "00.00" ? Spaces(5) : r;
    }
    case 4: {
      if (run == 8) s = Pairs(s, 2, '.') + "." + s.substr(4, 4);
      else if (run == 6) {
        const int yy = TextToInt(s.substr(4, 2));
        s = Pairs(s, 2, '.') + "." + std::to_string(CenturyOf(yy) + yy);
      }
      else if (run == 4) s = Pairs(s, 2, '.') + "." + TodayYearText();
      auto p = SplitParts(s, 3);
      std::int32_t year = TextToLong(p[2]);
      if (TextToLong(p[0]) != 0 && TextToLong(p[1]) != 0 && year < 100)
        p[2] = std::to_string(year + CenturyOf(year));
      std::string r = ZeroPad(p[0], 2) + "." + ZeroPad(p[1], 2) + "." + ZeroPad(p[2], 4);
      return r == "00.00.0000" ? Spaces(10) : r;
    }
    default: {
      if (run == 6) s = Pairs(s, 3, '.');
      else if (run == 4) s = Pairs(s, 2, '.') + "." + RightPart(TodayYearText(), 2);
      auto p = SplitParts(s, 3);
      std::string r = ZeroPad(p[0], 2) + "." + ZeroPad(p[1], 2) + "." + ZeroPad(p[2], 2);
      return r == "00.00.00" ? Spaces(8) : r;
    }
  }
}

std::string FormatAmount(const std::string& s, const VarDesc& d) {
  const bool wide = d.Type == vartype::D3 || d.Type == vartype::D4;
  const int width = wide ? 11 : 9;
  double x = TextToReal(s);
  std::string r = FixedText(RoundCents(x), width, 2);
  if (x == 0 || static_cast<int>(r.size()) > width) r = Spaces(width);
  const bool zeroShown = d.Type == vartype::D2 || d.Type == vartype::D4;
  if (zeroShown && r == Spaces(width)) r = Spaces(width - 4) + "0.00";
  return r;
}

// Weights 2, 3, 4, ... from the rightmost digit leftwards; the remainder
// modulo 11 decides the check digit.
char CheckDigit(const std::string& body) {
  int sum = 0, weight = 2;
  for (auto it = body.rbegin(); it != body.rend(); ++it) sum += (*it - '0') * weight++;
  int r = sum % 11;
  return static_cast<char>('0' + (r >= 2 ? 11 - r : 0));
}

std::string FormatCheckDigits(const std::string& s) {
  std::string kept;
  for (char c : s) {
    if (c == ' ') continue;
    if (!IsDigit(c) && c != '#') return Spaces(11);
    kept += c;
  }
  if (kept.empty()) return Spaces(11);
  std::string body = kept.substr(0, kept.size() - 1);
  // "#" asks for the check digit and only makes sense as the last character.
  if (body.find('#') != std::string::npos) return Spaces(11);
  const char check = CheckDigit(body);
  const char last = kept.back();
  if (last != '#' && last != check) return Spaces(11);
  return PadRight(body + check, 11);
}

std::string FormatTime(const std::string& input, const VarDesc& d) {
  std::string s = input;
  const int run = DigitRun(s);
  switch (d.Digits) {
    case 1:
      return ZeroPad(s, 2);
    case 3: {
      if (run == 6) s = Pairs(s, 3, ':');
      auto p = SplitParts(s, 3);
      return ZeroPad(p[0], 2) + ":" + ZeroPad(p[1], 2) + ":" + ZeroPad(p[2], 2);
    }
    default: {
      if (run == 4) s = Pairs(s, 2, ':');
      auto p = SplitParts(s, 2);
      return ZeroPad(p[0], 2) + ":" + ZeroPad(p[1], 2);
    }
  }
}

}  // namespace

int CenturyOf(int yy) {
  const int y = gStartup.TodayYear;
  if (y < 2000) return 1900 + yy > y - 90 ? 1900 : 2000;
  return 2000 + yy < y + 10 ? 2000 : 1900;
}

std::string V_EMPTY(const VarDesc& d) {
  switch (d.Type) {
    case vartype::K: {
      std::string zero = d.Digits > 0 ? Spaces(d.Digits - 1) + "0" : std::string();
      return zero + "." + Replicate(d.Decimals, '0') + " ";
    }
    case vartype::H: return Spaces(3);
    case vartype::D2: return "     0.00";
    case vartype::D4: return "       0.00";
    default: return Spaces(d.Width);
  }
}

void V_FORMAT(std::string& text, const VarDesc& d) {
  if (text.empty()) {
    text = V_EMPTY(d);
    return;
  }
  switch (d.Type) {
    case vartype::N: text = FormatNumber(text, d); break;
    case vartype::B: text = FormatDecimal(text, d); break;
    case vartype::K: text = FormatSigned(text, d); break;
    case vartype::H: text = FormatByte(text); break;
    case vartype::T: text = FormatDate(text, d); break;
    case vartype::D1: case vartype::D2: case vartype::D3: case vartype::D4:
      text = FormatAmount(text, d);
      break;
    case vartype::G: text = FormatCheckDigits(text); break;
    case vartype::L: text = CheckMark(IsYes(text)); break;
    case vartype::Z: text = FormatTime(text, d); break;
    default: text = PadRight(text, d.Width); break;  // S
  }
}
