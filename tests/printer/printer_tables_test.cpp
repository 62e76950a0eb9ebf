/*
 * Checks what the program holds in gPrinter after its start: the built-in device and job tables,
 * or those from definition files. Each test first writes its files and queues the keys an error
 * box will need, then calls Start() and compares the tables and the screen. A file with another
 * identification is passed over silently, while one that can't be opened or is too short brings up
 * a box and leaves the built-in devices in force.
 */
#include "framework/printer/printer_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/framework_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// The version is a string of its own because a hex escape takes in every hex digit that follows:
// in one literal the 1 would become part of \x1a.
const std::string kDeviceId = std::string("Varo VELTOR Druckerdevices\x1a") + "1.00";
const std::string kJobId = std::string("Varo VELTOR Druckerjobs\x1a") + "1.00";

template <typename Table>
std::string Bytes(const Table& table) {
  // The length is given explicitly, since the tables are full of zero bytes that would end a C
  // string. Behind the identification these bytes are also the contents of a definition file.
  return std::string(reinterpret_cast<const char*>(table.data()), sizeof(Table));
}

DeviceTable DevicesWithOwnPrinter() {
  DeviceTable devices{};
  FillDefaultDevices(devices);
  // Number 1 has a built-in name, so this shows that the file's entry takes its place; number 7 is
  // empty by default.
  SetFieldText(devices[1].Name, "Kaputt");
  SetFieldText(devices[7].Name, "Mein Drucker");
  SetFieldText(devices[7].Output, "drucker.prn");
  return devices;
}

class PrinterTablesTest : public FrameworkTest {
 protected:
  TempDir dir;
  bool ErrorBoxShown() const { return Screen().find("Fehlermeldung Dateisystem:") != std::string::npos; }
  void ExpectBuiltInDevices() const {
    // Stops before a missing table is dereferenced below.
    ASSERT_TRUE(gPrinter.devices);
    DeviceTable builtIn{};
    FillDefaultDevices(builtIn);
    EXPECT_EQ(Bytes(*gPrinter.devices), Bytes(builtIn));
  }
};

TEST_F(PrinterTablesTest, WithoutFilesTheTablesAreBuiltIn) {
  Start();
  ASSERT_TRUE(gPrinter.devices && gPrinter.jobs);
  const DeviceTable& d = *gPrinter.devices;
  struct Named {
    int number;
    const char* name;
    const char* output;
  };
  const Named named[] = {{1, "Standard LPT1", "lpt1"}, {2, "Standard LPT2", "lpt2"},
                         {3, "Standard LPT3", "lpt3"}, {4, "Nulldevice", "nul"},
                         {5, "Spooler", "SPOOLER.SPL"}, {32, "POSTSCRIPT", "lpt1"}};
  for (const Named& n : named) {
    const PrinterDevice& rec = d[static_cast<std::size_t>(n.number)];
    EXPECT_EQ(FieldText(rec.Name), n.name) << n.number;
    EXPECT_EQ(FieldText(rec.Output), n.output) << n.number;
    EXPECT_EQ(FieldText(rec.Text), "") << n.number;
  }
  // Numbers without a default must be zero in every byte, not just have an empty name.
  for (int n : {0, 6, 20, 31}) {
    const std::string bytes(reinterpret_cast<const char*>(&d[static_cast<std::size_t>(n)]), sizeof(PrinterDevice));
    EXPECT_EQ(bytes, std::string(sizeof(PrinterDevice), '\0')) << n;
  }

  const JobTable& j = *gPrinter.jobs;
  for (int n : {0, 50, 98, 99}) {
    const PrinterJob& job = j[static_cast<std::size_t>(n)];
    EXPECT_EQ(FieldText(job.Name), "") << n;
    EXPECT_EQ(FieldText(job.Paper), "Papier") << n;
    EXPECT_EQ(FieldWord(job.Width), 80) << n;
    // Job 99 goes to device 32, the POSTSCRIPT entry; the other jobs checked go to device 1.
    EXPECT_EQ(FieldWord(job.Device), n == 99 ? 32 : 1) << n;
  }
  // The current job is filled as well, like an ordinary job and not like number 99.
  EXPECT_EQ(FieldText(gPrinter.currentJob.Paper), "Papier");
  EXPECT_EQ(FieldWord(gPrinter.currentJob.Device), 1);
  EXPECT_FALSE(ErrorBoxShown());
}

TEST_F(PrinterTablesTest, DefinitionFilesNamedAfterTheProgramAreRead) {
  JobTable jobs{};
  FillDefaultJobs(jobs);
  SetFieldText(jobs[3].Name, "Liste");
  // Points the job at the device added under the same number, so both files have to be read for
  // the pair to fit.
  SetFieldWord(jobs[3].Device, 7);
  // Found without regard to case, under the name given with /NAME:.
  WriteFile("lektion.drk", kDeviceId + Bytes(DevicesWithOwnPrinter()));
  WriteFile("LEKTION.DRJ", kJobId + Bytes(jobs));
  Start({"/name:lektion"});
  EXPECT_EQ(FieldText((*gPrinter.devices)[7].Name), "Mein Drucker");
  EXPECT_EQ(FieldText((*gPrinter.devices)[7].Output), "drucker.prn");
  EXPECT_EQ(FieldText((*gPrinter.devices)[1].Name), "Kaputt");
  EXPECT_EQ(FieldText((*gPrinter.jobs)[3].Name), "Liste");
  EXPECT_EQ(FieldWord((*gPrinter.jobs)[3].Device), 7);
  EXPECT_FALSE(ErrorBoxShown());
}

TEST_F(PrinterTablesTest, FileOfAnotherVersionOrKindIsIgnoredSilently) {
  std::string id = kDeviceId;
  // Only the last four characters, the version, are changed; the text in front still matches.
  id.replace(id.size() - 4, 4, "1.01");
  WriteFile("VELTOR.DRK", id + Bytes(DevicesWithOwnPrinter()));
  WriteFile("VELTOR.DRJ", kDeviceId + std::string(6000, 'j'));  // a file of another kind
  Start();  // a key wait would throw: nothing is shown
  ExpectBuiltInDevices();
  JobTable builtInJobs{};
  FillDefaultJobs(builtInJobs);
  EXPECT_EQ(Bytes(*gPrinter.jobs), Bytes(builtInJobs));
  EXPECT_FALSE(ErrorBoxShown());
}

TEST_F(PrinterTablesTest, ShortTableShowsTheBoxAndKeepsTheBuiltInDevices) {
  // The identification is complete and only the table behind it is cut, so the file is accepted
  // first and the read then comes up short.
  WriteFile("VELTOR.DRK", kDeviceId + Bytes(DevicesWithOwnPrinter()).substr(0, 1000));
  // Queued before Start(), because the box waits for a key during the start; that no key is left
  // afterwards proves that it waited.
  console.Key(13);
  Start();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(Screen().find(" Datei     : VELTOR.DRK "), std::string::npos) << Screen();
  EXPECT_NE(Screen().find(" Operation : BlockRead "), std::string::npos);
  EXPECT_NE(Screen().find(" Fehler    : Nicht alle Bytes gelesen "), std::string::npos);
  // Nothing of the part that could be read may stay in the table.
  ExpectBuiltInDevices();
}

TEST_F(PrinterTablesTest, FileThatCannotBeOpenedShowsTheBox) {
  // A directory under the file's name can't be read as a file by any user, whereas root would get
  // past mere access rights.
  std::filesystem::create_directory("VELTOR.DRK");
  console.Key(13);
  Start();
  EXPECT_NE(Screen().find(" Operation : OpenIn "), std::string::npos) << Screen();
  EXPECT_NE(Screen().find(" Fehler    : Zugriff verweigert "), std::string::npos);
  ExpectBuiltInDevices();
}

TEST_F(PrinterTablesTest, DamagedLengthBytesStayInsideTheirField) {
  PrinterDevice rec{};
  // The first byte of a field is the length of its text, so a damaged file can claim more than the
  // field holds.
  rec.Name[0] = 200;  // beyond the 20 characters of the field
  for (std::size_t i = 1; i < sizeof rec.Name; ++i) rec.Name[i] = 'x';
  EXPECT_EQ(FieldText(rec.Name), std::string(20, 'x'));
  SetFieldText(rec.Name, std::string(30, 'y'));
  // The 30 characters are cut to 20 and the length byte says so; a longer copy would run into
  // Text, which follows.
  EXPECT_EQ(rec.Name[0], 20);
  EXPECT_EQ(rec.Text[0], 0);  // the neighbour field is untouched
}

}  // namespace
