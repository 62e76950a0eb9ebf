#include <gtest/gtest.h>

#include <string>

#include "app/learning/ask_question.h"
#include "framework/core/colors.h"
#include "platform/headless_console.h"
#include "tests/learning/learning_fixture.h"

namespace {

class AnswerInput : public LearningTest {
 protected:
  AskResult outcome;

  void SetUp() override {
    LearningTest::SetUp();
    AddPair("house\\Haus, Heim", 3, 3);
  }
  void Ask(std::int16_t entry = 1) { outcome = AskQuestion({entry, Direction::kFirst}); }
  // Runs the question until it waits for a key the script does not hold, so
  // that the screen shows what the user sees at that moment.
  void AskUntilScriptEnds() { EXPECT_THROW(Ask(), platform::ScriptExhausted); }
  std::string Field(int line) const { return At(16 + line, 13, 34); }
  static std::string Framed(const std::string& text) {
    return ">" + text + std::string(32 - text.size(), ' ') + "<";
  }
};

TEST_F(AnswerInput, WrongAttemptShowsTheLinesAsTypedInRed) {
  Answer("Haus");
  Answer("Bude");
  AskUntilScriptEnds();
  EXPECT_EQ(At(4, 8, 40), "Teilweise Falsch!! Bitte Taste drücken! ") << Screen();
  EXPECT_EQ(Field(1), Framed("Haus"));
  EXPECT_EQ(Field(2), Framed("Bude"));
  EXPECT_EQ(console.AttrAt(0, 0), 0x4F);  // "Untergrund rot"

  Answer("Bude");
  Answer("Zelt");
  AskUntilScriptEnds();
  EXPECT_EQ(At(4, 8, 40), "Falsch!! Bitte Taste drücken!           ") << Screen();

  // The key after the message leads to the J/N question, the lines still shown.
  Answer("Bude");
  Answer("Zelt");
  console.Key(' ');
  AskUntilScriptEnds();
  EXPECT_EQ(At(4, 8, 40), "Noch einmal versuchen (J/N)?            ") << Screen();
  EXPECT_EQ(Field(2), Framed("Zelt"));
  EXPECT_EQ(console.AttrAt(0, 0), 0x4F);
}

TEST_F(AnswerInput, RetryKeepsRightLinesAndBlanksWrongOnes) {
  Answer("Heim");
  Answer("Bude");
  Retry();
  AskUntilScriptEnds();
  EXPECT_EQ(At(4, 8, 40), "Bitte Antwort eingeben:                 ") << Screen();
  EXPECT_EQ(Field(1), Framed("Heim"));
  EXPECT_EQ(Field(2), Framed(""));
  EXPECT_EQ(console.AttrAt(0, 0), 0x2F);  // back to "Untergrund grün"
}

TEST_F(AnswerInput, F3BringsBackTheLineOfThePreviousAttempt) {
  Answer("Heim");
  Answer("Bude");
  Retry();
  console.Key(key::Enter);
  console.Extended(key::F3);
  AskUntilScriptEnds();
  EXPECT_EQ(Field(2), Framed("Bude")) << Screen();

  // The restored line is edited again and judged with the others.
  Answer("Heim");
  Answer("Bude");
  Retry();
  console.Key(key::Enter);
  console.Extended(key::F3);
  console.Key(key::Backspace);  // the cursor stands on line 2 again
  console.Key(25);              // Ctrl-Y clears it
  Answer("Haus");
  Ask();
  EXPECT_EQ(outcome.judgement, Judgement::kRight);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(AnswerInput, F3OnTheFirstAttemptGivesAnEmptyLine) {
  Answer("Heim");
  console.Extended(key::F3);
  AskUntilScriptEnds();
  EXPECT_EQ(Field(2), Framed("")) << Screen();
}

TEST_F(AnswerInput, UpGoesBackALineButNotAboveTheFirst) {
  console.Extended(key::Up);  // on line 1: stays there
  Answer("Haus");
  console.Extended(key::Up);
  console.Key(25);  // Ctrl-Y: line 1 cleared
  Answer("Heim");
  Answer("Haus");
  Ask();
  EXPECT_EQ(outcome.judgement, Judgement::kRight);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(AnswerInput, F3EndsASingleLineLikeEnter) {
  gLesson.CheckAllMeanings[2] = false;
  console.Type("Heim");
  console.Extended(key::F3);
  Ask();
  EXPECT_EQ(outcome.judgement, Judgement::kRight);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(AnswerInput, GivingUpShowsTheSolutionInLila) {
  struct Case {
    bool allMeanings;
    const char* label;
    const char* heading;
  };
  const Case cases[] = {
      {true, "Deutsche Bedeutung(2 Antworten):", "Die Richtige Lösung war:                "},
      {false, "Deutsche Bedeutung:", "Folgende Lösungen waren richtig:        "},
  };
  for (const Case& c : cases) {
    gLesson.CheckAllMeanings[2] = c.allMeanings;
    Answer("Bude");
    if (c.allMeanings) Answer("Zelt");
    console.Key(' ');
    console.Type("x");  // not offered at J/N: a beep
    console.Type("N");
    const int beeps = console.Beeps();
    AskUntilScriptEnds();
    EXPECT_EQ(console.Beeps(), beeps + 1);
    EXPECT_EQ(At(4, 8, 40), c.heading) << Screen();
    EXPECT_EQ(At(15, 13, 40), std::string(c.label) + std::string(40 - std::string(c.label).size(), ' '));
    EXPECT_EQ(At(17, 13, 6), " Haus ");
    EXPECT_EQ(At(18, 13, 6), " Heim ");
    EXPECT_EQ(console.AttrAt(0, 0), 0x5F);  // "Untergrund lila"
  }

  Answer("Bude");
  GiveUp();  // the key after the solution ends the question
  Ask();
  EXPECT_EQ(outcome.judgement, Judgement::kWrong);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(gColors.ColorVariant, 0);
}

// The marks on the "Falsch!!" screen and the solution screen, the "[+]" line
// and "+" as "I was right" come only with the asked language's option;
// without it "+" after the solution is a key like any other.
TEST_F(AnswerInput, DifferencesAndPlusOnlyWithTheOption) {
  gLesson.CheckAllMeanings[2] = false;
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    gLesson.extras.showDifferences[1] = on;   // language 2, asked in direction 1
    gLesson.extras.showDifferences[0] = !on;  // the shown language's option counts for nothing
    Answer("Haux");
    AskUntilScriptEnds();
    // ">Haux<" from column 13: the "x" at column 17 differs from "Haus".
    EXPECT_EQ(console.AttrAt(17, 17) != console.AttrAt(17, 16), on) << Screen();
    EXPECT_EQ(console.AttrAt(17, 18), console.AttrAt(17, 16));

    Answer("Haux");
    console.Key(' ');
    console.Type("N");
    AskUntilScriptEnds();
    EXPECT_EQ(At(17, 13, 6), " Haus ") << Screen();
    EXPECT_EQ(console.AttrAt(17, 17) != console.AttrAt(17, 16), on);
    EXPECT_EQ(At(5, 8, 19), on ? "[+] Ich hatte recht" : std::string(19, ' '));

    Answer("Haux");
    console.Key(' ');
    console.Type("N");
    console.Type("+");
    Ask();
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.judgement, on ? Judgement::kRight : Judgement::kWrong);
    EXPECT_EQ(outcome.kind, on ? AnswerKind::kOverruled : AnswerKind::kPlain);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// A lesson made elsewhere may hold an entry without its second meaning: one
// answer line is asked and it can never be right.
TEST_F(AnswerInput, EmptyAskedMeaningAsksOneLine) {
  AddPair("house\\");
  EXPECT_THROW(Ask(2), platform::ScriptExhausted);
  EXPECT_EQ(At(15, 13, 20), "Deutsche Bedeutung: ") << Screen();
  EXPECT_EQ(Field(1), Framed(""));
  EXPECT_EQ(Field(2), std::string(34, ' '));

  Answer("");
  GiveUp();
  Ask(2);
  EXPECT_EQ(outcome.judgement, Judgement::kWrong);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
