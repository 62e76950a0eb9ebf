/*
 * Runs ExportHtmlList on scripted keys and compares the VOKALIST.HTM it leaves with pages put
 * together from Header, Row and kFooter. Each test stores its entries and queues all keystrokes
 * before the call, because the export reads its answers while it runs. The outcome is then judged
 * by the file, by the screens kept at each key wait, and by KeysLeft, where zero means that the
 * dialog took every queued key.
 */
#include "app/lists/html_export.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <string>

#include "framework/core/text.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/vocabulary_lists/lists_fixture.h"

namespace {

using testing_support::PathExists;
using testing_support::FileSizeLimit;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

class HtmlExport : public ListsTest {
 protected:
  // gtest builds a new fixture, and so a new TempDir, for each test. The tests use bare file names
  // and count on finding no VOKALIST.HTM at the start.
  TempDir dir;

  void SetUp() override {
    // Must come first: it resets the lesson, and names set earlier could be lost.
    ListsTest::SetUp();
    gLesson.LessonName = "LEKTION";
    // Padded with blanks to 30, while the expected headers hold the bare names, so the page
    // comparisons also prove the trimming.
    gLesson.LanguageName1 = PadRight("Französisch"_cp, 30);
    gLesson.LanguageName2 = PadRight("Deutsch", 30);
  }
  // Box question, then "J" to the confirmation.
  void Export(std::int16_t direction, const char* box = "") {
    ChooseBox(box);
    console.Type("J");
    ExportHtmlList(direction);
  }
};

// The arguments go in unescaped, so callers pass names with their entities already written out and
// the lesson name with its extension.
std::string Header(const std::string& lesson, const std::string& left, const std::string& right) {
  return "<html>\r\n"
         "<head>\r\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
         "<title>Varo computer software Vokabeltrainer - W&ouml;rterliste</title>\r\n"
         "</head>\r\n"
         "<body>\r\n"
         "<p><font size=\"5\"><b>Varo computer software Vokabeltrainer (Version 2.20se)</b></font></p>\r\n"
         "<p><font size=\"4\"><b>Lernstoffliste Datei " + lesson + "</b></font></p>\r\n"
         "<hr>\r\n"
         "<div align=\"left\">\r\n"
         "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\">\r\n"
         "    <tr>\r\n"
         "        <td width=\"50%\" bgcolor=\"#00FF00\"><font size=\"4\">" + left + "</font></td>\r\n"
         "        <td width=\"50%\" bgcolor=\"#00FF00\"><font size=\"4\">" + right + "</font></td>\r\n"
         "    </tr>\r\n";
}

// Both cells share one line here, while Header gives each cell its own; the byte comparison
// depends on this difference.
std::string Row(const std::string& left, const std::string& right) {
  return "    <tr>\r\n"
         "        <td width=\"50%\"><font size=\"4\">" + left + "</font></td>"
         "<td width=\"50%\"><font size=\"4\">" + right + "</font></td>\r\n"
         "    </tr>\r\n";
}

const std::string kFooter = "</table>\r\n</div>\r\n</body>\r\n</html>\r\n";

// The entries lie in different boxes, and the empty box answer lists all four in the order stored.
TEST_F(HtmlExport, WritesThePageByteForByte) {
  AddPair("Äpfel & <Birnen>\\Straße"_cp, 1, 3);
  AddPair("café\\Kaffee"_cp, 2, 2);
  AddPair("  über \\ Öl und Übel"_cp, 5, 1);
  AddPair("vide\\"_cp, 2, 2);  // a damaged entry: no second meaning
  Export(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ReadFile("VOKALIST.HTM"),
            Header("LEKTION.VO2", "Franz&ouml;sisch", "Deutsch") +
                Row("&Auml;pfel &amp; &lt;Birnen&gt;", "Stra&szlig;e") + Row("caf&#233;", "Kaffee") +
                Row("&uuml;ber", "&Ouml;l und &Uuml;bel") + Row("vide", "&nbsp;") + kFooter);
}

// Direction 2 puts language 2 on the left and filters on the second box; the
// header row keeps both names.
TEST_F(HtmlExport, BoxFilterForDirectionTwo) {
  // The second boxes are 4, 2 and 2, so answer 2 drops this entry. Filtering on the first boxes
  // (2, 4, 2) would drop "two" instead and fail the comparison.
  AddPair("one\\eins", 2, 4);
  AddPair("two\\zwei", 4, 2);
  AddPair("three\\drei", 2, 2);
  gLesson.LessonName = "NONAME";
  Export(2, "2");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ReadFile("VOKALIST.HTM"), Header("NONAME.VO2", "Deutsch", "Franz&ouml;sisch") +
                                           Row("zwei", "two") + Row("drei", "three") + kFooter);
}

TEST_F(HtmlExport, ConfirmationSaysWhetherTheFileIsReplacedAndNoWritesNothing) {
  AddPair("a\\b");
  // Small n, capital N and Esc (27) must all decline.
  for (int answer : {int{'n'}, int{'N'}, 27}) {
    ChooseBox("");
    console.Key(answer);
    ExportHtmlList(1);
    EXPECT_FALSE(PathExists("VOKALIST.HTM")) << answer;
  }
  EXPECT_TRUE(SawScreenWith("Liste der Vokabeln (HTML):")) << console.screensAtWait.back();
  EXPECT_TRUE(SawScreenWith("Soll die Lernstoffliste im HTML-Format"));
  EXPECT_TRUE(SawScreenWith("als Datei auf die Festplatte geschrieben"));
  EXPECT_TRUE(SawScreenWith("werden (J/N)?"));
  EXPECT_TRUE(SawScreenWith("Die Datei wird neu erzeugt: VOKALIST.HTM"));
  EXPECT_FALSE(SawScreenWith("überschrieben"));

  // The name is in small letters on purpose: where the file system tells case apart, the replace
  // message appears only if the lookup ignores case.
  WriteFile("vokalist.htm", "old");
  // Drops the screens of the three runs above, so the next check sees this run alone.
  console.screensAtWait.clear();
  ChooseBox("");
  console.Type("N");
  ExportHtmlList(1);
  EXPECT_TRUE(SawScreenWith("Die Datei wird überschrieben: VOKALIST.HTM")) << console.screensAtWait.back();
  EXPECT_EQ(ReadFile("vokalist.htm"), "old");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(HtmlExport, ReplacesALongerFileWhole) {
  AddPair("a\\b");
  // Longer than the whole page, so writing over it without cutting it first would leave a tail of
  // x.
  WriteFile("VOKALIST.HTM", std::string(5000, 'x'));
  Export(1);
  EXPECT_EQ(ReadFile("VOKALIST.HTM"), Header("LEKTION.VO2", "Franz&ouml;sisch", "Deutsch") + Row("a", "b") + kFooter);
}

TEST_F(HtmlExport, NothingInTheBoxGivesTheMessageAndNoFile) {
  // Box 3 is this entry's box for direction 2 only; a filter that looked at the wrong box would
  // find it and export.
  AddPair("a\\b", 1, 3);
  ChooseBox("3");
  console.Key(' ');
  ExportHtmlList(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(PathExists("VOKALIST.HTM"));
  const std::string& message = console.screensAtWait.back();
  EXPECT_NE(message.find("Vokabelliste HTML:"), std::string::npos) << message;
  EXPECT_NE(message.find("keine Vokabeln gespeichert."), std::string::npos);
  // The search for entries comes before the confirmation, which is never shown here.
  EXPECT_FALSE(SawScreenWith("Liste der Vokabeln (HTML):"));
}

TEST_F(HtmlExport, EscAtTheBoxQuestionEndsAtOnce) {
  AddPair("a\\b");
  // Esc alone, without Enter, must end the question.
  console.Key(27);
  ExportHtmlList(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(console.screensAtWait.size(), 1u);
  EXPECT_NE(console.screensAtWait[0].find("Vokabelliste HTML:"), std::string::npos);
  EXPECT_FALSE(PathExists("VOKALIST.HTM"));
}

// A file that cannot be opened is reported with the file error box.
TEST_F(HtmlExport, OpenFailureShowsTheFileErrorBox) {
  AddPair("a\\b");
  // A directory of that name makes opening the file for writing fail whatever rights the user has,
  // which permission bits would not ensure for root.
  ASSERT_EQ(mkdir("VOKALIST.HTM", 0755), 0);
  ChooseBox("");
  console.Type("J");
  console.Key(' ');  // the error box
  ExportHtmlList(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(SawScreenWith("Fehlermeldung Dateisystem:")) << console.screensAtWait.back();
}

// The file may grow to 1000 bytes only: the header fits, the rows do not all.
// The failure is shown once and what was written stays on the disk.

TEST_F(HtmlExport, WriteFailureIsShownOnceAndTheFileStaysCutShort) {
  // Each row takes over 100 bytes, so 20 rows pass the limit by far.
  for (int i = 0; i < 20; ++i) AddPair("word" + std::to_string(i) + "\\Wort");
  const std::string header = Header("LEKTION.VO2", "Franz&ouml;sisch", "Deutsch");
  ASSERT_LT(header.size(), 1000u);
  ChooseBox("");
  console.Type("J");
  console.Key(' ');  // one error box
  {
    // The inner block confines the limit to the export; the checks below run after it has ended.
    FileSizeLimit limit(1000);
    ExportHtmlList(1);
  }
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(SawScreenWith("Fehlermeldung Dateisystem:")) << console.screensAtWait.back();
  const std::string written = ReadFile("VOKALIST.HTM");
  EXPECT_EQ(written.size(), 1000u);
  EXPECT_EQ(written.substr(0, header.size()), header);
  EXPECT_EQ(written.find("</html>"), std::string::npos);
}

}  // namespace
