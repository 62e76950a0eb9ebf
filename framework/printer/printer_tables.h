// DRUCKER: the printer device and job tables, loaded once at start-up from
// ProgramName + ".DRK" and ".DRJ", or built in when a file is missing, of
// another kind or unreadable (an unreadable file shows the file error box).
#pragma once

#include <memory>

#include "framework/printer/printer_records.h"

struct PrinterState {
  std::unique_ptr<DeviceTable> devices;  // null until the initialisation procedure ran
  std::unique_ptr<JobTable> jobs;
  PrinterJob currentJob{};
};
extern PrinterState gPrinter;

// DRUCKER's start code: resets the module and registers PrinterInit.
void DruckerModuleStart();
// The initialisation procedure: takes both tables from the heap and loads them.
void PrinterInit();
