// The descriptor language: a type letter, a number, an optional ":" and second
// number (B and K), an optional element count in brackets, and a closing "]"
// that doubles as the count's closing bracket ("N2]", "S40[4]", "K5:2]").
#include <string>

#include "framework/core/text.h"
#include "framework/variables/registry_error.h"
#include "framework/variables/vars.h"
#include "platform/cp437.h"

namespace {

constexpr std::int16_t kDateWidths[] = {2, 5, 8, 10};  // T1 .. T4
constexpr std::int16_t kTimeWidths[] = {2, 5, 8};      // Z1 .. Z3

// Width depends on the type. B adds a place for the separator only when there are decimals: "8:2"
// gives 8 + 1 + 2 = 11 and "8" gives 8. K adds two places in either case: "5:2" gives 9 and "5"
// gives 7.
void ParseDecimalType(const std::string& parameter, VarDesc& d) {
  std::size_t digitsEnd = 0;
  while (digitsEnd < parameter.size() && parameter[digitsEnd] >= '0' && parameter[digitsEnd] <= '9')
    ++digitsEnd;
  d.Digits = TextToInt(parameter.substr(0, digitsEnd));
  std::size_t colon = parameter.find(':');
  d.Decimals = colon == std::string::npos ? 0 : TextToInt(parameter.substr(colon + 1));
  if (d.Type == vartype::B)
    d.Width = static_cast<std::int16_t>(d.Decimals == 0 ? d.Digits : d.Digits + 1 + d.Decimals);
  else
    d.Width = static_cast<std::int16_t>(d.Digits + d.Decimals + 2);
}

}  // namespace

// Splits off the element count first, then reads the type letter and its number from what is left.
// "S40[4]" gives Count 4, Width 40 and Total 160; "N2]" gives Count 1, Width 2 and Total 2.
void GETVARDAT(std::string_view descriptor, VarDesc& d) {
  VarDesc fresh;
  // The descriptor carries no name, so the one already in d is kept while all other members return
  // to their defaults.
  fresh.Name = d.Name;
  d = fresh;

  std::string s(descriptor);
  const std::size_t open = s.find('[');
  const std::size_t close = s.find(']');
  if (open != std::string::npos) {
    // Without a "]" behind the "[" the count text is empty: no elements.
    std::string count = close != std::string::npos && close > open ? s.substr(open + 1, close - open - 1) : "";
    d.Count = TextToInt(count);
    // Everything from the "[" on is removed, so that "S40[4]" leaves "S40" for the type.
    s.erase(open);
  } else {
    d.Count = 1;
    if (close != std::string::npos) s.erase(close);
  }

  const char letter = s.empty() ? '\0' : UpperChar(s[0]);
  const std::string parameter = s.empty() ? std::string() : s.substr(1);
  const std::int16_t number = TextToInt(parameter);
  switch (letter) {
    case 'S':
    case 'N':
      d.Type = letter == 'S' ? vartype::S : vartype::N;
      d.Width = number;
      break;
    case 'B':
    case 'K':
      d.Type = letter == 'B' ? vartype::B : vartype::K;
      ParseDecimalType(parameter, d);
      break;
    case 'T':
      d.Type = vartype::T;
      // A number outside the table picks a default form: T7 is treated as T3 with width 8. This
      // also keeps the index into kDateWidths within 0 to 3.
      d.Digits = number >= 1 && number <= 4 ? number : 3;
      d.Width = kDateWidths[d.Digits - 1];
      break;
    case 'Z':
      d.Type = vartype::Z;
      d.Digits = number >= 1 && number <= 3 ? number : 2;
      d.Width = kTimeWidths[d.Digits - 1];
      break;
    case 'D':
      // The sum relies on D1 to D4 having consecutive values; D3 is D1 + 2. Other numbers give D2.
      d.Type = number >= 1 && number <= 4 ? static_cast<std::int16_t>(vartype::D1 + number - 1) : vartype::D2;
      d.Width = d.Type == vartype::D3 || d.Type == vartype::D4 ? 11 : 9;
      break;
    case 'H': d.Type = vartype::H; d.Width = 3; break;
    case 'G': d.Type = vartype::G; d.Width = 11; break;
    case 'L': d.Type = vartype::L; d.Width = 1; break;
    default:
      RegistryError("GETVARDAT: Ungültige Variablendefinition "_cp + s);
  }
  d.Total = static_cast<std::int16_t>(d.Count * d.Width);
}
