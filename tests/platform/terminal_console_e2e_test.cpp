// The terminal console on a pseudo-terminal, read through a terminal emulator:
// the first screen, keys as the terminal sends them, and the terminal given
// back on every way out.
#include <signal.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/platform/pty_screen.h"
#include "tests/support/screen_check.h"
#include "tests/support/temp_dir.h"

namespace {

using vt_test::PtyOptions;
using vt_test::PtyScreen;
using vt_test::VirtualScreen;

PtyOptions Demo(std::vector<std::string> args = {}, std::vector<std::string> env = {}) {
  PtyOptions options;
  options.argv = {VT_TERMINAL_DEMO};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.env = std::move(env);
  return options;
}

// The demo's page is on the screen, down to its last cell.
testing::AssertionResult Started(PtyScreen& pty) {
  return pty.WaitUntil([](const VirtualScreen& s) {
    return s.Row(0).starts_with("Grüße aus dem Terminal") && s.CellText(24, 79) == "#";
  });
}

testing::AssertionResult ShowsKey(PtyScreen& pty, const std::string& key) {
  return pty.WaitUntil([&](const VirtualScreen& s) {
    return s.Row(5).starts_with("Letzte Taste: " + key + " ");
  });
}

constexpr std::string_view kKittyPush = "\x1b[>1u", kKittyPop = "\x1b[<u";

// The terminal as a shell wants it back: main screen, cursor shown, keyboard
// protocol popped after it was pushed (before the alternate screen is left,
// whose stack it was), colours reset, line modes on.
void ExpectRestored(const PtyScreen& pty) {
  EXPECT_FALSE(pty.Screen().AltScreen());
  EXPECT_TRUE(pty.Screen().CursorVisible());
  const std::string& out = pty.Output();
  std::size_t push = out.rfind(kKittyPush), pop = out.rfind(kKittyPop);
  if (push == std::string::npos) {
    EXPECT_EQ(pop, std::string::npos);
  } else {
    ASSERT_NE(pop, std::string::npos);
    EXPECT_GT(pop, push);
    EXPECT_LT(pop, out.rfind("\x1b[?1049l"));
  }
  EXPECT_NE(out.find("\x1b[0m", out.rfind("\x1b[?1049h")), std::string::npos);
  termios modes = pty.Modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_iflag & ICRNL);
  EXPECT_NE(modes.c_cc[VINTR], _POSIX_VDISABLE);
}

TEST(TerminalConsoleEndToEnd, FirstScreenShowsThePageInItsColours) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty)) << pty.Screen().Text();
  const VirtualScreen& s = pty.Screen();
  EXPECT_TRUE(s.AltScreen());
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.Row(0), "Grüße aus dem Terminal: äöü ß § ☺" + std::string(47, ' '));
  EXPECT_EQ(s.Row(1).substr(0, 30), "┌────────┐");
  EXPECT_TRUE(testing_support::RowStartsWith(s.Row(24), "Unterste Zeile", s.Text()));
  // Attribute 2Fh: bright white on green; 1Eh: yellow on blue; 70h: black on grey.
  EXPECT_EQ(s.Foreground(0, 0).index, 15);
  EXPECT_EQ(s.Background(0, 0).index, 2);
  EXPECT_EQ(s.Foreground(2, 3).index, 11);
  EXPECT_EQ(s.Background(2, 3).index, 4);
  EXPECT_EQ(s.Foreground(24, 0).index, 0);
  EXPECT_EQ(s.Background(24, 0).index, 7);
  EXPECT_EQ(s.Background(12, 79).index, 2);
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

// At rest means waiting for input, all that was typed read: not a sleep, nor
// a wait for a child, nor a wait with a line typed and not yet taken.
TEST(TerminalConsoleEndToEnd, AtRestIsAWaitForInput) {
  std::string call;
  if (!(std::ifstream("/proc/self/syscall") >> call))
    GTEST_SKIP() << "this kernel does not tell which call a process waits in";
  PtyOptions options;
  options.argv = {"/bin/sh", "-c",
                  "printf before; sleep 0.2; printf ' after'; read line; echo \"got $line\"; read line"};
  PtyScreen pty(options);
  ASSERT_TRUE(pty.WaitForRest());
  EXPECT_TRUE(pty.Screen().Row(0).starts_with("before after")) << pty.Screen().Text();
  pty.Send("x\r");
  ASSERT_TRUE(pty.WaitForRest());
  EXPECT_TRUE(pty.Screen().Row(1).starts_with("got x")) << pty.Screen().Text();
  pty.Send("\r");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST(TerminalConsoleEndToEnd, KeysArriveInDosForm) {
  testing_support::TempDir dir;
  std::string log = dir.path() + "/keys.log";
  PtyScreen pty(Demo({"--log", log}));
  ASSERT_TRUE(Started(pty));
  struct {
    std::string bytes, shown;
  } keys[] = {
      {"\x1b", "27"},          // a lone ESC, after the delay
      {"\x1b[A", "0 72"},      // up
      {"\x1bOB", "0 80"},      // down in application mode
      {"\x1b[1;2P", "0 84"},   // shift F1
      {"\x1bp", "0 25"},       // alt P
      {"ä", "132"},
      {"\x7f", "8"},
      {"\x03", "3"},           // ctrl C is a key, not a stop
  };
  std::string expected;
  for (const auto& key : keys) {
    pty.Send(key.bytes);
    ASSERT_TRUE(ShowsKey(pty, key.shown)) << key.shown << "\n" << pty.Screen().Text();
    expected += key.shown + "\n";
  }
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_EQ(testing_support::ReadFile(log), expected + "113\n");
}

TEST(TerminalConsoleEndToEnd, TerminalIsRestoredAtTheEnd) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty));
  pty.Send("c");  // the cursor shown by the program, too
  ASSERT_TRUE(ShowsKey(pty, "99"));
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
  ExpectRestored(pty);
}

TEST(TerminalConsoleEndToEnd, SignalsThatEndTheProgramRestoreFirst) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGUSR1}) {
    PtyScreen pty(Demo());
    ASSERT_TRUE(Started(pty));
    pty.Signal(sig);
    EXPECT_EQ(pty.WaitExit(), 128 + sig) << strsignal(sig);
    ExpectRestored(pty);
  }
}

// The keyboard mode is pushed only for a terminal that answered its query;
// the answers (the kitty flags, the device attributes every terminal sends)
// are no keys. With the mode ESC comes at once as CSI 27 u.
TEST(TerminalConsoleEndToEnd, KittyKeyboardModeOnlyWhereTheTerminalAnswers) {
  const struct {
    bool kitty;
    int signal;  // 0: ends by "q"
  } cases[] = {{false, 0}, {true, 0}, {true, SIGTERM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kitty " << c.kitty << ", signal " << c.signal);
    testing_support::TempDir dir;
    std::string log = dir.path() + "/keys.log";
    PtyOptions options = Demo({"--log", log});
    options.kittyKeyboard = c.kitty;
    PtyScreen pty(options);
    ASSERT_TRUE(Started(pty));
    ASSERT_NE(pty.Output().find("\x1b[?u\x1b[c"), std::string::npos);
    pty.Send(c.kitty ? "\x1b[27u" : "\x1b");
    ASSERT_TRUE(ShowsKey(pty, "27")) << pty.Screen().Text();
    std::size_t push = pty.Output().find(kKittyPush);
    EXPECT_EQ(push != std::string::npos, c.kitty);
    if (c.kitty) {
      EXPECT_GT(push, pty.Output().find("\x1b[?u"));
    }
    if (c.signal != 0)
      pty.Signal(c.signal);
    else
      pty.Send("q");
    EXPECT_EQ(pty.WaitExit(), c.signal != 0 ? 128 + c.signal : 0);
    ExpectRestored(pty);
    EXPECT_EQ(pty.Output().find(kKittyPop) != std::string::npos, c.kitty);
    EXPECT_EQ(testing_support::ReadFile(log), c.signal != 0 ? "27\n" : "27\n113\n");
  }
}

TEST(TerminalConsoleEndToEnd, UncaughtExceptionRestoresAndAborts) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty));
  pty.Send("X");
  EXPECT_EQ(pty.WaitExit(), 128 + SIGABRT);
  ExpectRestored(pty);
  EXPECT_TRUE(pty.WaitForText("nobody catches"));  // the message is on the main screen
}

TEST(TerminalConsoleEndToEnd, StackOverflowRestoresBeforeTheCrash) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty));
  pty.Send("S");
  EXPECT_EQ(pty.WaitExit(), 128 + SIGSEGV);
  ExpectRestored(pty);
}

TEST(TerminalConsoleEndToEnd, TextBeforeTheScreenStaysOnTheMainScreenUntilDrawing) {
  PtyScreen pty(Demo({"--before", "Zeile vor dem Bildschirm: äß"}));
  ASSERT_TRUE(pty.WaitForText("Zeile vor dem Bildschirm: äß"));
  pty.Pump(std::chrono::milliseconds(100));
  EXPECT_FALSE(pty.Screen().AltScreen());
  pty.Send("z");  // not echoed: keys are already read raw
  ASSERT_TRUE(Started(pty));
  EXPECT_TRUE(pty.Screen().AltScreen());
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
  // Back on the main screen the line is there as printed, without the key.
  EXPECT_TRUE(testing_support::RowStartsWith(pty.Screen().Row(0), "Zeile vor dem Bildschirm: äß ",
                                             pty.Screen().Text()));
  EXPECT_EQ(pty.Screen().Text().find('z'), std::string::npos);
}

TEST(TerminalConsoleEndToEnd, SmallTerminalSaysWhatItNeedsAndGrowingRedraws) {
  PtyOptions options = Demo();
  options.rows = 20;
  options.columns = 60;
  PtyScreen pty(options);
  ASSERT_TRUE(pty.WaitForText("Dieses Programm braucht ein Terminal von 80 x 25 Zeichen."));
  EXPECT_TRUE(
      testing_support::RowStartsWith(pty.Screen().Row(19), "Dieses Programm braucht", pty.Screen().Text()));
  EXPECT_TRUE(
      testing_support::RowStartsWith(pty.Screen().Row(0), "Grüße aus dem Terminal", pty.Screen().Text()));
  pty.Resize(25, 80);
  ASSERT_TRUE(pty.WaitUntil([](const VirtualScreen& s) { return s.Row(24).starts_with("Unterste Zeile"); }))
      << pty.Screen().Text();
  EXPECT_EQ(pty.Screen().Text().find("Dieses Programm"), std::string::npos);
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST(TerminalConsoleEndToEnd, LargerTerminalShowsTheScreenTopLeft) {
  PtyOptions options = Demo();
  options.rows = 30;
  options.columns = 100;
  PtyScreen pty(options);
  ASSERT_TRUE(pty.WaitUntil([](const VirtualScreen& s) { return s.Row(24).starts_with("Unterste Zeile"); }));
  EXPECT_EQ(pty.Screen().Background(0, 79).index, 2);
  EXPECT_TRUE(pty.Screen().Background(0, 80).isDefault);
  EXPECT_TRUE(pty.Screen().Background(25, 0).isDefault);
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST(TerminalConsoleEndToEnd, NoColorGivesTheMonochromeLooks) {
  PtyScreen pty(Demo({}, {"NO_COLOR=1"}));
  ASSERT_TRUE(Started(pty));
  const VirtualScreen& s = pty.Screen();
  EXPECT_TRUE(s.Foreground(0, 0).isDefault);
  EXPECT_TRUE(s.Background(0, 0).isDefault);
  EXPECT_TRUE(s.Bold(0, 0));        // 2Fh: bright
  EXPECT_TRUE(s.Reverse(24, 0));    // 70h: inverse
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST(TerminalConsoleEndToEnd, ContinueAfterAStopDrawsTheScreenAgain) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty));
  pty.Signal(SIGSTOP);
  pty.Pump(std::chrono::milliseconds(50));
  pty.Screen().Feed("\x1b[2J");  // the screen was used by something else meanwhile
  ASSERT_FALSE(testing_support::RowStartsWith(pty.Screen().Row(0), "Grüße", pty.Screen().Text()));
  pty.Signal(SIGCONT);
  EXPECT_TRUE(Started(pty));
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST(TerminalConsoleEndToEnd, SuspendGivesTheTerminalBackAndTakesItAgain) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty));
  std::size_t before = pty.Output().size();
  pty.Signal(SIGTSTP);
  // A program started straight on the terminal is in an orphaned process
  // group, where the kernel does not stop it: it gives the terminal back and
  // takes it again at once.
  ASSERT_TRUE(pty.WaitUntil([&](const VirtualScreen&) {
    return pty.Output().find("\x1b[?1049h", before) != std::string::npos;
  }));
  EXPECT_LT(pty.Output().find("\x1b[?1049l", before), pty.Output().find("\x1b[?1049h", before));
  EXPECT_TRUE(Started(pty));
  pty.Send("\x1b[B");
  EXPECT_TRUE(ShowsKey(pty, "0 80"));
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

TEST(TerminalConsoleEndToEnd, PictureInHalfBlocksThenTheTextPageAgain) {
  PtyScreen pty(Demo({}, {"COLORTERM=truecolor"}));
  ASSERT_TRUE(Started(pty));
  pty.Send("p");
  // The picture ends with its last half block and a colour reset.
  ASSERT_TRUE(pty.WaitUntil([&](const VirtualScreen&) { return pty.Output().ends_with("▀\x1b[0m"); }));
  EXPECT_EQ(pty.Screen().CellText(24, 79), "▀");
  EXPECT_EQ(pty.Screen().Foreground(10, 10).red, 255);
  EXPECT_EQ(pty.Screen().Background(10, 10).red, 255);
  std::size_t shown = pty.Output().size();
  pty.Send(" ");
  ASSERT_TRUE(Started(pty));
  // Ending the picture draws nothing itself: what follows is one frame that
  // paints the page in one go, from its colour reset and its one clear on.
  std::string after = pty.Output().substr(shown);
  EXPECT_TRUE(after.starts_with("\x1b[0m")) << after.substr(0, 40);
  EXPECT_EQ(after.find("\x1b[2J"), after.rfind("\x1b[2J"));
  EXPECT_NE(after.find("\x1b[2J"), std::string::npos);
  EXPECT_TRUE(testing_support::RowStartsWith(pty.Screen().Row(24), "Unterste Zeile", pty.Screen().Text()));
  EXPECT_EQ(pty.Screen().Background(12, 40).index, 2);
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

// Key polls between output show the screen at most every 50 ms, counted from
// the key that started the output: the demo's frame clock moves 10 ms per
// poll, so of 100 polls every fifth one sends a frame, from the fifth on, and
// the key wait after the loop sends the last. The second that passes at "w"
// before the key (typed ahead, as a user's reading time) must not make the
// first poll send a frame of output just begun.
TEST(TerminalConsoleEndToEnd, KeyPollsPresentAtMostEvery50ms) {
  PtyScreen pty(Demo());
  ASSERT_TRUE(Started(pty));
  std::size_t before = pty.Output().size();
  pty.Send("wl");
  ASSERT_TRUE(pty.WaitForText("Ende der Ausgabe"));
  EXPECT_EQ(pty.Screen().Row(8), std::string(80, '9'));
  std::string sent = pty.Output().substr(before);
  std::string frames;  // the digit row 8 shows in each frame
  for (std::size_t at = 0; (at = sent.find_first_of("0123456789", at)) != std::string::npos;) {
    std::size_t end = sent.find_first_not_of(sent[at], at);
    if ((end == std::string::npos ? sent.size() : end) - at >= 40) frames += sent[at];
    at = end == std::string::npos ? sent.size() : end;
  }
  EXPECT_EQ(frames,
            "5050505050505050505"
            "9");
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
}

}  // namespace
