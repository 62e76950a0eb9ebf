// The shipped BITMAP.PSC: it survives being copied into a hardcopy, and, where
// Ghostscript is installed, a hardcopy of a screen with every character renders
// without a PostScript error and the font advances 5 units at size 10.01.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/core/display.h"
#include "framework/core/hardcopy.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

#define VT_BITMAP_PROLOG VT_BINARY_DIR "/BITMAP.PSC"

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::TempDir;

bool GhostscriptInstalled() { return std::system("gs --version >/dev/null 2>&1") == 0; }

// Runs gs on the file; its output (errors included) goes to the result.
std::string RunGhostscript(const std::string& arguments, int& exitCode) {
  std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE " + arguments + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buf[256];
  while (pipe && std::fgets(buf, sizeof buf, pipe)) output += buf;
  int status = pipe ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(BitmapPrologTest, LinesStayWhole) {
  // A hardcopy keeps only the first 255 characters of a prolog line.
  std::string text = ReadFile(VT_BITMAP_PROLOG);
  std::size_t start = 0, line = 1;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    EXPECT_LE(end - start, 255u) << "line " << line;
    EXPECT_NE(text.compare(start, 2, "%%"), 0) << "line " << line << " looks like a DSC comment";
    start = end + 1;
    ++line;
  }
}

class BitmapPrologRenderTest : public FrameworkTest {};

TEST_F(BitmapPrologRenderTest, HardcopyOfEveryCharacterRendersWithTheInstalledProlog) {
  if (!GhostscriptInstalled()) GTEST_SKIP() << "Ghostscript is not installed";
  TempDir dir;
  // No BITMAP.PSC here: the hardcopy takes the copy next to the program.
  console.programPath = std::string(VT_BINARY_DIR) + "/vokabeltrainer";
  Start();
  for (int code = 0; code < 256; ++code) {
    SetColorPair(code % 16, (code / 16) % 8);
    WriteAt(2 + code / 32, 2 * (code % 32), std::string(1, static_cast<char>(code)));
  }
  Hardcopy(1);
  ASSERT_TRUE(PathExists("HC1.EPS"));
  int exitCode = 0;
  std::string output = RunGhostscript("-sDEVICE=png16m -r72 -dEPSCrop -sOutputFile=hc.png HC1.EPS", exitCode);
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_TRUE(PathExists("hc.png"));
}

TEST(BitmapPrologFontTest, EveryCharacterAdvancesFiveUnits) {
  if (!GhostscriptInstalled()) GTEST_SKIP() << "Ghostscript is not installed";
  int exitCode = 0;
  std::string output = RunGhostscript(
      "-sDEVICE=nullpage --permit-file-read=" VT_BITMAP_PROLOG " -c \"(" VT_BITMAP_PROLOG
      ") run /Bitmap findfont 10.01 scalefont setfont 0 1 255 { ( ) dup 0 4 -1 roll put "
      "stringwidth pop 5 sub abs 0.01 gt { (WIDE) print } if } for (DONE) print\"",
      exitCode);
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_EQ(output, "DONE");
}

}  // namespace
