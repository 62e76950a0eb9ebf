// The printer device and job records, byte for byte as the definition files
// hold them: texts are a length byte and the characters, numbers 16-bit little
// endian. All members are bytes, so the records have no padding and a table
// can be read straight from a file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct PrinterDevice {
  std::uint8_t Name[21];    // up to 20 characters
  std::uint8_t Text[26];    // up to 25 characters
  std::uint8_t Output[26];  // device or file the output goes to, up to 25 characters
  std::uint8_t Reserved[4];
};
static_assert(sizeof(PrinterDevice) == 77);

struct PrinterJob {
  std::uint8_t Name[21];   // up to 20 characters
  std::uint8_t Paper[27];  // up to 26 characters
  std::uint8_t Width[2];
  std::uint8_t Device[2];  // number of the device record, 0 to 32
  std::uint8_t Reserved[4];
};
static_assert(sizeof(PrinterJob) == 56);

constexpr int kPrinterDevices = 33;
constexpr int kPrinterJobs = 100;
using DeviceTable = std::array<PrinterDevice, kPrinterDevices>;
using JobTable = std::array<PrinterJob, kPrinterJobs>;
static_assert(sizeof(DeviceTable) == 2541);
static_assert(sizeof(JobTable) == 5600);

// The text of a field of N bytes; a length byte beyond the field (a damaged
// file) is taken as the field's full length.
template <std::size_t N>
std::string FieldText(const std::uint8_t (&field)[N]) {
  std::size_t n = field[0] < N ? field[0] : N - 1;
  return std::string(reinterpret_cast<const char*>(field + 1), n);
}

// Stores text in a field of N bytes, cut to what fits.
template <std::size_t N>
void SetFieldText(std::uint8_t (&field)[N], std::string_view text) {
  std::size_t n = text.size() < N ? text.size() : N - 1;
  field[0] = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < n; ++i) field[1 + i] = static_cast<std::uint8_t>(text[i]);
}

inline std::uint16_t FieldWord(const std::uint8_t (&field)[2]) {
  return static_cast<std::uint16_t>(field[0] | (field[1] << 8));
}

inline void SetFieldWord(std::uint8_t (&field)[2], std::uint16_t value) {
  field[0] = static_cast<std::uint8_t>(value & 0xFF);
  field[1] = static_cast<std::uint8_t>(value >> 8);
}

// The built-in tables and the built-in current job.
void FillDefaultDevices(DeviceTable& devices);
void FillDefaultJobs(JobTable& jobs);
PrinterJob DefaultJob();
