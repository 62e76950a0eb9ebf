// NET_IO: the file layer for files that other programs may use at the same
// time. Every operation does one thing, shows nothing and leaves its outcome in
// the NetFile record; a caller either tests Result after each step or runs a
// whole sequence and asks ShowFileError once at the end.
//
// Sharing: OpenIn lets others read but not write, OpenLook lets others read and
// write, OpenCreate keeps others from writing. A conflict with another open
// (of this or another program) fails at once with DOS code 32, the sharing
// violation; there are no retries. No handle is inherited by child programs.
//
// Names are CP437. An existing file is opened under the name it really has on
// disk (matched without regard to case); a file that OpenCreate makes gets its
// name upper-cased.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// DOS error codes the layer reports, and its own two.
namespace dos_error {
constexpr std::int16_t FileNotFound = 2;
constexpr std::int16_t PathNotFound = 3;
constexpr std::int16_t TooManyOpenFiles = 4;
constexpr std::int16_t AccessDenied = 5;
constexpr std::int16_t InvalidHandle = 6;
constexpr std::int16_t SharingViolation = 32;
constexpr std::int16_t ShortWrite = -901;  // fewer bytes written than asked for
constexpr std::int16_t ShortRead = -902;   // fewer bytes read than asked for
}  // namespace dos_error

// One file, owned by the caller (usually a local variable). Closed: Handle 0,
// IsOpen false. The recorded failure (ErrorCode, ErrorOp, ErrorFile) is cleared
// only by an open: a later success keeps it, a later failure overwrites it.
struct NetFile {
  std::int16_t Handle = 0;     // the file's handle number; 0 when no file is open
  std::int16_t Result = 0;     // outcome of the most recent operation, 0 = success
  std::int16_t ErrorCode = 0;  // code of the most recent failure since the last open
  std::string ErrorOp;         // that failure's operation ("OpenIn", "Write", ...)
  std::string ErrorFile;       // Name at the time of that failure
  std::string Name;            // name given to the last open; emptied by Close
  bool IsOpen = false;
  // The POSIX descriptor behind Handle, -1 when closed. Handle 0 never stands for
  // a descriptor: an operation on a closed record fails with code 6 and touches
  // no descriptor, standard input included.
  int Descriptor = -1;

  NetFile() = default;
  NetFile(const NetFile&) = delete;
  NetFile& operator=(const NetFile&) = delete;
  // A record that goes out of scope while open (an exception unwinding past its
  // owner) gives its descriptor back.
  ~NetFile();
};

// Open an existing file for reading; others may read it but not write it.
void OpenIn(std::string_view name, NetFile& f);
// Open an existing file for reading; others may read and write it meanwhile.
void OpenLook(std::string_view name, NetFile& f);
// Open a file for reading and writing, creating it empty when it does not exist.
// Existing content stays: a caller that rewrites the file calls Truncate.
void OpenCreate(std::string_view name, NetFile& f);
// Closes the file; on a record that holds no file it does nothing at all.
void Close(NetFile& f);
// Cuts the file off at the current position.
void Truncate(NetFile& f);
// Reads exactly count bytes into buffer (which holds at least count bytes);
// fewer bytes give ShortRead.
void BlockRead(void* buffer, std::uint16_t count, NetFile& f);
// Sets the position, in bytes from the start of the file. The 32 bits are taken
// as DOS takes them, unsigned: a negative position lies far beyond the end.
void Seek(std::int32_t position, NetFile& f);
// Writes the characters of text; an empty text succeeds without a write.
void Write(std::string_view text, NetFile& f);
// Writes text, then carriage return and line feed (only when the text went well).
void WriteLn(std::string_view text, NetFile& f);

// The German text of an error code: "Datei nicht gefunden", ... and
// "DOS-Fehlercode: 21" for a code without its own text.
std::string FileErrorText(std::int16_t code);
// Shows the file error box titled "Fehlermeldung Dateisystem:" and waits for a
// key. An empty file or operation name leaves out its line.
void FileErrorBox(std::string_view fileName, std::string_view operation, std::int16_t code);
// When the record holds a recorded failure, shows the box for it and returns
// true; otherwise shows nothing and returns false.
bool ShowFileError(const NetFile& f);

// NET_IO's start code: registers the module (it has no initialisation work).
void NetIoModuleStart();
