// LISTGEN: long lists on the screen, page by page. Run drives the list: a title
// line, the column header under a rule, one or more lines per record, a page
// break with "Bitte Taste drücken für nächste Seite." when the page is full, an
// end prompt, and ESC to cancel during output or at a prompt.
//
// A derived type supplies the data: Matches (does the current record belong in
// the list), NextRecord (move on; set ListStatus non-zero when there is none)
// and PrintRecord (print the current record through ConsoleWrite/ConsoleWriteLn
// and add the lines it used to LinesOnPage). Run starts on the current record,
// so before Run a derived type has a current record, or refuses in Prepare by
// setting ListStatus. The other operations have the standard behaviour and may
// be refined.
//
// Usage: set the derived fields, Init, Run, then read ListStatus (0 finished,
// 27 cancelled).
#pragma once

#include <cstdint>
#include <string>

class ListGen {
 public:
  virtual ~ListGen() = default;

  // pageLength 0 gives 16 lines a page; summaryMode 1 means an overview page
  // follows the list (the end prompt says so, see EndList).
  void Init(std::int16_t pageLength, std::int16_t summaryMode, std::string title, std::string header);

  std::int16_t LinesOnPage = 0;  // lines used on this page; 0 starts a new page
  std::int16_t MoreFollow = -1;  // after PrintNext: 1 another record follows, 0 the list is done
  std::int16_t SummaryMode = 0;
  std::int16_t PageLength = 16;  // the page is full when LinesOnPage exceeds it
  bool Cancelled = false;        // the user pressed ESC while the list ran
  bool PageFresh = false;        // a page started and has no record yet
  bool NewPage = false;          // a record printer demands a new page before the next record
  std::int16_t ListStatus = 0;   // 0 running or finished, 27 cancelled, else stop (no data)
  std::string ListTitle;
  std::string ListHeader;

  // Clears the screen and shows ListTitle centred on the top line.
  virtual void ShowTitle();
  // Header and rule at the top of a page.
  virtual void StartPage();
  virtual void WriteHeader();
  // Rule and the page-break prompt.
  virtual void EndPage();
  virtual void AfterPageRule() {}
  // Rule and the end prompt after the last record.
  virtual void EndList();
  // The prompt on the overview page.
  virtual void EndSummary();
  // True (and Cancelled set) when ESC is waiting; never waits for a key.
  virtual bool CheckCancel();
  // Prints the next matching record and looks ahead for another, so that
  // MoreFollow tells whether one follows.
  virtual void PrintNext();
  virtual void PrintRecord() = 0;
  virtual void BeforeListRule() {}
  virtual void BeforePageRule() {}
  virtual void AfterListRule() {}
  virtual bool Matches() = 0;
  // PageLength - LinesOnPage, never below 0.
  virtual std::int16_t LinesLeft();
  virtual void NextRecord() = 0;
  // May set ListStatus to refuse to run.
  virtual void Prepare() {}
  // Called once whenever Run ends after Prepare let it start.
  virtual void Finish() {}
  virtual void Run();

 private:
  void EndRun(std::int16_t status);
};

// LISTGEN's start code: registers the module (it has no initialisation work).
void ListGenModuleStart();
