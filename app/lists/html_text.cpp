#include "app/lists/html_text.h"

#include <cstdint>

#include "framework/core/text.h"
#include "platform/cp437.h"

namespace {

constexpr std::size_t kMaxText = 255;
constexpr std::uint8_t kNoBreakSpace = 0xFF;

// How one CP437 character is written on the page.
std::string HtmlCharacter(char ch) {
  const auto code = static_cast<std::uint8_t>(ch);
  switch (code) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case 0x84: return "&auml;";
    case 0x94: return "&ouml;";
    case 0x81: return "&uuml;";
    case 0x8E: return "&Auml;";
    case 0x99: return "&Ouml;";
    case 0x9A: return "&Uuml;";
    case 0xE1: return "&szlig;";
    default: break;
  }
  // Control bytes would act on a terminal that shows the page's source
  // (cat VOKALIST.HTM): they are written as the glyphs the screen draws for
  // them, as every other character of the screen's font.
  if (code == 0x00) return " ";
  if (code >= 0x20 && code < 0x7F) return std::string(1, ch);
  // The glyph table draws FFh as a blank; as text it is the no-break space.
  const char32_t unicode = code == kNoBreakSpace ? U'\u00A0' : platform::kCp437ToUnicode[code];
  return "&#" + std::to_string(static_cast<std::uint32_t>(unicode)) + ";";
}

}  // namespace

std::string HtmlText(std::string_view text) {
  const std::string trimmed = Trimmed(text);
  if (trimmed.empty()) return "&nbsp;";
  std::string html;
  for (char ch : trimmed) {
    const std::string written = HtmlCharacter(ch);
    if (html.size() + written.size() > kMaxText) break;
    html += written;
  }
  return html;
}
