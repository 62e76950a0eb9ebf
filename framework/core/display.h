// The 80 x 25 text screen: display modes, the framework cursor and current
// colour, writing, clearing, the title screen, the hidden page and the console
// stream ConsoleOut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

enum class Sink { Plain, Video, Terminal };

struct DisplayState {
  int DisplayMode = 0;        // 0 ANSI, 1 monochrome direct video, 2 colour direct video
  bool ColorOn = true;
  bool BiosIncompatible = false;
  std::uint8_t* ScreenBuffer = nullptr;  // where drawing goes: a console page or ShadowBuffer
  platform::TextPage ShadowBuffer{};
  bool shadowTaken = false;
  Sink sink = Sink::Plain;    // the device behind ConsoleOut
  int row = 0, col = 0;       // the framework cursor
  int fg = 7, bg = 0;         // the current colour
  std::uint8_t attr = 0x07;
};
extern DisplayState gDisplay;

// Resets the display to the state before start-up (plain standard output).
void ResetDisplay();

// Part of start-up: choose the mode (BIOS, then the command-line words) and the
// ConsoleOut sink. The words are read from gStartup.args.
void SelectDisplayMode();
void SelectSink();

void GotoRowCol(int row, int col);
void WriteAt(int row, int col, std::string_view text);
void SetColorPair(int fg, int bg);
void SetColor(int index);
void ClearScreen();
void ClearScreenPair(int fg, int bg);
void ClearScreenColor(int index);
void TitleScreen(int titleIndex, int screenIndex, std::string_view title);
void BeginOffscreen();
void ShowOffscreen();
void Beep();
void HideCursor();
void RestoreCursor();
void RestoreScreen();
// Shows the screen on the terminal now, for a message that stays there while
// work runs that may take a while (key waits show it anyway).
void PresentScreen();

// ConsoleOut: text at the framework cursor through the current sink.
void ConsoleWrite(std::string_view text);
void ConsoleWriteLn(std::string_view text = {});
// Text from a file or the user through the current sink: every byte is a
// character, so a line feed or carriage return in it shows as its glyph
// instead of moving the cursor.
void ConsoleWriteText(std::string_view text);

// Bytes straight to standard output (mode 0 sequences).
void StdOut(std::string_view bytes);
