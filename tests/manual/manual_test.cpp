/*
 * Checks the manual that is built into the program as a scrambled block of bytes. Most tests load
 * it into a ShowText viewer with its key and examine the decoded lines; others look at the raw
 * bytes or run ShowManual on the headless console. The fixture starts the framework before each
 * test.
 */
#include "app/manual/manual.h"

#include <gtest/gtest.h>

#include <string>

#include "app/manual/manual_data.h"
#include "framework/core/keyboard.h"
#include "framework/viewer/show_data.h"
#include "framework/viewer/show_text.h"
#include "platform/cp437.h"
#include "tests/support/framework_fixture.h"

namespace {

class ManualTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
  }
  // Init gets the same line limit that the first test holds the manual's line count against.
  void LoadManual(ShowText& viewer) {
    viewer.Init(kManualLines);
    viewer.Load("", kManualKey, {kManualData, kManualDataSize});
  }
};

TEST_F(ManualTest, EveryLineOfTheBuiltManualFitsTheViewer) {
  ASSERT_GE(kManualDataSize, show::kHeaderSize);
  ASSERT_EQ(std::string(reinterpret_cast<const char*>(kManualData), 19), show::kMagic);
  EXPECT_EQ(kManualKey.size(), 4u);
  // The line count follows the 19 bytes of the magic, low byte first: 0x2C and 0x01 would mean 300
  // lines. It is read from the raw block so that lines dropped by the viewer show up as a
  // difference.
  const int count = kManualData[19] | (kManualData[20] << 8);
  ShowText viewer;
  LoadManual(viewer);
  EXPECT_LE(count, kManualLines);
  EXPECT_EQ(viewer.ShowCount, count) << "lines lost on loading";
  for (int i = 0; i < viewer.ShowCount; ++i) {
    int color = viewer.ShowLines[i].LineColor;
    EXPECT_TRUE(color <= 64 || color == show::kKeepColor) << "line " << i + 1 << " colour " << color;
  }
}

TEST_F(ManualTest, ManualCoversTheProgramsTopicsInReadableGerman) {
  ShowText viewer;
  LoadManual(viewer);
  std::string text;
  for (int i = 0; i < viewer.ShowCount; ++i) text += viewer.ShowLines[i].LineText + "\n";
  for (const std::string& phrase :
       {"Die fünf Kästen"_cp, "Nicht gewußt"_cp, "Ganz zurück"_cp, "Groß/Klein"_cp, "Mehrfachbed."_cp,
        "(to) go"_cp, "[F3]"_cp, "Noch einmal versuchen (J/N)?"_cp, "Bedienungsanleitung"_cp,
        "Lernstand löschen"_cp, "Vokabeln sortieren"_cp, "Impressum eingeben"_cp, ".VO2"_cp,
        "VOKALIST.HTM"_cp, "BITMAP.PSC"_cp, "/DIAG"_cp, "/NAME:"_cp, "Strg+Y"_cp})
    EXPECT_NE(text.find(phrase), std::string::npos) << platform::Cp437ToUtf8(phrase);
}

TEST_F(ManualTest, StoredTextIsScrambled) {
  const std::string raw(reinterpret_cast<const char*>(kManualData), kManualDataSize);
  EXPECT_EQ(raw.find("Vokabel"), std::string::npos);
  EXPECT_EQ(raw.find("Kasten"), std::string::npos);
}

TEST_F(ManualTest, ShowManualShowsTheManualUnderItsTitleAndReturnsOnEsc) {
  // Taken before the comparison viewer is loaded, so that the final check covers both viewers.
  const std::int64_t taken = console.Memory().Taken();
  ShowText expected;
  LoadManual(expected);
  console.Extended(key::PgDn);
  console.Key(key::Esc);
  ShowManual();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(Row(0).find("Varo Vokabeltrainer [2.20se]:"), std::string::npos);
  // Row 0 holds the title and the text begins in row 1. Lines count from 0, so index 22 there
  // means that one PgDn moves on by 22 lines.
  EXPECT_EQ(console.Row(1).substr(0, expected.ShowLines[22].LineText.size()), expected.ShowLines[22].LineText);
  // Has to come before the account is compared, since the lines of this viewer are booked too.
  expected.Done();
  EXPECT_EQ(console.Memory().Taken(), taken);
}

}  // namespace
