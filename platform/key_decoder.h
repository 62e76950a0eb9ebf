// Turns the bytes a terminal sends for key presses into DOS keys: one byte for
// an ordinary key, or 0 followed by the PC scan code for an extended key.
// Pure: bytes and the time they arrived go in, DOS key bytes come out, so every
// sequence and the ESC timing can be tested without a terminal.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal_charset.h"

namespace platform {

// How long a lone ESC waits for a following byte before it counts as the ESC
// key. Terminals send a key's sequence in one burst, so a short delay is enough.
constexpr std::chrono::milliseconds kDefaultEscDelay{25};

// The delay given by an ESCDELAY value (milliseconds, as ncurses reads it);
// the default when the value is missing or not a number.
std::chrono::milliseconds EscDelayFrom(const char* value);

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  // Characters are typed in the code set of the user's locale: UTF-8, or
  // one byte each in the single-byte sets.
  explicit KeyDecoder(std::chrono::milliseconds escDelay = kDefaultEscDelay, CodeSet codeSet = CodeSet::kUtf8)
      : escDelay_(escDelay), codeSet_(codeSet) {}

  // A key string of this terminal (from its terminfo entry) and the DOS key it
  // stands for (one byte, or 0 and a scan code). Only ESC-prefixed strings are
  // kept; single bytes are decoded the same on every terminal. Terminal strings
  // take precedence over the built-in sequences.
  void AddKeyString(std::string sequence, std::string dosKey);

  // The bytes that arrived at `now`; returns the DOS key bytes completed by them.
  std::string Feed(std::string_view bytes, Clock::time_point now);
  // Completes what still waits for more bytes when the ESC delay after the
  // last byte has passed by `now` (a lone ESC becomes the ESC key).
  std::string Expire(Clock::time_point now);
  // When Expire has something to complete, if anything waits.
  std::optional<Clock::time_point> Deadline() const;

  // The terminal's answers to the console's queries that came since the last
  // call: to the kitty keyboard protocol query (CSI ? flags u: the terminal
  // has the protocol), and to the primary device attributes request
  // (CSI ? ... c), which every terminal answers, after the answers to
  // anything asked before it. They give no key.
  struct Replies {
    bool kitty = false;
    bool deviceAttributes = false;
  };
  Replies TakeReplies() { return std::exchange(replies_, Replies{}); }

  // How many typed characters could not become a CP437 character (no code in
  // the code page, or bytes that are no character of the code set) since the
  // last call. They give no key; the console beeps for them.
  int TakeRejected() { return std::exchange(rejected_, 0); }

 private:
  // Decodes from the front of pending_ as far as it can, each key from the
  // front of rest_; `final` means no more bytes will come for what is pending.
  void Decode(std::string& out, bool final);
  // Length of the key at the front of rest_ (its DOS bytes into out), 0 when
  // it is incomplete.
  std::size_t DecodeOne(std::string& out, bool final);
  std::size_t DecodeEscape(std::string& out, bool final);
  // prefixMods: modifier bits that came before the sequence (Alt as an ESC).
  std::size_t DecodeCsi(std::string& out, int prefixMods);
  std::size_t DecodeSs3(std::string& out, int prefixMods);
  std::size_t DecodeUtf8(std::string& out, bool final);
  // A typed character as its CP437 code; one the code page has no code for
  // (0 or -1) is rejected.
  void PutCode(std::string& out, int code);
  // Matches a terminal key string: its length, 0 when none matches, and sets
  // `prefix` when rest_ is the start of a longer one.
  std::size_t MatchKeyString(std::string& out, bool& prefix) const;

  std::chrono::milliseconds escDelay_;
  CodeSet codeSet_;
  std::vector<std::pair<std::string, std::string>> keyStrings_;
  std::string pending_;
  std::string_view rest_;  // what Decode has not taken yet
  Clock::time_point lastByte_{};
  Replies replies_;
  int rejected_ = 0;
};

}  // namespace platform
