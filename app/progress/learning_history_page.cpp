#include "app/progress/learning_history_page.h"

#include <string>
#include <vector>

#include "app/history/history_figures.h"
#include "app/lists/html_confirm.h"
#include "app/progress/history_page_cells.h"
#include "app/progress/history_report.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "framework/fileio/net_file.h"

namespace {

constexpr const char* kFileName = "VERLAUF.HTM";

void DrawPage(const std::vector<PageCell>& cells) {
  TitleScreen(kHistoryTitleColor, kHistoryPageColor, "Vokabeltrainer 2.20 se Lernverlauf:");
  for (const PageCell& cell : cells) {
    SetColor(cell.color);
    WriteAt(cell.row, cell.col, cell.text);
  }
  SetColor(kHistoryPageColor);
}

}  // namespace

void ShowLearningHistoryPage(const LearningHistoryView& view) {
  const std::string reportKeys{static_cast<char>(kReportKey), static_cast<char>(kReportKey + ('a' - 'A'))};
  // The view does not change while the page is shown: its figures are
  // computed once, however often the page is drawn again after a report.
  const std::vector<PageCell> cells = HistoryPageCells(
      view, history::ComputePageFigures(view.pairs, view.history, view.days, view.now));
  for (;;) {
    DrawPage(cells);
    const std::string key = ReadKey();
    if (key.size() != 1 || reportKeys.find(key) == std::string::npos) return;
    WriteHistoryReport(view);
  }
}

void WriteHistoryReport(const LearningHistoryView& view) {
  if (!ConfirmHtmlFile("Lernverlauf (HTML):", " Soll der Lernverlauf", kFileName)) return;
  const std::string html = HistoryReportHtml(view);
  NetFile f;
  OpenCreate(kFileName, f);
  if (ShowFileError(f)) return;
  Truncate(f);  // the position is still at the start: this empties the file
  if (!f.Result) Write(html, f);
  if (ShowFileError(f)) {
    Close(f);
    return;
  }
  Close(f);
  if (ShowFileError(f)) return;
  ShowMessageAndWait("Lernverlauf (HTML):\\Die Datei VERLAUF.HTM\\wurde geschrieben.\\");
}
