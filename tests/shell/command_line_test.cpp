// Which command-line words name a lesson and which stay the framework's.
#include <gtest/gtest.h>

#include "app/shell/command_line.h"

namespace {

// A slash counts only after the first character: "/tmp/a.txt" has a second one and is a lesson,
// while "/DIAG" has none and is left to the framework. The "/name:" word stays the framework's
// although it holds a slash and ends in ".vo2". The ending needs its dot, so "VO2" alone is no
// lesson.
TEST(CommandLine, ALessonEndsInVo2OrHoldsASlashAfterItsStart) {
  const struct {
    const char* arg;
    bool lesson;
  } cases[] = {
      {"LISTE.VO2", true},       {"liste.vo2", true},       {"dir/LISTE", true},  {"/tmp/a.txt", true},
      {"./x", true},             {"/DIAG", false},          {"diag", false},      {"/NAME:X", false},
      {"/name:dir/x.vo2", false}, {"CO80", false},          {"/MONO", false},     {"LISTE.VO", false},
      {"VO2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLessonParameter(c.arg), c.lesson) << c.arg;
}

TEST(CommandLine, HelpHasItsShortForm) { EXPECT_TRUE(SplitCommandLine({"-h"}).help); }

TEST(CommandLine, OwnWordsAreTakenOutAndTheRestKeepsItsOrder) {
  const TrainerCommandLine line = SplitCommandLine({"/DIAG", "L.VO2", "--version", "MO80", "--help", "x"});
  EXPECT_EQ(line.frameworkArgs, (std::vector<std::string>{"/DIAG", "MO80", "x"}));
  EXPECT_EQ(line.lessons, std::vector<std::string>{"L.VO2"});
  EXPECT_TRUE(line.help);
  EXPECT_TRUE(line.version);
}

// Matching is exact in case, so "--HELP" is unknown although "--help" is not. A word with a single
// dash, such as "-x", goes to the framework instead.
TEST(CommandLine, UnknownDoubleDashWordsAreKeptApart) {
  const TrainerCommandLine line = SplitCommandLine(
      {"--verison", "MONO", "-h", "--", "/DIAG", "--HELP", "-x"});
  EXPECT_EQ(line.unknownOptions, (std::vector<std::string>{"--verison", "--", "--HELP"}));
  EXPECT_EQ(line.frameworkArgs, (std::vector<std::string>{"MONO", "/DIAG", "-x"}));
  EXPECT_TRUE(line.help);
  EXPECT_FALSE(line.version);
}

}  // namespace
