#include "framework/core/hardcopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "tests/support/framework_fixture.h"
#include "platform/errors.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

class HardcopyTest : public FrameworkTest {
 protected:
  testing_support::TempDir dir;
  void SetUp() override {
    FrameworkTest::SetUp();
    testing_support::WriteFile("BITMAP.PSC", "%prolog line 1\r\n%prolog line 2\n");
    console.Key(13);  // past the /DIAG pause
    Start({"/DIAG"});
  }
  // The lines of the EPS text section for one screen row.
  std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> out;
    std::string text = testing_support::ReadFile(file);
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
};

}  // namespace

TEST_F(HardcopyTest, HotkeysWriteFilesAndKeepWaiting) {
  console.Extended(key::AltF9);
  console.Extended(key::AltF10);
  console.Key(27);
  EXPECT_TRUE(WaitKeyEsc());
  EXPECT_EQ(testing_support::ReadFile("HC1.C80").size(), 4000u);
  EXPECT_EQ(testing_support::ReadFile("HC1.C80")[1], '\x2F');
  EXPECT_TRUE(testing_support::PathExists("HC2.EPS"));
  EXPECT_EQ(gHardcopy.HardcopyNumber, 3);
  console.Extended(key::AltF10);
  EXPECT_EQ(PollKey(), "");
  EXPECT_TRUE(testing_support::PathExists("HC3.EPS"));
}

TEST_F(HardcopyTest, EpsLayout) {
  ClearScreenPair(7, 0);
  WriteAt(0, 0, "a  b(x)");
  WriteAt(1, 0, "a b");
  SetColorPair(14, 1);
  WriteAt(2, 0, "x");
  SetColorPair(7, 0);
  WriteAt(2, 2, "y");
  Hardcopy(1);
  std::vector<std::string> l = Lines("HC1.EPS");
  ASSERT_GT(l.size(), 20u);
  EXPECT_EQ(l[0], "%!PS-Adobe-2.0 EPSF-2.0");
  EXPECT_EQ(l[2], "%%Title: HC1.EPS");
  EXPECT_EQ(l[3], "%%CreationDate: 22.12.2026");
  EXPECT_EQ(l[5], "%%BeginProlog");
  EXPECT_EQ(l[6], "%prolog line 1");
  EXPECT_EQ(l[7], "%prolog line 2");
  EXPECT_EQ(l[8], "%%EndProlog");
  EXPECT_EQ(l[10], "gsave 0.65 0.65 scale");
  EXPECT_EQ(l[11], "30 270 400 10 0.00 boxes ");
  EXPECT_EQ(l[12], "30 260 400 10 0.00 boxes ");
  EXPECT_EQ(l[13], "30 250 5 10 0.06 boxes ");  // row 2: blue cell, then black
  EXPECT_EQ(l[14], "35 250 395 10 0.00 boxes ");
  std::size_t t = 11 + 26;  // 25 rows of boxes, one row with two
  EXPECT_EQ(l[t], "30 270 moveto");
  EXPECT_EQ(l[t + 1], "1.00 setgray");
  EXPECT_EQ(l[t + 2], "(a) show ");
  EXPECT_EQ(l[t + 3], "10 0 rmoveto");
  EXPECT_EQ(l[t + 4], "(b\\050x\\051) show");
  EXPECT_EQ(l[t + 5], "30 260 moveto");
  EXPECT_EQ(l[t + 6], "1.00 setgray");
  EXPECT_EQ(l[t + 7], "(a b) show");
  EXPECT_EQ(l[t + 8], "30 250 moveto");
  EXPECT_EQ(l[t + 9], "0.84 setgray");
  // the x in yellow; the colour change at the blank comes first, so the single
  // blank stays inside the next show
  EXPECT_EQ(l[t + 10], "(x) show");
  EXPECT_EQ(l[t + 11], "1.00 setgray");
  EXPECT_EQ(l[t + 12], "( y) show");
  EXPECT_EQ(l[t + 13], "30 240 moveto");
  EXPECT_EQ(l.back(), "%%EOF");
  EXPECT_EQ(l[l.size() - 2], "grestore");
}

TEST_F(HardcopyTest, MissingPrologIsARunTimeError) {
  std::remove("BITMAP.PSC");
  console.programPath = "/nonexistent/bin/vokabeltrainer";
  try {
    Hardcopy(1);
    FAIL() << "no error";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.number, 2);
  }
  EXPECT_TRUE(testing_support::PathExists("HC1.EPS"));  // kept as far as it got
}

// With room for all but the last byte, only the write at the close fails:
// that is a write error, as any other.
TEST_F(HardcopyTest, AFileThatFailsAtItsLastWriteIsAWriteError) {
  struct Case {
    int kind;
    const char* file;
  };
  for (const Case& c : {Case{0, "HC1.C80"}, Case{1, "HC2.EPS"}}) {
    SCOPED_TRACE(c.kind);
    Hardcopy(c.kind);
    const std::size_t size = testing_support::ReadFile(c.file).size();
    ASSERT_GT(size, 1u);
    try {
      testing_support::FileSizeLimit limit(size - 1);
      Hardcopy(c.kind);
      FAIL() << "no error";
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.number, 101);
    }
  }
}

// A FIFO is no file: opening it would wait for another program for good.
TEST_F(HardcopyTest, AFifoUnderAHardcopyNameIsNoFile) {
  struct Case {
    int kind;
    const char* fifo;
    int error;
  };
  console.programPath = "/nonexistent/bin/vokabeltrainer";
  for (const Case& c : {Case{0, "HC1.C80", 5}, Case{1, "BITMAP.PSC", 2}}) {
    SCOPED_TRACE(c.fifo);
    std::remove("BITMAP.PSC");
    ASSERT_EQ(mkfifo(c.fifo, 0666), 0);
    try {
      Hardcopy(c.kind);
      FAIL() << "no error";
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.number, c.error);
    }
  }
}
