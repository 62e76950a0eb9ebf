#include "framework/printer/printer_tables.h"

#include <string>
#include <string_view>

#include "framework/core/startup.h"
#include "framework/core/text.h"
#include "framework/fileio/net_file.h"
#include "platform/console.h"

PrinterState gPrinter;

namespace {

using namespace std::string_view_literals;

// A definition file starts with its kind and version, without a length byte.
constexpr std::string_view kDeviceFileId = "Varo VELTOR Druckerdevices\x1a" "1.00"sv;
constexpr std::string_view kJobFileId = "Varo VELTOR Druckerjobs\x1a" "1.00"sv;
static_assert(kDeviceFileId.size() == 31 && kJobFileId.size() == 28);

// Fills table with its built-in values, then replaces them with the file's
// table when the file exists and carries the identification.
template <typename Table>
void LoadTable(Table& table, void (*fillDefaults)(Table&), const std::string& fileName,
               std::string_view id) {
  fillDefaults(table);
  if (!FileExists(fileName)) return;
  NetFile f;
  OpenIn(fileName, f);
  if (ShowFileError(f)) return;
  std::string head(id.size(), '\0');
  BlockRead(head.data(), static_cast<std::uint16_t>(head.size()), f);
  if (ShowFileError(f) || head != id) {
    Close(f);
    return;
  }
  BlockRead(table.data(), static_cast<std::uint16_t>(sizeof(Table)), f);
  if (ShowFileError(f)) fillDefaults(table);  // a part read from a short file is no table
  Close(f);
}

}  // namespace

void DruckerModuleStart() {
  gPrinter = PrinterState{};
  UseModule(&PrinterInit, "DRUCKER  Version 2.30 vom 04.01.1999");
}

void PrinterInit() {
  platform::Heap& heap = platform::Current().Memory();
  heap.Take(sizeof(DeviceTable));
  gPrinter.devices = std::make_unique<DeviceTable>();
  LoadTable(*gPrinter.devices, &FillDefaultDevices, gStartup.ProgramName + ".DRK", kDeviceFileId);
  heap.Take(sizeof(JobTable));
  gPrinter.jobs = std::make_unique<JobTable>();
  LoadTable(*gPrinter.jobs, &FillDefaultJobs, gStartup.ProgramName + ".DRJ", kJobFileId);
  gPrinter.currentJob = DefaultJob();
}
