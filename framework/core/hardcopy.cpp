/*
 * Saves the current 80 by 25 text screen either as raw bytes or as an EPS picture. Hardcopy copies
 * the screen buffer once, and both formats are written from that copy. In the EPS file the header
 * and the font prolog come first, then the backgrounds as boxes, then the characters over them,
 * since later PostScript painting covers earlier painting. Failures end in FileError, which raises
 * a run-time error; Hardcopy then returns the heap it took and passes the error on.
 */
#include "framework/core/hardcopy.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/core/display.h"
#include "framework/core/startup.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/regular_file.h"

HardcopyState gHardcopy;

namespace {

using Screen = std::vector<std::uint8_t>;

// Grey levels indexed by a four-bit colour, kept as text because they go into the PostScript
// unchanged. Both halves of an attribute byte use the table.
constexpr const char* kGrey[16] = {"0.00", "0.06", "0.55", "0.18", "0.15", "0.30", "0.80", "1.00",
                                   "0.48", "0.54", "0.60", "0.66", "0.72", "0.78", "0.84", "1.00"};

// Closes a file left open by an error on its way out; that error is the one
// reported, so the close's own result is of no use.
struct FileCloser {
  void operator()(std::FILE* f) const { (void)std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// errno decides first; fallback counts only when errno names neither a missing file nor a denied
// access.
[[noreturn]] void FileError(int fallback) {
  int number = fallback;
  if (errno == ENOENT) number = 2;
  else if (errno == EACCES || errno == EROFS || errno == EPERM) number = 5;
  platform::RaiseRunTimeError(number);
}

// The close writes what is still buffered and can fail on its own: either is
// a failed write.
void CloseWritten(File& f) {
  // release() gives up ownership before the close, so FileCloser cannot close the same stream a
  // second time.
  if (std::fclose(f.release()) != 0) FileError(101);
}

File Create(const std::string& name) {
  File f(platform::OpenRegularStream(platform::DiskPath(name), "wb"));
  if (!f) FileError(5);
  return f;
}

void Put(std::FILE* f, const std::string& line) {
  if (std::fwrite(line.data(), 1, line.size(), f) != line.size() || std::fputs("\r\n", f) < 0)
    FileError(101);
}

// The prolog with the Bitmap font: from the current directory, else the copy
// installed next to the program.
File OpenProlog() {
  File f(platform::OpenRegularStream(platform::DiskPath("BITMAP.PSC"), "rb"));
  if (f) return f;
  std::string exe = platform::Current().ProgramPath();
  std::size_t slash = exe.find_last_of('/');
  if (slash != std::string::npos) {
    // For a program at /opt/bin/x this tries /opt/bin/BITMAP.PSC, then
    // /opt/share/vokabeltrainer/BITMAP.PSC.
    for (const char* rel : {"/BITMAP.PSC", "/../share/vokabeltrainer/BITMAP.PSC"}) {
      f.reset(platform::OpenRegularStream(exe.substr(0, slash) + rel, "rb"));
      if (f) return f;
    }
  }
  // The last open may have left another errno; setting it here makes FileError report 2.
  errno = ENOENT;
  FileError(2);
}

// Parentheses and the backslash have a meaning inside a PostScript string, and control characters
// go out as three octal digits: 27 becomes \033.
std::string Escaped(std::uint8_t c) {
  if (c < 32) return {'\\', '0', static_cast<char>('0' + c / 8), static_cast<char>('0' + c % 8)};  // octal
  if (c == ')') return "\\051";
  if (c == '(') return "\\050";
  if (c == '\\') return "\\\\";
  return std::string(1, static_cast<char>(c));
}

// PostScript counts y upwards, so row 0 lies at 270 and row 24 at 30.
int Y(int r) { return 30 + 10 * (24 - r); }

void WriteBoxes(std::FILE* f, const Screen& s) {
  for (int r = 0; r < 25; ++r) {
    int c = 0;
    while (c < 80) {
      // Neighbouring cells with the same background become one box: columns 10 to 19 of row 0 in
      // colour 1 give "80 270 50 10 0.06 boxes".
      int bg = s[2 * (r * 80 + c) + 1] >> 4;
      int first = c;
      while (c < 80 && (s[2 * (r * 80 + c) + 1] >> 4) == bg) ++c;
      Put(f, std::to_string(30 + 5 * first) + " " + std::to_string(Y(r)) + " " +
                 std::to_string(5 * (c - first)) + " 10 " + kGrey[bg] + " boxes ");
    }
  }
}

void WriteText(std::FILE* f, const Screen& s) {
  for (int r = 0; r < 25; ++r) {
    Put(f, "30 " + std::to_string(Y(r)) + " moveto");
    int current = s[2 * (r * 80) + 1] & 15;
    Put(f, std::string(kGrey[current]) + " setgray");
    std::string pending;
    int blanks = 0;
    // Leaves blanks as it is; the callers set it to 0 afterwards.
    auto flushBlanks = [&] {
      if (!pending.empty()) Put(f, "(" + pending + ") show ");
      Put(f, std::to_string(5 * blanks) + " 0 rmoveto");
      pending.clear();
    };
    for (int c = 0; c < 80; ++c) {
      std::uint8_t ch = s[2 * (r * 80 + c)];
      int fg = s[2 * (r * 80 + c) + 1] & 15;
      if (fg != current) {
        // Blanks still waiting must be written before the grey changes, so that the text before
        // them keeps its old grey.
        if (blanks > 0) {
          flushBlanks();
          blanks = 0;
        }
        if (!pending.empty()) Put(f, "(" + pending + ") show");
        Put(f, std::string(kGrey[fg]) + " setgray");
        current = fg;
        pending.clear();
      }
      std::string e = Escaped(ch);
      if (e == " ") {
        ++blanks;
        continue;
      }
      // A single blank stays in the string, while several become a movement: "AB", three blanks
      // and "C" give (AB) show, 15 0 rmoveto, (C) show. Blanks at the end of a row are dropped.
      if (blanks > 1) flushBlanks();
      else if (blanks == 1) pending += ' ';
      blanks = 0;
      pending += e;
    }
    if (!pending.empty()) Put(f, "(" + pending + ") show");
  }
}

void WriteEps(const std::string& name, const Screen& s) {
  File f = Create(name);
  Put(f.get(), "%!PS-Adobe-2.0 EPSF-2.0");
  Put(f.get(), "%%Creator: Hardcopy");
  Put(f.get(), "%%Title: " + name);
  Put(f.get(), "%%CreationDate: " + gStartup.TodayLong);
  // Follows from the 0.65 scale: the right edge is (30 + 400) * 0.65 = 279.5 and the top (270 +
  // 10) * 0.65 = 182.
  Put(f.get(), "%%BoundingBox: 20 20 280 183");
  Put(f.get(), "%%BeginProlog");
  File prolog = OpenProlog();
  std::string line;
  int c;
  bool any = false;
  while ((c = std::fgetc(prolog.get())) != EOF) {
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Put(f.get(), line.substr(0, 255));
      line.clear();
      any = false;
    } else {
      line += static_cast<char>(c);
    }
  }
  // A last line without a line feed is still waiting here.
  if (any) Put(f.get(), line.substr(0, 255));
  if (std::ferror(prolog.get())) FileError(100);
  Put(f.get(), "%%EndProlog");
  Put(f.get(), "/Bitmap findfont 10.01 scalefont setfont");
  Put(f.get(), "gsave 0.65 0.65 scale");
  WriteBoxes(f.get(), s);
  WriteText(f.get(), s);
  Put(f.get(), "grestore");
  Put(f.get(), "%%EOF");
  CloseWritten(f);
}

}  // namespace

void Hardcopy(int kind) {
  platform::Heap& heap = platform::Current().Memory();
  // Each way out below must give back these 4000 bytes: 80 * 25 cells of a character and an
  // attribute byte.
  heap.Take(4000);
  Screen screen(gDisplay.ScreenBuffer, gDisplay.ScreenBuffer + 4000);
  std::string number = gHardcopy.HardcopyNumber > 9999 ? std::string() : std::to_string(gHardcopy.HardcopyNumber);
  try {
    if (kind == 0) {
      File f = Create("HC" + number + ".C80");
      if (std::fwrite(screen.data(), 1, screen.size(), f.get()) != screen.size()) FileError(101);
      CloseWritten(f);
    } else if (kind == 1) {
      WriteEps("HC" + number + ".EPS", screen);
    }
  } catch (...) {
    heap.Give(4000);
    throw;
  }
  heap.Give(4000);
  // Reached only without an error, so a failed hardcopy leaves its number for the next try.
  ++gHardcopy.HardcopyNumber;
}
