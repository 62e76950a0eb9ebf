/*
 * Converts the whole input through one iconv handle, a buffer at a time, until it is used up or
 * fails, while the code set guess converts nothing and only compares byte values.
 */
#include "convert/code_sets.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "convert/messages.h"
#include "platform/terminal_charset.h"
#include "platform/translate.h"

namespace vo2 {

using platform::Translate;

std::optional<std::string> ToUtf8(std::string_view text, const std::string& codeSet, std::string& reason) {
  const iconv_t cd = iconv_open("UTF-8", codeSet.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    reason = Fill(Translate("unknown encoding %s (iconv --list names them)"),
                  {platform::FromLocaleText(codeSet)});
    return std::nullopt;
  }
  std::string out;
  char* in = const_cast<char*>(text.data());  // iconv does not change the input
  std::size_t inLeft = text.size();
  char buffer[4096];
  bool ok = true;
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    // iconv moves in and inLeft past what it converted, so after E2BIG, a full buffer, the next
    // turn resumes there.
    const std::size_t n = iconv(cd, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (n == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // Counted from 1: with 6 of 10 bytes left, 4 were converted and byte 5 is reported.
      reason = Fill(Translate("not %s text at byte %d"),
                    {platform::FromLocaleText(codeSet), text.size() - inLeft + 1});
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

std::string_view LikelyCodeSet(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return "UTF-16";
  int dos = 0, windows = 0;
  for (char c : text) {
    // ä ö ü Ä Ö Ü ß in each.
    if (std::memchr("\x84\x94\x81\x8E\x99\x9A\xE1", c, 7)) ++dos;
    if (std::memchr("\xE4\xF6\xFC\xC4\xD6\xDC\xDF", c, 7)) ++windows;
  }
  // A tie, as when neither set's umlauts occur, gives WINDOWS-1252; a lone 0x81 counts 1 to 0 for
  // CP437.
  return dos > windows ? "CP437" : "WINDOWS-1252";
}

}  // namespace vo2
