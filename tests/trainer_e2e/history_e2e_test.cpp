// The learning history on the real program, with its clock moved by faketime:
// what is learnt and saved is due again by its box days later; what is not
// saved is gone; a hangup keeps it beside the rescue copy.
#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/history/history_store.h"
#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::WriteFile;
using vt_test::PtyScreen;

// Three pairs whose German meaning is the same, so that every question of
// direction 1 has the answer "x" whichever pair is drawn.
std::string Lesson() {
  VocabularyFileContent c;
  c.LanguageName1 = "Englisch";
  c.LanguageName2 = "Deutsch";
  for (const char* word : {"one", "two", "three"}) c.Entries.push_back({2, 2, std::string(word) + "\\x"});
  return EncodeVocabularyFile(c);
}

class HistoryE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  void SetUp() override { WriteFile(dir.path() + "/LEKTION.VO2", Lesson()); }

  // The trainer with LEKTION.VO2, its clock starting at the local time given
  // ("@2026-06-10 10:00:00", UTC), through faketime's library in the trainer's
  // own process.
  PtyScreen StartAt(const std::string& when) {
    return PtyScreen(
        {.argv = {VT_TRAINER, "LEKTION.VO2"},
         .env = {"TERM=xterm", "TZ=UTC", std::string("LD_PRELOAD=") + VT_LIBFAKETIME, "FAKETIME=" + when},
         .workingDir = dir.path()});
  }
  // From the main menu into the learning area, where item 4 shows the count.
  static void ExpectDue(PtyScreen& pty, int count) {
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("1");
    ASSERT_TRUE(pty.WaitForText("<4> Fällige Vokabeln lernen (" + std::to_string(count) + ")"));
  }
  // In the learning area: the due pairs of direction 1, all answered right.
  static void LearnDueRight(PtyScreen& pty, int questions) {
    pty.Send("4");
    ASSERT_TRUE(pty.WaitForText("<3> Gemischt abfragen"));
    pty.Send("1");
    for (int i = 1; i <= questions; ++i) {
      ASSERT_TRUE(pty.WaitForText("Bitte Antwort eingeben:"));
      pty.Send("x\r");
    }
    ASSERT_TRUE(pty.WaitForText("von " + std::to_string(questions) + " gestellten Fragen"));
    pty.Send(" ");
  }
  // From the learning area out of the program, saving over LEKTION.VO2 or not.
  static void Quit(PtyScreen& pty, bool save) {
    ASSERT_TRUE(pty.WaitForText("Vokabeltrainer Lernbereich:"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("werden (J/N)?"));
    if (save) {
      pty.Send("J");
      ASSERT_TRUE(pty.WaitForText("Datei:"));
      pty.Send("\r");
      ASSERT_TRUE(pty.WaitForText("Überschreiben (J/N)?"));
      pty.Send("J");
    } else {
      pty.Send("N");
    }
    EXPECT_EQ(pty.WaitExit(), 0);
  }
  std::size_t EventsIn(const std::string& name) {
    return history::LoadHistory(dir.path() + "/" + name).history.events().size();
  }
};

TEST_F(HistoryE2E, PairsLearntAndSavedAreDueAgainByTheirBoxDaysLater) {
  {
    PtyScreen pty = StartAt("@2026-06-10 10:00:00");
    ExpectDue(pty, 6);  // three new pairs each way
    LearnDueRight(pty, 3);
    ASSERT_TRUE(pty.WaitForText("<4> Fällige Vokabeln lernen (3)"));
    Quit(pty, true);
  }
  EXPECT_EQ(EventsIn("LEKTION.VOH"), 3u);
  {
    // Box 3 waits three days: two days later only the other direction is due.
    PtyScreen pty = StartAt("@2026-06-12 10:00:00");
    ExpectDue(pty, 3);
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("0");
    EXPECT_EQ(pty.WaitExit(), 0);
  }
  {
    PtyScreen pty = StartAt("@2026-06-14 10:00:00");
    ExpectDue(pty, 6);
    LearnDueRight(pty, 3);
    Quit(pty, true);
  }
  EXPECT_EQ(EventsIn("LEKTION.VOH"), 6u);
}

TEST_F(HistoryE2E, QuittingWithoutSavingForgetsTheSessionsAnswers) {
  const std::string lesson = ReadFile(dir.path() + "/LEKTION.VO2");
  {
    PtyScreen pty = StartAt("@2026-06-10 10:00:00");
    ExpectDue(pty, 6);
    LearnDueRight(pty, 3);
    Quit(pty, false);
  }
  EXPECT_FALSE(PathExists(dir.path() + "/LEKTION.VOH"));
  EXPECT_EQ(ReadFile(dir.path() + "/LEKTION.VO2"), lesson);
  PtyScreen pty = StartAt("@2026-06-10 11:00:00");
  ExpectDue(pty, 6);
}

TEST_F(HistoryE2E, AHangupKeepsTheSessionsAnswersBesideTheRescueCopy) {
  PtyScreen pty = StartAt("@2026-06-10 10:00:00");
  ExpectDue(pty, 6);
  LearnDueRight(pty, 3);
  ASSERT_TRUE(pty.WaitForText("Vokabeltrainer Lernbereich:"));
  pty.Signal(SIGHUP);
  EXPECT_EQ(pty.WaitExit().value_or(-1), 128 + SIGHUP);
  ASSERT_TRUE(PathExists(dir.path() + "/RETTUNG.VO2"));
  EXPECT_EQ(EventsIn("RETTUNG.VOH"), 3u);
  EXPECT_FALSE(PathExists(dir.path() + "/LEKTION.VOH"));
}

}  // namespace
