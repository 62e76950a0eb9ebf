#include "platform/terminal_writer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"

namespace platform {
namespace {

// ANSI colour number of each PC colour (the PC counts blue as 1, ANSI red).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

enum MonoLook { kNormal = 0, kBright = 1, kInverse = 2, kInvisible = 3 };

// The monochrome display compares the two colours: equal is invisible, a
// darker background is normal text, a lighter one inverse.
MonoLook LookOf(std::uint8_t attr) {
  int fg = attr & 7, bg = (attr >> 4) & 7;
  if (fg == bg) return kInvisible;
  if (bg > fg) return kInverse;
  return (attr & 8) ? kBright : kNormal;
}

void AppendNumber(std::string& out, int n) {
  if (n >= 100) out += static_cast<char>('0' + n / 100);
  if (n >= 10) out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

void AppendPart(std::string& sgr, int n) {
  if (sgr.size() > 2) sgr += ';';
  AppendNumber(sgr, n);
}

// Bytes of the cursor move to (row, column), 0-based, in its cheapest form.
std::string CursorPosition(int row, int column) {
  std::string s = "\x1b[";
  if (row > 0 || column > 0) {
    AppendNumber(s, row + 1);
    if (column > 0) {
      s += ';';
      AppendNumber(s, column + 1);
    }
  }
  s += 'H';
  return s;
}

}  // namespace

int TerminalWriter::PenOf(std::uint8_t attr) const {
  switch (depth_) {
    case ColorDepth::kMonochrome: {
      MonoLook look = LookOf(attr);
      return look == kInvisible ? kNormal : look;  // drawn as blanks
    }
    case ColorDepth::kEight: return attr & 0x7F;
    case ColorDepth::kSixteen: return attr;
  }
  return attr;
}

void TerminalWriter::SetPen(std::string& out, int pen) {
  if (pen == pen_) return;
  std::string sgr = "\x1b[";
  if (depth_ == ColorDepth::kMonochrome) {
    static constexpr const char* kLooks[] = {"0", "0;1", "0;7"};
    sgr += kLooks[pen];
  } else {
    int fg = pen & 15, bg = (pen >> 4) & 15;
    bool known = pen_ >= 0;
    int oldFg = pen_ & 15, oldBg = (pen_ >> 4) & 15;
    if (depth_ == ColorDepth::kEight) {
      if (!known || (fg & 8) != (oldFg & 8)) AppendPart(sgr, (fg & 8) ? 1 : 22);
      if (!known || (fg & 7) != (oldFg & 7)) AppendPart(sgr, 30 + kAnsi[fg & 7]);
      if (!known || bg != oldBg) AppendPart(sgr, 40 + kAnsi[bg & 7]);
    } else {
      if (!known || fg != oldFg) AppendPart(sgr, ((fg & 8) ? 90 : 30) + kAnsi[fg & 7]);
      if (!known || bg != oldBg) AppendPart(sgr, ((bg & 8) ? 100 : 40) + kAnsi[bg & 7]);
    }
  }
  sgr += 'm';
  out += sgr;
  pen_ = pen;
}

void TerminalWriter::MoveTo(std::string& out, const TextPage& page, int row, int column) {
  if (cursorKnown_ && cursorRow_ == row && cursorColumn_ == column) return;
  std::string best = CursorPosition(row, column);
  if (cursorKnown_ && cursorRow_ == row) {
    std::string horizontal = "\x1b[";
    AppendNumber(horizontal, column + 1);
    horizontal += 'G';
    if (horizontal.size() < best.size()) best = horizontal;
    if (column > cursorColumn_) {
      int gap = column - cursorColumn_;
      std::string forward = "\x1b[";
      if (gap > 1) AppendNumber(forward, gap);
      forward += 'C';
      if (forward.size() < best.size()) best = forward;
      // The cells in between already show the page; drawing them again costs
      // one byte each when they are plain characters in the current pen.
      if (gap < static_cast<int>(best.size())) {
        std::string again;
        for (int c = cursorColumn_; c < column; ++c) {
          int i = 2 * (row * kColumns + c);
          std::uint8_t ch = page[i];
          bool blank = depth_ == ColorDepth::kMonochrome && LookOf(page[i + 1]) == kInvisible;
          if (PenOf(page[i + 1]) != pen_ || (!blank && (ch < 0x20 || ch >= 0x7F))) {
            again.clear();
            break;
          }
          again += blank ? ' ' : static_cast<char>(ch);
        }
        if (!again.empty()) best = again;
      }
    }
  }
  out += best;
}

std::string TerminalWriter::Frame(const TextPage& page, int rows, int columns) {
  std::string out;
  if (rows > kRows) rows = kRows;
  if (columns > kColumns) columns = kColumns;
  bool all = !valid_;
  if (all) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    pen_ = -1;
    cursorKnown_ = true;
    cursorRow_ = cursorColumn_ = 0;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      int i = 2 * (r * kColumns + c);
      if (!all && page[i] == shown_[i] && page[i + 1] == shown_[i + 1]) continue;
      MoveTo(out, page, r, c);
      SetPen(out, PenOf(page[i + 1]));
      bool blank = depth_ == ColorDepth::kMonochrome && LookOf(page[i + 1]) == kInvisible;
      out += blank ? std::string_view(" ") : GlyphUtf8(page[i]);
      shown_[i] = page[i];
      shown_[i + 1] = page[i + 1];
      cursorRow_ = r;
      cursorColumn_ = c + 1;
      // At the right edge the terminal may hold the cursor in a pending wrap.
      cursorKnown_ = c + 1 < columns;
    }
  }
  valid_ = true;
  return out;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 1000) <= 0 && errno != EINTR) return false;
      continue;
    }
    return false;
  }
  return true;
}

std::string PlainOutputToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (unsigned char c : cp437) {
    if (c == 0x1B || c == '\r' || c == '\n' || c == 0x07 || c == 0x08) out += static_cast<char>(c);
    else out += GlyphUtf8(c);
  }
  return out;
}

}  // namespace platform
