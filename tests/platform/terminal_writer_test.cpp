#include "platform/terminal_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "platform/cp437.h"
#include "tests/platform/pty_screen.h"
#include "tests/platform/sample_screen.h"

namespace platform {
namespace {

using vt_test::ScreenOfWindows;

// The ANSI colour index each PC colour must show as.
constexpr int kAnsiIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

void Set(TextPage& page, int r, int c, std::uint8_t ch, std::uint8_t attr) {
  page[2 * (r * kColumns + c)] = ch;
  page[2 * (r * kColumns + c) + 1] = attr;
}

TextPage Filled(std::uint8_t ch, std::uint8_t attr) {
  TextPage page;
  for (int i = 0; i < kCells; ++i) {
    page[2 * i] = ch;
    page[2 * i + 1] = attr;
  }
  return page;
}

// Checks every visible cell of the emulator against the page.
void ExpectShows(const vt_test::VirtualScreen& screen, const TextPage& page, int rows = kRows,
                 int columns = kColumns) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      std::uint8_t ch = page[2 * (r * kColumns + c)];
      std::uint8_t attr = page[2 * (r * kColumns + c) + 1];
      ASSERT_EQ(screen.CellText(r, c), std::string(GlyphUtf8(ch))) << "cell " << r << "," << c;
      vt_test::CellColor fg = screen.Foreground(r, c), bg = screen.Background(r, c);
      ASSERT_TRUE(fg.indexed && bg.indexed) << "cell " << r << "," << c;
      ASSERT_EQ(fg.index, kAnsiIndex[attr & 15]) << "cell " << r << "," << c;
      ASSERT_EQ(bg.index, kAnsiIndex[attr >> 4]) << "cell " << r << "," << c;
    }
}

TEST(TerminalWriter, FirstFrameDrawsEveryCellInTheIndexedColours) {
  TextPage page;
  for (int i = 0; i < kCells; ++i) {
    page[2 * i] = static_cast<std::uint8_t>(i);  // all 256 glyphs, control codes included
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
    page[2 * i] = static_cast<std::uint8_t>(i % 32 == 27 ? 0x1B : i % 33);
    page[2 * i + 1] = 0x07;
  }
  for (ColorDepth depth : {ColorDepth::kMonochrome, ColorDepth::kEight, ColorDepth::kSixteen}) {
    std::string frame = TerminalWriter(depth).Frame(page, kRows, kColumns);
    // Take out the writer's own CSI sequences; nothing below 0x20 may be left.
    std::string rest;
    for (std::size_t i = 0; i < frame.size(); ++i) {
      if (frame[i] == '\x1b' && i + 1 < frame.size() && frame[i + 1] == '[') {
        i += 2;
        while (i < frame.size() && !(frame[i] >= 0x40 && frame[i] <= 0x7E)) ++i;
        continue;
      }
      rest += frame[i];
    }
    for (unsigned char b : rest) ASSERT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << int(b);
  }
}

TEST(TerminalWriter, LaterFramesSendOnlyWhatChanged) {
  std::mt19937 random(7);
  TextPage page = ScreenOfWindows();
  TerminalWriter writer(ColorDepth::kSixteen);
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(writer.Frame(page, kRows, kColumns));
  EXPECT_EQ(writer.Frame(page, kRows, kColumns), "");
  // Random edits of runs and single cells, each frame checked cell by cell:
  // a wrong cheap cursor move or a colour left over shows up here.
  for (int round = 0; round < 200; ++round) {
    int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) {
      int r = static_cast<int>(random() % kRows), c = static_cast<int>(random() % kColumns);
      int length = 1 + static_cast<int>(random() % 12);
      std::uint8_t attr = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : page[2 * (r * kColumns + c) + 1]);
      for (int k = 0; k < length && c + k < kColumns; ++k)
        Set(page, r, c + k, static_cast<std::uint8_t>(random() % 4 == 0 ? 0xC4 : 'a' + random() % 26), attr);
    }
    screen.Feed(writer.Frame(page, kRows, kColumns));
    ExpectShows(screen, page);
    if (HasFatalFailure()) return;
  }
}

TEST(TerminalWriter, FrameSizesStayWithinTheirBudget) {
  TextPage page = ScreenOfWindows();
  TerminalWriter writer(ColorDepth::kSixteen);
  std::string full = writer.Frame(page, kRows, kColumns);
  EXPECT_LE(full.size(), 6000u);
  Set(page, 12, 40, 'X', 0x4E);  // a new character in a new colour
  std::string one = writer.Frame(page, kRows, kColumns);
  EXPECT_LE(one.size(), 20u) << one;
  Set(page, 12, 42, 'Y', 0x4E);  // close to the cursor, same colour
  EXPECT_LE(writer.Frame(page, kRows, kColumns).size(), 6u);
}

TEST(TerminalWriter, InvalidateRepaintsEverything) {
  TextPage page = ScreenOfWindows();
  TerminalWriter writer(ColorDepth::kSixteen);
  writer.Frame(page, kRows, kColumns);
  writer.Invalidate();
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed("garbage on the terminal");
  screen.Feed(writer.Frame(page, kRows, kColumns));
  ExpectShows(screen, page);
}

TEST(TerminalWriter, SmallTerminalGetsOnlyWhatFits) {
  TextPage page = Filled('x', 0x2F);
  TerminalWriter writer(ColorDepth::kSixteen);
  vt_test::VirtualScreen screen(kRows, kColumns);
  screen.Feed(writer.Frame(page, 10, 40));
  ExpectShows(screen, page, 10, 40);
  EXPECT_EQ(screen.CellText(0, 40), " ");
  EXPECT_EQ(screen.CellText(10, 0), " ");
  EXPECT_TRUE(screen.Background(10, 0).isDefault);
}

TEST(TerminalWriter, MonochromeShowsFourLooksWithoutColour) {
  TextPage page = Filled(' ', 0x07);
  Set(page, 0, 0, 'n', 0x07);
  Set(page, 0, 1, 'b', 0x0F);
  Set(page, 0, 2, 'i', 0x70);
  Set(page, 0, 3, 'x', 0x00);
  Set(page, 0, 4, 'c', 0x1E);  // a colour attribute reduces to its look: bright
  TerminalWriter writer(ColorDepth::kMonochrome);
  std::string frame = writer.Frame(page, kRows, kColumns);
  // Every colour change is one of the looks: reset, bold, inverse.
  for (std::size_t at = frame.find("\x1b["); at != std::string::npos; at = frame.find("\x1b[", at + 1)) {
    std::size_t end = frame.find_first_of("HGCJm", at + 2);
    if (frame[end] != 'm') continue;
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

TEST(PlainOutput, KeepsTheControlsOfAnsiOutputAndDrawsTheRest) {
  EXPECT_EQ(PlainOutputToUtf8("\x1b[1mA\r\n\x07\x08"), "\x1b[1mA\r\n\x07\x08");
  EXPECT_EQ(PlainOutputToUtf8("\x01\x0c\x84\xe1\x15\x7f"), "☺♀äß§⌂");
}

TEST(WriteAll, RetriesShortWritesUntilEverythingIsOut) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[1], F_SETFL, O_NONBLOCK);  // every write that fills the pipe comes back short
  std::string data(1 << 20, 'x');
  for (std::size_t i = 0; i < data.size(); i += 4093) data[i] = static_cast<char>('a' + i % 26);
  std::string received;
  std::thread reader([&] {
    char buffer[8192];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<std::size_t>(n));
  });
  EXPECT_TRUE(WriteAll(fds[1], data));
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(received, data);
}

}  // namespace
}  // namespace platform
