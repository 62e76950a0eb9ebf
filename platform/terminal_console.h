// The console on a real terminal. The program entry makes one:
//
//   platform::InstallTerminalSignalHandlers();
//   platform::TerminalConsole console;      // throws std::runtime_error without a terminal
//   platform::SetCurrent(&console);
//   ... run; the destructor (or console.Restore()) gives the terminal back ...
//
// Two stages: key input (raw modes) starts at the first key read, without
// touching the screen, so text printed before can be read while the program
// waits; the screen (alternate screen, hidden cursor, kitty keyboard protocol)
// is taken over by the first Present after something was drawn into page 0,
// or by a picture. Only one TerminalConsole exists at a time.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/present_timer.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_charset.h"
#include "platform/terminal_writer.h"

namespace platform {

// What a terminal smaller than the screen says on its last visible row.
inline constexpr const char* kTooSmallMessage = "Dieses Programm braucht ein Terminal von 80 x 25 Zeichen.";
// What a terminal of 24 rows says once, on a blank row, until the next key.
inline constexpr const char* kFoldedMessage =
    "Eine leere Zeile ist ausgeblendet; ein Terminal von 80 x 25 Zeichen zeigt alles.";

class TerminalConsole : public Console {
 public:
  // presentClock paces the frames of output between key polls (tests step it).
  explicit TerminalConsole(PresentTimer::Now presentClock = &PresentTimer::Clock::now);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Gives the terminal back as it was found (main screen, cursor, modes,
  // colours). Safe to call more than once; nothing is drawn afterwards.
  void Restore();

  void Present() override;
  int ReadChar() override;
  bool CharWaiting() override;
  void Beep() override;
  void SetCursorShape(int start, int end) override;
  void WriteOutput(std::string_view bytes) override;
  int VideoMode() override { return monochrome_ ? 7 : 3; }
  bool CanShowPicture() override;
  void BeginPicture(const std::uint8_t* pixels, const std::uint8_t* palette) override;
  void EndPicture() override;
  WallTime Now() override { return platform::Now(); }
  std::string ProgramPath() override;
  std::int64_t FreeDiskBytes() override;

 private:
  void TakeOver();
  // The bytes that give the screen back; with the kitty keyboard mode's pop
  // once it was pushed.
  std::string LeaveSequence(bool kittyPushed) const;
  // Acts on the terminal's answers to the set-up's queries.
  void TakeAnswers();
  // Reads the answers still due, for a short while at most.
  void AwaitAnswers();
  // Handles what the signal handlers noted: a new size, a stop and continue.
  void CatchUp();
  void ReadSize();
  // Throws EndSignalled when SIGHUP or SIGTERM is pending.
  static void ThrowIfEndSignalled();
  // Reads what the terminal sent, waiting at most timeoutMs (-1: until
  // something comes), and decodes it into keys_.
  void Receive(int timeoutMs);
  void Send(std::string_view bytes);
  void DrawPicture();
  // Page 0 as this terminal's size shows it.
  TextPage ShownPage();
  // Writes one of the notices over a row of the shown page.
  void PutNotice(TextPage& shown, int row, const char* text) const;

  int ttyFd_ = -1;
  int outFd_ = -1;
  bool ownFd_ = false;
  TerminalCapabilities caps_;
  bool monochrome_ = false;
  bool trueColor_ = false;
  KeyDecoder decoder_;
  TerminalWriter writer_;
  std::deque<std::uint8_t> keys_;
  int rows_ = kRows;
  int columns_ = kColumns;
  bool cursorVisible_ = false;
  bool restored_ = false;
  bool pictureShown_ = false;
  bool answersDue_ = false;  // the set-up's queries are not all answered yet
  enum class FoldNotice { kNotYet, kShown, kDone };
  FoldNotice foldNotice_ = FoldNotice::kNotYet;
  PresentTimer presentTimer_;
  std::vector<std::uint8_t> picturePixels_;
  std::vector<std::uint8_t> picturePalette_;
};

}  // namespace platform
