#include "tools/strict_cp437.h"

#include "platform/cp437.h"

namespace tools {

std::string StrictCp437(const std::string& utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto c = static_cast<unsigned char>(utf8[i]);
    char32_t u;
    int more;
    if (c < 0x80) { u = c; more = 0; }
    else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; more = 1; }
    else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; more = 2; }
    else if ((c & 0xF8) == 0xF0) { u = c & 0x07; more = 3; }
    else throw InputError("malformed UTF-8");
    if (i + more >= utf8.size() && more > 0) throw InputError("malformed UTF-8");
    for (int k = 1; k <= more; ++k) {
      auto d = static_cast<unsigned char>(utf8[i + k]);
      if ((d & 0xC0) != 0x80) throw InputError("malformed UTF-8");
      u = (u << 6) | (d & 0x3F);
    }
    i += more + 1;
    if (u < 0x20 || u == 0x7F) throw InputError("control character (tab?) in the text");
    int code = platform::Cp437Code(u);
    if (code < 0) throw InputError("character without a code page 437 code");
    out += static_cast<char>(code);
  }
  return out;
}

}  // namespace tools
