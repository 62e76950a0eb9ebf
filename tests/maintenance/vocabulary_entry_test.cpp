/*
 * Drives the entry form, the number prompt, editing and deleting through the headless console. The
 * keys for a whole dialogue are queued first, then the function runs and reads them, and the test
 * looks at the table, the boxes, the saved flag, the heap account, the beeps and the screen left
 * behind. Table slots count from 1, and a text is both meanings joined by a backslash. Where
 * KeysLeft is checked to be 0, the dialogue must have read the last queued key, such as the one
 * that dismisses a message.
 */
#include "app/maintenance/vocabulary_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/lesson_dialog.h"
#include "framework/core/text.h"
#include "tests/maintenance/maintenance_fixture.h"

namespace {

constexpr int kEnter = 13, kEsc = 27;

using EnterTest = MaintenanceTest;

// Types both meanings into the entry form, each ended with Enter.
void TypePair(platform::HeadlessConsole& console, std::string_view m1, std::string_view m2) {
  // Nothing is read yet: the keys wait in the queue until EnterVocabulary runs. The second Enter
  // leads to the save question, which the caller answers with a further key.
  console.TypeUtf8(m1);
  console.Key(kEnter);
  console.TypeUtf8(m2);
  console.Key(kEnter);
}

// EnterVocabulary loops: after a stored pair it opens the next form by itself, so one call takes
// both pairs and the ESC in the third form ends it. Capital and small J both mean yes.
TEST_F(EnterTest, StoresTrimmedPairsInBoxTwoAndOffersTheNextNumber) {
  // Set beforehand so that the check below shows storing clears it.
  gLesson.VocabularySaved = true;
  TypePair(console, "  house  ", " Haus");
  console.Type("J");
  TypePair(console, "(to) go", "gehen");
  console.Type("j");
  console.Key(kEsc);  // the empty form for entry 3
  EnterVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"house\\Haus", "(to) go\\gehen"}));
  for (int i : {1, 2}) {
    EXPECT_EQ(gLesson.VocTable[i].Box1, 2);
    EXPECT_EQ(gLesson.VocTable[i].Box2, 2);
  }
  EXPECT_FALSE(gLesson.VocabularySaved);
  EXPECT_TRUE(Shows("Vokabeln eingeben:")) << Screen();
  EXPECT_TRUE(Shows(" Vokabel Nr:    3 ")) << Screen();
  EXPECT_TRUE(Shows(" Englische Bedeutung:")) << Screen();
  EXPECT_TRUE(Shows(" Deutsche Bedeutung:")) << Screen();
  EXPECT_TRUE(Shows(" Bedeutungen eingeben [ESC] Exit")) << Screen();
  EXPECT_EQ(console.Beeps(), 0);
}

TEST_F(EnterTest, ABarInALanguageNameDoesNotTakeTheFormApart) {
  // The name is shaped like form markup. It must appear as plain text, with the bar drawn as the
  // line character │, and the form must still take its two meanings.
  gLesson.LanguageName1 = PadRight("Deutsch|edit_s8]", 30);
  TypePair(console, "house", "Haus");
  console.Type("J");
  console.Key(kEsc);
  EnterVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"house\\Haus"}));
  EXPECT_TRUE(Shows(" Deutsch│edit_s8]:")) << Screen();
}

// After N the cursor is back in the first field, in front of "hous", which is why End is pressed
// before the missing letter is typed.
TEST_F(EnterTest, NoKeepsThePairInTheFormForCorrecting) {
  TypePair(console, "hous", "Haus");
  console.Type("N");
  console.Extended(79);  // End: after "hous"
  console.Type("e");
  console.Key(kEnter);
  console.Key(kEnter);  // language 2 unchanged
  console.Type("J");
  console.Key(kEsc);
  EnterVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"house\\Haus"}));
}

TEST_F(EnterTest, EscapeDropsWhatWasTyped) {
  // ESC in the form, and ESC at the save question.
  console.Type("house");
  // Two separate calls: the first is left from the second field, the second at the save question.
  // No key follows either ESC, so both must leave the function.
  console.Key(kEnter);
  console.Type("Haus");
  console.Key(kEsc);
  EnterVocabulary();
  TypePair(console, "house", "Haus");
  console.Key(kEsc);
  EnterVocabulary();

  EXPECT_EQ(gLesson.VocCount, 0);
  EXPECT_TRUE(gLesson.VocabularySaved);
}

// The pair is answered with J although it will be refused. If the question were skipped, that J
// would be typed into the next form and the stored entry would begin with "Jok".
TEST_F(EnterTest, RefusesAnEmptyMeaningOrOneWithABackslash) {
  struct Case { const char* m1; const char* m2; };
  // Three blanks count as empty, because meanings are trimmed before they are judged.
  const Case cases[] = {
      {"", "Haus"}, {"house", ""}, {"   ", "Haus"}, {"a\\b", "Haus"}, {"house", "Ha\\us"}, {"\\", "\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m1) + " / " + c.m2);
    ResetLesson();
    // The console's count runs on through the cases, so the difference is compared: one beep for
    // the refusal and none for the good pair.
    const int beeps = console.Beeps();
    TypePair(console, c.m1, c.m2);
    console.Type("J");
    // The form comes back empty for the next pair.
    TypePair(console, "ok", "gut");
    console.Type("J");
    console.Key(kEsc);
    EnterVocabulary();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ok\\gut"}));
    EXPECT_EQ(console.Beeps(), beeps + 1);
  }
}

TEST_F(EnterTest, StopsWithTheMessageAtFiveThousandEntries) {
  // Fills all slots but one, so the pair typed next takes the last place and the message follows
  // instead of another form.
  for (int i = 1; i < kMaxVocabulary; ++i) StoreEntry(VocEntry{2, 2, "w" + std::to_string(i) + "\\x"});
  TypePair(console, "last", "letzte");
  console.Type("J");
  console.Key(kEnter);  // the key the message waits for
  EnterVocabulary();

  EXPECT_EQ(gLesson.VocCount, kMaxVocabulary);
  EXPECT_EQ(gLesson.VocTable[kMaxVocabulary].Meanings, "last\\letzte");
  EXPECT_TRUE(Shows("Diese Vokabeldatei hat")) << Screen();
  EXPECT_TRUE(Shows("die maximale Größe erreicht.")) << Screen();
  EXPECT_TRUE(Shows("Vokabeln eingegeben werden.")) << Screen();
  EXPECT_EQ(console.KeysLeft(), 0u);

  // Once full, the message comes at once.
  console.Key(kEnter);
  EnterVocabulary();
  EXPECT_EQ(gLesson.VocCount, kMaxVocabulary);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(EnterTest, StopsWithTheMessageWhenLessThanSeventyBytesAreFree) {
  // 75 free bytes are enough for the form to open. Storing house\Haus takes 15 and leaves 60,
  // which is below 70, so the message comes in place of the second form.
  console.Memory().SetBudget(Taken() + 75);
  TypePair(console, "house", "Haus");  // a block of 15 bytes leaves 60
  console.Type("J");
  console.Key(kEnter);
  EnterVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"house\\Haus"}));
  EXPECT_TRUE(Shows("die maximale Größe erreicht.")) << Screen();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// --- the number prompt, changing and deleting -------------------------------

using NumberTest = MaintenanceTest;

TEST_F(NumberTest, OutOfRangeOrEmptyNumbersShowTheMaximum) {
  // Editing and deleting share the number prompt, so both run through the same table of cases.
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* title;
    int entries;
    const char* typed;
    const char* maximum;
  };
  // Covers both ends of the range: 0 and 4 with three entries, an empty field, and an empty
  // lesson, where even 1 is too high.
  const Case cases[] = {
      {"edit, empty lesson", EditVocabulary, "Vokabel editieren:", 0, "1", "Maximal 0"},
      {"delete, empty lesson", DeleteVocabulary, "Eine Vokabel löschen:", 0, "1", "Maximal 0"},
      {"edit, beyond the end", EditVocabulary, "Vokabel editieren:", 3, "4", "Maximal 3"},
      {"delete, empty field", DeleteVocabulary, "Eine Vokabel löschen:", 3, "", "Maximal 3"},
      {"delete, zero", DeleteVocabulary, "Eine Vokabel löschen:", 3, "0", "Maximal 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLesson();
    for (int i = 0; i < c.entries; ++i) AddEntry("a" + std::to_string(i), "b");
    const std::vector<std::string> before = Texts();
    console.Type(c.typed);
    console.Key(kEnter);
    console.Key(kEnter);  // the key the message waits for
    c.run();
    EXPECT_TRUE(Shows(c.title)) << Screen();
    EXPECT_TRUE(Shows("Ungültige Vokabelnummer!")) << Screen();
    EXPECT_TRUE(Shows(c.maximum)) << Screen();
    EXPECT_TRUE(Shows("Bitte Taste drücken")) << Screen();
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(NumberTest, PromptGivesTheNumberOrZeroOnEscape) {
  Load({"a\\b", "c\\d", "e\\f"});
  // Starts at a value the prompt does not give, so the check for 2 proves it was written. The
  // second call starts from that 2 and must overwrite it with 0, although 2 was typed before ESC.
  std::int16_t number = -1;
  console.Type("2");
  console.Key(kEnter);
  AskVocabularyNumber("Vokabel editieren:"_cp, number);
  EXPECT_EQ(number, 2);
  EXPECT_TRUE(Shows(" Vokabel Nr.:>")) << Screen();

  console.Type("2");
  console.Key(kEsc);  // no message follows
  AskVocabularyNumber("Vokabel editieren:"_cp, number);
  EXPECT_EQ(number, 0);
}

using EditTest = MaintenanceTest;

// Editing asks no save question: after the number and its Enter, one Enter for each field finishes
// it. The entry in slot 1 keeps its box 4.
TEST_F(EditTest, ConfirmingUnchangedPutsTheEntryBackIntoBoxTwo) {
  Load({"a\\b", "house\\Haus"}, 4, 4);
  gLesson.VocabularySaved = true;
  const std::int64_t taken = Taken();
  console.Type("2");
  console.Key(kEnter);
  console.Key(kEnter);
  console.Key(kEnter);
  EditVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"a\\b", "house\\Haus"}));
  EXPECT_EQ(gLesson.VocTable[2].Box1, 2);
  EXPECT_EQ(gLesson.VocTable[2].Box2, 2);
  EXPECT_EQ(gLesson.VocTable[1].Box1, 4);
  EXPECT_FALSE(gLesson.VocabularySaved);
  EXPECT_EQ(Taken(), taken);
  EXPECT_TRUE(Shows("Vokabel editieren:")) << Screen();
  EXPECT_TRUE(Shows(" Vokabel Nr:    2 ")) << Screen();
  EXPECT_TRUE(Shows(" Bitte Bedeutungen eingeben:")) << Screen();
  EXPECT_TRUE(Shows(">house")) << Screen();
  EXPECT_TRUE(Shows(">Haus")) << Screen();
}

// In contrast to the entry form, ESC here keeps what was typed. "  dog " is trimmed, so house\Haus
// with 10 characters becomes dog\Haus with 8, and the account falls by 2.
TEST_F(EditTest, NewTextIsRebookedAtItsSizeAndTakenAlsoAfterEscape) {
  Load({"house\\Haus"}, 5, 3);
  const std::int64_t taken = Taken();
  console.Type("1");
  console.Key(kEnter);
  Retype("  dog ");
  console.Key(kEsc);  // the fields count as they stand
  EditVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"dog\\Haus"}));
  EXPECT_EQ(gLesson.VocTable[1].Box1, 2);
  EXPECT_EQ(gLesson.VocTable[1].Box2, 2);
  EXPECT_EQ(Taken(), taken - 2);
}

TEST_F(EditTest, AnEmptyOrBackslashMeaningKeepsTheEntry) {
  // Boxes 4 and 5 differ from the 2 that a successful edit sets, so a reset despite the refusal
  // would show.
  Load({"house\\Haus"}, 4, 5);
  gLesson.VocabularySaved = true;
  for (const char* typed : {"", "ho\\use"}) {
    SCOPED_TRACE(typed);
    const int beeps = console.Beeps();
    console.Type("1");
    console.Key(kEnter);
    Retype(typed);
    console.Key(kEnter);
    console.Key(kEnter);
    EditVocabulary();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"house\\Haus"}));
    EXPECT_EQ(gLesson.VocTable[1].Box1, 4);
    EXPECT_EQ(gLesson.VocTable[1].Box2, 5);
    EXPECT_TRUE(gLesson.VocabularySaved);
    EXPECT_EQ(console.Beeps(), beeps + 1);
  }
}

TEST_F(EditTest, RefusedWithTheMessageWhenLessThanSeventyBytesAreFree) {
  Load({"house\\Haus"});
  // One byte short of the limit. The single queued key dismisses the message, so the refusal must
  // come before the number prompt.
  console.Memory().SetBudget(Taken() + 69);
  console.Key(kEnter);
  EditVocabulary();
  EXPECT_TRUE(Shows("Es ist nicht genug Speicher")) << Screen();
  EXPECT_TRUE(Shows("frei, um eine Vokabel zu")) << Screen();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

using DeleteTest = MaintenanceTest;

TEST_F(DeleteTest, YesReleasesTheEntryAndClosesTheGap) {
  Load({"one\\eins", "two\\zwei", "three\\drei"});
  // Marks the last entry, to see that its boxes move down to slot 2 together with its text.
  gLesson.VocTable[3].Box1 = 5;
  gLesson.VocabularySaved = true;
  const std::int64_t taken = Taken();
  console.Type("1");
  console.Key(kEnter);
  console.Type("J");
  DeleteVocabulary();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"two\\zwei", "three\\drei"}));
  EXPECT_EQ(gLesson.VocTable[2].Box1, 5);
  // The account must fall by the deleted entry's block alone; moving the others down must not
  // change it.
  EXPECT_EQ(Taken(), taken - EntryBlockSize("one\\eins"));
  EXPECT_FALSE(gLesson.VocabularySaved);
}

TEST_F(DeleteTest, NoOrEscapeKeepsTheEntryAfterShowingIt) {
  Load({"one\\eins", "two\\zwei"});
  gLesson.VocabularySaved = true;
  // The braces make the characters int, because the elements of the list must share one type with
  // kEsc.
  for (int answer : {int{'n'}, int{'N'}, kEsc}) {
    console.Type("2");
    console.Key(kEnter);
    console.Key(answer);
    DeleteVocabulary();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"one\\eins", "two\\zwei"}));
    EXPECT_TRUE(gLesson.VocabularySaved);
  }
  EXPECT_TRUE(Shows("Eine Vokabel löschen:")) << Screen();
  EXPECT_TRUE(Shows("Die Vokabel:")) << Screen();
  EXPECT_TRUE(Shows("  two  ")) << Screen();
  EXPECT_TRUE(Shows("  zwei  ")) << Screen();
  EXPECT_TRUE(Shows("wirklich löschen (J/N)?")) << Screen();
}

}  // namespace
