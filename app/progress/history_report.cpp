/*
 * Turns a lesson's history into one HTML string; writing it to disk is left to the caller.
 * HistoryReportHtml gathers the figures from the view, then passes one Lines object through the
 * helpers, so the order of calls is the order of the page. Each chart function opens its svg
 * through ChartFrame, scales values with ScaleTop and YOf, and closes the svg itself. The chart
 * functions read the first and last entry of their day lists, so these must not be empty.
 */
#include "app/progress/history_report.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "app/history/history_figures.h"
#include "app/lesson.h"
#include "app/lists/html_text.h"
#include "app/progress/day_text.h"

namespace {

// The plot area of every chart, in SVG pixels.
constexpr int kWidth = 760, kHeight = 260, kLeft = 50, kRight = 10, kTop = 30, kBottom = 50;
// 700 x 180 pixels are left: 760 - 50 - 10 across and 260 - 30 - 50 down.
constexpr int kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;
constexpr const char* kRightFill = "#2a9d3c";
constexpr const char* kMissedFill = "#d03030";
// Indexed by box - 1, for the line and its legend entry alike, so the two keep the same colour.
constexpr const char* kBoxStroke[5] = {"#d03030", "#e08020", "#c0b000", "#2a9d3c", "#2060c0"};

class Lines {
 public:
  void operator()(const std::string& line) { text_ += line + "\r\n"; }
  // Moves the text out, so it is the last call on the object.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// One decimal, so that the same figures always give the same bytes.
std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The smallest of 1, 2, 5, 10, 20, 50, ... at least value.
int ScaleTop(int value) {
  // Tries 1, 2, 5, then 10, 20, 50: a value of 37 gives 50. Zero gives 1, so YOf has no zero to
  // divide by.
  for (int step = 1;; step *= 10)
    for (int m : {1, 2, 5})
      if (m * step >= value) return m * step;
}

// SVG counts y downwards, so the height is taken off the bottom edge at 210: with a top of 50, 25
// lands at 120 and 50 at 30. The cast keeps the fraction that integer division would drop.
double YOf(int value, int top) { return kTop + kPlotHeight - static_cast<double>(value) * kPlotHeight / top; }

// The frame of a chart: its title, the scale (0, half, top) with grid lines,
// and the dates of the first and the last day under the plot.
void ChartFrame(Lines& out, const std::string& title, int top, history::Day first, history::Day last) {
  // Leaves the svg element open for the caller's shapes; the caller writes the closing tag.
  out("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
      std::to_string(kHeight) + "\" font-family=\"sans-serif\" font-size=\"12\">");
  out("<text x=\"" + std::to_string(kLeft) + "\" y=\"18\" font-size=\"14\" font-weight=\"bold\">" + title +
      "</text>");
  std::vector<int> marks{0, top};
  // A top of 1 has no whole half: 1 / 2 is 0 and would repeat the mark of the base line. A top of
  // 5 gets its middle mark at 2, drawn at the height of 2.
  if (top >= 2) marks.insert(marks.begin() + 1, top / 2);
  for (int value : marks) {
    const std::string y = Num(YOf(value, top));
    out("<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + y + "\" x2=\"" +
        std::to_string(kLeft + kPlotWidth) + "\" y2=\"" + y + "\" stroke=\"#c0c0c0\"/>");
    // Lowered by 4 pixels because y is the base line of the text; this roughly centres the digits
    // on the grid line.
    out("<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + Num(YOf(value, top) + 4) +
        "\" text-anchor=\"end\">" + std::to_string(value) + "</text>");
  }
  const std::string below = std::to_string(kTop + kPlotHeight + 18);
  out("<text x=\"" + std::to_string(kLeft) + "\" y=\"" + below + "\">" + DateText(first) + "</text>");
  out("<text x=\"" + std::to_string(kLeft + kPlotWidth) + "\" y=\"" + below + "\" text-anchor=\"end\">" +
      DateText(last) + "</text>");
}

void Legend(Lines& out, int index, const std::string& color, const std::string& label) {
  // Entries are 110 pixels apart, so the fifth starts at 490 and still fits the width.
  const int x = kLeft + index * 110;
  const int y = kHeight - 12;
  out("<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y - 10) +
      "\" width=\"12\" height=\"12\" fill=\"" + color + "\"/>");
  out("<text x=\"" + std::to_string(x + 16) + "\" y=\"" + std::to_string(y) + "\">" + label + "</text>");
}

void Rect(Lines& out, double x, double y, double width, double height, const char* fill) {
  out("<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
      "\" fill=\"" + fill + "\"/>");
}

void AnswersChart(Lines& out, const std::vector<history::DayAnswers>& days) {
  int most = 0;
  // The two counts are stacked, so the scale must hold their sum.
  for (const history::DayAnswers& d : days) most = std::max(most, d.right + d.missed);
  const int top = ScaleTop(std::max(most, 1));
  ChartFrame(out, "Antworten je Tag", top, days.front().day, days.back().day);
  const double slot = static_cast<double>(kPlotWidth) / static_cast<double>(days.size());
  // 28 days give slots of 25 pixels and bars of 20. Beyond 1120 days the floor of 0.5 takes over,
  // so that bars do not shrink to nothing; beyond 1400 neighbouring bars overlap.
  const double bar = std::max(slot * 0.8, 0.5);
  for (std::size_t i = 0; i < days.size(); ++i) {
    const history::DayAnswers& d = days[i];
    const double x = kLeft + slot * static_cast<double>(i) + (slot - bar) / 2;
    const double bottom = YOf(0, top);
    // Without right answers this equals bottom, so the missed part then stands on the base line.
    const double rightTop = YOf(d.right, top);
    if (d.right > 0) Rect(out, x, rightTop, bar, bottom - rightTop, kRightFill);
    if (d.missed > 0) {
      const double missedTop = YOf(d.right + d.missed, top);
      Rect(out, x, missedTop, bar, rightTop - missedTop, kMissedFill);
    }
  }
  Legend(out, 0, kRightFill, "richtig");
  Legend(out, 1, kMissedFill, "falsch");
  out("</svg>");
}

// Pairs per box of one direction as five lines over the days.
void BoxesChart(Lines& out, const std::vector<history::BoxDay>& days, int direction, int pairs,
                const std::string& title) {
  // The scale comes from the number of pairs, not from the fullest box, so the charts of both
  // directions share one scale and can be compared.
  const int top = ScaleTop(std::max(pairs, 1));
  ChartFrame(out, title, top, days.front().day, days.back().day);
  // The first day lies on the left edge and the last on the right, so n days have n - 1 gaps: 8
  // days are 100 pixels apart. A single day would divide by zero.
  const double step = days.size() > 1 ? static_cast<double>(kPlotWidth) / static_cast<double>(days.size() - 1)
                                      : 0;
  for (int box = 1; box <= 5; ++box) {
    std::string points;
    for (std::size_t i = 0; i < days.size(); ++i) {
      // direction (1 or 2) and box (1 to 5) count from 1, the arrays from 0.
      const int count =
          days[i].pairs[static_cast<std::size_t>(direction - 1)][static_cast<std::size_t>(box - 1)];
      if (!points.empty()) points += ' ';
      points += Num(kLeft + step * static_cast<double>(i)) + "," + Num(YOf(count, top));
    }
    // A single point draws no line, so the same height is repeated at the right edge: 50.0,120.0
    // gains 750.0,120.0.
    if (days.size() == 1) points += " " + Num(kLeft + kPlotWidth) + "," + points.substr(points.find(',') + 1);
    out(std::string("<polyline fill=\"none\" stroke-width=\"2\" stroke=\"") + kBoxStroke[box - 1] +
        "\" points=\"" + points + "\"/>");
  }
  for (int box = 1; box <= 5; ++box)
    Legend(out, box - 1, kBoxStroke[box - 1], "Kasten " + std::to_string(box));
  out("</svg>");
}

// Takes finished HTML: text from the lesson must go through HtmlText first, or an angle bracket in
// it could break the table.
std::string Cell(const std::string& html) { return "<td>" + html + "</td>"; }
std::string HeadCell(const std::string& html) { return "<td bgcolor=\"#00FF00\">" + html + "</td>"; }

void MissedTable(Lines& out, const LearningHistoryView& view,
                 const std::vector<history::MissedPair>& missed) {
  out("<h2>Am h&auml;ufigsten falsch beantwortet</h2>");
  if (missed.empty()) {
    out("<p>Noch keine Vokabel falsch beantwortet.</p>");
    return;
  }
  out("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
  out("<tr>" + HeadCell(HtmlText(view.languageName1)) + HeadCell(HtmlText(view.languageName2)) +
      HeadCell("falsch") + HeadCell("Antworten") + "</tr>");
  for (const history::MissedPair& m : missed) {
    std::string meaning1, meaning2;
    SplitMeanings(view.meanings[static_cast<std::size_t>(m.position)], meaning1, meaning2);
    out("<tr>" + Cell(HtmlText(meaning1)) + Cell(HtmlText(meaning2)) + Cell(std::to_string(m.misses)) +
        Cell(std::to_string(m.answers)) + "</tr>");
  }
  out("</table>");
}

void DueTable(Lines& out, const history::DueForecast& due, history::Day today) {
  out("<h2>F&auml;llige Vokabeln</h2>");
  out("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
  // Both rows grow in one loop, so each count stands under its day.
  std::string days = "<tr>", counts = "<tr>";
  for (int d = 0; d < history::kForecastDays; ++d) {
    days += HeadCell(d == 0 ? "heute" : d == 1 ? "morgen" : WeekdayText(today + d));
    counts += Cell(std::to_string(due.OnDay(d)));
  }
  out(days + "</tr>");
  out(counts + "</tr>");
  out("</table>");
}

}  // namespace

std::string HistoryReportHtml(const LearningHistoryView& view) {
  const history::LessonHistory& h = view.history;
  const history::Day today = view.days.DayOf(view.now);
  // The range starts at the day of the first event. Taking the smaller of that day and today keeps
  // it from running backwards when the clock has been set back; with no events it is today alone.
  const history::Day first = h.events().empty() ? today
                                                : std::min(today, view.days.DayOf(h.events().front().time));
  // One list feeds the totals, the count of days learnt and the chart, so they agree.
  const std::vector<history::DayAnswers> perDay = history::AnswersPerDay(h, view.days, first, today);
  const int right = std::accumulate(perDay.begin(), perDay.end(), 0,
                                    [](int sum, const history::DayAnswers& d) { return sum + d.right; });
  const int missed = std::accumulate(perDay.begin(), perDay.end(), 0,
                                     [](int sum, const history::DayAnswers& d) { return sum + d.missed; });
  const auto learnt = std::count_if(perDay.begin(), perDay.end(),
                                    [](const history::DayAnswers& d) { return d.right + d.missed > 0; });

  Lines out;
  out("<html>");
  out("<head>");
  out("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
  out("<title>Vokabeltrainer - Lernverlauf</title>");
  out("</head>");
  out("<body>");
  out("<p><font size=\"5\"><b>Vokabeltrainer - Lernverlauf</b></font></p>");
  out("<p><font size=\"4\"><b>Datei " + HtmlText(view.lessonName + ".VO2") + ", Stand " + DateText(today) +
      "</b></font></p>");
  out("<hr>");
  out("<ul>");
  out("<li>Vokabeln: " + std::to_string(view.pairs.size()) + "</li>");
  out("<li>Antworten: " + std::to_string(right + missed) + " (richtig " + std::to_string(right) +
      ", falsch " + std::to_string(missed) + ")</li>");
  out("<li>Lerntage: " + std::to_string(learnt) +
      ", in Folge: " + std::to_string(history::DaysInARow(h, view.days, view.now)) + "</li>");
  out("</ul>");
  if (h.events().empty()) {
    out("<p>Noch keine Antworten.</p>");
  } else {
    AnswersChart(out, perDay);
  }
  const std::vector<history::BoxDay> boxes = history::BoxesOverTime(view.pairs, h, view.days, view.now);
  if (!boxes.empty()) {
    // Joined on after HtmlText has run, so that the ampersand of this reference is not escaped.
    const std::string arrow = " &#8594; ";
    const int pairs = static_cast<int>(view.pairs.size());
    out("<h2>Vokabeln je Kasten</h2>");
    BoxesChart(out, boxes, 1, pairs, HtmlText(view.languageName1) + arrow + HtmlText(view.languageName2));
    BoxesChart(out, boxes, 2, pairs, HtmlText(view.languageName2) + arrow + HtmlText(view.languageName1));
  }
  DueTable(out, history::ForecastDue(view.pairs, h, view.days, view.now), today);
  MissedTable(out, view, history::MostMissed(view.pairs, h, kReportMissedPairs));
  out("</body>");
  out("</html>");
  return out.Take();
}
