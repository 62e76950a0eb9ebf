#include "app/lists/html_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

TEST(HtmlText, WritesEveryCharacterAsAsciiHtml) {
  struct Case {
    std::string text;
    std::string html;
  };
  const Case cases[] = {
      {"Haus", "Haus"},
      {"  Haus am See  ", "Haus am See"},
      {"", "&nbsp;"},
      {"    ", "&nbsp;"},
      {"Äpfel & <Birnen>"_cp, "&Auml;pfel &amp; &lt;Birnen&gt;"},
      {"Straße"_cp, "Stra&szlig;e"},
      {"äöü ÄÖÜ"_cp, "&auml;&ouml;&uuml; &Auml;&Ouml;&Uuml;"},
      {"café"_cp, "caf&#233;"},        // é, 82h
      {"Ça ñ ÿ"_cp, "&#199;a &#241; &#255;"},
      {"½ ─ α"_cp, "&#189; &#9472; &#945;"},
      {"a\xFF" "b", "a&#160;b"},        // FFh is the no-break space
      {"\"'", "\"'"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText(c.text), c.html) << platform::Cp437ToUtf8(c.text);
}

// No byte of a lesson may reach a terminal that shows the page's source as a
// control sequence: each one is the glyph the screen draws for it.
TEST(HtmlText, WritesControlBytesAsTheirScreenGlyphs) {
  struct Case {
    std::string text;
    std::string html;
  };
  const Case cases[] = {
      {"a\x1b]52;c;eA==\x07"
       "b",
       "a&#8592;]52;c;eA==&#8226;b"},  // ESC, BEL: clipboard write
      {"x\x1b[2Jy", "x&#8592;[2Jy"},   // clear screen
      {"a\x08\x0d\x0a"
       "b",
       "a&#9688;&#9834;&#9689;b"},      // BS, CR, LF
      {std::string("a\0b", 3), "a b"},  // NUL is drawn as a blank
      {"\x01\x1f\x7f", "&#9786;&#9660;&#8962;"},
      {"\x09", "&#9675;"},  // TAB, alone: not a blank to trim
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText(c.text), c.html) << platform::Cp437ToUtf8(c.text);
}

TEST(HtmlText, CutsAt255WithoutBreakingAnEntity) {
  EXPECT_EQ(HtmlText(std::string(300, 'a')), std::string(255, 'a'));
  // 42 "&auml;" take 252 characters; the 43rd does not fit whole.
  std::string umlauts;
  for (int i = 0; i < 50; ++i) umlauts += "ä"_cp;
  std::string expected;
  for (int i = 0; i < 42; ++i) expected += "&auml;";
  EXPECT_EQ(HtmlText(umlauts), expected);
}

}  // namespace
