/*
 * Builds a test name in one pass, holding back a separator until another letter or digit follows
 * it.
 */
#include "tests/support/case_name.h"

namespace testing_support {

std::string TestNameOf(std::string_view text) {
  constexpr std::size_t kMaxLength = 60;
  std::string name;
  bool gap = false;
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain) {
      gap = !name.empty();
      continue;
    }
    // A pending gap needs room for two characters: at 59 the name stops rather than end in '_'.
    if (name.size() + (gap ? 2 : 1) > kMaxLength) break;
    if (gap) name += '_';
    name += c;
    gap = false;
  }
  return name;
}

}  // namespace testing_support
