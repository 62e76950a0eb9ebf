// The build-time picture tool: the block it draws, and appending it to the
// program file, once only where asked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/splash/splash.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The arguments go to the shell unquoted, so that it splits them into words; only the tool's path
// is quoted. std::system returns a wait status, from which the exit code has to be extracted; -1
// stands for a tool that did not exit normally.
int RunTool(const std::string& arguments) {
  std::string command = std::string("'") + VT_SPLASH_PICTURE + "' " + arguments + " 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SplashPictureToolTest, DrawsAPictureWithASixBitPalette) {
  TempDir dir;
  ASSERT_EQ(RunTool("draw pic.bin"), 0);
  const std::string block = ReadFile("pic.bin");
  ASSERT_EQ(block.size(), static_cast<std::size_t>(kSplashBlockBytes));
  // Unsigned, because the values serve as palette indexes below and those above 127 must not turn
  // negative.
  std::set<unsigned char> used(block.begin(), block.begin() + kSplashPixelBytes);
  EXPECT_GT(used.size(), 10u) << "a picture, not a plain area";
  for (std::size_t i = kSplashPixelBytes; i < block.size(); ++i)
    EXPECT_LE(static_cast<unsigned char>(block[i]), 63) << "palette byte " << i - kSplashPixelBytes;
  for (unsigned char index : used) {
    // Each palette entry takes three bytes behind the pixels, so index 7 has its colour at bytes
    // 21 to 23 of the palette. Black is accepted only for index 0; elsewhere it would mean that a
    // pixel uses an entry nobody filled.
    std::size_t entry = kSplashPixelBytes + 3 * index;
    EXPECT_FALSE(block[entry] == 0 && block[entry + 1] == 0 && block[entry + 2] == 0 && index != 0)
        << "pixel index " << int(index) << " has no colour";
  }
}

TEST(SplashPictureToolTest, AppendAddsTheBlockAndAppendIfMissingOnlyWhereItIsMissing) {
  // Must come before the first tool run: the relative file names here, and those passed to the
  // tool, resolve in this directory.
  TempDir dir;
  ASSERT_EQ(RunTool("draw pic.bin"), 0);
  const std::string block = ReadFile("pic.bin");
  WriteFile("prog", "ELF");
  ASSERT_EQ(RunTool("append pic.bin prog"), 0);
  EXPECT_EQ(ReadFile("prog"), "ELF" + block);
  // The file now ends in the block, so this second call must leave it as it is, while the bare
  // "stripped" below gets the block.
  ASSERT_EQ(RunTool("append-if-missing pic.bin prog"), 0);
  EXPECT_EQ(ReadFile("prog"), "ELF" + block) << "already there: unchanged";
  WriteFile("stripped", "ELF");
  ASSERT_EQ(RunTool("append-if-missing pic.bin stripped"), 0);
  EXPECT_EQ(ReadFile("stripped"), "ELF" + block);
  WriteFile("short.bin", "abc");
  EXPECT_NE(RunTool("append short.bin prog"), 0) << "only a whole picture block is appended";
}

}  // namespace
