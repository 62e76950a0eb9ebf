// The real program with long names, Latin-1 names and unknown "--" words.
#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

using vt_test::PtyOptions;
using vt_test::PtyScreen;

std::string TwoPairLesson() {
  VocabularyFileContent lesson;
  lesson.LanguageName1 = "Englisch";
  lesson.LanguageName2 = "Deutsch";
  lesson.Entries = {VocEntry{2, 2, "house\\Haus"}, VocEntry{2, 2, "tree\\Baum"}};
  return EncodeVocabularyFile(lesson);
}

class NamesE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;

  // TERM=xterm: no splash picture before the menu.
  PtyOptions Options(std::vector<std::string> args, std::vector<std::string> env = {}) {
    args.insert(args.begin(), VT_TRAINER);
    env.push_back("TERM=xterm");
    return {.argv = args, .env = env, .workingDir = dir.path()};
  }
  // A Latin-1 locale on a terminal that speaks Latin-1.
  PtyOptions Latin1Options(std::vector<std::string> args) {
    locale_t latin1 = newlocale(LC_CTYPE_MASK, "de_DE.ISO-8859-1", static_cast<locale_t>(nullptr));
    EXPECT_NE(latin1, static_cast<locale_t>(nullptr))
        << "the locale de_DE.ISO-8859-1 is missing; scripts/install-deps.sh generates it";
    if (latin1 != static_cast<locale_t>(nullptr)) freelocale(latin1);
    PtyOptions options = Options(std::move(args), {"LANG=de_DE.ISO-8859-1"});
    options.latin1 = true;
    return options;
  }
};

// The whole status line did not fit on the screen, and the main menu stayed
// blank while its keys still worked.
TEST_F(NamesE2E, ALongLessonNameKeepsTheMainMenu) {
  const std::string base = "Vokabeln-aus-dem-Englischunterricht-der-siebten-Klasse-Teil1";  // 60
  testing_support::WriteFile(dir.path() + "/" + base + ".VO2", TwoPairLesson());
  PtyScreen pty(Options({base + ".VO2"}));
  ASSERT_TRUE(pty.WaitForText("<1> Vokabeln lernen"));
  EXPECT_TRUE(pty.WaitForText("[Datei Vokabeln-aus-dem-Englischu~-der-siebten-Klasse-Teil1.VO2, 2 Fragen]"));
  pty.Send("0");  // nothing changed: no question
  EXPECT_EQ(pty.WaitExit(), 0);
}

// Under a Latin-1 locale a name on the command line and the names on disk
// are Latin-1 bytes, as the keys and the screen are.
TEST_F(NamesE2E, Latin1NamesOnTheCommandLineAndInTheFileSelectBox) {
  testing_support::WriteFile(dir.path() + "/L\xE4nder.VO2", TwoPairLesson());
  testing_support::WriteFile(dir.path() +
                                 "/\xDC"
                                 "bung.VO2",
                             TwoPairLesson());
  PtyScreen pty(Latin1Options({"l\xE4nder.vo2"}));  // matched without regard to case
  ASSERT_TRUE(pty.WaitForText("[Datei Länder.VO2, 2 Fragen]"));
  pty.Send("21");
  ASSERT_TRUE(pty.WaitForText("Länder.VO2"));
  EXPECT_TRUE(pty.WaitForText("Übung.VO2"));
  pty.Send("\x1b");
  ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
  pty.Send("0");
  EXPECT_EQ(pty.WaitExit(), 0);

  PtyScreen missing(
      Latin1Options({"Gr\xFC\xDF"
                     "e.VO2"}));
  EXPECT_EQ(missing.WaitExit(), 2);
  EXPECT_EQ(missing.Output(),
            "vokabeltrainer: Die Vokabeldatei Gr\xFC\xDF"
            "e.VO2 gibt es nicht.\r\n");
}

struct Finished {
  int code = -1;
  std::string out, err;
};

// Runs the trainer in a session of its own, without a terminal, with standard
// output and standard error apart. Should it try to take over a screen, it
// finds none and ends.
Finished RunWithoutTerminal(const std::vector<std::string>& words) {
  int out[2], err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::vector<std::string> argv{VT_TRAINER};
  argv.insert(argv.end(), words.begin(), words.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, VT_TRAINER, &actions, &attributes, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  close(err[1]);
  Finished f;
  EXPECT_EQ(spawned, 0);
  // The texts are far smaller than a pipe holds: read them once it has ended.
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) f.code = WEXITSTATUS(status);
  for (auto [fd, text] : {std::pair{out[0], &f.out}, std::pair{err[0], &f.err}}) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
      text->append(buffer, static_cast<std::size_t>(n));
    close(fd);
  }
  return f;
}

TEST_F(NamesE2E, AnUnknownDoubleDashWordGetsTheUsageOnStandardError) {
  for (const char* word : {"--verison", "--", "--help=x"}) {
    SCOPED_TRACE(word);
    const Finished f = RunWithoutTerminal({word, "/DIAG"});
    EXPECT_EQ(f.code, 2);
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(
        f.err.rfind("vokabeltrainer: unknown option " + std::string(word) + "\n\nUsage: vokabeltrainer", 0),
        0u)
        << f.err;
  }
  // The short help stays what it was.
  const Finished help = RunWithoutTerminal({"-h"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: vokabeltrainer", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
}

}  // namespace
