// Runs the build-time scrambler on small inputs: what it writes for the mark
// syntax, and which inputs stop the build.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/viewer/show_data.h"
#include "platform/cp437.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Works with relative file names, so callers create a TempDir first. The quotes keep a program
// path with blanks in one piece, and the # in the key starts no shell comment because it stands
// inside a word. Error output is dropped, as refusals are expected. A run that does not exit
// normally gives -1.
int RunScrambler(const std::string& input, int maxLines = 750) {
  WriteFile("in.txt", input);
  std::string command = std::string("'") + VT_MANUAL_SCRAMBLER + "' in.txt out.cpp Kv9# " +
                        std::to_string(maxLines) + " 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The bytes of the data array in the written source.
std::vector<std::uint8_t> WrittenBlock() {
  std::string cpp = ReadFile("out.cpp");
  std::vector<std::uint8_t> bytes;
  std::size_t pos = cpp.find("kManualData[] = {");
  EXPECT_NE(pos, std::string::npos);
  std::size_t end = cpp.find("};", pos);
  // The bound keeps hex numbers that follow the array out of the result. Each step skips the four
  // characters of one value, such as 0x4b.
  while ((pos = cpp.find("0x", pos)) != std::string::npos && pos < end) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(cpp.substr(pos + 2, 2), nullptr, 16)));
    pos += 4;
  }
  return bytes;
}

TEST(ManualScramblerTest, MarksSetColoursNotesAreLeftOutPlainLinesKeepTheColour) {
  TempDir dir;
  // Five input lines give four: the note disappears, weiter gets 99, the value for keeping the
  // colour, and loses its carriage return, and a bare @26 becomes an empty line with a colour.
  ASSERT_EQ(RunScrambler("@# Notiz\n@27 Überschrift\nweiter\r\n@26\n@5 x\n"), 0);
  std::vector<std::uint8_t> expected = show::Encode(
      {{27, "Überschrift"_cp}, {99, "weiter"}, {26, ""}, {5, "x"}}, "Kv9#");
  EXPECT_EQ(WrittenBlock(), expected);
  EXPECT_NE(ReadFile("out.cpp").find("kManualKey{\"\\x4b\\x76\\x39\\x23\", 4}"), std::string::npos);
}

TEST(ManualScramblerTest, EightyCharactersWithUmlautsFitALine) {
  TempDir dir;
  std::string line;
  // 80 characters but 160 bytes of UTF-8. The expected size has one byte for each character and
  // two more for the line, so the length must be measured after conversion.
  for (int i = 0; i < 40; ++i) line += "äß";
  ASSERT_EQ(RunScrambler("@26 " + line + "\n"), 0);
  EXPECT_EQ(WrittenBlock().size(), show::kHeaderSize + 2 + 80);
}

TEST(ManualScramblerTest, RefusesInputTheViewerCannotShow) {
  const struct {
    const char* name;
    std::string input;
    int maxLines;
  } cases[] = {
      {"line of 81 characters", std::string(81, 'a') + "\n", 750},
      {"character outside code page 437", "Preis 5 €\n", 750},
      {"tab", "a\tb\n", 750},
      {"malformed UTF-8", "a\xC3\n", 750},
      {"colour beyond the scheme", "@65 x\n", 750},
      {"mark without blank", "@27x\n", 750},
      {"mark without digits", "@ x\n", 750},
      {"more lines than the viewer holds", "a\nb\nc\n", 2},
  };
  // A fresh directory for each case, so an out.cpp found there can come only from that run. A
  // refusal must leave no source behind for the build to pick up.
  for (const auto& c : cases) {
    TempDir dir;
    EXPECT_NE(RunScrambler(c.input, c.maxLines), 0) << c.name;
    EXPECT_FALSE(PathExists("out.cpp")) << c.name;
  }
}

}  // namespace
