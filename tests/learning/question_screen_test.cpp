/*
 * Draws the question screen in its modes and compares it cell by cell. The fixture builds one
 * complete question, a test changes what it needs, calls DrawQuestionScreen and reads texts and
 * colour attributes back from the console. The mode decides the colours and what the answer rows
 * contain; the direction decides which language is shown and which box is named.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/learning/question_screen.h"
#include "framework/core/colors.h"
#include "framework/core/text.h"
#include "tests/learning/learning_fixture.h"

namespace {

class QuestionScreen : public LearningTest {
 protected:
  QuestionOnScreen run;

  void SetUp() override {
    LearningTest::SetUp();
    // Seven entries make number 7 valid, and the different boxes 2 and 4 tell by the box line
    // which direction was used.
    for (int i = 0; i < 7; ++i) AddPair("house\\Haus, Heim", 2, 4);
    run.question = {7, Direction::kSecond};
    run.shownMeaning = "Haus, Heim";
    run.askedMeaning = "house";
    run.answers.Count = 2;
    run.answers.Line.fill(Spaces(32));
    run.answers.Previous.fill(Spaces(32));
    // The answer lines count from 1: index 1 appears on row 17 and index 2 on row 18. The padding
    // to 32 fills the width of an input field.
    run.answers.Previous[1] = PadRight("typed", 32);
    run.answers.Previous[2] = PadRight("again", 32);
  }
};

TEST_F(QuestionScreen, FourModes) {
  struct Case {
    QuestionScreenMode mode;
    int variant;
    std::uint8_t background, frame;
    std::string line1, line2;  // answer rows 17 and 18 from column 13
  };
  const std::string none(34, ' ');
  const std::string empty = ">" + std::string(32, ' ') + "<";
  std::string separator;
  // The line character takes several bytes in UTF-8, so it is appended 54 times instead of using
  // the repeat constructor of std::string, which takes a single char.
  for (int i = 0; i < 54; ++i) separator += "─";
  // The wrong attempt comes first, so the later modes also prove that its typed text disappears.
  // They draw over the same screen: two modes leave the answer rows blank, while the retry shows
  // empty fields.
  const Case cases[] = {
      {QuestionScreenMode::kWrongAttempt, 1, 0x4F, 0x40, ">typed" + std::string(27, ' ') + "<",
       ">again" + std::string(27, ' ') + "<"},
      {QuestionScreenMode::kSolution, 2, 0x5F, 0x50, none, none},
      {QuestionScreenMode::kNewQuestion, 0, 0x2F, 0x20, none, none},
      {QuestionScreenMode::kRetry, 0, 0x2F, 0x20, empty, empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)));
    DrawQuestionScreen(run, c.mode);
    EXPECT_EQ(gColors.ColorVariant, c.variant);
    EXPECT_EQ(console.AttrAt(0, 0), c.background);
    EXPECT_EQ(console.AttrAt(24, 79), c.background);
    EXPECT_EQ(At(2, 5, 1), "▄");
    EXPECT_EQ(console.AttrAt(2, 5), c.frame);
    EXPECT_EQ(console.AttrAt(10, 10), c.frame);  // left frame of "Aufgabe:"
    EXPECT_NE(At(2, 6, 44).find("Dialog:"), std::string::npos) << Screen();
    EXPECT_NE(At(9, 11, 54).find("Aufgabe:"), std::string::npos);
    EXPECT_NE(At(2, 56, 20).find("Info:"), std::string::npos);

    EXPECT_EQ(At(11, 13, 20), "Deutsche Bedeutung: ");
    EXPECT_EQ(At(13, 14, 11), "Haus, Heim ");
    EXPECT_EQ(At(14, 11, 54), separator);
    EXPECT_EQ(At(15, 13, 34), "Englische Bedeutung(2 Antworten): ");
    EXPECT_EQ(At(17, 13, 34), c.line1);
    EXPECT_EQ(At(18, 13, 34), c.line2);
    // Count is 2, so the third answer row stays without a field.
    EXPECT_EQ(At(19, 13, 34), none);
    EXPECT_EQ(At(4, 58, 12), "Vokabel:   7");
    EXPECT_EQ(At(5, 58, 12), "Kasten :   4");  // Box2, the box of direction 2
    // Built on the hidden page and copied to the visible one in one go.
    EXPECT_EQ(console.Page(0), console.Page(1));
  }
}

TEST_F(QuestionScreen, OneLineAndDirectionOne) {
  // Swaps the two labels against the other test and names Box1. With a single answer, the number
  // of answers is missing from the label and row 18 has no field.
  run.question.direction = Direction::kFirst;
  run.shownMeaning = "house";
  run.answers.Count = 1;
  DrawQuestionScreen(run, QuestionScreenMode::kRetry);
  EXPECT_EQ(At(11, 13, 21), "Englische Bedeutung: ");
  EXPECT_EQ(At(15, 13, 20), "Deutsche Bedeutung: ");
  EXPECT_EQ(At(17, 13, 34), ">" + std::string(32, ' ') + "<");
  EXPECT_EQ(At(18, 13, 34), std::string(34, ' '));
  EXPECT_EQ(At(5, 58, 12), "Kasten :   2");
}

}  // namespace
