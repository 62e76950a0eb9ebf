// The sample lesson as installed, and the tool that makes it from its word list.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app/answer_check.h"
#include "app/vocabulary_codec.h"
#include "framework/core/text.h"
#include "platform/cp437.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

constexpr const char* kHeader = "@language1 Englisch\n@language2 Deutsch\n";

// Runs the tool on the input; its exit status, its error output in *error.
int RunTool(const std::string& input, std::string* error = nullptr) {
  // The file names are relative, so input, output and error text land in the current directory;
  // the callers create a TempDir first.
  WriteFile("in.txt", input);
  const std::string command = std::string("'") + VT_SAMPLE_LESSON_TOOL + "' in.txt OUT.VO2 2>err.txt";
  const int status = std::system(command.c_str());
  if (error) *error = ReadFile("err.txt");
  // std::system returns a wait status, not the exit code. A tool ended by a signal gives -1 and so
  // cannot pass for a refusal, which is exit status 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SampleLessonTest, EveryPairFitsTheEntryFormAndIsAnswerable) {
  const DecodeResult lesson = DecodeVocabularyFile(ReadFile(VT_SAMPLE_LESSON));
  ASSERT_EQ(lesson.status, DecodeStatus::kOk);
  EXPECT_EQ(Trimmed(lesson.content.LanguageName1), "Englische Bedeutung");
  EXPECT_EQ(Trimmed(lesson.content.LanguageName2), "Deutsche Bedeutung");
  EXPECT_EQ(Trimmed(lesson.content.Info.kurztext), "Englisch im Alltag");
  EXPECT_GE(lesson.content.Entries.size(), 100u);
  for (const VocEntry& e : lesson.content.Entries) {
    // Exactly one backslash must part the two meanings. The ASSERT ends the test without one,
    // because npos + 1 wraps to 0 and both substr calls below would then yield the whole text.
    const std::size_t slash = e.Meanings.find('\\');
    ASSERT_NE(slash, std::string::npos) << e.Meanings;
    EXPECT_EQ(e.Meanings.find('\\', slash + 1), std::string::npos) << e.Meanings;
    EXPECT_LE(e.Meanings.size(), static_cast<std::size_t>(kMaxMeaningsLength)) << e.Meanings;
    EXPECT_EQ(e.Box1, 2);
    EXPECT_EQ(e.Box2, 2);
    for (const std::string& meaning : {e.Meanings.substr(0, slash), e.Meanings.substr(slash + 1)}) {
      EXPECT_LE(meaning.size(), 32u) << meaning;
      // A stray separator would make an empty alternative, which only an
      // empty answer line matches.
      ParseSolutions(meaning);
      // ParseSolutions leaves its result in the global gAnswerCheck, so it is read here before the
      // other meaning is parsed. The slots count from 1.
      EXPECT_GE(gAnswerCheck.SolutionCount, 1) << meaning;
      for (int slot = 1; slot <= gAnswerCheck.SolutionCount; ++slot)
        EXPECT_NE(Trimmed(gAnswerCheck.SolutionText[slot]), "") << meaning;
    }
  }
}

TEST(SampleLessonTest, ToolWritesFieldsAndPairsInOrderAsCodePage437) {
  TempDir dir;
  // The input mixes in a note, an empty line and one pair ending in \r\n; the checks below show
  // that none of these leaves a trace in the entries. The umlauts go in as UTF-8 and are expected
  // back as code page 437.
  ASSERT_EQ(RunTool(std::string("# eine Notiz\n") + kHeader +
                    "@kurztext Übungen\n@erstellt_am 24.12.26\n@text erste Zeile\n@text zweite\n\n"
                    "(the) girl\t(das) Mädchen\r\n(to) go, (to) walk\tgehen\n"),
            0);
  const DecodeResult lesson = DecodeVocabularyFile(ReadFile("OUT.VO2"));
  ASSERT_EQ(lesson.status, DecodeStatus::kOk);
  EXPECT_EQ(Trimmed(lesson.content.LanguageName1), "Englisch");
  EXPECT_EQ(Trimmed(lesson.content.Info.kurztext), "Übungen"_cp);
  EXPECT_EQ(lesson.content.Info.erstellt_am, "24.12.26");
  EXPECT_EQ(Trimmed(lesson.content.Info.text[1]), "erste Zeile");
  EXPECT_EQ(Trimmed(lesson.content.Info.text[2]), "zweite");
  ASSERT_EQ(lesson.content.Entries.size(), 2u);
  EXPECT_EQ(lesson.content.Entries[0].Meanings, "(the) girl\\(das) Mädchen"_cp);
  EXPECT_EQ(lesson.content.Entries[1].Meanings, "(to) go, (to) walk\\gehen");
}

TEST(SampleLessonTest, ToolRefusesWhatTheEntryFormCouldNotHoldAndWritesNothing) {
  const std::string m32(32, 'a');
  const struct {
    const char* name;
    std::string body;  // after the two language lines
    std::string message;
  } cases[] = {
      {"33 characters", m32 + "b\tx\n", ":3: a meaning has 33 characters, at most 32"},
      {"a backslash", "a\\b\tx\n", ":3: a backslash"},
      {"blanks only", "x\t   \n", ":3: an empty meaning"},
      {"no tab", "house Haus\n", ":3: a word pair is two meanings"},
      {"no code page 437 form", "euro\t€\n", ":3: character without a code page 437 code"},
      {"seven alternatives", "a,b,c;d,e,f,g\tx\n", ":3: more than 6 alternatives"},
      {"unknown field", "@sprache Deutsch\n", ":3: unknown field @sprache"},
      {"a fourth text line", "@text 1\n@text 2\n@text 3\n@text 4\n", ":6: more than three text lines"},
      {"a date of another shape", "@erstellt_am 1.1.2026\n", ":3: erstellt_am is written dd.mm.yy"},
      {"no pair", "# nur eine Notiz\n", "at least one word pair"},
  };
  // A new directory for each case keeps an OUT.VO2 from elsewhere from being taken for the output
  // of a refused input.
  for (const auto& c : cases) {
    TempDir dir;
    std::string error;
    EXPECT_EQ(RunTool(kHeader + c.body, &error), 1) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_FALSE(PathExists("OUT.VO2")) << c.name;
  }
  TempDir dir;
  EXPECT_EQ(RunTool(kHeader + m32 + "\t" + std::string(16, 'x') + std::string(16, 'x') + "\n"), 0)
      << "32 characters on each side fit";
  // Comma and semicolon both part alternatives, so this is 3 + 3 = 6, the most allowed, where the
  // refused case above has 3 + 4. The std::string around kHeader is needed since two C strings
  // cannot be added.
  EXPECT_EQ(RunTool(std::string(kHeader) + "ä,ö,ü;Ä,Ö,Ü\tx\n"), 0) << "six alternatives with umlauts fit";
}

}  // namespace
