/*
 * Checks how vocabulary entries are ordered, first on the sort key of a single text and then on
 * the whole table after a sort. An entry's text holds both meanings joined by a backslash, and the
 * key turns that backslash into a zero byte, so one string comparison orders by the first meaning
 * and then by the second. The menu tests queue their key before calling SortMenu, which reads it
 * while running; afterwards they look at gLesson, the heap account and the screen.
 */
#include "app/maintenance/sorting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/maintenance/sort_key.h"
#include "framework/core/text.h"
#include "tests/maintenance/maintenance_fixture.h"

namespace {

using namespace std::string_literals;

TEST(SortKeyTest, FoldsCaseAndAccentsAndSkipsALeadingParenthesis) {
  struct Case { std::string text; std::string key; };
  // The s suffix is needed for the zero byte: a plain literal converted to std::string would end
  // there. A hex escape also swallows following hex digits, so a second word beginning with A to F
  // would need its literal split after \x00. "(note\Notiz" keeps its parenthesis because none
  // closes it.
  const Case cases[] = {
      {"house\\Haus", "HOUSE\x00HAUS"s},
      {"(to) run\\laufen", "RUN\x00LAUFEN"s},
      {"(to)\\gehen", "\x00GEHEN"s},
      {"(note\\Notiz", "(NOTE\x00NOTIZ"s},
      {" (x) y\\z", " (X) Y\x00Z"s},      // only a text that begins with "("
      {"(x)   ", " "},                    // the last character stays
      {"äöüÄÖÜß"_cp, "ÄÖÜÄÖÜß"_cp},
      {"çæñéêëèÉâàåÅáïîìíôòóûùú"_cp, "ÇÆÑEEEEEAAAAAIIIIOOOUUU"_cp},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SortKey(c.text), c.key) << platform::Cp437ToUtf8(c.text);
}

TEST(SortKeyTest, EveryOtherCharacterKeepsItsValue) {
  // Characters whose weight differs from their code. É and Å are listed although they are
  // capitals, because they become E and A; Ä, Ö, Ü and ß are absent because they keep their own
  // value.
  const std::string folded = "\\abcdefghijklmnopqrstuvwxyzüäöçæñéêëèÉâàåÅáïîìíôòóûùú"_cp;
  for (int c = 0; c < 256; ++c) {
    if (folded.find(static_cast<char>(c)) != std::string::npos) continue;
    EXPECT_EQ(SortWeight(static_cast<unsigned char>(c)), c) << c;
  }
}

using SortTest = MaintenanceTest;

// A text without a backslash comes back whole, since substr accepts npos as the length.
std::string Meaning1(const std::string& text) { return text.substr(0, text.find('\\')); }

// Haus comes before Haustier because the zero byte after HAUS is lower than the T. The umlauts
// follow Z because their code page 437 values are higher than the ASCII letters.
TEST_F(SortTest, ByLanguageOneWithUmlautsAfterZAndWordsUnderTheirParenthesis) {
  Load({"Zebra\\z"_cp, "Öl\\oil"_cp, "swim\\s", "Äpfel\\apples"_cp, "(to) run\\laufen", "Ober\\o", "read\\r",
        "Haustier\\a", "Haus\\z", "ßa\\s"_cp, "(note\\n", "9\\nine", "über\\u"_cp, "apfel\\x"});
  // Zebra is tenth in the expected order, so this mark has to turn up in slot 10.
  gLesson.VocTable[1].Box1 = 5;  // Zebra
  gLesson.VocabularySaved = true;
  console.Type("1");
  SortMenu();

  std::vector<std::string> firsts;
  for (const std::string& t : Texts()) firsts.push_back(Meaning1(t));
  EXPECT_EQ(firsts, (std::vector<std::string>{"(note", "9", "apfel", "Haus", "Haustier", "Ober", "read",
                                              "(to) run", "swim", "Zebra", "Äpfel"_cp, "Öl"_cp, "über"_cp,
                                              "ßa"_cp}));
  EXPECT_EQ(gLesson.VocTable[10].Box1, 5);  // boxes travel with their entries
  EXPECT_TRUE(gLesson.VocabularySaved);
  EXPECT_TRUE(Shows("Bitte warten!")) << Screen();
}

TEST_F(SortTest, TheWaitBoxReachesTheTerminalBeforeSorting) {
  Load({"zebra\\Zebra", "apfel\\Apfel"});
  std::vector<std::vector<std::string>> orderWhileWaiting;
  // Records the table at each present that has the box on the page. The expected list has one
  // element, so the box must be presented exactly once, with the table still in loading order.
  console.onPresent = [&](const platform::TextPage&) {
    if (Shows("Bitte warten!")) orderWhileWaiting.push_back(Texts());
  };
  console.Type("1");
  SortMenu();
  EXPECT_EQ(orderWhileWaiting, (std::vector<std::vector<std::string>>{{"zebra\\Zebra", "apfel\\Apfel"}}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"apfel\\Apfel", "zebra\\Zebra"}));
}

// All three share the key part APPLE, so APFEL, APFELBAUM and X decide.
TEST_F(SortTest, EqualFirstMeaningsAreOrderedByTheSecond) {
  Load({"APPLE\\x", "apple\\Apfelbaum", "Apple\\Apfel"});
  SortEntries();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Apple\\Apfel", "apple\\Apfelbaum", "APPLE\\x"}));
}

// The quicksort as described: recursion into both parts, the left one first.
void ReferenceSort(std::vector<std::pair<std::string, int>>& a, int lo, int hi) {
  const std::string pivot = a[static_cast<std::size_t>((lo + hi) / 2)].first;
  int i = lo, j = hi;
  // Both scans stop at keys equal to the pivot, so equal entries are swapped too. Two equal
  // entries in slots 1 and 2 therefore end up reversed, which is the kind of effect the comparison
  // below depends on.
  do {
    while (a[static_cast<std::size_t>(i)].first < pivot) ++i;
    while (pivot < a[static_cast<std::size_t>(j)].first) --j;
    if (i <= j) std::swap(a[static_cast<std::size_t>(i++)], a[static_cast<std::size_t>(j--)]);
  } while (i <= j);
  // Here j is below i, so the two parts do not overlap; a slot left between them holds the pivot's
  // key.
  if (lo < j) ReferenceSort(a, lo, j);
  if (i < hi) ReferenceSort(a, i, hi);
}

TEST_F(SortTest, EntriesWithEqualKeysEndInTheOrderTheQuicksortGives) {
  // Texts from a few spellings that share a key; Box1 tells the entries apart.
  const std::vector<std::string> words = {"haus", "Haus", "HAUS", "baum", "Baum", "ähre"_cp, "Ähre"_cp, "zug"};
  // Slot 0 is a filler, so that indexes match the table, which counts from 1.
  std::vector<std::pair<std::string, int>> reference(1);
  std::uint32_t seed = 7;
  for (int id = 1; id <= 400; ++id) {
    // Unsigned arithmetic wraps, so the sequence is the same on each run. The eight spellings give
    // four keys, and the second meaning is always a spelling of haus, so 400 entries share four
    // keys.
    seed = seed * 1103515245u + 12345u;
    const std::string text = words[(seed >> 16) % words.size()] + "\\" + words[(seed >> 8) % 3];
    StoreEntry(VocEntry{static_cast<std::int16_t>(id), 2, text});
    reference.emplace_back(SortKey(text), id);
  }
  ReferenceSort(reference, 1, 400);
  SortEntries();

  for (int i = 1; i <= 400; ++i) {
    ASSERT_EQ(gLesson.VocTable[i].Box1, reference[static_cast<std::size_t>(i)].second) << "slot " << i;
  }
}

// Hund sorts before Katze, and the two Apfel entries are decided by apple before b. The expected
// texts have their meanings back in the original places.
TEST_F(SortTest, ByLanguageTwoSortsBySecondThenFirstAndRestoresTheTexts) {
  Load({"dog\\Hund", "cat\\Katze", "b\\Apfel", "apple\\Apfel"});
  console.Type("2");
  SortMenu();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"apple\\Apfel", "b\\Apfel", "dog\\Hund", "cat\\Katze"}));
}

TEST_F(SortTest, ByLanguageTwoKeepsAnEntryWhoseMeaningHoldsABackslash) {
  // Lessons from elsewhere may hold such texts, or none at all.
  Load({"a\\b\\c", "x\\y\\z\\w", "z\\a", "lonely"});
  // What is booked besides the entries. If it is unchanged after the sort, the entries are still
  // booked at exactly their block sizes.
  const std::int64_t booked = Taken() - EntryBytes();
  console.Type("2");
  SortMenu();

  EXPECT_EQ(Texts(), (std::vector<std::string>{"z\\a", "a\\b\\c", "lonely", "x\\y\\z\\w"}));
  EXPECT_EQ(Taken() - EntryBytes(), booked);
}

// Trimming shortens the text from seven characters to three, so the booking has to follow the new
// length.
TEST_F(SortTest, SwapTrimsTheMeaningsAndRebooksTheBlock) {
  Load({" a \\ b "});
  const std::int64_t booked = Taken() - EntryBytes();
  SwapMeanings(MeaningSplit::AtFirstBackslash);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b\\a"}));
  EXPECT_EQ(Taken() - EntryBytes(), booked);
}

TEST_F(SortTest, ShortLessonsStayAndTheMenuShowsTheTrimmedNames) {
  gLesson.LanguageName1 = PadRight("Französisch"_cp, kLanguageNameWidth);
  for (const char* choice : {"1", "2"}) {
    console.Type(choice);
    SortMenu();
    EXPECT_TRUE(Texts().empty());
  }
  Load({"only\\nur"});
  for (const char* choice : {"1", "2"}) {
    console.Type(choice);
    SortMenu();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"only\\nur"}));
  }
  console.Type("0");
  SortMenu();
  EXPECT_TRUE(Shows("Vokabeln sortieren:")) << Screen();
  EXPECT_TRUE(Shows("<1> Nach Französisch  ")) << Screen();
  EXPECT_TRUE(Shows("<2> Nach Deutsche Bedeutung  ")) << Screen();
  EXPECT_TRUE(Shows("<0> Zurück")) << Screen();
}

}  // namespace
