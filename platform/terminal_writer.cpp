#include "platform/terminal_writer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>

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

// CSI n and the final byte; n left out when it is 1, the default.
std::string Csi(int n, char final) {
  std::string s = "\x1b[";
  if (n != 1) AppendNumber(s, n);
  s += final;
  return s;
}

// The absolute cursor move to (row, column), 0-based, in its shortest form.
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

std::int16_t TerminalWriter::PenOf(std::uint8_t attr) const {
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

int TerminalWriter::BackgroundOf(std::int16_t pen) const {
  if (depth_ == ColorDepth::kMonochrome) return pen == kInverse ? 1 : 0;
  return pen >> 4;
}

// Whether erasing in this pen leaves its background: the terminal's own
// background always (the monochrome normal look uses it), a colour only where
// erased cells take the current background.
bool TerminalWriter::ErasesTo(std::int16_t pen) const {
  if (depth_ == ColorDepth::kMonochrome) return pen != kInverse;
  return caps_.backColorErase;
}

void TerminalWriter::EmitGlyph(std::string& out, Terminal& t, std::uint8_t glyph) const {
  CharsetEncoder::Glyph g = charset_.Encode(glyph);
  if (charset_.UsesLineDrawing()) {
    if (t.pen != t.shiftPen) t.shift = Shift::kUnknown;
    Shift wanted = g.lineDrawing ? Shift::kOn : Shift::kOff;
    if (t.shift != wanted) out += g.lineDrawing ? charset_.EnterLineDrawing() : charset_.LeaveLineDrawing();
    t.shift = wanted;
    t.shiftPen = t.pen;
  }
  out += g.bytes;
}

void TerminalWriter::SetPen(std::string& out, Terminal& t, std::int16_t pen) const {
  if (pen == t.pen) return;
  std::string sgr = "\x1b[";
  if (depth_ == ColorDepth::kMonochrome) {
    // From the normal look (nothing set) a look only adds its attribute;
    // from any other the reset comes first. The reset alone needs no 0.
    static constexpr const char* kLooks[] = {"", "0;1", "0;7"};
    static constexpr const char* kFromNormal[] = {"", "1", "7"};
    sgr += (t.pen == kNormal ? kFromNormal : kLooks)[pen];
  } else {
    int fg = pen & 15, bg = (pen >> 4) & 15;
    bool known = t.pen != kUnknown;
    int oldFg = t.pen & 15, oldBg = (t.pen >> 4) & 15;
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
  t.pen = pen;
}

// A blank needs only the right background, so the current pen often does.
bool TerminalWriter::PenShows(const Terminal& t, const Cell& wanted) const {
  if (t.pen == kUnknown) return false;
  return wanted.pen == t.pen || (wanted.glyph == ' ' && wanted.background == BackgroundOf(t.pen));
}

void TerminalWriter::PenFor(std::string& out, Terminal& t, const Cell& wanted) const {
  if (!PenShows(t, wanted)) SetPen(out, t, wanted.pen);
}

// The bytes that move the cursor along a row from one column to another, or
// nothing when the terminal offers no way. Cells in between that already show
// plain characters in the current pen may simply be drawn again.
std::optional<std::string> TerminalWriter::Horizontal(const Terminal& t, const Cells& want, int row, int from,
                                                      int to) const {
  if (from == to) return std::string();
  std::optional<std::string> best;
  auto consider = [&](std::string s) {
    if (!best || s.size() < best->size()) best = std::move(s);
  };
  if (caps_.columnAddress) consider(Csi(to + 1, 'G'));
  if (to > from) {
    if (caps_.relativeMoves) consider(Csi(to - from, 'C'));
    if ((!best || to - from < static_cast<int>(best->size())) && t.pen != kUnknown && InNormalSet(t)) {
      std::string again;
      for (int c = from; c < to; ++c) {
        const Cell& shown = t.cells[row * kColumns + c];
        const Cell& wanted = want[row * kColumns + c];
        if (!PenShows(t, wanted) || wanted.glyph < 0x20 || wanted.glyph >= 0x7F || !Looks(shown, wanted)) {
          again.clear();
          break;
        }
        again += static_cast<char>(wanted.glyph);  // plain ASCII is itself in every code set
      }
      if (!again.empty()) consider(std::move(again));
    }
  } else {
    if (caps_.relativeMoves) consider(Csi(from - to, 'D'));
    if (caps_.backspace) consider(std::string(static_cast<std::size_t>(from - to), '\b'));
  }
  return best;
}

void TerminalWriter::MoveTo(std::string& out, Terminal& t, const Cells& want, const Area& area, int row,
                            int column) const {
  if (t.rowKnown && t.columnKnown && t.row == row && t.column == column) return;
  std::string best = CursorPosition(row, column);
  auto consider = [&](const std::string& prefix, const std::optional<std::string>& rest) {
    if (rest && prefix.size() + rest->size() < best.size()) best = prefix + *rest;
  };
  if (t.rowKnown && (row == t.row || caps_.relativeMoves)) {
    std::string vertical = row == t.row ? std::string() : row < t.row ? Csi(t.row - row, 'A') : Csi(row - t.row, 'B');
    if (t.columnKnown) consider(vertical, Horizontal(t, want, row, t.column, column));
    consider("\r" + vertical, Horizontal(t, want, row, 0, column));
  }
  // CR LF goes down a row, except from the last row, where it would scroll.
  if (t.rowKnown && row == t.row + 1 && row < area.terminalRows)
    consider(caps_.newlineReturns ? "\n" : "\r\n", Horizontal(t, want, row, 0, column));
  out += best;
  t.rowKnown = t.columnKnown = true;
  t.row = row;
  t.column = column;
}

// Clears the terminal, in the background most blanks of the page have where
// erased cells take it, and notes what it shows then.
void TerminalWriter::ClearAll(std::string& out, Terminal& t, const Cells& want, const Area& area) const {
  out += "\x1b[0m";
  t = Terminal{};
  if (depth_ == ColorDepth::kMonochrome) t.pen = kNormal;
  int count[16] = {};
  for (int r = 0; r < area.rows; ++r)
    for (int c = 0; c < area.columns; ++c) {
      const Cell& w = want[r * kColumns + c];
      if (w.glyph == ' ') ++count[w.background];
    }
  int background = static_cast<int>(std::max_element(std::begin(count), std::end(count)) - std::begin(count));
  std::int16_t clearPen = t.pen;
  for (int i = 0; i < kCells && count[background] > 0; ++i)
    if (want[i].glyph == ' ' && want[i].background == background) {
      clearPen = want[i].pen;
      break;
    }
  // A larger terminal keeps its own background beyond the page.
  bool colored = depth_ != ColorDepth::kMonochrome && area.exact && clearPen != kUnknown && ErasesTo(clearPen);
  if (colored) SetPen(out, t, clearPen);
  out += "\x1b[H\x1b[2J";
  if (depth_ == ColorDepth::kMonochrome || colored)
    for (Cell& cell : t.cells) cell = CellOf(' ', t.pen);
  t.rowKnown = t.columnKnown = true;
  t.row = t.column = 0;
}

void TerminalWriter::ScrollRows(std::string& out, Terminal& t, const Scroll& s, const Area& area) const {
  // New rows take the current background; a larger terminal keeps its own.
  if (!area.exact && depth_ != ColorDepth::kMonochrome && t.pen != kUnknown) {
    out += "\x1b[0m";
    t.pen = kUnknown;
  }
  int n = s.by > 0 ? s.by : -s.by;
  std::string lines, region;
  if (caps_.insertDeleteLines) {
    int deleteAt = s.by > 0 ? s.top : s.bottom - n + 1;
    int insertAt = s.by > 0 ? s.bottom - n + 1 : s.top;
    lines = CursorPosition(deleteAt, 0) + Csi(n, 'M') + CursorPosition(insertAt, 0) + Csi(n, 'L');
  }
  if (caps_.scrollRegion) {
    region = "\x1b[";
    AppendNumber(region, s.top + 1);
    region += ';';
    AppendNumber(region, s.bottom + 1);
    region += 'r';
    region += CursorPosition(s.by > 0 ? s.bottom : s.top, 0);
    for (int i = 0; i < n; ++i) region += s.by > 0 ? "\n" : "\x1bM";
    region += "\x1b[r";
  }
  out += lines.empty() || (!region.empty() && region.size() < lines.size()) ? region : lines;
  // Region changes home the cursor, line changes may move it to the margin.
  t.rowKnown = t.columnKnown = false;
  Cells moved = t.cells;
  for (int r = s.top; r <= s.bottom; ++r)
    for (int c = 0; c < area.columns; ++c) {
      int from = r + s.by;
      moved[r * kColumns + c] = from >= s.top && from <= s.bottom ? t.cells[from * kColumns + c] : Cell{};
    }
  t.cells = moved;
}

void TerminalWriter::DrawRow(std::string& out, Terminal& t, const Cells& want, const Area& area, int row) const {
  const int base = row * kColumns;
  int c = 0;
  while (c < area.columns) {
    const Cell& wanted = want[base + c];
    if (Looks(t.cells[base + c], wanted)) {
      ++c;
      continue;
    }
    if (wanted.glyph == ' ' && ErasesTo(wanted.pen)) {
      // The run of blanks in this background, and its last cell that changes.
      int end = c, last = c;
      while (end + 1 < area.columns && want[base + end + 1].glyph == ' ' &&
             want[base + end + 1].background == wanted.background) {
        ++end;
        if (!Looks(t.cells[base + end], want[base + end])) last = end;
      }
      // Blanks of the same background between the cursor and the run go
      // with it, which saves the move.
      int start = c;
      if (t.rowKnown && t.columnKnown && t.row == row && t.column < c) {
        start = t.column;
        for (int k = t.column; k < c && start != c; ++k)
          if (want[base + k].glyph != ' ' || want[base + k].background != wanted.background) start = c;
      }
      const int spaces = last - start + 1;
      std::string erase;
      int erased = c - 1;
      if (caps_.eraseLine && area.exact && end == area.columns - 1 && spaces > 3) {
        erase = "\x1b[K";
        erased = end;
      } else if (caps_.eraseChars) {
        std::string chars = Csi(spaces, 'X');
        // Erasing leaves the cursor where it is: count the move on past the run.
        std::size_t on = 0;
        if (last + 1 < area.columns) {
          on = CursorPosition(row, last + 1).size();
          if (caps_.columnAddress) on = std::min(on, Csi(last + 2, 'G').size());
          if (caps_.relativeMoves) on = std::min(on, Csi(spaces, 'C').size());
        }
        if (chars.size() + on < static_cast<std::size_t>(spaces)) {
          erase = std::move(chars);
          erased = last;
        }
      }
      if (!erase.empty()) {
        MoveTo(out, t, want, area, row, start);
        PenFor(out, t, wanted);
        out += erase;
        for (int k = start; k <= erased; ++k) t.cells[base + k] = CellOf(' ', t.pen);
        c = erased + 1;
        continue;
      }
    }
    MoveTo(out, t, want, area, row, c);
    PenFor(out, t, wanted);
    EmitGlyph(out, t, wanted.glyph);
    t.cells[base + c] = CellOf(wanted.glyph, t.pen);
    t.column = c + 1;
    // At the right edge the terminal may hold the cursor in a pending wrap.
    t.columnKnown = c + 1 < area.terminalColumns;
    ++c;
  }
}

namespace {

// Rows count as equal when every cell looks the same.
template <typename Same>
bool RowsMatch(int columns, int oldRow, int newRow, Same same) {
  for (int c = 0; c < columns; ++c)
    if (!same(oldRow * kColumns + c, newRow * kColumns + c)) return false;
  return true;
}

}  // namespace

std::vector<TerminalWriter::Scroll> TerminalWriter::FindScrolls(const Terminal& t, const Cells& want,
                                                                const Area& area, const RowSet& same) const {
  // Moving rows pays only where at least two rows changed.
  if (!caps_.insertDeleteLines && !caps_.scrollRegion) return {};
  if (std::count(same.begin(), same.begin() + area.rows, false) < 2) return {};
  const int rows = area.rows;
  auto looksSame = [&](int oldIndex, int newIndex) { return Looks(t.cells[oldIndex], want[newIndex]); };
  // A hash of each row as it looks; rows the writer does not know match none.
  auto key = [&](const Cell& cell) -> std::uint64_t {
    return cell.glyph == ' ' ? 0x10000u + static_cast<std::uint64_t>(cell.background)
                             : static_cast<std::uint64_t>(cell.glyph) << 9 | static_cast<std::uint64_t>(cell.pen);
  };
  std::array<std::uint64_t, kRows> oldHash{}, newHash{};
  std::array<bool, kRows> oldKnown{};
  for (int r = 0; r < rows; ++r) {
    std::uint64_t h1 = 1469598103934665603u, h2 = h1;
    oldKnown[r] = true;
    for (int c = 0; c < area.columns; ++c) {
      const Cell& o = t.cells[r * kColumns + c];
      if (o.pen == kUnknown) oldKnown[r] = false;
      h1 = (h1 ^ key(o)) * 1099511628211u;
      h2 = (h2 ^ key(want[r * kColumns + c])) * 1099511628211u;
    }
    oldHash[r] = h1;
    newHash[r] = h2;
  }
  // Rows that occur once in both frames anchor a match, as in ncurses' line
  // hashing; the matches then grow over the rows around them.
  std::array<int, kRows> match;
  match.fill(-1);
  for (int n = 0; n < rows; ++n) {
    int newCount = 0, oldCount = 0, at = -1;
    for (int k = 0; k < rows; ++k) {
      if (newHash[k] == newHash[n]) ++newCount;
      if (oldKnown[k] && oldHash[k] == newHash[n]) {
        ++oldCount;
        at = k;
      }
    }
    if (newCount == 1 && oldCount == 1 && RowsMatch(area.columns, at, n, looksSame)) match[n] = at;
  }
  auto grows = [&](int n, int from) {
    int o = match[from] + (n - from);
    return match[n] < 0 && match[from] >= 0 && o >= 0 && o < rows && oldKnown[o] && oldHash[o] == newHash[n] &&
           RowsMatch(area.columns, o, n, looksSame);
  };
  for (int n = 1; n < rows; ++n)
    if (grows(n, n - 1)) match[n] = match[n - 1] + 1;
  for (int n = rows - 2; n >= 0; --n)
    if (grows(n, n + 1)) match[n] = match[n + 1] - 1;
  std::vector<Scroll> found;
  for (int n = 0; n < rows;) {
    int shift = match[n] - n;
    int end = n;
    while (end + 1 < rows && match[end + 1] >= 0 && match[end + 1] - (end + 1) == shift) ++end;
    if (match[n] >= 0 && shift != 0)
      found.push_back(shift > 0 ? Scroll{n, end + shift, shift} : Scroll{n + shift, end, shift});
    n = end + 1;
  }
  std::sort(found.begin(), found.end(),
            [](const Scroll& a, const Scroll& b) { return a.bottom - a.top > b.bottom - b.top; });
  return found;
}

std::string TerminalWriter::Render(Terminal& t, const Cells& want, const Area& area, const RowSet& same,
                                   const std::vector<Scroll>& scrolls) const {
  std::string out;
  RowSet untouched = same;
  for (const Scroll& s : scrolls) {
    ScrollRows(out, t, s, area);
    for (int r = s.top; r <= s.bottom; ++r) untouched[static_cast<std::size_t>(r)] = false;
  }
  for (int r = 0; r < area.rows; ++r)
    if (!untouched[static_cast<std::size_t>(r)]) DrawRow(out, t, want, area, r);
  return out;
}

std::string TerminalWriter::Frame(const TextPage& page, int rows, int columns) {
  Area area{rows, columns, std::min(rows, kRows), std::min(columns, kColumns), rows <= kRows && columns <= kColumns};
  if (area.rows <= 0 || area.columns <= 0) return {};
  Cells want{};
  for (int r = 0; r < area.rows; ++r)
    for (int c = 0; c < area.columns; ++c) {
      int i = r * kColumns + c;
      std::uint8_t ch = page[2 * i], attr = page[2 * i + 1];
      bool hidden = depth_ == ColorDepth::kMonochrome && LookOf(attr) == kInvisible;
      want[i] = CellOf(hidden || IsBlankGlyph(ch) ? std::uint8_t{' '} : ch, PenOf(attr));
    }
  // Rows as the last frame left them need nothing.
  RowSet same{};
  bool sameArea = valid_ && lastRows_ == rows && lastColumns_ == columns;
  for (int r = 0; r < area.rows && sameArea; ++r) {
    auto row = page.begin() + 2 * r * kColumns;
    same[static_cast<std::size_t>(r)] = std::equal(row, row + 2 * area.columns, lastPage_.begin() + 2 * r * kColumns);
  }
  lastPage_ = page;
  lastRows_ = rows;
  lastColumns_ = columns;
  std::string out;
  if (!valid_) {
    ClearAll(out, shown_, want, area);
    valid_ = true;
    return out + Render(shown_, want, area, same, {});
  }
  std::vector<Scroll> scrolls = FindScrolls(shown_, want, area, same);
  if (scrolls.empty()) return Render(shown_, want, area, same, {});
  // Each block the terminal could move is taken when it makes the frame shorter.
  std::vector<Scroll> chosen;
  Terminal best = shown_;
  out = Render(best, want, area, same, chosen);
  for (const Scroll& s : scrolls) {
    bool overlaps = std::any_of(chosen.begin(), chosen.end(),
                                [&](const Scroll& o) { return s.top <= o.bottom && o.top <= s.bottom; });
    if (overlaps) continue;
    std::vector<Scroll> trial = chosen;
    trial.push_back(s);
    Terminal t = shown_;
    std::string bytes = Render(t, want, area, same, trial);
    if (bytes.size() < out.size()) {
      out = std::move(bytes);
      best = t;
      chosen = std::move(trial);
    }
  }
  shown_ = best;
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

}  // namespace platform
