/*
 * Exercises the functions that work on the global gLesson: storing, changing and deleting entries,
 * building question lists, resetting, and moving the lesson information in and out of the
 * framework variables. Besides the visible state, many tests check the bytes booked on the
 * console's heap, where an entry costs 5 bytes plus the length of its text. Tests that need the
 * framework run on a fixture that starts it, defines the lesson variables and resets the lesson.
 * The two plain string helpers are tested without it.
 */
#include "app/lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson_dialog.h"
#include "app/vocabulary_codec.h"
#include "framework/core/text.h"
#include "framework/variables/vars.h"
#include "platform/errors.h"
#include "tests/support/framework_fixture.h"

namespace {

// SetUp keeps a fixed order: the framework starts first, then the lesson variables are defined,
// and only then may ResetLesson run, because it writes blanks and the date into those variables.
class LessonTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
    V_DEFINE(kLessonInfoVariables);
    // gLesson is global and outlives a single test. A fresh state also drops the question lists,
    // which ResetLesson alone would keep.
    gLesson = LessonState{};
    ResetLesson();
  }
  // Tests compare this with an earlier reading instead of a fixed number, so bookings made before
  // the test's own do not matter.
  std::int64_t Taken() { return console.Memory().Taken(); }

  // Entries with the given boxes, texts e1\d1, e2\d2, ...
  void Fill(const std::vector<std::pair<int, int>>& boxes) {
    // StoreEntry keeps the boxes as given and leaves the saved flags alone, where AddEntry would
    // set both boxes to 2. With one-digit numbers each text has 5 characters, so each entry books
    // 10 bytes.
    int n = 0;
    for (auto [b1, b2] : boxes) {
      ++n;
      StoreEntry(VocEntry{static_cast<std::int16_t>(b1), static_cast<std::int16_t>(b2),
                          "e" + std::to_string(n) + "\\d" + std::to_string(n)});
    }
  }
};

TEST_F(LessonTest, ResetGivesBackEveryBlockAndRestoresDefaults) {
  const std::int64_t before = Taken();
  AddEntry("house", "Haus");
  AddEntry("(to) go", "gehen");
  // "house\Haus" has 10 characters and "(to) go\gehen" has 13; each entry adds 5 bytes of its own.
  EXPECT_EQ(Taken(), before + 5 + 10 + 5 + 13);
  // Every value set from here on differs from its default, so the checks after the reset cannot
  // pass by accident.
  gLesson.LanguageName1 = "x";
  gLesson.CheckCase[1] = false;
  gLesson.CheckAllMeanings[2] = false;
  gLesson.FullyBack[1] = false;
  gLesson.LessonName = "LEKTION1";
  gLesson.LearnStateSaved = false;
  gLesson.OptionsSaved = false;
  ASSERT_TRUE(LessonNeedsSaving());

  ResetLesson();
  EXPECT_EQ(Taken(), before);
  EXPECT_EQ(gLesson.VocCount, 0);
  EXPECT_EQ(gLesson.LanguageName1, "Englische Bedeutung           ");
  EXPECT_EQ(gLesson.LanguageName2, "Deutsche Bedeutung            ");
  for (int language : {1, 2}) {
    EXPECT_TRUE(gLesson.CheckCase[language]);
    EXPECT_TRUE(gLesson.CheckAllMeanings[language]);
    EXPECT_TRUE(gLesson.FullyBack[language]);
  }
  EXPECT_EQ(gLesson.LessonName, "NONAME");
  EXPECT_FALSE(LessonNeedsSaving());
}

TEST_F(LessonTest, EachFlagAloneAsksForSaving) {
  // The reset in each round turns the other two flags back on, so a single cleared flag has to be
  // enough.
  for (bool LessonState::*flag : {&LessonState::VocabularySaved, &LessonState::LearnStateSaved,
                                  &LessonState::OptionsSaved}) {
    ResetLesson();
    gLesson.*flag = false;
    EXPECT_TRUE(LessonNeedsSaving());
  }
}

TEST_F(LessonTest, ResetKeepsTheQuestionLists) {
  std::int16_t status = 1;
  AllocQuestionLists(status);
  ASSERT_EQ(status, 0);
  // The address and the byte count are both compared: the reset must neither free the block nor
  // replace it with a new one, and its booking stays.
  const QuestionListBlock* lists = gLesson.QuestionLists.get();
  const std::int64_t taken = Taken();
  ResetLesson();
  EXPECT_EQ(gLesson.QuestionLists.get(), lists);
  EXPECT_EQ(Taken(), taken);
}

// The lists need 20004 bytes, and 14000 more must stay free afterwards. One byte short of the
// block takes nothing. One byte short of the reserve still takes the block but reports -1, so a
// caller cannot conclude from the status that nothing was allocated.
TEST_F(LessonTest, AllocQuestionListsChecksLargestBlockAndWhatStaysFree) {
  struct Case { std::int64_t freeBefore; std::int16_t status; bool taken; };
  const Case cases[] = {
      {20003, -1, false},
      {20004 + 13999, -1, true},
      {20004 + 14000, 0, true},
  };
  for (const Case& c : cases) {
    gLesson.QuestionLists.reset();
    platform::Heap& heap = console.Memory();
    // The budget is set relative to what is already taken, so exactly freeBefore bytes are free
    // when the call is made.
    heap.SetBudget(heap.Taken() + c.freeBefore);
    // Starts at a value that is neither result, so a call that leaves the status untouched is
    // noticed.
    std::int16_t status = 1;
    AllocQuestionLists(status);
    EXPECT_EQ(status, c.status) << c.freeBefore;
    EXPECT_EQ(gLesson.QuestionLists != nullptr, c.taken) << c.freeBefore;
    EXPECT_EQ(heap.FreeMemory(), c.taken ? c.freeBefore - 20004 : c.freeBefore) << c.freeBefore;
    // Resetting the pointer at the top of the loop frees the object but books nothing back, so the
    // bytes are returned here by hand.
    if (c.taken) heap.Give(kQuestionListsBytes);
  }
}

TEST_F(LessonTest, AllocQuestionListsTwiceTakesOnce) {
  std::int16_t status = 1;
  AllocQuestionLists(status);
  const std::int64_t taken = Taken();
  // With the lists already there, the second call reports success and books nothing more.
  AllocQuestionLists(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Taken(), taken);
}

TEST_F(LessonTest, CountInBoxByDirection) {
  EXPECT_EQ(CountInBox(1, 0), 0);
  EXPECT_EQ(CountInBox(2, 0), 0);
  Fill({{2, 2}, {2, 5}, {5, 2}});
  // Box 0 counts all entries. Direction 1 looks at Box1 and direction 2 at Box2: box 2 is found in
  // entries 1 and 2 for the first, in 1 and 3 for the second. Direction 3 with box 5 gives 1, so
  // it looks at one side only; requiring both sides would give 0 and accepting either would give
  // 2.
  struct Case { std::int16_t direction, box, count; };
  const Case cases[] = {
      {1, 0, 3}, {2, 0, 3}, {1, 2, 2}, {1, 5, 1}, {2, 2, 2},
      {2, 5, 1}, {3, 5, 1}, {3, 2, 2}, {1, 1, 0}, {1, 7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountInBox(c.direction, c.box), c.count) << c.direction << "/" << c.box;
}

TEST_F(LessonTest, BuildQuestionListsSelectsAscending) {
  std::int16_t status = 1;
  AllocQuestionLists(status);
  Fill({{2, 1}, {1, 1}, {2, 2}, {3, 1}});
  const QuestionListBlock& q = *gLesson.QuestionLists;
  // The lists are used from index 1, so the copy skips element 0 and takes count elements after
  // it.
  auto list = [](const auto& l, int count) { return std::vector<int>(l.begin() + 1, l.begin() + 1 + count); };

  BuildQuestionLists(0);
  EXPECT_EQ(list(q.List1, q.Count1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list(q.List2, q.Count2), (std::vector<int>{1, 2, 3, 4}));
  // Box 1 stands in Box1 of entry 2 only, but in Box2 of entries 1, 2 and 4. The two lists are
  // therefore filled independently and can differ in length.
  BuildQuestionLists(1);
  EXPECT_EQ(list(q.List1, q.Count1), (std::vector<int>{2}));
  EXPECT_EQ(list(q.List2, q.Count2), (std::vector<int>{1, 2, 4}));
  // A box that no entry is in must set both counts to 0, not leave those of the previous build.
  BuildQuestionLists(7);
  EXPECT_EQ(q.Count1, 0);
  EXPECT_EQ(q.Count2, 0);
}

TEST(SplitMeanings, AtTheFirstBackslashTrimmed) {
  struct Case { const char* text; const char* part1; const char* part2; };
  const Case cases[] = {
      {"house\\Haus", "house", "Haus"},
      {"a\\b\\c", "a", "b\\c"},
      {"no backslash", "", ""},
      {"  to go  \\  gehen ", "to go", "gehen"},
      {"\\", "", ""},
  };
  for (const Case& c : cases) {
    // Both outputs start with old text, because a text without a backslash must clear them, not
    // leave them as they were.
    std::string p1 = "old", p2 = "old";
    SplitMeanings(c.text, p1, p2);
    EXPECT_EQ(p1, c.part1) << c.text;
    EXPECT_EQ(p2, c.part2) << c.text;
  }
}

TEST(BaseFileName, BeforeTheFirstDotTrimmed) {
  struct Case { const char* path; const char* base; };
  const Case cases[] = {
      {"LEKTION1.VO2", "LEKTION1"}, {"A.B.C", "A"}, {"  NAME  ", "NAME"}, {"", ""}, {".VO2", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BaseFileName(c.path), c.base) << c.path;
}

TEST_F(LessonTest, AddEntryAppendsInBoxTwoAndCutsTheText) {
  const std::int64_t before = Taken();
  // Each meaning is cut to 32 characters on its own, so the second loses 8. The joined text is 32
  // + 1 + 32 = 65 characters, and with 5 bytes added 70 are booked.
  AddEntry(std::string(32, 'a'), std::string(40, 'b'));
  ASSERT_EQ(gLesson.VocCount, 1);
  const VocEntry& e = gLesson.VocTable[1];
  EXPECT_EQ(e.Meanings, std::string(32, 'a') + "\\" + std::string(32, 'b'));
  EXPECT_EQ(e.Box1, 2);
  EXPECT_EQ(e.Box2, 2);
  EXPECT_EQ(Taken(), before + 70);
  EXPECT_FALSE(gLesson.VocabularySaved);
}

TEST_F(LessonTest, StoreEntryKeepsBoxesAndFlags) {
  StoreEntry(VocEntry{4, 5, "a\\b"});
  EXPECT_EQ(gLesson.VocTable[1].Box1, 4);
  EXPECT_EQ(gLesson.VocTable[1].Box2, 5);
  // Unlike AddEntry, storing does not count as an edit, so nothing asks for saving.
  EXPECT_FALSE(LessonNeedsSaving());
}

TEST_F(LessonTest, ChangeEntryRebooksOnlyWhenTheSizeChanges) {
  StoreEntry(VocEntry{4, 4, "house\\Haus"});
  const std::int64_t before = Taken();
  // Even with the same text, a change puts both boxes back to 2 and marks the vocabulary as
  // unsaved.
  ChangeEntry(1, "house", "Haus");
  EXPECT_EQ(gLesson.VocTable[1].Box1, 2);
  EXPECT_EQ(gLesson.VocTable[1].Box2, 2);
  EXPECT_FALSE(gLesson.VocabularySaved);
  EXPECT_EQ(Taken(), before);

  ChangeEntry(1, "home", "Zuhause");
  EXPECT_EQ(gLesson.VocTable[1].Meanings, "home\\Zuhause");
  // "home\Zuhause" has 12 characters against 10 before, so 2 more bytes are booked.
  EXPECT_EQ(Taken(), before + 2);
  ResetLesson();
  // The reset must give back the size after the change, 17 bytes. Giving back the old 15 would
  // leave 2 booked.
  EXPECT_EQ(Taken(), before - 15);
}

TEST_F(LessonTest, SetMeaningsKeepsBoxesAndBooksTheNewSize) {
  StoreEntry(VocEntry{3, 4, " a \\b"});
  const std::int64_t before = Taken();
  // The text shrinks from 5 characters, blanks included, to 3. Boxes and saved flags stay, unlike
  // with ChangeEntry.
  SetMeanings(1, "b\\a");
  EXPECT_EQ(gLesson.VocTable[1].Box1, 3);
  EXPECT_EQ(gLesson.VocTable[1].Box2, 4);
  EXPECT_EQ(Taken(), before - 2);
  EXPECT_FALSE(LessonNeedsSaving());
}

TEST_F(LessonTest, DeleteEntryClosesTheGap) {
  Fill({{1, 1}, {2, 2}, {3, 3}});
  const std::int64_t before = Taken();
  DeleteEntry(1);
  ASSERT_EQ(gLesson.VocCount, 2);
  EXPECT_EQ(gLesson.VocTable[1].Meanings, "e2\\d2");
  EXPECT_EQ(gLesson.VocTable[1].Box1, 2);
  EXPECT_EQ(gLesson.VocTable[2].Meanings, "e3\\d3");
  EXPECT_EQ(Taken(), before - 10);
  EXPECT_FALSE(gLesson.VocabularySaved);
  ResetLesson();
  // All three entries of 10 bytes are gone: one by the deletion, two by the reset.
  EXPECT_EQ(Taken(), before - 30);
}

// Returns the number of the run-time error the operation raises, or 0 if it raises none. It takes
// a plain function pointer, so the lambdas passed in cannot capture and work on the globals.
int RunTimeErrorOf(void (*operation)()) {
  try {
    operation();
  } catch (const platform::RunTimeError& e) {
    return e.number;
  }
  return 0;
}

TEST_F(LessonTest, MisuseIsARunTimeErrorAndChangesNothing) {
  Fill({{1, 1}});
  const std::int64_t taken = Taken();
  struct Case { const char* what; void (*operation)(); int number; };
  // With one entry stored, 1 is the only valid index; 0, 2 and -1 all raise 201. The lists are
  // missing because SetUp replaced the state and this test allocates none.
  const Case cases[] = {
      {"change 0", [] { ChangeEntry(0, "a", "b"); }, 201},
      {"change 2", [] { ChangeEntry(2, "a", "b"); }, 201},
      {"delete 2", [] { DeleteEntry(2); }, 201},
      {"set -1", [] { SetMeanings(-1, "a\\b"); }, 201},
      {"lists missing", [] { BuildQuestionLists(0); }, 204},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunTimeErrorOf(c.operation), c.number) << c.what;
    EXPECT_EQ(gLesson.VocCount, 1) << c.what;
    EXPECT_EQ(Taken(), taken) << c.what;
  }
}

TEST_F(LessonTest, NoEntryBeyondTheTableOrTheFreeMemory) {
  platform::Heap& heap = console.Memory();
  heap.SetBudget(heap.Taken() + 9);
  EXPECT_EQ(RunTimeErrorOf([] { AddEntry("abc", "de"); }), 203);  // 11 bytes
  EXPECT_EQ(gLesson.VocCount, 0);

  // The small budget must be lifted first, or filling the table would fail for lack of memory
  // instead of reaching its limit.
  heap.SetBudget(platform::Heap::kDefaultBudget);
  for (int i = 0; i < kMaxVocabulary; ++i) StoreEntry(VocEntry{2, 2, "a\\b"});
  EXPECT_EQ(RunTimeErrorOf([] { AddEntry("a", "b"); }), 201);
  EXPECT_EQ(gLesson.VocCount, kMaxVocabulary);
}

TEST_F(LessonTest, ResetClearsTheLessonInformationAndDatesItToday) {
  LessonInfo info;
  info.autor = "Anna";
  info.erstellt_am = "01.02.03";
  info.kurztext = "Lektion";
  info.cr = "(c)";
  info.text = {"", "eins", "zwei", "drei"};
  SetLessonInfo(info);
  V_SET("text", 4, "vier");

  ResetLesson();
  const LessonInfo now = CurrentLessonInfo();
  EXPECT_EQ(now.autor, std::string(25, ' '));
  EXPECT_EQ(now.erstellt_am, "22.12.26");
  EXPECT_EQ(now.kurztext, std::string(25, ' '));
  EXPECT_EQ(now.cr, std::string(25, ' '));
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(now.text[line], std::string(40, ' ')) << line;
  EXPECT_EQ(V_GET("text", 4), std::string(40, ' '));
}

TEST_F(LessonTest, LessonInformationTravelsAtTheFileWidths) {
  LessonInfo info;
  info.autor = "Anna Autorin";
  info.erstellt_am = "24.12.99";
  info.kurztext = "Lektion 1";
  info.cr = "(c) Schule";
  info.text = {"", "eins", "zwei", "drei"};
  SetLessonInfo(info);
  V_SET("text", 4, "vier");

  VocabularyFileContent content;
  content.Info = CurrentLessonInfo();
  const std::string bytes = EncodeVocabularyFile(content);
  // The information starts at byte 46, after the identification, and its fields follow without
  // gaps: 203 bytes in all.
  EXPECT_EQ(bytes.substr(46, 25 + 8 + 25 + 25 + 3 * 40),
            PadRight("Anna Autorin", 25) + "24.12.99" + PadRight("Lektion 1", 25) + PadRight("(c) Schule", 25) +
                PadRight("eins", 40) + PadRight("zwei", 40) + PadRight("drei", 40));

  // Resetting first makes sure that the values read below come from the decoded bytes and not from
  // the earlier SetLessonInfo.
  ResetLesson();
  SetLessonInfo(DecodeVocabularyFile(bytes).content.Info);
  EXPECT_EQ(V_GET("autor", 0), PadRight("Anna Autorin", 25));
  EXPECT_EQ(V_GET("erstellt_am", 0), "24.12.99");
  EXPECT_EQ(V_GET("text", 3), PadRight("drei", 40));
  EXPECT_EQ(V_GET("text", 4), std::string(40, ' '));  // not in the file, cleared by the reset
}

}  // namespace
