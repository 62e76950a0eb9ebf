/*
 * Drives the key readers and the line editor with keys queued on the fixture's console, then
 * checks results, beeps, leftover keys and cell attributes. Keys must be queued before the call
 * that reads them. An extended key arrives as a zero byte followed by its scan code, so literals
 * that hold one need an explicit length.
 */
#include "framework/core/keyboard.h"

#include <gtest/gtest.h>

#include "framework/core/display.h"
#include "tests/support/framework_fixture.h"

using KeyboardTest = FrameworkTest;

TEST_F(KeyboardTest, ChoiceKeyBeepsOnOtherKeys) {
  Start();
  console.Type("xJ");
  // The result is the 1-based position in the list: x is not in it and beeps, J is the fourth
  // character. Esc below gives -1 without a beep.
  EXPECT_EQ(ChoiceKey("nNjJ"), 4);
  EXPECT_EQ(console.Beeps(), 1);
  console.Key(27);
  EXPECT_EQ(ChoiceKey("nNjJ"), -1);
  console.Type("i0");  // lower-case i is not I
  EXPECT_EQ(ChoiceKey("123456I0"), 8);
  EXPECT_EQ(console.Beeps(), 2);
  console.Extended(72);
  // Up arrives as 0 and H (72); the result 3 is the position of the zero byte.
  EXPECT_EQ(ChoiceKey(std::string("ab\0H", 4)), 3);
}

TEST_F(KeyboardTest, ReadersAndPolling) {
  Start();
  EXPECT_EQ(PollKey(), "");
  console.Extended(72);
  EXPECT_EQ(PollKey(), std::string("\0H", 2));
  console.Key(27);
  EXPECT_TRUE(WaitKeyEsc());
  console.Extended(1);
  EXPECT_FALSE(WaitKeyEsc());
  console.Extended(112);  // Alt+F9 without /DIAG is an ordinary key
  EXPECT_EQ(ReadKey(), std::string("\0p", 2));
}

namespace {

struct EditCase {
  const char* name;
  // The length of this text is the field width, and editing keeps it.
  std::string start;
  std::string keys;  // DOS key bytes
  std::string text;
  // A character code for plain keys (Enter 13) but the scan code for extended ones (T, 84).
  int lastKey;
};

}  // namespace

TEST_F(KeyboardTest, EditLineKeys) {
  const std::string enter = "\r";
  // In the backspace case two Rights put the cursor on c, \b removes the b before it and a blank
  // fills the end: abcde becomes "acde ".
  const EditCase cases[] = {
      {"insert pushes the rest right", "abc  ", "x" + enter, "xabc ", 13},
      {"ctrl-g deletes at the cursor", "abc  ", "x\x07" + enter, "xbc  ", 13},
      {"typing into a full field drops the last", "abcde", "xy" + enter, "xyabc", 13},
      {"backspace", "abcde", std::string("\0M\0M\b", 5) + enter, "acde ", 13},
      {"backspace at the start does nothing", "abc", "\b" + enter, "abc", 13},
      {"delete at the last position blanks it", "abc", std::string("\0O\0S", 4) + enter, "ab ", 13},
      {"ctrl-y clears", "abc", "\x19z" + enter, "z  ", 13},
      {"alt-p clears like ctrl-y", "abc", std::string("\0\x19", 2) + enter, "   ", 13},
      {"left at the first position stays", "abc", std::string("\0Kq", 3) + enter, "qab", 13},
      {"right stops at the last position", "ab", std::string("\0M\0M\0Mz", 7) + enter, "az", 13},
      {"end after the last non-blank", "ab   ", std::string("\0Oc", 3) + enter, "abc  ", 13},
      {"end on a blank field", "     ", std::string("\0Oc", 3) + enter, "c    ", 13},
      {"end on a full field", "abcde", std::string("\0Oz", 3) + enter, "abcdz", 13},
      {"end on a blank and a letter stays on the blank", " x", std::string("\0Oz", 3) + enter, "z ", 13},
      {"home", "abc", std::string("\0M\0Gz", 5) + enter, "zab", 13},
      {"esc keeps the edits", "abc", "z\x1b", "zab", 27},
      {"shift-f1 ends", "abc", std::string("\0T", 2), "abc", 84},
      {"ctrl-o ends like shift-tab", "abc", "\x0f", "abc", 15},
      {"down ends", "abc", std::string("\0P", 2), "abc", 80},
      {"section sign is typed", "abc", "\x15" + enter, "\x15" "ab", 13},
      {"other control keys are ignored", "abc", "\x01\x7f" + enter, "abc", 13},
  };
  for (const EditCase& c : cases) {
    Start();
    console.Type(c.keys);
    std::string text = c.start;
    int last = 0;
    EditLine(10, 5, text, last);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(last, c.lastKey) << c.name;
    // A key that ended the edit too early would leave the rest of the queue unread.
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

TEST_F(KeyboardTest, EditLineDrawsTheFieldAndTheSoftCursor) {
  Start();
  console.Type("a");
  console.Key(13);
  std::string text = "xyz";
  int last = 0;
  // Column comes before row here, while AttrAt takes the row first.
  EditLine(10, 5, text, last);
  // While editing: field colour 14 (black on brown), cursor colour 15 (white on black).
  const platform::TextPage& seen = console.Presented();
  // The odd byte of a cell is its attribute. Column 10 holds the typed a, and the cursor has moved
  // on to column 11.
  EXPECT_EQ(seen[2 * (5 * 80 + 10) + 1], 0x60);
  EXPECT_EQ(seen[2 * (5 * 80 + 11) + 1], 0x0F);
  // Afterwards: the done colour 9 (black on grey).
  EXPECT_EQ(console.AttrAt(5, 10), 0x70);
  EXPECT_EQ(Row(5).substr(10, 3), "axy");
}
