/*
 * Calls ShowSplash on made-up program files that carry a picture behind some filler bytes. A good
 * picture must be shown until one key is read and then leave text page and memory use as they
 * were. A picture that is missing, cut short or out of range must show nothing and leave the
 * queued key unread. The console records the pixels and palette it was given, which is how the
 * tests see the picture after it has ended.
 */
#include "app/splash/splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/display.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

constexpr std::int32_t kLead = 1000;  // bytes of "program" before the picture

class SplashTest : public FrameworkTest {
 protected:
  TempDir dir;

  // The console is told that it can show pictures only for these tests; the table of failures
  // below switches this per case.
  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
    console.canShowPicture = true;
  }

  // A program file: kLead bytes, then a picture of one colour index whose
  // palette entry is red, cut to the given number of picture bytes; with
  // badValueAt, that palette byte is 64, no colour value.
  static std::string ProgramFile(std::size_t pictureBytes = kSplashBlockBytes, int badValueAt = -1) {
    std::string pixels(kSplashPixelBytes, '\x07');
    std::string palette(kSplashPaletteBytes, '\x00');
    // Entry 7 starts at byte 3 * 7 = 21, and its first byte is red; 63 is the highest value a
    // palette byte may have.
    palette[3 * 7] = 63;
    if (badValueAt >= 0) palette[badValueAt] = 64;
    // The cut counts from the start of the picture: 30000 ends within the pixels,
    // kSplashPixelBytes + 100 within the palette, and 0 leaves just the filler.
    return (std::string(kLead, 'P') + pixels + palette).substr(0, kLead + pictureBytes);
  }
};

TEST_F(SplashTest, SingleColourPictureIsShownRedUntilAKeyAndTheTextScreenStays) {
  WriteFile("PROG", ProgramFile());
  WriteAt(5, 10, "vorher");
  const platform::TextPage before = console.Page(0);
  // Taken before the call, to show that the memory used for the picture is given back.
  const std::int64_t taken = console.Memory().Taken();
  console.Type("x");
  ShowSplash("PROG", kLead);
  EXPECT_EQ(console.KeysLeft(), 0u) << "the picture waits for one key";
  EXPECT_FALSE(console.PictureShown()) << "the picture ends after the key";
  const std::vector<std::uint8_t>& pixels = console.PicturePixels();
  ASSERT_EQ(pixels.size(), 64000u);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 7; }));
  const std::vector<std::uint8_t>& palette = console.PicturePalette();
  ASSERT_EQ(palette.size(), 768u);
  EXPECT_EQ(palette[21], 63);
  EXPECT_EQ(palette[22], 0);
  EXPECT_EQ(palette[23], 0);
  EXPECT_EQ(console.Page(0), before);
  EXPECT_EQ(console.Memory().Taken(), taken);
}

TEST_F(SplashTest, PictureEndsAlsoWhenTheKeyWaitIsLeftByAnException) {
  WriteFile("PROG", ProgramFile());
  // No key is queued, so the wait throws while the picture is up; it has to be ended during
  // unwinding as well.
  EXPECT_THROW(ShowSplash("PROG", kLead), platform::ScriptExhausted);
  EXPECT_FALSE(console.PictureShown());
}

// In the case with offset kLead + 1 the file is one byte short of a whole block. The case with too
// small a file passes a negative offset, 1000 minus the block size. The two palette cases test the
// first and the last byte, so a range check that skips either end is noticed.
TEST_F(SplashTest, NothingIsShownWhenThePictureCannotBeShownOrReadWhole) {
  const struct {
    const char* name;
    bool canShow;
    std::size_t pictureBytes;  // of the picture present in the file
    std::int32_t offset;
    int badValueAt = -1;  // a palette byte above 63
  } cases[] = {
      {"no picture display", false, kSplashBlockBytes, kLead},
      {"read error in the palette part", true, kSplashPixelBytes + 100, kLead},
      {"read error in the pixels", true, 30000, kLead},
      {"too small a file", true, 0, kLead - kSplashBlockBytes},
      {"offset beyond the end", true, kSplashBlockBytes, kLead + 1},
      {"value 64 in the first entry", true, kSplashBlockBytes, kLead, 0},
      {"value 64 in the last entry", true, kSplashBlockBytes, kLead, kSplashPaletteBytes - 1},
  };
  for (const auto& c : cases) {
    console.canShowPicture = c.canShow;
    WriteFile("PROG", ProgramFile(c.pictureBytes, c.badValueAt));
    console.Type("x");
    const std::int64_t taken = console.Memory().Taken();
    ShowSplash("PROG", c.offset);
    EXPECT_TRUE(console.PicturePixels().empty()) << c.name;
    EXPECT_EQ(console.KeysLeft(), 1u) << c.name << ": no key is awaited";
    EXPECT_EQ(console.Memory().Taken(), taken) << c.name;
    // Removes the unread key, since the next case queues its own and expects exactly one to be
    // left.
    console.ReadChar();
  }
}

TEST_F(SplashTest, MissingFileShowsNothing) {
  console.Type("x");
  ShowSplash("NOSUCH", 0);
  EXPECT_TRUE(console.PicturePixels().empty());
  EXPECT_EQ(console.KeysLeft(), 1u);
}

}  // namespace
