/*
 * Prints a list page by page on the console. Run lets Prepare refuse, then repeats PrintNext until
 * the list is done or cancelled, opening a page whenever LinesOnPage is 0 and closing it when the
 * page is full or NewPage is set. PrintNext prints one record and moves on to the next match,
 * leaving the answer in MoreFollow. Drawing and data access go through virtual methods, so a
 * derived type can replace single steps.
 */
#include "framework/lists/list_gen.h"

#include <algorithm>
#include <utility>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/startup.h"
#include "framework/core/text.h"
#include "platform/cp437.h"

namespace {

// Colour-scheme rows of the list.
constexpr int kBackground = 22, kTitleBar = 23, kRuleColor = 24, kCancelColor = 25,
              kTextColor = 26, kPromptColor = 27;

void WriteRule() { ConsoleWrite(Replicate(80, '\xc4')); }

bool EscWaiting() { return PollKey() == "\x1b"; }

}  // namespace

void ListGen::Init(std::int16_t pageLength, std::int16_t summaryMode, std::string title,
                   std::string header) {
  PageLength = pageLength == 0 ? 16 : pageLength;
  SummaryMode = summaryMode;
  ListTitle = Cut255(std::move(title));
  ListHeader = Cut255(std::move(header));
}

void ListGen::ShowTitle() { TitleScreen(kTitleBar, kBackground, ListTitle); }

void ListGen::StartPage() {
  ConsoleWriteLn();
  SetColor(kRuleColor);
  WriteHeader();
  WriteRule();
  PageFresh = true;
  NewPage = false;
}

void ListGen::WriteHeader() { ConsoleWriteLn(ListHeader); }

void ListGen::EndPage() {
  BeforePageRule();
  SetColor(kRuleColor);
  WriteRule();
  AfterPageRule();
  ConsoleWriteLn();
  SetColor(kPromptColor);
  ConsoleWrite(MoreFollow == 1 ? "Bitte Taste drücken für nächste Seite."_cp : "Bitte Taste drücken."_cp);
  ConsoleWriteLn();
}

void ListGen::EndList() {
  BeforeListRule();
  SetColor(kRuleColor);
  WriteRule();
  AfterListRule();
  ConsoleWriteLn();
  SetColor(kPromptColor);
  ConsoleWrite(SummaryMode == 1 ? "Bitte Taste drücken für Übersicht."_cp : "Bitte Taste drücken für Ende."_cp);
  ConsoleWriteLn();
}

void ListGen::EndSummary() {
  SetColor(kPromptColor);
  ConsoleWriteLn("Bitte Taste drücken für Ende."_cp);
}

bool ListGen::CheckCancel() {
  if (!EscWaiting()) return false;
  Cancelled = true;
  return true;
}

void ListGen::PrintNext() {
  // Set first so that each early return, whether the data ran out or ESC came, reports no further
  // record.
  MoreFollow = 0;
  while (!Matches()) {
    NextRecord();
    if (ListStatus != 0 || CheckCancel()) return;
  }
  PrintRecord();
  PageFresh = false;
  // A record that demanded a new page stays current and opens the next page.
  if (!NewPage) {
    NextRecord();
    if (ListStatus != 0) return;
    while (!Matches()) {
      NextRecord();
      if (ListStatus != 0 || CheckCancel()) return;
    }
  }
  MoreFollow = 1;
}

std::int16_t ListGen::LinesLeft() {
  return static_cast<std::int16_t>(std::max(0, PageLength - LinesOnPage));
}

void ListGen::EndRun(std::int16_t status) {
  // Finish runs first, so it still sees the status the data left, and nothing it sets in
  // ListStatus survives.
  Finish();
  ListStatus = status;
}

void ListGen::Run() {
  ListStatus = 0;
  Prepare();
  if (ListStatus != 0) return;
  LinesOnPage = 0;
  MoreFollow = -1;
  Cancelled = false;
  for (;;) {
    if (LinesOnPage == 0) {
      ShowTitle();
      StartPage();
      // Counting starts at 1 and the page is full above PageLength, so 16 lines fit with the
      // default of 16.
      LinesOnPage = 1;
    }
    SetColor(kTextColor);
    PrintNext();
    // PrintNext polls for ESC only while skipping records that do not match, so a list where all
    // match is cancelled here.
    if (EscWaiting()) Cancelled = true;
    // Tested before MoreFollow, since a cancelled search leaves that at 0, which would pass for
    // the normal end.
    if (Cancelled) {
      SetColor(kCancelColor);
      ConsoleWriteLn();
      ConsoleWriteLn("*** ABGEBROCHEN *** Bitte Taste drücken!"_cp);
      WaitKey();
      EndRun(27);
      return;
    }
    if (MoreFollow == 0) {
      EndList();
      // ESC at the end prompt reports 27 and skips the overview page, although the last record is
      // already printed.
      if (WaitKeyEsc()) {
        EndRun(27);
        return;
      }
      if (SummaryMode == 1) {
        ShowTitle();
        EndSummary();
        WaitKey();
      }
      EndRun(0);
      return;
    }
    if (LinesOnPage > PageLength || NewPage) {
      EndPage();
      LinesOnPage = 0;
      if (WaitKeyEsc()) {
        EndRun(27);
        return;
      }
    }
  }
}

void ListGenModuleStart() { UseModule(&EmptyProcedure, "LISTGEN  Version 2.30 vom 04.01.1999"); }
