/*
 * Checks the whole text as UTF-8 before decoding it, then turns each character into one CP437 byte
 * or throws at the first it cannot accept.
 */
#include "tools/strict_cp437.h"

#include "convert/utf8_text.h"
#include "platform/cp437.h"

namespace tools {

std::string StrictCp437(const std::string& utf8) {
  if (vo2::FindInvalidUtf8(utf8)) throw InputError("malformed UTF-8");
  std::string out;
  for (char32_t u : vo2::DecodeUtf8(utf8)) {
    if (u < 0x20 || u == 0x7F) throw InputError("control character (tab?) in the text");
    int code = platform::Cp437Code(u);
    if (code < 0) throw InputError("character without a code page 437 code");
    out += static_cast<char>(code);
  }
  return out;
}

}  // namespace tools
