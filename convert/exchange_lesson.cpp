/*
 * Converts the answer options to and from text, and builds pairs and their place names from what a
 * reader has already split up.
 */
#include "convert/exchange_lesson.h"

#include <utility>

#include "convert/messages.h"
#include "platform/translate.h"

namespace vo2 {

std::optional<ExchangeOptions> OptionsFromBits(std::string_view bits) {
  ExchangeOptions options{};
  // An empty text fails on the length, so a missing value gives no options rather than six that
  // are off.
  if (bits.size() != options.size() || bits.find_first_not_of("01") != std::string_view::npos) return std::nullopt;
  for (std::size_t i = 0; i < options.size(); ++i) options[i] = bits[i] == '1';
  return options;
}

std::string BitsOf(const ExchangeOptions& options) {
  std::string bits;
  for (bool on : options) bits += on ? '1' : '0';
  return bits;
}

std::string LineWhere(int line) {
  // Looked up in the translations once, not for each pair of a file.
  static const std::string format = platform::Translate("line %d");
  return Fill(format, {line});
}

ExchangePair PairFromColumns(std::vector<std::string> columns, std::string where) {
  ExchangePair pair;
  pair.where = std::move(where);
  std::string* targets[kMostColumns] = {&pair.meaning1, &pair.meaning2, &pair.box1, &pair.box2};
  for (std::size_t i = 0; i < columns.size() && i < kMostColumns; ++i) *targets[i] = std::move(columns[i]);
  // The vector keeps its size although its texts were moved out: of five columns, four fill the
  // pair and the fifth is reported but not stored.
  if (columns.size() > kMostColumns)
    pair.problems.push_back(
        Fill(platform::Translate("%d columns, at most %d"), {columns.size(), kMostColumns}));
  return pair;
}

}  // namespace vo2
