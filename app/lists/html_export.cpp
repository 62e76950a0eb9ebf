/*
 * Writes the lesson's word pairs as a two-column HTML table to a file with a fixed name. The user
 * first chooses a box and confirms; only then is the file opened, emptied and filled with head,
 * rows and foot in that order. The direction decides both which language stands on the left and
 * which of an entry's two boxes is compared. Errors are checked between the steps, and an error
 * ends the export.
 */
#include "app/lists/html_export.h"

#include <string>

#include "app/lesson.h"
#include "app/lists/html_confirm.h"
#include "app/lists/html_text.h"
#include "app/lists/list_box.h"
#include "framework/core/text.h"
#include "framework/fileio/net_file.h"

namespace {

constexpr const char* kFileName = "VOKALIST.HTM";

// The page head and the table's green header row with the two language
// names (HtmlText trims them).
void WriteHeader(std::int16_t direction, NetFile& f) {
  // Direction 1 puts language 1 on the left, any other value language 2. WriteEntryRow swaps the
  // meanings by the same test, so the two must change together or the headings would stand over
  // the wrong column.
  const std::string& left = direction == 1 ? gLesson.LanguageName1 : gLesson.LanguageName2;
  const std::string& right = direction == 1 ? gLesson.LanguageName2 : gLesson.LanguageName1;
  WriteLn("<html>", f);
  WriteLn("<head>", f);
  WriteLn("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">", f);
  WriteLn("<title>Varo computer software Vokabeltrainer - W&ouml;rterliste</title>", f);
  WriteLn("</head>", f);
  WriteLn("<body>", f);
  WriteLn("<p><font size=\"5\"><b>Varo computer software Vokabeltrainer (Version 2.20se)</b></font></p>", f);
  WriteLn("<p><font size=\"4\"><b>Lernstoffliste Datei " + HtmlText(gLesson.LessonName + ".VO2") +
              "</b></font></p>",
          f);
  WriteLn("<hr>", f);
  WriteLn("<div align=\"left\">", f);
  WriteLn("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\">", f);
  WriteLn("    <tr>", f);
  WriteLn("        <td width=\"50%\" bgcolor=\"#00FF00\"><font size=\"4\">" + HtmlText(left) +
              "</font></td>",
          f);
  WriteLn("        <td width=\"50%\" bgcolor=\"#00FF00\"><font size=\"4\">" + HtmlText(right) +
              "</font></td>",
          f);
  WriteLn("    </tr>", f);
}

void WriteEntryRow(std::int16_t direction, const VocEntry& entry, NetFile& f) {
  std::string meaning1, meaning2;
  SplitMeanings(entry.Meanings, meaning1, meaning2);
  const std::string& left = direction == 1 ? meaning1 : meaning2;
  const std::string& right = direction == 1 ? meaning2 : meaning1;
  WriteLn("    <tr>", f);
  // Write leaves the line open, so both cells of a row end up on one line of the file.
  Write("        <td width=\"50%\"><font size=\"4\">" + HtmlText(left) + "</font></td>", f);
  WriteLn("<td width=\"50%\"><font size=\"4\">" + HtmlText(right) + "</font></td>", f);
  WriteLn("    </tr>", f);
}

// Closes in reverse order what WriteHeader left open: table, div, body and html. A tag added there
// needs its end here.
void WriteFooter(NetFile& f) {
  WriteLn("</table>", f);
  WriteLn("</div>", f);
  WriteLn("</body>", f);
  WriteLn("</html>", f);
}

}  // namespace

void ExportHtmlList(std::int16_t direction) {
  std::int16_t box = 0;
  // Leaving either question returns before the file is opened, so an existing list stays as it is.
  if (!ChooseListBox("Vokabelliste HTML:", direction, box)) return;
  if (!ConfirmHtmlFile("Liste der Vokabeln (HTML):", " Soll die Lernstoffliste", kFileName)) return;

  NetFile f;
  OpenCreate(kFileName, f);
  // Nothing is open yet if this fails, so there is no Close; the later error exits all close the
  // file first.
  if (ShowFileError(f)) return;
  Truncate(f);  // the position is still at the start: this empties the file
  if (ShowFileError(f)) {
    Close(f);
    return;
  }
  WriteHeader(direction, f);
  if (ShowFileError(f)) {
    Close(f);
    return;
  }
  for (int number = 1; number <= gLesson.VocCount; ++number) {
    const VocEntry& entry = gLesson.VocTable[static_cast<std::size_t>(number)];
    // Box 0 takes every entry. Otherwise the box of the chosen direction counts: with direction 2
    // and box 3, an entry with Box1 3 and Box2 2 is left out.
    if (box != 0 && (direction == 1 ? entry.Box1 : entry.Box2) != box) continue;
    WriteEntryRow(direction, entry, f);
    // Checked after each row, so a full disk, for example, stops the loop at once instead of
    // failing again for every remaining entry.
    if (ShowFileError(f)) {
      Close(f);
      return;
    }
  }
  WriteFooter(f);
  // The result is not needed, since the file is closed next in either case.
  ShowFileError(f);
  Close(f);  // a failure here is not reported: the page is complete
}
