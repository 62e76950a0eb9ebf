// The real program's frames on terminals of every kind: after each step the
// emulated terminal shows, cell for cell, the screen the program holds (its
// own hardcopy of the cell buffer, Alt+F9 under /DIAG), however the frames
// were cut down by scrolls, erases and short cursor moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/vocabulary_codec.h"
#include "platform/terminal_capabilities.h"
#include "tests/platform/pty_screen.h"
#include "tests/platform/screen_match.h"
#include "tests/support/temp_dir.h"
#include "tests/trainer_e2e/trainer_steps.h"

namespace {

using namespace std::chrono_literals;
using vt_test::PtyScreen;

constexpr std::string_view kAltF9 = "\x1b[20;3~";

platform::ColorDepth DepthOf(const std::string& term) {
  int colors = platform::ReadTerminalCapabilities(-1, term.c_str()).colors;
  return colors >= 16 ? platform::ColorDepth::kSixteen
         : colors >= 8 ? platform::ColorDepth::kEight
                       : platform::ColorDepth::kMonochrome;
}

class TerminalFrames : public testing::TestWithParam<std::string> {
 protected:
  testing_support::TempDir dir;
  int hardcopies = 0;

  PtyScreen Start(std::vector<std::string> args) {
    args.insert(args.begin(), VT_TRAINER);
    return PtyScreen({.argv = args, .env = {"TERM=" + GetParam()}, .workingDir = dir.path()});
  }

  // The terminal comes to show what the program's cell buffer holds at its
  // key wait: the hardcopy (Alt+F9) is taken when the program reads the key,
  // after the keys before it, and the frame of the same buffer follows.
  void ExpectShowsTheCellBuffer(PtyScreen& pty, const std::string& step) {
    SCOPED_TRACE(step);
    pty.Send(kAltF9);
    std::filesystem::path file = std::filesystem::path(dir.path()) / ("HC" + std::to_string(++hardcopies) + ".C80");
    ASSERT_TRUE(pty.WaitUntil([&](const vt_test::VirtualScreen&) {
      std::error_code error;
      return std::filesystem::file_size(file, error) == platform::kCells * 2u;
    })) << file;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::TextPage page;
    std::copy(bytes.begin(), bytes.end(), page.begin());
    const platform::ColorDepth depth = DepthOf(GetParam());
    pty.WaitUntil([&](const vt_test::VirtualScreen& s) {
      return vt_test::FirstDifference(s, page, platform::kRows, platform::kColumns, depth).empty();
    });
    vt_test::ExpectShows(pty.Screen(), page, platform::kRows, platform::kColumns, depth);
    if (HasFailure()) ADD_FAILURE() << pty.Screen().Text();
  }

  void ToMainMenu(PtyScreen& pty) {
    ASSERT_TRUE(pty.WaitForText("USE MODUL:SHOW"));
    pty.Send(" ");
    if (GetParam() == "xterm-256color") {  // the splash picture first
      ASSERT_NO_FATAL_FAILURE(trainer_steps::PassSplash(pty));
    }
    ASSERT_TRUE(pty.WaitForText("<6> Bedienungsanleitung"));
  }
};

TEST_P(TerminalFrames, MenuAndManualShowTheCellBufferAfterEachStep) {
  PtyScreen pty = Start({"/DIAG"});
  ToMainMenu(pty);
  if (HasFatalFailure()) return;
  ExpectShowsTheCellBuffer(pty, "main menu");
  pty.Send("6");
  ASSERT_TRUE(pty.WaitForText("Bedienungsanleitung"));
  // A lone ESC must be taken as the key before Alt+F9 follows, or the two
  // would make one key with Alt: its step waits for the screen it leads to.
  const struct {
    const char* name;
    const char* keys;
    const char* shows;
  } steps[] = {
      {"manual", "", ""},
      {"one line down", "\x1b[B", ""},
      {"three lines down", "\x1b[B\x1b[B\x1b[B", ""},
      {"page down", "\x1b[6~", ""},
      {"one line up", "\x1b[A", ""},
      {"page up", "\x1b[5~", ""},
      {"end", "\x1b[F", ""},
      {"home", "\x1b[H", ""},
      {"back in the menu", "\x1b", "<0> Programm beenden"},
  };
  for (const auto& step : steps) {
    pty.Send(step.keys);
    ASSERT_TRUE(pty.WaitForText(step.shows));
    ExpectShowsTheCellBuffer(pty, step.name);
    if (HasFatalFailure()) return;
  }
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalFrames,
                         testing::Values("xterm-256color", "xterm", "screen", "linux", "vt100"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A terminal that cannot place its cursor gets one line that says so, and
// not a byte of a screen.
TEST(DumbTerminal, IsRefusedWithOneLineBeforeTheScreenIsTaken) {
  testing_support::TempDir dir;
  PtyScreen pty({.argv = {VT_TRAINER}, .env = {"TERM=dumb"}, .workingDir = dir.path()});
  EXPECT_EQ(pty.WaitExit(), 1);
  EXPECT_EQ(pty.Output(), "vokabeltrainer: TERM=dumb: this terminal cannot move the cursor\r\n");
}

// Loading sends the load window to the terminal on its own, before the
// entries load and the menu comes back.
TEST(LoadWindow, ReachesTheTerminalWhileALargeLessonLoads) {
  testing_support::TempDir dir;
  VocabularyFileContent lesson;
  lesson.LanguageName1 = "Deutsch";
  lesson.LanguageName2 = "Englisch";
  for (int i = 0; i < 5000; ++i) lesson.Entries.push_back({2, 2, "Wort " + std::to_string(i) + "\\word"});
  std::ofstream(std::filesystem::path(dir.path()) / "T.VO2", std::ios::binary) << EncodeVocabularyFile(lesson);

  PtyScreen pty({.argv = {VT_TRAINER}, .env = {"TERM=xterm"}, .workingDir = dir.path()});
  ASSERT_TRUE(pty.WaitForText("<2> Dateifunktionen"));
  pty.Send("2");
  ASSERT_TRUE(pty.WaitForText("<1> Vokabeln laden"));
  pty.Send("1");
  ASSERT_TRUE(pty.WaitForText("T.VO2"));
  std::size_t before = pty.Output().size();
  pty.Send("\r");
  ASSERT_TRUE(pty.WaitForText("[Datei T.VO2, 5000 Fragen]"));
  std::string sent = pty.Output().substr(before);
  std::size_t window = sent.find("Lade Datei T.VO2...");
  ASSERT_NE(window, std::string::npos);
  EXPECT_LT(window, sent.find("[Datei T.VO2, 5000 Fragen]")) << "the window comes before the menu";
  pty.Send("0");
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);
}

}  // namespace
