/*
 * Produces the printer tables' built-in contents by clearing or copying whole records and then
 * storing texts and numbers through the field helpers, so the result has the same byte layout as a
 * table read from a file.
 */
#include "framework/printer/printer_records.h"

namespace {

constexpr std::uint16_t kDefaultWidth = 80;
constexpr std::uint16_t kStandardLpt1 = 1;
constexpr std::uint16_t kPostscript = 32;

struct NamedDevice {
  int number;
  const char* name;
  const char* output;
};

constexpr NamedDevice kNamedDevices[] = {
    {1, "Standard LPT1", "lpt1"}, {2, "Standard LPT2", "lpt2"}, {3, "Standard LPT3", "lpt3"},
    {4, "Nulldevice", "nul"},     {5, "Spooler", "SPOOLER.SPL"}, {32, "POSTSCRIPT", "lpt1"},
};

PrinterJob JobOnDevice(std::uint16_t device) {
  PrinterJob job{};
  SetFieldText(job.Paper, "Papier");
  SetFieldWord(job.Width, kDefaultWidth);
  SetFieldWord(job.Device, device);
  return job;
}

}  // namespace

void FillDefaultDevices(DeviceTable& devices) {
  devices.fill(PrinterDevice{});
  for (const NamedDevice& d : kNamedDevices) {
    // The device number is also the table index; numbers without an entry in the list keep an
    // all-zero record with an empty name.
    PrinterDevice& record = devices[static_cast<std::size_t>(d.number)];
    SetFieldText(record.Name, d.name);
    SetFieldText(record.Output, d.output);
  }
}

void FillDefaultJobs(JobTable& jobs) {
  jobs.fill(JobOnDevice(kStandardLpt1));
  // The last job, index 99, goes to device 32, the others to device 1.
  jobs[kPrinterJobs - 1] = JobOnDevice(kPostscript);
}

PrinterJob DefaultJob() { return JobOnDevice(kStandardLpt1); }
