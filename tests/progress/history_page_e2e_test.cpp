// The page on a real terminal of 24 rows: a blank row is left out and every
// text is still on the screen.
#include <gtest/gtest.h>

#include "tests/platform/pty_screen.h"

namespace {

TEST(HistoryPageOnATerminal, ShowsEveryTextAt24Rows) {
  for (const char* mode : {"COLOR", "MONO"}) {
    vt_test::PtyOptions options;
    options.argv = {HISTORY_PAGE_DEMO, mode};
    options.rows = 24;
    vt_test::PtyScreen pty(options);
    ASSERT_TRUE(pty.WaitForText("Bitte Taste drücken!")) << mode;
    const std::string screen = pty.Screen().Text();
    for (const char* text : {"Vokabeltrainer 2.20 se Lernverlauf:", "DATEI: ALLTAG",
                             "Antworten der letzten 28 Tage:", "Fällig:", "morgen",
                             "Tage in Folge gelernt: 3", "Am häufigsten falsch beantwortet:", "König - king",
                             "H: Bericht VERLAUF.HTM schreiben", "█ richtig", "▒ falsch"})
      EXPECT_NE(screen.find(text), std::string::npos) << mode << ": " << text << "\n" << screen;
    pty.Send("x");
    EXPECT_EQ(pty.WaitExit(), 0) << mode;
  }
}

}  // namespace
