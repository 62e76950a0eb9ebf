// Learning runs of the real program on a pseudo-terminal: typos, the marked
// differences, "+" on the solution screen, flashcards and multiple choice,
// each checked in the lesson file saved afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/vocabulary_codec.h"
#include "tests/platform/pty_screen.h"
#include "tests/support/temp_dir.h"
#include "tests/trainer_e2e/trainer_steps.h"

namespace {

using vt_test::PtyScreen;
using vt_test::VirtualScreen;

class LearningE2E : public ::testing::Test {
 protected:
  testing_support::TempDir dir;

  // A lesson with these entries; case counts, one line per question, and
  // FullyBack of language 1 only.
  static VocabularyFileContent Lesson(std::vector<VocEntry> entries) {
    VocabularyFileContent lesson;
    lesson.LanguageName1 = "Englisch";
    lesson.LanguageName2 = "Deutsch";
    lesson.CheckCase = {false, true, true};
    lesson.CheckAllMeanings = {false, false, false};
    lesson.FullyBack = {false, true, false};
    lesson.Entries = std::move(entries);
    return lesson;
  }
  PtyScreen Start(const VocabularyFileContent& lesson, std::vector<std::string> env = {},
                  const char* program = VT_TRAINER) {
    testing_support::WriteFile(dir.path() + "/LISTE.VO2", EncodeVocabularyFile(lesson));
    env.push_back("TERM=xterm");  // no splash picture
    return PtyScreen({.argv = {program, "LISTE.VO2"}, .env = env, .workingDir = dir.path()});
  }
  // From the main menu to the first question: the practice key ("" for
  // typing), the direction's item and the box.
  static void ToFirstQuestion(PtyScreen& pty, const std::string& practice, const std::string& item,
                              const std::string& box) {
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("1");
    ASSERT_TRUE(pty.WaitForText("<1> Lernen starten"));
    pty.Send("1");
    ASSERT_TRUE(pty.WaitForText("<3> Gemischt abfragen"));
    if (!practice.empty()) pty.Send(practice);
    pty.Send(item);
    ASSERT_TRUE(pty.WaitForText("Kasten Nr."));
    pty.Send(box + "\r");
  }
  // Marks the option in field number field of the options form ("Sprachen/
  // Optionen") from the main menu, and leaves the form with ESC.
  static void SwitchOnOption(PtyScreen& pty, int field) {
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("5");
    ASSERT_TRUE(pty.WaitForText("Fehler zeigen, [+]"));
    ASSERT_TRUE(pty.WaitForRest());
    pty.Send(std::string(static_cast<std::size_t>(field - 1), '\r') + "x\x1b");
    // Gone, the form: a key sent while ESC may still be taken for the start
    // of a longer key would make one key of both.
    ASSERT_TRUE(pty.WaitUntil(
        [](const VirtualScreen& s) { return s.Text().find("Sprachen/Optionen") == std::string::npos; }));
    ASSERT_TRUE(pty.WaitForRest());
  }
  // From the short result: the lesson saved over LISTE.VO2, the program left.
  static void SaveAndQuit(PtyScreen& pty) {
    pty.Send(" ");
    ASSERT_TRUE(pty.WaitForText("<3> Lernstand l"));
    pty.Send("0");
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    trainer_steps::SaveOverTheLoadedFile(pty);
    ASSERT_TRUE(pty.WaitForText("<2> Vokabeln speichern"));
    pty.Send("00");
    EXPECT_EQ(pty.WaitExit(), 0);
  }
  std::vector<VocEntry> Saved() const {
    const DecodeResult r = DecodeVocabularyFile(testing_support::ReadFile(dir.path() + "/LISTE.VO2"));
    EXPECT_EQ(r.status, DecodeStatus::kOk);
    return r.content.Entries;
  }
  static bool SameLook(const VirtualScreen& s, int r1, int c1, int r2, int c2) {
    const auto f1 = s.Foreground(r1, c1), f2 = s.Foreground(r2, c2);
    const auto b1 = s.Background(r1, c1), b2 = s.Background(r2, c2);
    return f1.index == f2.index && b1.index == b2.index && f1.isDefault == f2.isDefault &&
           b1.isDefault == b2.isDefault && s.Reverse(r1, c1) == s.Reverse(r2, c2);
  }
};

// Fields of the options form: name 1, its three marks, typos and differences
// of language 1, then the same of language 2.
constexpr int kTyposOfLanguage1 = 5;
constexpr int kDifferencesOfLanguage1 = 6;

// With typos not forgiven a slip is wrong. With the differences shown the
// slipped letter is marked in the error colours, and so is the letter of the
// solution; "+" there counts the question as right after all.
TEST_F(LearningE2E, SlipRefusedIsMarkedAndPlusOnTheSolutionMovesTheBoxUp) {
  PtyScreen pty = Start(Lesson({VocEntry{3, 3, "window\\Fenster"}}));
  SwitchOnOption(pty, kDifferencesOfLanguage1);  // language 1 is the one asked
  ToFirstQuestion(pty, "", "2", "3");            // direction 2 asks for "window"
  ASSERT_TRUE(pty.WaitForText("Bitte Antwort eingeben:"));
  pty.Send("windaw\r");
  ASSERT_TRUE(pty.WaitForText("Falsch!! Bitte Taste drücken!"));
  ASSERT_TRUE(pty.WaitForRest());
  const VirtualScreen& s = pty.Screen();
  // ">windaw<" from column 13 of row 17: the "a" at column 18 differs.
  EXPECT_EQ(s.CellText(17, 18), "a");
  EXPECT_FALSE(SameLook(s, 17, 18, 17, 17));
  EXPECT_TRUE(SameLook(s, 17, 14, 17, 17));
  EXPECT_TRUE(SameLook(s, 17, 19, 17, 17));

  pty.Send(" ");
  ASSERT_TRUE(pty.WaitForText("Noch einmal versuchen (J/N)?"));
  pty.Send("N");
  ASSERT_TRUE(pty.WaitForText("[+] Ich hatte recht"));
  EXPECT_TRUE(pty.WaitForText("Die Richtige Lösung war:"));
  ASSERT_TRUE(pty.WaitForRest());
  EXPECT_EQ(s.CellText(17, 18), "o");  // " window " from column 13
  EXPECT_FALSE(SameLook(s, 17, 18, 17, 17));
  EXPECT_TRUE(SameLook(s, 17, 14, 17, 17));
  pty.Send("+");
  ASSERT_TRUE(pty.WaitForText("wurden 1 richtig"));
  SaveAndQuit(pty);
  const std::vector<VocEntry> saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Box2, 4);
  EXPECT_EQ(saved[0].Box1, 3);
}

// Switched on in the options form, the same slip counts as right; it shows the
// alternative, its differing letter inverse in monochrome.
TEST_F(LearningE2E, SlipForgivenWithTheOptionOnShowsTheAlternative) {
  PtyScreen pty = Start(Lesson({VocEntry{3, 3, "window\\Fenster"}}), {"NO_COLOR=1"});
  SwitchOnOption(pty, kTyposOfLanguage1);  // language 1 is the one asked
  ToFirstQuestion(pty, "", "2", "3");
  ASSERT_TRUE(pty.WaitForText("Bitte Antwort eingeben:"));
  pty.Send("windaw\r");
  ASSERT_TRUE(pty.WaitForText("Tippfehler! Richtig ist:"));
  ASSERT_TRUE(pty.WaitForRest());
  const VirtualScreen& s = pty.Screen();
  EXPECT_NE(s.Row(17).find(">window"), std::string::npos) << s.Text();
  EXPECT_TRUE(s.Reverse(17, 18));  // the "o" typed as "a"
  EXPECT_FALSE(s.Reverse(17, 17));
  pty.Send(" ");
  ASSERT_TRUE(pty.WaitForText("wurden 1 richtig"));
  SaveAndQuit(pty);
  EXPECT_EQ(Saved()[0].Box2, 4);
}

// Flashcards: "J" moves up, "N" down by the rule (FullyBack of language 1).
TEST_F(LearningE2E, FlashcardRunMovesTheBoxesByTheGrades) {
  PtyScreen pty = Start(Lesson({VocEntry{3, 2, "house\\Haus"}, VocEntry{3, 2, "tree\\Baum"}}));
  ToFirstQuestion(pty, "K", "1", "3");
  for (int question = 0; question < 2; ++question) {
    ASSERT_TRUE(pty.WaitForText("Karteikarte: Bitte Taste drücken!"));
    ASSERT_TRUE(pty.WaitForRest());
    const bool house = pty.Screen().Row(13).find("house") != std::string::npos;
    pty.Send(" ");
    ASSERT_TRUE(pty.WaitForText("Gewußt? (J/N)"));
    EXPECT_TRUE(pty.WaitForText(house ? "Haus" : "Baum"));
    pty.Send(house ? "J" : "N");
  }
  ASSERT_TRUE(pty.WaitForText("wurden 1 richtig"));
  SaveAndQuit(pty);
  const std::vector<VocEntry> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].Box1, 4);
  EXPECT_EQ(saved[1].Box1, 1);  // FullyBack of the shown language
  EXPECT_EQ(saved[0].Box2, 2);
}

// Multiple choice: four different answers; the right pick moves up, a wrong
// one shows the right answer and moves down.
TEST_F(LearningE2E, ChoiceRunOffersFourAnswersAndMovesTheBoxes) {
  PtyScreen pty = Start(
      Lesson({VocEntry{3, 2, "house\\Haus"}, VocEntry{3, 2, "tree\\Baum"}, VocEntry{2, 2, "car\\Auto"},
              VocEntry{2, 2, "dog\\Hund"}, VocEntry{2, 2, "hound\\Hund"}}));
  ToFirstQuestion(pty, "A", "1", "3");
  std::string asked;  // the shown meaning of the first question
  for (int question = 0; question < 2; ++question) {
    // The status reads the same for both questions: the shown meaning tells
    // the second one has come.
    ASSERT_TRUE(pty.WaitUntil([&asked](const VirtualScreen& screen) {
      const std::string row = screen.Row(13);
      return screen.Text().find("Bitte Antwort wählen (1-4):") != std::string::npos &&
             (row.find("house") != std::string::npos || row.find("tree") != std::string::npos) &&
             (asked.empty() || row.find(asked) == std::string::npos);
    }));
    ASSERT_TRUE(pty.WaitForRest());  // the answers are drawn after the asked word
    const VirtualScreen& s = pty.Screen();
    const bool house = s.Row(13).find("house") != std::string::npos;
    asked = house ? "house" : "tree";
    const std::string right = house ? "Haus" : "Baum";
    std::vector<std::string> offered;
    int rightKey = 0;
    for (int i = 1; i <= 4; ++i) {
      std::string row;
      for (int c = 13; c < 40; ++c) row += s.CellText(16 + i, c);
      ASSERT_EQ(row.substr(0, 3), std::to_string(i) + ") ") << s.Text();
      std::string text = row.substr(3, row.find(' ', 3) - 3);
      for (const std::string& o : offered) EXPECT_NE(o, text);
      if (text == right) rightKey = i;
      offered.push_back(text);
    }
    ASSERT_NE(rightKey, 0) << s.Text();
    pty.Send(std::to_string(house ? rightKey : rightKey % 4 + 1));
    if (!house) {
      ASSERT_TRUE(pty.WaitForText("Falsch!! Richtig ist " + std::to_string(rightKey) + "."));
      pty.Send(" ");
    }
  }
  ASSERT_TRUE(pty.WaitForText("wurden 1 richtig"));
  SaveAndQuit(pty);
  const std::vector<VocEntry> saved = Saved();
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[0].Box1, 4);
  EXPECT_EQ(saved[1].Box1, 1);
}

// Every cell of a screen: its text, then its colours and inverse flag, runs
// of equal looks counted. A blank cell that is not inverse shows no
// foreground, so its foreground is left out (the terminal writer need not
// send one).
std::string Frame(const VirtualScreen& s) {
  std::ostringstream out;
  for (int r = 0; r < s.Rows(); ++r) {
    out << s.Row(r) << "\n";
    std::string last;
    int run = 0;
    for (int c = 0; c <= s.Columns(); ++c) {
      std::string look;
      if (c < s.Columns()) {
        const auto f = s.Foreground(r, c), b = s.Background(r, c);
        const bool blank = s.CellText(r, c) == " " && !s.Reverse(r, c);
        look = (blank ? std::string("-") : std::to_string(f.isDefault ? -1 : f.index)) + "/" +
               std::to_string(b.isDefault ? -1 : b.index) + (s.Reverse(r, c) ? "r" : "");
      }
      if (look == last) {
        ++run;
        continue;
      }
      if (run > 0) out << run << "x" << last << " ";
      last = look;
      run = 1;
    }
    out << "\n";
  }
  return out.str();
}

// Runs with every new option off look as they always have: the frames of a
// scripted run equal those recorded from the trainer before typos, marks and
// the other ways to practise came in (a fixture per script).
// VT_RECORD_FRAMES=folder with VT_RECORD_TRAINER=program records them anew.
const char* FramesProgram() {
  if (std::getenv("VT_RECORD_FRAMES") == nullptr) return VT_TRAINER;
  const char* program = std::getenv("VT_RECORD_TRAINER");
  if (program != nullptr) return program;
  ADD_FAILURE() << "VT_RECORD_TRAINER names no program to record";
  return VT_TRAINER;
}

// A step of a scripted run: the keys sent and the text awaited.
struct FrameStep {
  std::string keys;
  std::string until;
};

// The frames of a recording, each with its "== " heading.
std::vector<std::string> RecordedFrames(const std::string& fixture) {
  const std::string text = testing_support::ReadFile(VT_TEST_SOURCE_DIR "/fixtures/" + fixture);
  std::vector<std::string> frames;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t next = text.find("\n== ", at);
    next = next == std::string::npos ? text.size() : next + 1;
    frames.push_back(text.substr(at, next - at));
    at = next;
  }
  return frames;
}

// From the main menu through "Lernen starten" and the direction's item to the
// box question, its frame and the frame after each step, and from the short
// result out of the program without saving. A frame is taken once the screen
// shows the recorded one (or the wait gives up), so that a frame still on
// its way is not taken for the whole; a recording waits until the program
// waits for the next key.
std::string FramesOfRun(PtyScreen& pty, const std::string& item, const std::vector<FrameStep>& steps,
                        const std::string& fixture) {
  const bool recording = std::getenv("VT_RECORD_FRAMES") != nullptr;
  const std::vector<std::string> recorded = recording ? std::vector<std::string>{} : RecordedFrames(fixture);
  std::string frames;
  std::size_t taken = 0;
  auto take = [&](const std::string& heading) {
    if (recording) {
      (void)pty.WaitForRest();
    } else if (taken < recorded.size()) {
      (void)pty.WaitUntil([&](const VirtualScreen& s) { return heading + Frame(s) == recorded[taken]; });
    }
    ++taken;
    frames += heading + Frame(pty.Screen());
  };
  [&] {
    ASSERT_TRUE(pty.WaitForText("<0> Programm beenden"));
    pty.Send("11");
    ASSERT_TRUE(pty.WaitForText("<3> Gemischt abfragen"));
    pty.Send(item);
    ASSERT_TRUE(pty.WaitForText("Kasten Nr."));
    take("== box\n");
    for (const FrameStep& step : steps) {
      pty.Send(step.keys);
      ASSERT_TRUE(pty.WaitForText(step.until));
      take("== " + step.until + "\n");
    }
    pty.Send(" ");
    ASSERT_TRUE(pty.WaitForText("<3> Lernstand l"));
    pty.Send("000");
    ASSERT_TRUE(pty.WaitForText("(J/N)"));
    pty.Send("N");
    EXPECT_EQ(pty.WaitExit(), 0);
  }();
  return frames;
}

void ExpectFramesOfBefore(PtyScreen& pty, const std::string& item, const std::vector<FrameStep>& steps,
                          const std::string& fixture) {
  const std::string frames = FramesOfRun(pty, item, steps, fixture);
  if (const char* record = std::getenv("VT_RECORD_FRAMES"); record != nullptr) {
    std::ofstream(std::string(record) + "/" + fixture) << frames;
    GTEST_SKIP() << "frames recorded to " << record << "/" << fixture;
  }
  EXPECT_EQ(frames, testing_support::ReadFile(VT_TEST_SOURCE_DIR "/fixtures/" + fixture));
}

// The box question, the question, a wrong blank answer, the retry, the short
// result.
TEST_F(LearningE2E, RunWithEveryOptionOffShowsTheFramesOfBefore) {
  VocabularyFileContent lesson = Lesson({VocEntry{2, 2, "house\\Haus, Heim"}});
  lesson.CheckAllMeanings = {false, true, true};
  PtyScreen pty = Start(lesson, {}, FramesProgram());
  ExpectFramesOfBefore(pty, "1",
                       {{"\r", "Bitte Antwort eingeben:"},
                        {"Haus\r\r", "Teilweise Falsch!!"},
                        {" ", "Noch einmal versuchen (J/N)?"},
                        {"J", "Bitte Antwort eingeben:"},
                        {"\rHeim\r", "Lernvorgang - Kurzergebnis:"}},
                       "learning_frames.txt");
}

// A typed answer with a letter that differs: no marks on the "Falsch!!"
// screen nor on the solution, no "[+]" line, and "+" after the solution is
// just the key that goes on, so the short result counts the question wrong.
TEST_F(LearningE2E, WrongTypedAnswerWithEveryOptionOffShowsTheFramesOfBefore) {
  PtyScreen pty = Start(Lesson({VocEntry{3, 3, "window\\Fenster"}}), {}, FramesProgram());
  ExpectFramesOfBefore(pty, "2",
                       {{"3\r", "Bitte Antwort eingeben:"},
                        {"windaw\r", "Falsch!! Bitte Taste drücken!"},
                        {" ", "Noch einmal versuchen (J/N)?"},
                        {"N", "Die Richtige Lösung war:"},
                        {"+", "Lernvorgang - Kurzergebnis:"}},
                       "learning_frames_wrong_typed.txt");
}

}  // namespace
