#include "platform/translate.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// The messages follow the user's locale, nothing else does: numbers keep the
// decimal point of "C" and characters stay bytes for the code page tables.
TEST(Translate, SetsTheLocaleOfMessagesAlone) {
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ASSERT_NE(std::setlocale(LC_MESSAGES, "de_DE.UTF-8"), nullptr)
      << "scripts/install-deps.sh test makes this locale";
  std::setlocale(LC_MESSAGES, "C");

  // No catalogue beside this test program: the English text itself.
  EXPECT_EQ(platform::Translate("no terminal: its modes cannot be read"),
            "no terminal: its modes cannot be read");
  EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "de_DE.UTF-8");
  for (int category : {LC_CTYPE, LC_NUMERIC, LC_COLLATE, LC_TIME, LC_MONETARY})
    EXPECT_STREQ(std::setlocale(category, nullptr), "C") << category;
}

}  // namespace
