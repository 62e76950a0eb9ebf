/*
 * Finds the substitute for a character by a linear search of a fixed table. The views returned
 * point to string literals, so they stay valid for the whole run.
 */
#include "convert/nearest_cp437.h"

#include <utility>

namespace vo2 {

std::optional<std::string_view> NearestCp437(char32_t c) {
  // Substitutes are plain ASCII, the same bytes in CP437 and UTF-8. Some are longer than one
  // character, so a text's length has to be checked after the replacement.
  static constexpr std::pair<char32_t, std::string_view> kNearest[] = {
      {U'\u2018', "'"},    {U'\u2019', "'"},   {U'\u201A', "'"},   {U'\u201B', "'"},   {U'\u2032', "'"},
      {U'\u00B4', "'"},    {U'\u201C', "\""},  {U'\u201D', "\""},  {U'\u201E', "\""},  {U'\u201F', "\""},
      {U'\u2033', "\""},   {U'\u2026', "..."}, {U'\u2010', "-"},   {U'\u2011', "-"},   {U'\u2012', "-"},
      {U'\u2013', "-"},    {U'\u2014', "-"},   {U'\u2015', "-"},   {U'\u2212', "-"},   {U'\u2039', "<"},
      {U'\u203A', ">"},    {U'\u2002', " "},   {U'\u2003', " "},   {U'\u2009', " "},   {U'\u200A', " "},
      {U'\u202F', " "},    {U'\u00D7', "x"},   {U'\u20AC', "EUR"}, {U'\u00A9', "(c)"}, {U'\u00AE', "(R)"},
      {U'\u2122', "(TM)"},
  };
  for (const auto& [from, to] : kNearest)
    if (from == c) return to;
  return std::nullopt;
}

}  // namespace vo2
