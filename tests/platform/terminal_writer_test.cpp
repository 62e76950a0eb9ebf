/*
 * Feeds text pages to TerminalWriter, plays the bytes it returns into a VirtualScreen and compares
 * that screen with the page cell by cell. A writer remembers what it has sent, so all its frames
 * must reach the same screen in order; a dropped one would leave later frames building on cells
 * that were never drawn. Other tests look at the frames themselves, for their size or for the
 * escape sequences in them. The parameterised suite repeats the page checks for several terminfo
 * entries. Random edits come from fixed seeds, so a failing round comes back on the next run.
 */
#include "platform/terminal_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>
#include <thread>

#include "platform/cp437.h"
#include "tests/platform/pty_screen.h"
#include "tests/platform/sample_screen.h"
#include "tests/platform/screen_match.h"

namespace platform {
namespace {

using vt_test::ScreenOfWindows;

using vt_test::ExpectShows;
using vt_test::kAnsiIndex;

// A page holds two bytes per cell, row after row: the character, then its attribute. Row 12,
// column 40 is cell 12 * 80 + 40 = 1000, bytes 2000 and 2001. Nothing is clipped here: a column of
// kColumns would land in the next row, so callers stop at the edge themselves.
void Set(TextPage& page, int r, int c, std::uint8_t ch, std::uint8_t attr) {
  page[2 * (r * kColumns + c)] = ch;
  page[2 * (r * kColumns + c) + 1] = attr;
}

TextPage Filled(std::uint8_t ch, std::uint8_t attr) {
  // Declared without values; the loop fills both bytes of every cell, so none is left undefined.
  TextPage page;
  for (int i = 0; i < kCells; ++i) {
    page[2 * i] = ch;
    page[2 * i + 1] = attr;
  }
  return page;
}

// Up to `edits` runs of up to `length` cells, each in the colour found at its
// start or, one time in three, a random one; `pick` gives each character.
template <typename Pick>
void EditAtRandom(TextPage& page, std::mt19937& random, int edits, int length, Pick pick) {
  // The remainder is 0 to edits - 1, hence the 1 added: at least one run is always edited. `edits`
  // and `length` must be positive, as a remainder by zero is undefined.
  int count = 1 + static_cast<int>(random() % static_cast<unsigned>(edits));
  for (int e = 0; e < count; ++e) {
    int r = static_cast<int>(random() % kRows), c = static_cast<int>(random() % kColumns);
    int run = 1 + static_cast<int>(random() % static_cast<unsigned>(length));
    // The cast keeps the low byte of the random number, so any of the 256 attributes can come up.
    std::uint8_t attr = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : page[2 * (r * kColumns + c) + 1]);
    // A run is cut at the right edge and doesn't wrap: from column 78 a run of 12 writes two
    // cells.
    for (int k = 0; k < run && c + k < kColumns; ++k) Set(page, r, c + k, pick(), attr);
  }
}


// The descriptor -1 is no open file, so no test needs a real terminal; the entry is chosen by
// name.
FrameCapabilities CapabilitiesOf(const char* term) { return ReadTerminalCapabilities(-1, term).frame; }

TEST(TerminalWriter, FirstFrameDrawsEveryCellInTheIndexedColours) {
  TextPage page;
  for (int i = 0; i < kCells; ++i) {
    page[2 * i] = static_cast<std::uint8_t>(i);  // all 256 glyphs, control codes included
    // 7 shares no factor with 256, so the attributes also run through all 256 values while the
    // glyphs do. Cell 40 gets 280 - 256 = 24, that is 0x18.
    page[2 * i + 1] = static_cast<std::uint8_t>(i * 7);
  }
  TerminalWriter writer(ColorDepth::kSixteen);
  std::string frame = writer.Frame(page, kRows, kColumns);
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(frame);
  ExpectShows(screen, page);
}

TEST(TerminalWriter, NoPageByteReachesTheTerminalAsAControlCharacter) {
  TextPage page;
  for (int i = 0; i < kCells; ++i) {
    // i % 33 gives the codes 0 to 32; on top of that every 32nd cell is an ESC, the byte that
    // would do the most harm, so it meets many different neighbours.
    page[2 * i] = static_cast<std::uint8_t>(i % 32 == 27 ? 0x1B : i % 33);
    page[2 * i + 1] = 0x07;
  }
  for (ColorDepth depth : {ColorDepth::kMonochrome, ColorDepth::kEight, ColorDepth::kSixteen}) {
    // A new writer for each depth makes each frame a full one.
    std::string frame = TerminalWriter(depth).Frame(page, kRows, kColumns);
    // Take out the writer's own CSI sequences and moves; nothing below 0x20
    // may be left.
    std::string rest;
    for (std::size_t i = 0; i < frame.size(); ++i) {
      // A CSI sequence runs from ESC [ to its first byte in 0x40 to 0x7E. The index stops on that
      // last byte and the outer loop steps past it. An ESC without the bracket stays in `rest` and
      // fails the check below.
      if (frame[i] == '\x1b' && i + 1 < frame.size() && frame[i + 1] == '[') {
        i += 2;
        while (i < frame.size() && !(frame[i] >= 0x40 && frame[i] <= 0x7E)) ++i;
        continue;
      }
      if (frame[i] == '\r' || frame[i] == '\n' || frame[i] == '\b') continue;
      rest += frame[i];
    }
    // Read as unsigned, because the bytes of UTF-8 characters are above 0x7F and would be negative
    // in a signed char, failing the comparison with 0x20.
    for (unsigned char b : rest) ASSERT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << int(b);
  }
}

TEST(TerminalWriter, LaterFramesSendOnlyWhatChanged) {
  std::mt19937 random(7);
  TextPage page = ScreenOfWindows();
  TerminalWriter writer(ColorDepth::kSixteen);
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(writer.Frame(page, kRows, kColumns));
  // The same page again must send nothing at all, not even a cursor move.
  EXPECT_EQ(writer.Frame(page, kRows, kColumns), "");
  // Random edits of runs and single cells, each frame checked cell by cell:
  // a wrong cheap cursor move or a colour left over shows up here.
  for (int round = 0; round < 200; ++round) {
    // One character in four is a line (0xC4), which takes three bytes in UTF-8 but one column, so
    // a writer that counted bytes as columns would go astray.
    EditAtRandom(page, random, 6, 12,
                 [&] { return static_cast<std::uint8_t>(random() % 4 == 0 ? 0xC4 : 'a' + random() % 26); });
    screen.Feed(writer.Frame(page, kRows, kColumns));
    ExpectShows(screen, page);
    // A fatal assertion inside a helper only leaves the helper. Without this return the remaining
    // rounds would go on with a screen that is already wrong.
    if (HasFatalFailure()) return;
  }
}

TEST(TerminalWriter, FrameSizesStayWithinTheirBudget) {
  TextPage page = ScreenOfWindows();
  TerminalWriter writer(ColorDepth::kSixteen, CapabilitiesOf("xterm-256color"));
  std::string full = writer.Frame(page, kRows, kColumns);
  // 6000 bytes for 2000 cells are three per cell, with colours, moves and multi-byte line
  // characters included.
  EXPECT_LE(full.size(), 6000u);
  Set(page, 12, 40, 'X', 0x4E);  // a new character in a new colour
  std::string one = writer.Frame(page, kRows, kColumns);
  // The move ESC [ 13;41 H takes 8 bytes, which leaves 12 for the colour and the X.
  EXPECT_LE(one.size(), 20u) << one;
  Set(page, 12, 42, 'Y', 0x4E);  // close to the cursor, same colour
  // After the X the cursor stands in column 41, one short of the Y. Six bytes have no room for a
  // full address of 8, so the writer has to get there by a cheaper way and must not repeat the
  // colour.
  EXPECT_LE(writer.Frame(page, kRows, kColumns).size(), 6u);
  // Monochrome: from the normal look a bright character adds bold only, and
  // the way back is the reset alone.
  TextPage plain = Filled(' ', 0x07);
  TerminalWriter mono(ColorDepth::kMonochrome, CapabilitiesOf("xterm"));
  // The result is dropped on purpose: the call only lets the writer know the plain page, so that
  // the next frame holds just the two changes.
  mono.Frame(plain, kRows, kColumns);
  Set(plain, 12, 40, 'X', 0x0F);
  Set(plain, 12, 41, 'y', 0x07);
  std::string look = mono.Frame(plain, kRows, kColumns);
  // The parts add up to 8 + 4 + 1 + 3 + 1 = 17 bytes; the y follows the X directly and needs no
  // move.
  EXPECT_LE(look.size(), 18u) << look;  // the move, ESC [ 1 m, X, ESC [ m, y
}

TEST(TerminalWriter, InvalidateRepaintsEverything) {
  TextPage page = ScreenOfWindows();
  TerminalWriter writer(ColorDepth::kSixteen);
  writer.Frame(page, kRows, kColumns);
  // Without this call the second frame would be empty, as the page hasn't changed, and the garbage
  // would stay on the screen.
  writer.Invalidate();
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed("garbage on the terminal");
  screen.Feed(writer.Frame(page, kRows, kColumns));
  ExpectShows(screen, page);
}

TEST(TerminalWriter, SmallTerminalGetsOnlyWhatFits) {
  TextPage page = Filled('x', 0x2F);
  TerminalWriter writer(ColorDepth::kSixteen);
  // The screen is larger than the 10 by 40 the writer is told of, so that anything it sends beyond
  // those limits shows up.
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(writer.Frame(page, 10, 40));
  ExpectShows(screen, page, 10, 40);
  // Column 40 and row 10 are the first ones outside. The default background also shows that no
  // erase has spread the page's colour there.
  EXPECT_EQ(screen.CellText(0, 40), " ");
  EXPECT_EQ(screen.CellText(10, 0), " ");
  EXPECT_TRUE(screen.Background(10, 0).isDefault);
}

TEST(TerminalWriter, MonochromeShowsFourLooksWithoutColour) {
  TextPage page = Filled(' ', 0x07);
  Set(page, 0, 0, 'n', 0x07);
  Set(page, 0, 1, 'b', 0x0F);
  Set(page, 0, 2, 'i', 0x70);
  // Foreground and background are the same here, so the text can't be seen; without colours it has
  // to come out as a blank, hence the gap in "nbi c" below.
  Set(page, 0, 3, 'x', 0x00);
  Set(page, 0, 4, 'c', 0x1E);  // a colour attribute reduces to its look: bright
  TerminalWriter writer(ColorDepth::kMonochrome);
  std::string frame = writer.Frame(page, kRows, kColumns);
  // Every colour change is one of the looks: reset, bold, inverse.
  for (std::size_t at = frame.find("\x1b["); at != std::string::npos; at = frame.find("\x1b[", at + 1)) {
    std::size_t end = frame.find_first_of("HGCJm", at + 2);
    // Only sequences that end in m change the look; moves and clears are passed over.
    if (frame[end] != 'm') continue;
    // "0;7" passes, while a colour such as "31" is caught at its 3.
    EXPECT_EQ(frame.substr(at + 2, end - at - 2).find_first_not_of("0;17"), std::string::npos)
        << frame.substr(at + 1, end - at);
  }
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(frame);
  EXPECT_EQ(screen.Row(0).substr(0, 5), "nbi c");
  EXPECT_FALSE(screen.Bold(0, 0) || screen.Reverse(0, 0));
  EXPECT_TRUE(screen.Bold(0, 1) && !screen.Reverse(0, 1));
  EXPECT_TRUE(screen.Reverse(0, 2) && !screen.Bold(0, 2));
  EXPECT_FALSE(screen.Bold(0, 3) || screen.Reverse(0, 3));
  EXPECT_TRUE(screen.Bold(0, 4));
  for (int c = 0; c < 5; ++c)
    EXPECT_TRUE(screen.Foreground(0, c).isDefault && screen.Background(0, c).isDefault) << c;
}

TEST(TerminalWriter, EightColoursShowBrightForegroundsAsBold) {
  TextPage page = Filled(' ', 0x07);
  // The page's colours have blue in bit 0 and red in bit 2, ANSI has them the other way round.
  // Foreground 0xE is bright plus 6 (binary 110), which becomes 3 (011) in bold; background 9 is
  // bright plus 1, which becomes 4, and its brightness is dropped.
  Set(page, 0, 0, 'a', 0x9E);  // bright yellow on bright blue
  Set(page, 0, 1, 'b', 0x14);  // red on blue
  TerminalWriter writer(ColorDepth::kEight);
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(writer.Frame(page, kRows, kColumns));
  EXPECT_TRUE(screen.Bold(0, 0));
  EXPECT_EQ(screen.Foreground(0, 0).index, 3);
  EXPECT_EQ(screen.Background(0, 0).index, 4);
  EXPECT_FALSE(screen.Bold(0, 1));
  EXPECT_EQ(screen.Foreground(0, 1).index, 1);
  EXPECT_EQ(screen.Background(0, 1).index, 4);
}

// A block of rows moved up or down by up to three rows, as a scrolling text
// does; the rows it leaves get new text, `pick` gives each character.
template <typename Pick>
void MoveBlockAtRandom(TextPage& page, std::mt19937& random, Pick pick) {
  // `bottom` lies between `top` and the last row, so the block has at least one row.
  int top = static_cast<int>(random() % kRows), bottom = top + static_cast<int>(random() % (kRows - top));
  // -3 to 3: positive values move the text up, negative ones down, and 0 leaves it in place.
  int by = static_cast<int>(random() % 7) - 3;
  // The rows are read from a copy, because the page is overwritten from the top. Moving down by
  // one in place would take each row from the one just written and repeat the top row through the
  // whole block.
  TextPage before = page;
  for (int r = top; r <= bottom; ++r) {
    int from = r + by;
    for (int c = 0; c < kColumns; ++c) {
      std::size_t i = 2 * static_cast<std::size_t>(r * kColumns + c);
      // Only rows inside the block are moved. With rows 5 to 10 and `by` 2, row 5 takes row 7 and
      // row 8 takes row 10, while rows 9 and 10 have no source and get new text.
      if (from >= top && from <= bottom) {
        page[i] = before[2 * static_cast<std::size_t>(from * kColumns + c)];
        page[i + 1] = before[2 * static_cast<std::size_t>(from * kColumns + c) + 1];
      } else {
        page[i] = pick();
        page[i + 1] = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : 0x1F);
      }
    }
  }
}

// A Latin-1 terminal with xterm's line drawing.
const LineDrawing kXtermLines{"``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0", "\x1b(B", ""};

// What a VT100 shows for a character of its line-drawing set.
std::string DecGraphic(char c) {
  switch (c) {
    case 'l': return "┌";
    case 'k': return "┐";
    case 'm': return "└";
    case 'j': return "┘";
    case 'q': return "─";
    case 'x': return "│";
    case 't': return "├";
    case 'u': return "┤";
    case 'v': return "┴";
    case 'w': return "┬";
    case 'n': return "┼";
    case 'a': return "▒";
    // A cell never shows such a long text, so a letter missing above fails the comparison and
    // names itself in the message.
    default: return std::string("line drawing ") + c;
  }
}

// What the Latin-1 terminal must show in every cell of the page.
void ExpectShowsInLatin1(const vt_test::VirtualScreen& screen, const TextPage& page, const CharsetEncoder& charset,
                         bool monochrome) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      std::uint8_t ch = page[2 * (r * kColumns + c)];
      std::uint8_t attr = page[2 * (r * kColumns + c) + 1];
      // The expectation comes from the same kind of encoder as the writer's, so what is tested is
      // the switching between the sets, not the choice of the character.
      CharsetEncoder::Glyph g = charset.Encode(ch);
      std::string expected;
      // Only the low three bits of each colour count: 0x19 is bright blue on blue and still comes
      // out blank. A Latin-1 byte, in the last branch, is its own Unicode code point.
      if (monochrome && (attr & 7) == ((attr >> 4) & 7)) expected = " ";  // invisible
      else if (g.lineDrawing) expected = DecGraphic(g.bytes[0]);
      else AppendUtf8(expected, static_cast<unsigned char>(g.bytes[0]));
      ASSERT_EQ(screen.CellText(r, c), expected) << "cell " << r << "," << c << " code " << int{ch};
    }
}

// A terminal on which SGR 0 also resets the character set.
std::string WithCharsetResetBySgr0(const std::string& frame) {
  std::string out;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    out += frame[i];
    // Anything but ESC [ is copied byte by byte, the charset switches of the frame among them.
    if (frame[i] != '\x1b' || i + 1 >= frame.size() || frame[i + 1] != '[') continue;
    std::size_t end = frame.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", i + 2);
    if (end == std::string::npos) continue;
    // The ESC is already copied, so this adds the bracket up to the final byte: for ESC [ 0 m at
    // index 0, `end` is 3 and three bytes follow.
    out.append(frame, i + 1, end - i);
    std::string_view params(frame.data() + i + 2, end - i - 2);
    // Empty parameters mean 0. Testing for "0;" and not just a leading 0 keeps to a reset that
    // comes first, as in "0;1".
    if (frame[end] == 'm' && (params.empty() || params == "0" || params.starts_with("0;"))) out += "\x1b(B";
    i = end;
  }
  return out;
}

TEST(TerminalWriter, Latin1TerminalKeepsTheLineDrawingSetRightThroughEveryChange) {
  for (bool sgr0Resets : {false, true})
    for (ColorDepth depth : {ColorDepth::kMonochrome, ColorDepth::kSixteen})
    for (bool erasesAndScrolls : {false, true}) {
      SCOPED_TRACE(std::string(sgr0Resets ? "SGR 0 resets the set" : "SGR 0 keeps the set") +
                   (depth == ColorDepth::kMonochrome ? ", monochrome" : ", 16 colours") +
                   (erasesAndScrolls ? ", xterm's erases and scrolls" : ", plain cells"));
      CharsetEncoder charset(CodeSet::kLatin1, kXtermLines);
      TerminalWriter writer(depth, erasesAndScrolls ? CapabilitiesOf("xterm") : FrameCapabilities{}, charset);
      vt_test::VirtualScreen screen(kRows, kColumns, true);
      // Each frame goes to the screen at once, since the writer takes it as shown from then on.
      auto present = [&](const TextPage& page) {
        std::string frame = writer.Frame(page, kRows, kColumns);
        screen.Feed(sgr0Resets ? WithCharsetResetBySgr0(frame) : frame);
      };
      bool mono = depth == ColorDepth::kMonochrome;
      TextPage page = ScreenOfWindows();
      present(page);
      ExpectShowsInLatin1(screen, page, charset, mono);
      // Letters right after a corner, skipped over by the cursor: they must
      // not come out as line drawing.
      for (int c = 0; c < 4; ++c) Set(page, 2, 10 + c, "xqxq"[c], 0x1F);
      present(page);
      // The corner and the y change on either side of the four letters. If the writer crosses the
      // gap by sending the letters again, it has to leave the line-drawing set first.
      Set(page, 2, 9, 0xDA, 0x1F);
      Set(page, 2, 14, 'y', 0x1F);
      present(page);
      ExpectShowsInLatin1(screen, page, charset, mono);
      std::mt19937 random(11);
      // Lines, a corner and a shade, two letters with their own Latin-1 codes (0x84 and 0xE1), and
      // plain letters that double as line-drawing codes, so that neighbours often need different
      // sets.
      const std::uint8_t kChars[] = {0xC4, 0xB3, 0xC9, 0xB1, 0x84, 0xE1, 'q', 'x', 'l', ' ', 'A'};
      for (int round = 0; round < 150; ++round) {
        auto pick = [&] { return kChars[random() % std::size(kChars)]; };
        if (erasesAndScrolls) MoveBlockAtRandom(page, random, pick);
        EditAtRandom(page, random, 5, 8, pick);
        present(page);
        ExpectShowsInLatin1(screen, page, charset, mono);
        if (HasFatalFailure()) return;
      }
      // The full repaint must come out right whatever set and colour the last random frame ended
      // in.
      writer.Invalidate();
      present(page);
      ExpectShowsInLatin1(screen, page, charset, mono);
    }
}

TEST(TerminalWriter, Utf8FramesHaveNoCharsetSwitches) {
  std::string frame = TerminalWriter(ColorDepth::kSixteen).Frame(ScreenOfWindows(), kRows, kColumns);
  // ESC ( selects a character set; UTF-8 has the line characters themselves, as the corner below
  // shows.
  EXPECT_EQ(frame.find("\x1b("), std::string::npos);
  EXPECT_NE(frame.find("╔"), std::string::npos);
}

TEST(TerminalCapabilities, FrameCapabilitiesComeFromTheEntry) {
  struct Case {
    const char* term;
    bool ech, el, bce, csr, ilDl, hpa, relative, backspace;
  };
  const Case cases[] = {
      {"xterm-256color", true, true, true, true, true, true, true, true},
      {"screen", false, true, false, true, true, true, true, true},
      {"linux", true, true, true, true, true, true, true, true},
      {"vt100", false, true, false, true, false, false, true, true},  // padded strings, no ech, il, dl, hpa
      {"dumb", false, false, false, false, false, false, false, false},
      {"no-such-terminal", false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    FrameCapabilities f = CapabilitiesOf(c.term);
    EXPECT_EQ(f.eraseChars, c.ech) << c.term;
    EXPECT_EQ(f.eraseLine, c.el) << c.term;
    EXPECT_EQ(f.backColorErase, c.bce) << c.term;
    EXPECT_EQ(f.scrollRegion, c.csr) << c.term;
    EXPECT_EQ(f.insertDeleteLines, c.ilDl) << c.term;
    EXPECT_EQ(f.columnAddress, c.hpa) << c.term;
    EXPECT_EQ(f.relativeMoves, c.relative) << c.term;
    EXPECT_EQ(f.backspace, c.backspace) << c.term;
    // Whether LF also returns the carriage is a matter of the tty's output modes and not of the
    // entry, so it stays false here; EveryTerminal sets it by hand.
    EXPECT_FALSE(f.newlineReturns) << c.term;
  }
}

TEST(TerminalCapabilities, CursorAddressingComesFromTheEntry) {
  // An entry without cursor addressing counts as a plain no, while a missing entry doesn't; "dumb"
  // and the unknown name differ only in this.
  const struct {
    const char* term;
    bool cup;
  } cases[] = {
      {"xterm-256color", true},
      {"vt100", true},
      {"linux", true},
      {"dumb", false},
      {"no-such-terminal", true},  // no entry: the ANSI basics are assumed
      {"", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::ReadTerminalCapabilities(-1, c.term).cursorAddress, c.cup) << c.term;
}

// Pages that move and blank out the way the viewer, the lists and dialogs do.
std::vector<TextPage> PagesThatMove() {
  // Rows 0 to 11, and the last row, come from one text position and rows 12 to 23 from another, so
  // the halves can move independently.
  auto split = [](int top, int bottom) {
    TextPage page = vt_test::ScreenOfText(top);
    TextPage lower = vt_test::ScreenOfText(bottom);
    std::copy(lower.begin() + 2 * 12 * kColumns, lower.begin() + 2 * 24 * kColumns, page.begin() + 2 * 12 * kColumns);
    return page;
  };
  TextPage edges = vt_test::ScreenOfText(21);
  for (int c = 0; c < kColumns; ++c) Set(edges, 7, c, ' ', 0x60);      // a blank row in a new background
  for (int c = 30; c < kColumns; ++c) Set(edges, 9, c, ' ', 0x20);     // blanks to the last column
  for (int c = 10; c < 40; ++c) Set(edges, 11, c, ' ', 0x40);          // blanks inside a row
  // Writing this cell can make a terminal wrap and scroll, so it is the one most likely to upset
  // the rest of the page.
  Set(edges, 24, kColumns - 1, 'Z', 0x4E);                             // the last cell of the last row
  Set(edges, 5, kColumns - 1, 0xDB, 0x0C);
  // The order matters, as each page is drawn over the one before. 0 to 1 moves by one line, 24 to
  // 21 back by three; split(40, 60) to split(41, 58) moves the halves in opposite directions
  // within one frame. The blank pages near the end make the last one start from an empty screen.
  return {ScreenOfWindows(), vt_test::ScreenOfText(0), vt_test::ScreenOfText(1), vt_test::ScreenOfText(24),
          vt_test::ScreenOfText(21), split(40, 60), split(41, 58), split(39, 59), edges, Filled(' ', 0x47),
          Filled(' ', 0x07), ScreenOfWindows()};
}

// `scrolls` and `erases` are what the frames must show over the whole series of pages; `onlcr` is
// a setting that the test applies.
struct TerminalCase {
  const char* term;  // the terminfo entry; "bare": none of the optional capabilities
  bool scrolls;      // whether moved rows go out as scrolls
  bool erases;       // whether blank runs go out as erases
  bool onlcr = false;  // the tty's output modes turn LF into CR LF
};

// The members are initialised in the order of their declaration, and `depth` reads `bare`, so
// `bare` has to stay in front. GetParam() can be used here because GoogleTest sets the parameter
// before it creates the fixture.
class EveryTerminal : public testing::TestWithParam<TerminalCase> {
 protected:
  bool bare = std::string_view(GetParam().term) == "bare";
  FrameCapabilities caps = [&] {
    FrameCapabilities c = bare ? FrameCapabilities{} : CapabilitiesOf(GetParam().term);
    // Must agree with ThroughTty: otherwise the writer would expect the cursor in another column
    // after an LF than the screen has it in.
    c.newlineReturns = GetParam().onlcr;
    return c;
  }();
  ColorDepth depth = [&] {
    if (bare) return ColorDepth::kEight;
    int colors = ReadTerminalCapabilities(-1, GetParam().term).colors;
    return colors >= 16 ? ColorDepth::kSixteen : colors >= 8 ? ColorDepth::kEight : ColorDepth::kMonochrome;
  }();

  // What reaches the terminal through the tty.
  std::string ThroughTty(std::string frame) const {
    if (!GetParam().onlcr) return frame;
    std::string out;
    for (char c : frame) {
      // Every LF gets its CR, even one that follows a CR already; the second CR changes nothing.
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }
};

bool HasCsi(const std::string& frame, std::string_view finals) {
  for (std::size_t at = frame.find("\x1b["); at != std::string::npos; at = frame.find("\x1b[", at + 1)) {
    // The first byte that is no parameter is the final one: in ESC [ 3;20 r it is the r. A
    // sequence cut off at the end of the frame doesn't count.
    std::size_t end = frame.find_first_not_of("0123456789;?", at + 2);
    if (end != std::string::npos && finals.find(frame[end]) != std::string_view::npos) return true;
  }
  return false;
}

TEST_P(EveryTerminal, EachFrameLeavesTheTerminalShowingThePage) {
  TerminalWriter writer(depth, caps);
  vt_test::VirtualScreen screen(kRows, kColumns);
  bool scrolled = false, erased = false;
  int step = 0;
  for (const TextPage& page : PagesThatMove()) {
    SCOPED_TRACE(testing::Message() << "page " << step++);
    std::string frame = writer.Frame(page, kRows, kColumns);
    // L and M insert and delete lines, r sets the scroll region; X and K erase characters and the
    // rest of a line.
    scrolled = scrolled || HasCsi(frame, "LMr");
    erased = erased || HasCsi(frame, "XK");
    screen.Feed(ThroughTty(frame));
    ExpectShows(screen, page, kRows, kColumns, depth);
    if (HasFatalFailure()) return;
  }
  // Compared only after the last page, since no single page has to use both. The check works both
  // ways: a terminal expected not to scroll or erase must not get one such sequence.
  EXPECT_EQ(scrolled, GetParam().scrolls);
  EXPECT_EQ(erased, GetParam().erases);
}

TEST_P(EveryTerminal, RandomMovesAndEditsShowCellForCell) {
  std::mt19937 random(11);
  TextPage page = vt_test::ScreenOfText(0);
  TerminalWriter writer(depth, caps);
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(ThroughTty(writer.Frame(page, kRows, kColumns)));
  for (int round = 0; round < 150; ++round) {
    // A block of rows moved by a few rows, then a few runs edited.
    MoveBlockAtRandom(page, random, [&] { return random() % 3 == 0 ? ' ' : static_cast<std::uint8_t>('a' + random() % 26); });
    for (int e = static_cast<int>(random() % 4); e > 0; --e) {
      int r = static_cast<int>(random() % kRows), c = static_cast<int>(random() % kColumns);
      std::uint8_t attr = static_cast<std::uint8_t>(random());
      // Blanks in random colours tempt the writer to erase, where a wrong background would show;
      // the line character breaks such runs up.
      std::uint8_t ch = random() % 2 == 0 ? ' ' : 0xC4;
      for (int k = 0; k < 1 + static_cast<int>(random() % 30) && c + k < kColumns; ++k) Set(page, r, c + k, ch, attr);
    }
    screen.Feed(ThroughTty(writer.Frame(page, kRows, kColumns)));
    ExpectShows(screen, page, kRows, kColumns, depth);
    if (HasFatalFailure()) return;
  }
}

// "screen" and "vt100" both lack back colour erase, yet only "vt100" is expected to erase. On such
// a terminal erased cells need not take the current background.
INSTANTIATE_TEST_SUITE_P(Terminals, EveryTerminal,
                         testing::Values(TerminalCase{"xterm-256color", true, true},
                                         TerminalCase{"xterm-256color", true, true, true}, TerminalCase{"xterm", true, true},
                                         TerminalCase{"screen", true, false}, TerminalCase{"linux", true, true},
                                         TerminalCase{"vt100", true, true}, TerminalCase{"bare", false, false}),
                         [](const auto& info) {
                           std::string name = info.param.term;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and each must be unique: the second xterm-256color case is
                           // told apart by its suffix.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return info.param.onlcr ? name + "_onlcr" : name;
                         });

TEST(TerminalWriter, ALargerTerminalKeepsItsOwnBackgroundBeyondThePage) {
  TerminalWriter writer(ColorDepth::kSixteen, CapabilitiesOf("xterm-256color"));
  // Five rows and twenty columns more than the page. An erase to the end of the line or a scroll
  // of the whole screen would carry the page's colours or text into them.
  vt_test::VirtualScreen screen(30, 100);
  for (const TextPage& page : PagesThatMove()) {
    screen.Feed(writer.Frame(page, 30, 100));
    ExpectShows(screen, page);
    for (int r = 0; r < 30; ++r)
      for (int c = r < kRows ? kColumns : 0; c < 100; ++c)
        ASSERT_TRUE(screen.Background(r, c).isDefault && screen.CellText(r, c) == " ") << r << "," << c;
  }
}

TEST(TerminalWriter, MovedRowsAndBlankRunsCostLittle) {
  TerminalWriter writer(ColorDepth::kSixteen, CapabilitiesOf("xterm-256color"));
  writer.Frame(vt_test::ScreenOfText(0), kRows, kColumns);
  std::string down = writer.Frame(vt_test::ScreenOfText(1), kRows, kColumns);
  // A new row has up to 80 characters, which leaves 40 bytes for the scroll, the moves and the
  // colours.
  EXPECT_LE(down.size(), 120u) << "one line down: a scroll and the new row";
  std::string up = writer.Frame(vt_test::ScreenOfText(0), kRows, kColumns);
  EXPECT_LE(up.size(), 120u) << "one line up";
  // The two frames jump 23 lines forward and back again, so little can be reused; 40 bytes are the
  // margin allowed between them.
  std::string page = writer.Frame(vt_test::ScreenOfText(23), kRows, kColumns);
  std::string rows = writer.Frame(vt_test::ScreenOfText(0), kRows, kColumns);
  EXPECT_LT(page.size(), rows.size() + 40) << "a page down costs no more than drawing its rows";
}


TEST(WriteAll, RetriesShortWritesUntilEverythingIsOut) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[1], F_SETFL, O_NONBLOCK);  // every write that fills the pipe comes back short
  // One megabyte is far more than a pipe holds by default, so a single write can't take it all.
  std::string data(1 << 20, 'x');
  // A letter every 4093 bytes, an odd distance that matches no usual buffer size: a piece lost,
  // repeated or swapped shifts the letters and shows in the comparison.
  for (std::size_t i = 0; i < data.size(); i += 4093) data[i] = static_cast<char>('a' + i % 26);
  std::string received;
  // The reader must run at the same time, or the pipe would stay full and WriteAll could never
  // finish.
  std::thread reader([&] {
    char buffer[8192];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<std::size_t>(n));
  });
  // EXPECT and not ASSERT: leaving the test here would destroy a thread that is still joinable,
  // which ends the whole program.
  EXPECT_TRUE(WriteAll(fds[1], data));
  // The reader's loop ends only when the write end is closed, so this has to come before the join,
  // or the join would wait forever.
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(received, data);
}

}  // namespace
}  // namespace platform
