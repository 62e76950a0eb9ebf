/*
 * Draws file error boxes on a scripted console and checks the screen by cell position or by text
 * search. Some tests hand name, operation and code straight to FileErrorBox; others run real file
 * calls on a NetFile and let ShowFileError take the failure from that record. A box waits for a
 * key, so the key is queued before the call, and an empty queue afterwards shows that the wait
 * took place.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/colors.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/fileio/net_file.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/screen_check.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

class FileErrorBoxTest : public FrameworkTest {
 protected:
  TempDir dir;
  // Width characters of a row from column col, as UTF-8.
  std::string At(int row, int col, int width) const {
    // The slice is cut while the row still has one byte per cell. In UTF-8 a character such as █
    // takes three bytes, so offsets would no longer match columns.
    return platform::Cp437ToUtf8(
        console.Row(row).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(width)));
  }
  testing::AssertionResult Shows(const std::string& utf8) const {
    return testing_support::ScreenContains(Screen(), utf8);
  }
  // Makes the role the current colour and reads back its attribute. This changes display state, so
  // it is called after the box is drawn.
  static std::uint8_t AttrOf(int role) {
    SetColor(role);
    return gDisplay.attr;
  }
};

TEST_F(FileErrorBoxTest, LongNameGoesOnThreeLines) {
  Start();
  const std::string name = std::string(60, 'a') + std::string(60, 'b') + std::string(10, 'c');
  console.Key(13);
  FileErrorBox(name, "OpenIn", 2);
  EXPECT_EQ(console.KeysLeft(), 0u);

  // Ten body lines of width 74: the text area starts at column 3, the title at row 7.
  EXPECT_EQ(At(7, 3, 74), std::string(24, ' ') + "Fehlermeldung Dateisystem:" + std::string(24, ' '))
      << Screen();
  EXPECT_EQ(At(8, 3, 74), std::string(74, ' '));
  // The label takes 13 cells, a piece of the name at most 60, and one blank closes the line: 13 +
  // 60 + 1 = 74. The 130 characters therefore split into 60, 60 and 10.
  EXPECT_EQ(At(9, 3, 74), " Datei     : " + std::string(60, 'a') + " ");
  EXPECT_EQ(At(10, 3, 74), std::string(13, ' ') + std::string(60, 'b') + " ");
  EXPECT_EQ(At(11, 3, 74), std::string(13, ' ') + std::string(10, 'c') + std::string(51, ' '));
  EXPECT_EQ(At(12, 3, 74), std::string(74, ' '));
  EXPECT_EQ(Trimmed(At(13, 3, 74)), "Operation : OpenIn");
  EXPECT_EQ(Trimmed(At(14, 3, 74)), "Fehler    : Datei nicht gefunden");
  EXPECT_EQ(Trimmed(At(15, 3, 74)), "");
  EXPECT_EQ(Trimmed(At(16, 3, 74)), "Bitte Taste drücken!");
  EXPECT_EQ(At(17, 3, 74), std::string(74, ' '));

  // Colour frame: a half block on the title row, full blocks down the left,
  // half blocks along the bottom.
  EXPECT_EQ(At(7, 2, 1), "▄");
  for (int r = 8; r <= 17; ++r) EXPECT_EQ(At(r, 2, 1), "█") << r;
  EXPECT_EQ(console.CharAt(18, 2), 0xDF);
  EXPECT_EQ(console.CharAt(18, 75), 0xDF);
  EXPECT_EQ(console.CharAt(18, 76), ' ');
  EXPECT_EQ(console.AttrAt(7, 40), AttrOf(8));
  EXPECT_EQ(console.AttrAt(14, 40), AttrOf(7));
}

TEST_F(FileErrorBoxTest, MonochromeBoxHasDoubleFrame) {
  Start({"MONO"});
  console.Key(13);
  // An empty name or operation drops its line, which leaves blank, error, blank, prompt, blank.
  FileErrorBox("", "", 21);
  // Five body lines: " Fehler    : DOS-Fehlercode: 21 " is the widest (32).
  // The title line covers the top frame between the corners.
  EXPECT_EQ(At(9, 23, 34), "╔   Fehlermeldung Dateisystem:   ╗") << Screen();
  EXPECT_EQ(At(11, 23, 34), "║ Fehler    : DOS-Fehlercode: 21 ║");
  EXPECT_EQ(At(15, 23, 34), "╚════════════════════════════════╝");
  EXPECT_FALSE(Shows("Datei     :"));
  EXPECT_FALSE(Shows("Operation :"));
}

TEST_F(FileErrorBoxTest, ShowFileErrorNamesTheFailedStep) {
  Start();
  WriteFile("PIC.DAT", std::string(1000, 'p'));
  NetFile f;
  OpenIn("PIC.DAT", f);
  // From 300, only 700 of the 1000 bytes remain, so the read of 768 falls short. The successful
  // Close must not wipe that failure from the record.
  Seek(300, f);
  std::string buffer(768, '\0');
  BlockRead(buffer.data(), 768, f);
  Close(f);

  console.Key(13);
  EXPECT_TRUE(ShowFileError(f));
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Shows(" Datei     : PIC.DAT ")) << Screen();
  EXPECT_TRUE(Shows(" Operation : BlockRead "));
  EXPECT_TRUE(Shows(" Fehler    : Nicht alle Bytes gelesen "));
}

TEST_F(FileErrorBoxTest, EarlierWriteFailureIsShownAfterLaterSuccesses) {
  Start();
  WriteFile("R.TXT", "abc");
  NetFile f;
  OpenIn("R.TXT", f);
  Write("x", f);
  Seek(0, f);
  Close(f);
  console.Key(13);
  EXPECT_TRUE(ShowFileError(f));
  EXPECT_TRUE(Shows(" Operation : Write ")) << Screen();
  EXPECT_TRUE(Shows(" Fehler    : Zugriff verweigert "));
}

TEST_F(FileErrorBoxTest, BarInANameIsShownAsText) {
  Start();
  console.Key(13);
  FileErrorBox("a|b]c", "Seek", 6);
  EXPECT_TRUE(Shows(" Datei     : a│b]c ")) << Screen();
  EXPECT_TRUE(Shows(" Fehler    : Ungültiges Handle "));
}

TEST_F(FileErrorBoxTest, CleanRecordShowsNothing) {
  Start();
  WriteFile("OK.TXT", "ok");
  NetFile f;
  OpenIn("OK.TXT", f);
  Close(f);
  const std::string before = Screen();
  // No key is queued here, unlike in the tests that expect a box.
  EXPECT_FALSE(ShowFileError(f));  // would throw if it waited for a key
  EXPECT_EQ(Screen(), before);
}

}  // namespace
