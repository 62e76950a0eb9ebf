/*
 * Exercises NetFile records against real files in a temporary directory, checking DOS-style
 * results on top of POSIX descriptors. Result holds the outcome of the latest operation, while
 * ErrorCode, ErrorOp and ErrorFile hold the latest failure and survive later successes until the
 * next open. The tests follow a record through open, seek, read, write and close, and also through
 * wrong orders, such as using it after a failed open. Others look at the descriptor itself, at
 * locks between several records and at the texts for error codes.
 */
#include "framework/fileio/net_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The returned string has count bytes even after a short or failed read, so callers check Result,
// not the length.
std::string Read(NetFile& f, std::uint16_t count) {
  std::string buffer(count, '\0');
  BlockRead(buffer.data(), count, f);
  return buffer;
}

TEST(NetFileTest, CloseAfterFailedOpenChangesNothing) {
  TempDir dir;
  NetFile f;
  OpenIn("MISSING.TXT", f);
  EXPECT_EQ(f.Result, dos_error::FileNotFound);
  EXPECT_EQ(f.Handle, 0);
  EXPECT_FALSE(f.IsOpen);
  EXPECT_EQ(f.ErrorOp, "OpenIn");
  EXPECT_EQ(f.ErrorFile, "MISSING.TXT");

  // The record was not opened, so Close leaves Result and Name as they were. After a successful
  // open, Close empties Name instead.
  Close(f);
  EXPECT_EQ(f.Result, dos_error::FileNotFound);
  EXPECT_EQ(f.ErrorCode, dos_error::FileNotFound);
  EXPECT_EQ(f.ErrorOp, "OpenIn");
  EXPECT_EQ(f.Name, "MISSING.TXT");
}

TEST(NetFileTest, EmptyWriteLeavesFileAndEmptyWriteLnGivesLineEnd) {
  TempDir dir;
  WriteFile("DATA.TXT", "0123456789");
  NetFile f;
  OpenCreate("DATA.TXT", f);
  ASSERT_EQ(f.Result, 0);
  Seek(4, f);
  Write("", f);
  EXPECT_EQ(f.Result, 0);
  Close(f);
  EXPECT_EQ(ReadFile("DATA.TXT"), "0123456789");  // a zero-byte write would have cut it at 4

  OpenCreate("DATA.TXT", f);
  WriteLn("", f);
  // The two calls write 2 and 4 bytes over "012345", and "6789" stays because opening an existing
  // file does not shorten it.
  WriteLn("ab", f);
  Close(f);
  EXPECT_EQ(ReadFile("DATA.TXT"), "\r\nab\r\n6789");
  EXPECT_EQ(f.ErrorCode, 0);
}

TEST(NetFileTest, OpenCreateKeepsContentUntilTruncate) {
  TempDir dir;
  WriteFile("OLD.TXT", std::string(100, 'x'));
  NetFile f;
  OpenCreate("OLD.TXT", f);
  ASSERT_EQ(f.Result, 0);
  EXPECT_TRUE(f.IsOpen);
  EXPECT_NE(f.Handle, 0);
  Write("0123456789", f);
  // Cuts at the current position, which is 10 after the write. Without this call the other 90 x's
  // would remain.
  Truncate(f);
  Close(f);
  EXPECT_EQ(f.ErrorCode, 0);
  EXPECT_EQ(f.Handle, 0);
  EXPECT_EQ(f.Name, "");
  EXPECT_EQ(ReadFile("OLD.TXT"), "0123456789");
}

TEST(NetFileTest, OpenCreateMakesAnEmptyUpperCaseFile) {
  TempDir dir;
  NetFile f;
  // A file that does not exist yet gets its name in upper case; an existing one keeps its
  // spelling.
  OpenCreate("neu.txt", f);
  ASSERT_EQ(f.Result, 0);
  Close(f);
  EXPECT_TRUE(PathExists("NEU.TXT"));
  EXPECT_FALSE(PathExists("neu.txt"));
  EXPECT_EQ(ReadFile("NEU.TXT"), "");
}

TEST(NetFileTest, FilesAreOpenedUnderTheirRealName) {
  TempDir dir;
  WriteFile("Lektion.vo2", "inhalt");
  NetFile f;
  OpenIn("LEKTION.VO2", f);
  ASSERT_EQ(f.Result, 0);
  EXPECT_EQ(Read(f, 6), "inhalt");
  Close(f);

  OpenCreate("lektion.VO2", f);
  ASSERT_EQ(f.Result, 0);
  // Overwrites "inh" of "inhalt", giving "neualt". The directory count below proves that no second
  // file with another spelling was created.
  Write("neu", f);
  Close(f);
  EXPECT_EQ(ReadFile("Lektion.vo2"), "neualt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST(NetFileTest, OpenCreateInMissingDirectoryIsPathNotFound) {
  TempDir dir;
  NetFile f;
  OpenCreate("NODIR/NEW.TXT", f);
  EXPECT_EQ(f.Result, dos_error::PathNotFound);
  EXPECT_EQ(f.ErrorCode, dos_error::PathNotFound);
  EXPECT_EQ(f.ErrorOp, "OpenCreate");
  EXPECT_EQ(FileErrorText(f.ErrorCode), "Pfad nicht gefunden");
  EXPECT_FALSE(f.IsOpen);

  // The same missing file gives two codes: 3 when its directory is absent, 2 when only the file
  // is.
  OpenIn("NODIR/NEW.TXT", f);
  EXPECT_EQ(f.Result, dos_error::PathNotFound);
  OpenIn("NEW.TXT", f);
  EXPECT_EQ(f.Result, dos_error::FileNotFound);
}

TEST(NetFileTest, DirectoryIsNotAFile) {
  TempDir dir;
  std::filesystem::create_directory("SUB");
  NetFile f;
  OpenIn("SUB", f);
  EXPECT_EQ(f.Result, dos_error::AccessDenied);
  OpenCreate("SUB", f);
  EXPECT_EQ(f.Result, dos_error::AccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory("SUB"));
}

TEST(NetFileTest, ShortBlockReadIsRecorded) {
  TempDir dir;
  WriteFile("PIC.DAT", std::string(1000, 'p'));
  NetFile f;
  OpenIn("PIC.DAT", f);
  Seek(300, f);  // 700 bytes before the end
  EXPECT_EQ(f.Result, 0);
  Read(f, 768);
  EXPECT_EQ(f.Result, dos_error::ShortRead);
  EXPECT_EQ(f.ErrorOp, "BlockRead");
  EXPECT_EQ(f.ErrorFile, "PIC.DAT");

  Seek(0, f);
  EXPECT_EQ(Read(f, 5), "ppppp");
  EXPECT_EQ(f.Result, 0);
  // The seek itself succeeds because a position past the end is allowed; it is the read from there
  // that fails.
  Seek(-1, f);  // as DOS takes it: 4 GB minus one, beyond the end
  EXPECT_EQ(f.Result, 0);
  Read(f, 1);
  EXPECT_EQ(f.Result, dos_error::ShortRead);
}

TEST(NetFileTest, RecordedFailureOutlivesSuccessesUntilNextOpen) {
  TempDir dir;
  WriteFile("READ.TXT", "abc");
  NetFile f;
  OpenIn("READ.TXT", f);
  Write("x", f);  // opened for reading only
  EXPECT_EQ(f.Result, dos_error::AccessDenied);
  Seek(0, f);
  EXPECT_EQ(Read(f, 3), "abc");
  // Close succeeds and sets Result to 0, so from here only the Error fields still tell of the
  // refused write.
  Close(f);
  EXPECT_EQ(f.Result, 0);
  EXPECT_EQ(f.ErrorCode, dos_error::AccessDenied);
  EXPECT_EQ(f.ErrorOp, "Write");
  EXPECT_EQ(f.ErrorFile, "READ.TXT");
  EXPECT_EQ(ReadFile("READ.TXT"), "abc");

  OpenIn("READ.TXT", f);
  Truncate(f);
  EXPECT_EQ(f.ErrorOp, "Truncate");  // a later failure overwrites
  Close(f);
  OpenIn("READ.TXT", f);  // an open clears
  EXPECT_EQ(f.ErrorCode, 0);
  EXPECT_EQ(f.ErrorOp, "");
  EXPECT_EQ(f.ErrorFile, "");
}

TEST(NetFileTest, SequenceAfterFailedOpenFailsEveryStepWithInvalidHandle) {
  TempDir dir;
  NetFile f;
  OpenIn("MISSING.TXT", f);
  // Pairs the name expected in ErrorOp with the call. The lambdas capture nothing, which lets them
  // convert to plain function pointers.
  struct Step {
    const char* op;
    void (*run)(NetFile&);
  };
  const Step steps[] = {
      {"BlockRead", [](NetFile& g) { Read(g, 4); }},
      {"Seek", [](NetFile& g) { Seek(0, g); }},
      {"Write", [](NetFile& g) { Write("abc", g); }},
      {"WriteLn", [](NetFile& g) { WriteLn("", g); }},
      {"Truncate", [](NetFile& g) { Truncate(g); }},
  };
  for (const Step& s : steps) {
    s.run(f);
    EXPECT_EQ(f.Result, dos_error::InvalidHandle) << s.op;
    // Each step overwrites the name left by the one before, so a step that recorded nothing would
    // show up here. WriteLn with empty text counts as a real write, since it still has a line end
    // to put out.
    EXPECT_EQ(f.ErrorOp, s.op);
  }
  Write("", f);  // nothing to write asks nothing of the handle
  EXPECT_EQ(f.Result, 0);
}

// Handle 0 of a closed record must never reach standard input.
TEST(NetFileTest, ClosedRecordNeverReadsStandardInput) {
  // Standard input is replaced by a pipe for the test, and the duplicate allows it to be restored
  // at the end.
  int saved = dup(0);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  dup2(pipeFds[0], 0);
  ASSERT_EQ(write(pipeFds[1], "abc", 3), 3);
  // With the write end closed, a read from an emptied pipe returns 0 instead of blocking, so a
  // failure cannot hang the test.
  close(pipeFds[1]);

  NetFile f;
  Read(f, 3);
  Close(f);
  EXPECT_EQ(f.Result, dos_error::InvalidHandle);
  char left[4] = {};
  // All three bytes must still be there; had the record's handle 0 been used as a descriptor, Read
  // would have taken them.
  EXPECT_EQ(read(0, left, 3), 3);
  EXPECT_STREQ(left, "abc");

  dup2(saved, 0);
  close(saved);
  close(pipeFds[0]);
}

TEST(NetFileTest, FileNeverLandsOnAStandardStream) {
  TempDir dir;
  WriteFile("A.TXT", "a");
  int saved = dup(0);
  // POSIX open returns the lowest free descriptor, so with 0 closed the next open would get 0
  // unless the code moves it higher.
  close(0);
  NetFile f;
  OpenIn("A.TXT", f);
  EXPECT_EQ(f.Result, 0);
  EXPECT_GT(f.Handle, 2);
  EXPECT_EQ(fcntl(0, F_GETFD), -1);  // descriptor 0 stays free
  Close(f);
  dup2(saved, 0);
  close(saved);
}

TEST(NetFileTest, HandlesAreNotInherited) {
  TempDir dir;
  WriteFile("A.TXT", "a");
  using OpenFn = void (*)(std::string_view, NetFile&);
  // The flag must be set on every way of opening, so each function is tried on an existing file.
  // B.TXT below covers creation of a new one.
  for (OpenFn open : {OpenFn{&OpenIn}, OpenFn{&OpenLook}, OpenFn{&OpenCreate}}) {
    NetFile f;
    open("A.TXT", f);
    ASSERT_EQ(f.Result, 0);
    EXPECT_TRUE(fcntl(f.Descriptor, F_GETFD) & FD_CLOEXEC);
    Close(f);
  }
  NetFile created;
  OpenCreate("B.TXT", created);
  EXPECT_TRUE(fcntl(created.Descriptor, F_GETFD) & FD_CLOEXEC);
}

TEST(NetFileTest, SharingModes) {
  TempDir dir;
  WriteFile("S.TXT", "s");
  NetFile writer, reader, reader2, looker;

  OpenCreate("S.TXT", writer);
  ASSERT_EQ(writer.Result, 0);
  // An open writer shuts out both readers and a second writer, but not OpenLook. Code 32 has no
  // text of its own and gets the numbered one.
  OpenIn("S.TXT", reader);
  EXPECT_EQ(reader.Result, dos_error::SharingViolation);
  EXPECT_EQ(FileErrorText(reader.Result), "DOS-Fehlercode: 32");
  OpenCreate("S.TXT", reader);
  EXPECT_EQ(reader.Result, dos_error::SharingViolation);
  OpenLook("S.TXT", looker);
  EXPECT_EQ(looker.Result, 0);
  Close(writer);

  OpenIn("S.TXT", reader);
  OpenIn("S.TXT", reader2);
  EXPECT_EQ(reader.Result, 0);
  EXPECT_EQ(reader2.Result, 0);
  // Readers share the file with each other, yet one open reader is enough to refuse a writer.
  OpenCreate("S.TXT", writer);
  EXPECT_EQ(writer.Result, dos_error::SharingViolation);
  Close(reader);
  Close(reader2);
  OpenCreate("S.TXT", writer);  // the looker does not keep writers out
  EXPECT_EQ(writer.Result, 0);
}

TEST(NetFileTest, ReopeningARecordReleasesItsOldFile) {
  TempDir dir;
  WriteFile("R.TXT", "r");
  NetFile f, other;
  OpenCreate("R.TXT", f);
  // The record must let go of its first file before locking again, otherwise it would meet its own
  // lock and report a sharing violation.
  OpenCreate("R.TXT", f);  // the first lock must not block the second open
  EXPECT_EQ(f.Result, 0);
  Close(f);
  OpenIn("R.TXT", other);  // nothing left holding the file
  EXPECT_EQ(other.Result, 0);
}

TEST(NetFileTest, ErrorTexts) {
  // Texts are in code page 437, where \x81 is ü. Codes without an entry, such as 7, 21 and -1,
  // fall back to the number.
  const std::pair<std::int16_t, const char*> cases[] = {
      {0, "OK"},
      {1, "FileSharing nicht installiert"},
      {2, "Datei nicht gefunden"},
      {3, "Pfad nicht gefunden"},
      {4, "Kein freies Handle"},
      {5, "Zugriff verweigert"},
      {6, "Ung\x81ltiges Handle"},
      {12, "Nicht erlaubter Zugriffsmodus (Netzwerkkonflikt)"},
      {-901, "Nicht alle Bytes geschrieben"},
      {-902, "Nicht alle Bytes gelesen"},
      {21, "DOS-Fehlercode: 21"},
      {-1, "DOS-Fehlercode: -1"},
      {7, "DOS-Fehlercode: 7"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(FileErrorText(code), text) << code;
}

}  // namespace
