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
