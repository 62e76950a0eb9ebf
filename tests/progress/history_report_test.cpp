/*
 * Compares the HTML text of the learning history report with expected markup. A report without
 * answers is compared as a whole, line ends included, while reports with answers are searched
 * through Has for the pieces that matter, since the full charts would be long to spell out. The
 * input comes from ViewOf, whose fixed date, UTC days and three pairs make the dates and
 * coordinates repeatable. The view refers to its history instead of copying it, so each test keeps
 * the history in a local variable that outlives the view.
 */
#include "app/progress/history_report.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/progress/progress_fixture.h"

namespace {

using progress_test::SmallHistory;
using progress_test::ViewOf;

const std::string kHead =
    "<html>\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
    "<title>Vokabeltrainer - Lernverlauf</title>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<p><font size=\"5\"><b>Vokabeltrainer - Lernverlauf</b></font></p>\r\n";

// The nine day headings follow from the fixture's date, 25.12.2026, and run over the turn of the
// year. The row of counts is left to the tests, which append their own.
const std::string kDueHead =
    "<h2>F&auml;llige Vokabeln</h2>\r\n"
    "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">\r\n"
    "<tr><td bgcolor=\"#00FF00\">heute</td><td bgcolor=\"#00FF00\">morgen</td><td bgcolor=\"#00FF00\">So "
    "27.12.</td>"
    "<td bgcolor=\"#00FF00\">Mo 28.12.</td><td bgcolor=\"#00FF00\">Di 29.12.</td><td bgcolor=\"#00FF00\">Mi "
    "30.12.</td><td bgcolor=\"#00FF00\">Do 31.12.</td><td bgcolor=\"#00FF00\">Fr 01.01.</td><td "
    "bgcolor=\"#00FF00\">Sa 02.01.</td></tr>\r\n";

// Three new pairs, due in both directions today; no chart without answers.
TEST(HistoryReport, AnEmptyHistoryByteForByte) {
  const history::LessonHistory h;
  EXPECT_EQ(
      HistoryReportHtml(ViewOf(h)),
      kHead +
          "<p><font size=\"4\"><b>Datei ALLTAG.VO2, Stand 25.12.2026</b></font></p>\r\n"
          "<hr>\r\n"
          "<ul>\r\n"
          "<li>Vokabeln: 3</li>\r\n"
          "<li>Antworten: 0 (richtig 0, falsch 0)</li>\r\n"
          "<li>Lerntage: 0, in Folge: 0</li>\r\n"
          "</ul>\r\n"
          "<p>Noch keine Antworten.</p>\r\n" +
          kDueHead +
          "<tr><td>6</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td>"
          "</tr>\r\n"
          "</table>\r\n"
          "<h2>Am h&auml;ufigsten falsch beantwortet</h2>\r\n"
          "<p>Noch keine Vokabel falsch beantwortet.</p>\r\n"
          "</body>\r\n"
          "</html>\r\n");
}

// Returns an AssertionResult instead of a bool so that a failure prints the piece sought and the
// whole page. A piece must occur unbroken, which fixes the order inside it but not the order
// between pieces.
testing::AssertionResult Has(const std::string& html, const std::string& part) {
  if (html.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "missing:\n" << part << "\nin:\n" << html;
}

// Three days of answers: the bars stack the misses on the right answers on a
// scale of five, the box lines follow each pair from its first answer, the
// forecast and the missed pairs are those of the history.
TEST(HistoryReport, ASmallHistoryDrawsItsFigures) {
  const history::LessonHistory h = SmallHistory();
  const std::string html = HistoryReportHtml(ViewOf(h));
  EXPECT_TRUE(Has(html,
                  "<li>Antworten: 5 (richtig 2, falsch 3)</li>\r\n"
                  "<li>Lerntage: 3, in Folge: 3</li>\r\n"));
  // The plot runs from x 50 to 750 and from y 210 up to 30, so at a scale of five one answer is
  // 180 / 5 = 36 high. Three days get 233.3 each, with a bar of 80 percent, 186.7, in the middle.
  // On the 24th one right answer reaches up to 174, and two misses start there and end at 102.
  EXPECT_TRUE(Has(html,
                  "<text x=\"44\" y=\"142.0\" text-anchor=\"end\">2</text>\r\n"
                  "<line x1=\"50\" y1=\"30.0\" x2=\"750\" y2=\"30.0\" stroke=\"#c0c0c0\"/>\r\n"
                  "<text x=\"44\" y=\"34.0\" text-anchor=\"end\">5</text>\r\n"
                  "<text x=\"50\" y=\"228\">23.12.2026</text>\r\n"
                  "<text x=\"750\" y=\"228\" text-anchor=\"end\">25.12.2026</text>\r\n"
                  "<rect x=\"73.3\" y=\"174.0\" width=\"186.7\" height=\"36.0\" fill=\"#d03030\"/>\r\n"
                  "<rect x=\"306.7\" y=\"174.0\" width=\"186.7\" height=\"36.0\" fill=\"#2a9d3c\"/>\r\n"
                  "<rect x=\"306.7\" y=\"102.0\" width=\"186.7\" height=\"72.0\" fill=\"#d03030\"/>\r\n"
                  "<rect x=\"540.0\" y=\"174.0\" width=\"186.7\" height=\"36.0\" fill=\"#2a9d3c\"/>\r\n"));
  // Direction 1: pair 1 in box 1, then 2; pair 2 in box 3 from the 24th.
  EXPECT_TRUE(Has(
      html, "<text x=\"50\" y=\"18\" font-size=\"14\" font-weight=\"bold\">Deutsch &#8594; Englisch</text>"));
  // A line counts the pairs in one box at the end of each day, with 210 for none and 174 for one.
  // The first is box 1, which pair 1 leaves on the 25th; the next two are boxes 2 and 3.
  EXPECT_TRUE(
      Has(html,
          "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"#d03030\" points=\"50.0,174.0 400.0,174.0 "
          "750.0,210.0\"/>\r\n"
          "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"#e08020\" points=\"50.0,210.0 400.0,210.0 "
          "750.0,174.0\"/>\r\n"
          "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"#c0b000\" points=\"50.0,210.0 400.0,174.0 "
          "750.0,174.0\"/>\r\n"));
  // Direction 2: pair 2 in box 1 from the 24th.
  EXPECT_TRUE(Has(html, "Englisch &#8594; Deutsch</text>\r\n"));
  EXPECT_TRUE(
      Has(html,
          "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"#d03030\" points=\"50.0,210.0 400.0,174.0 "
          "750.0,174.0\"/>\r\n"));
  // The three pairs make six directions to ask, here spread as 4, 1 and 1. The ones never answered
  // are due today, as in the empty history.
  EXPECT_TRUE(Has(html, kDueHead + "<tr><td>4</td><td>1</td><td>1</td><td>0</td>"));
  EXPECT_TRUE(Has(html,
                  "<tr><td bgcolor=\"#00FF00\">Deutsch</td><td bgcolor=\"#00FF00\">Englisch</td>"
                  "<td bgcolor=\"#00FF00\">falsch</td><td bgcolor=\"#00FF00\">Antworten</td></tr>\r\n"
                  "<tr><td>Haus</td><td>house</td><td>2</td><td>3</td></tr>\r\n"
                  "<tr><td>K&ouml;nig</td><td>king</td><td>1</td><td>2</td></tr>\r\n"
                  "</table>\r\n"));
}

// One day of answers still spans the chart; every text is escaped and the
// page stays pure ASCII.
TEST(HistoryReport, TextsAreEscapedAndOneDaySpansTheChart) {
  const history::LessonHistory h({}, {progress_test::Answer(progress_test::Christmas() - 60, 1, 1, 2, 3)}, 4);
  LearningHistoryView view = ViewOf(h);
  view.lessonName = "L\x84nder&Co";
  view.languageName1 = "<Deutsch>";
  // The literal is split because the b and e after \x9A are hex digits and would be read into the
  // escape.
  view.meanings[0] =
      "\x9A"
      "ber\\\x1b";
  const std::string html = HistoryReportHtml(view);
  EXPECT_TRUE(Has(html, "Datei L&auml;nder&amp;Co.VO2, Stand 25.12.2026"));
  EXPECT_TRUE(Has(html, "&lt;Deutsch&gt; &#8594; Englisch"));
  // A single day owns the full 700, so its bar is 560 wide, and one answer fills the whole height.
  // The box line below has one day only and repeats its value at both edges to stay visible as a
  // line.
  EXPECT_TRUE(Has(html, "<rect x=\"120.0\" y=\"30.0\" width=\"560.0\" height=\"180.0\" fill=\"#2a9d3c\"/>"));
  EXPECT_TRUE(Has(html, "stroke=\"#c0b000\" points=\"50.0,174.0 750.0,174.0\"/>"));
  // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
  // the cast.
  for (char c : html) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << html;
}

}  // namespace
