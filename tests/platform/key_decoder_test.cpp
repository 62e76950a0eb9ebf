/*
 * Feeds raw terminal bytes to KeyDecoder and compares the result with DOS keys: an ordinary key is
 * one code page 437 byte, an extended key a 0 byte followed by its scan code. Feed returns the
 * keys that are complete and keeps an unfinished sequence; Deadline says when that runs out, and
 * Expire then gives it out or drops it. The time is passed into the calls, so no test has to
 * sleep. Typed characters the code page lacks give no key but are counted for TakeRejected.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = KeyDecoder::Clock;

const Clock::time_point t0{};

// Built by length, since a literal holding just a 0 byte would convert to an empty string.
std::string Ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

// Decodes bytes that arrive together; whatever waits for more is completed
// after the ESC delay, as the console does when nothing follows.
std::string Decode(std::string_view bytes, KeyDecoder decoder = KeyDecoder()) {
  // decoder is a copy, so the caller's own one keeps nothing of these bytes.
  std::string out = decoder.Feed(bytes, t0);
  out += decoder.Expire(t0 + 1s);
  return out;
}

struct Case {
  const char* what;
  // std::string rather than const char*, because a 0 byte can be part of the data, as it is in
  // extended keys.
  std::string bytes;
  std::string keys;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class SequenceTest : public ::testing::TestWithParam<Case> {};

TEST_P(SequenceTest, DecodesToDosKeys) {
  const Case& c = GetParam();
  EXPECT_EQ(Decode(c.bytes), c.keys) << c.what;
}

// One key has several spellings, depending on the terminal. In the xterm forms the second number
// is 1 plus the modifiers (shift 1, alt 2, ctrl 4): 1;5D is ctrl with Left, 115, and 1;3A is alt
// with Up, 152. rxvt marks shift by a final $ or, for the arrows, a small letter. Shift with an
// arrow gives the plain code.
INSTANTIATE_TEST_SUITE_P(
    CursorBlock, SequenceTest,
    ::testing::Values(Case{"up csi", "\x1b[A", Ext(72)}, Case{"up ss3", "\x1bOA", Ext(72)},
                      Case{"down", "\x1b[B", Ext(80)}, Case{"left", "\x1b[D", Ext(75)},
                      Case{"right ss3", "\x1bOC", Ext(77)}, Case{"home csi H", "\x1b[H", Ext(71)},
                      Case{"home ss3", "\x1bOH", Ext(71)}, Case{"home vt220", "\x1b[1~", Ext(71)},
                      Case{"home rxvt", "\x1b[7~", Ext(71)}, Case{"end csi F", "\x1b[F", Ext(79)},
                      Case{"end vt220", "\x1b[4~", Ext(79)}, Case{"end rxvt", "\x1b[8~", Ext(79)},
                      Case{"page up", "\x1b[5~", Ext(73)}, Case{"page down", "\x1b[6~", Ext(81)},
                      Case{"insert", "\x1b[2~", Ext(82)}, Case{"delete", "\x1b[3~", Ext(83)},
                      Case{"shift tab", "\x1b[Z", Ext(15)}, Case{"shift up xterm", "\x1b[1;2A", Ext(72)},
                      Case{"shift left rxvt", "\x1b[d", Ext(75)}, Case{"ctrl left xterm", "\x1b[1;5D", Ext(115)},
                      Case{"ctrl right rxvt", "\x1bOc", Ext(116)}, Case{"alt up", "\x1b[1;3A", Ext(152)},
                      Case{"ctrl page down", "\x1b[6;5~", Ext(118)}, Case{"alt delete", "\x1b[3;3~", Ext(163)},
                      Case{"shift delete rxvt", "\x1b[3$", Ext(83)}, Case{"shift home rxvt", "\x1b[7$", Ext(71)},
                      Case{"shift end rxvt, then a key", "\x1b[8$a", Ext(79) + "a"}),
    testing_support::CaseName());

// F1 to F10 are 59 to 68, with shift 84 to 93, ctrl 94 to 103 and alt 104 to 113, so shift F5 is
// 84 + 4 = 88. The ~ numbers have gaps: F5 is 15 but F6 is 17. The 7 in 21;7 is 1 + 2 + 4, alt and
// ctrl together, and alt decides.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, SequenceTest,
    ::testing::Values(Case{"F1 ss3", "\x1bOP", Ext(59)}, Case{"F1 vt220", "\x1b[11~", Ext(59)},
                      Case{"F1 linux", "\x1b[[A", Ext(59)}, Case{"F4 csi", "\x1b[S", Ext(62)},
                      Case{"F5 linux", "\x1b[[E", Ext(63)}, Case{"F5", "\x1b[15~", Ext(63)},
                      Case{"F6", "\x1b[17~", Ext(64)}, Case{"F10", "\x1b[21~", Ext(68)},
                      Case{"F11", "\x1b[23~", Ext(133)},
                      Case{"shift F1 xterm", "\x1b[1;2P", Ext(84)}, Case{"shift F1 old xterm", "\x1bO2P", Ext(84)},
                      Case{"shift F5", "\x1b[15;2~", Ext(88)}, Case{"shift F10", "\x1b[21;2~", Ext(93)},
                      Case{"shift F3 rxvt", "\x1b[25~", Ext(86)}, Case{"shift F10 rxvt", "\x1b[34~", Ext(93)},
                      Case{"ctrl F1", "\x1b[1;5P", Ext(94)}, Case{"ctrl F1 old xterm", "\x1bO5P", Ext(94)},
                      Case{"ctrl F1 rxvt", "\x1b[11^", Ext(94)}, Case{"ctrl F10", "\x1b[21;5~", Ext(103)},
                      Case{"alt F1", "\x1b[1;3P", Ext(104)}, Case{"alt F10", "\x1b[21;3~", Ext(113)},
                      Case{"alt wins over ctrl", "\x1b[21;7~", Ext(113)},
                      Case{"shift F11 rxvt", "\x1b[23$", Ext(135)}),
    testing_support::CaseName());

// Line feed becomes carriage return and byte 7Fh becomes backspace, so the program sees one code
// for each of these keys. A typed 0 is dropped, because it would turn the next key into a scan
// code. After a broken UTF-8 start the byte that did not fit is still a key: C3h is lost and the (
// stays.
INSTANTIATE_TEST_SUITE_P(
    OrdinaryKeys, SequenceTest,
    ::testing::Values(Case{"letters", "aZ1", "aZ1"}, Case{"delete byte is backspace", "\x7f", "\b"},
                      Case{"ctrl-h is backspace", "\b", "\b"}, Case{"carriage return", "\r", "\r"},
                      Case{"line feed is enter", "\n", "\r"}, Case{"tab", "\t", "\t"},
                      Case{"ctrl-y", "\x19", "\x19"}, Case{"ctrl-g", "\x07", "\x07"},
                      Case{"ctrl-c is a key", "\x03", "\x03"},
                      Case{"ctrl-space would fake an extended key", std::string(1, '\0'), ""},
                      Case{"umlauts", "äöüÄÖÜ", "\x84\x94\x81\x8e\x99\x9a"}, Case{"sharp s", "ß", "\xe1"},
                      Case{"section sign", "§", "\x15"}, Case{"no code page character", "€x", "x"},
                      Case{"broken utf-8 is dropped", "\xc3(", "("},
                      Case{"keys in a row", "a\x1b[Ab\x1bOB", "a" + Ext(72) + "b" + Ext(80)},
                      Case{"keypad enter", "\x1bOM", "\r"}, Case{"keypad digit", "\x1bOp", "0"}),
    testing_support::CaseName());

// Alt codes follow the place of the key on the keyboard, not the alphabet, and shift makes no
// difference to alt p. A blank has no alt code, so ESC and the blank stay two keys. ESC ESC with a
// letter is the ESC key and then an alt key, but ESC ESC at the start of a cursor or function key
// sequence adds alt to that key.
INSTANTIATE_TEST_SUITE_P(
    AltKeys, SequenceTest,
    ::testing::Values(Case{"alt p", "\x1bp", Ext(25)}, Case{"alt shift p", "\x1bP", Ext(25)},
                      Case{"alt q", "\x1bq", Ext(16)}, Case{"alt a", "\x1b" "a", Ext(30)},
                      Case{"alt z", "\x1bz", Ext(44)}, Case{"alt m", "\x1bm", Ext(50)},
                      Case{"alt 1", "\x1b" "1", Ext(120)}, Case{"alt backspace", "\x1b\x7f", Ext(14)},
                      Case{"esc before a blank is esc", "\x1b ", "\x1b "},
                      Case{"esc esc", "\x1b\x1b", "\x1b\x1b"},
                      Case{"esc before alt a", "\x1b\x1b" "a", "\x1b" + Ext(30)},
                      Case{"alt up rxvt", "\x1b\x1b[A", Ext(152)}, Case{"alt right rxvt ss3", "\x1b\x1bOC", Ext(157)},
                      Case{"alt F1 rxvt", "\x1b\x1b[11~", Ext(104)}, Case{"alt F2 linux", "\x1b\x1b[[B", Ext(105)}),
    testing_support::CaseName());

// These forms send the character code and 1 plus the modifiers. Ctrl keeps the low five bits: 97
// gives 1 and 121 gives 25 (19h), while 64 gives 0 and therefore no key. The parts after a colon,
// such as the event type, do not change the key here. 57399 and 57419 are keypad keys, which have
// numbers of their own.
INSTANTIATE_TEST_SUITE_P(
    KittyAndModifyOtherKeys, SequenceTest,
    ::testing::Values(Case{"esc", "\x1b[27u", "\x1b"}, Case{"enter", "\x1b[13u", "\r"},
                      Case{"backspace", "\x1b[127u", "\b"}, Case{"ctrl a", "\x1b[97;5u", "\x01"},
                      Case{"alt p", "\x1b[112;3u", Ext(25)}, Case{"shift tab", "\x1b[9;2u", Ext(15)},
                      Case{"keypad zero", "\x1b[57399u", "0"}, Case{"keypad up", "\x1b[57419u", Ext(72)},
                      Case{"with event type", "\x1b[97:97;5:1u", "\x01"},
                      Case{"modifyOtherKeys ctrl y", "\x1b[27;5;121~", "\x19"},
                      // No lone 0, which would take the next key as its scan code.
                      Case{"ctrl at", "\x1b[64;5u", ""},
                      Case{"modifyOtherKeys ctrl at", "\x1b[27;5;64~", ""}),
    testing_support::CaseName());

// Reports and answers of the terminal must not reach the program as typing. A control byte inside
// a sequence breaks it off: what came before is dropped and the byte itself counts as a key.
INSTANTIATE_TEST_SUITE_P(
    NotKeys, SequenceTest,
    ::testing::Values(Case{"focus in", "\x1b[I", ""}, Case{"paste start", "\x1b[200~", ""},
                      Case{"kitty answer", "\x1b[?1u", ""}, Case{"device attributes", "\x1b[?62;22c", ""},
                      Case{"broken csi keeps the rest", "\x1b[1\x01", "\x01"}),
    testing_support::CaseName());

TEST(KeyDecoder, SequenceSplitOverReadsIsOneKey) {
  KeyDecoder d;
  // Four reads, 2 ms apart, make up ctrl F1; the first three give nothing.
  EXPECT_EQ(d.Feed("\x1b", t0), "");
  EXPECT_EQ(d.Feed("[", t0 + 2ms), "");
  EXPECT_EQ(d.Feed("1;5", t0 + 4ms), "");
  EXPECT_EQ(d.Feed("P", t0 + 6ms), Ext(94));
  EXPECT_FALSE(d.Deadline());
  // A character split between reads waits in the same way: C3h A4h is ä, 84h in the code page.
  EXPECT_EQ(d.Feed("\xc3", t0 + 10ms), "");
  EXPECT_EQ(d.Feed("\xa4", t0 + 11ms), "\x84");
}

TEST(KeyDecoder, LoneEscIsTheEscKeyAfterTheDelay) {
  KeyDecoder d;
  EXPECT_EQ(d.Feed("\x1b", t0), "");
  ASSERT_TRUE(d.Deadline());
  EXPECT_EQ(*d.Deadline(), t0 + kDefaultEscDelay);
  // The deadline itself counts as expired: 24 ms is too early, 25 ms is enough.
  EXPECT_EQ(d.Expire(t0 + 24ms), "");
  EXPECT_EQ(d.Expire(t0 + 25ms), "\x1b");
  EXPECT_FALSE(d.Deadline());
  // The ESC is given out once; after that nothing waits.
  EXPECT_EQ(d.Expire(t0 + 60ms), "");
}

TEST(KeyDecoder, EachByteRestartsTheDelay) {
  KeyDecoder d;
  d.Feed("\x1b", t0);
  // Moves the deadline from 25 to 45 ms, so 30 ms is still too early.
  d.Feed("[", t0 + 20ms);
  EXPECT_EQ(d.Expire(t0 + 30ms), "");
  // Nothing completed the sequence: ESC, then what followed it as typed.
  EXPECT_EQ(d.Expire(t0 + 45ms), Ext(26));
  // ESC [ alone came out as alt with [, scan code 26. A longer rest cannot be an alt key, so ESC [
  // 1 ; comes out as four typed keys.
  d.Feed("\x1b[1;", t0 + 100ms);
  EXPECT_EQ(d.Expire(t0 + 125ms), "\x1b[1;");
}

TEST(KeyDecoder, KeyAfterTheDelayDoesNotJoinAWaitingEsc) {
  // The ESC was read alone and the program looked again only later: what
  // comes then is the next key, however late the ESC is completed.
  KeyDecoder late;
  EXPECT_EQ(late.Feed("\x1b", t0), "");
  // Feed has to look at the deadline itself, since Expire was not called: at 30 ms the ESC is
  // over, and j is a key of its own rather than alt j.
  EXPECT_EQ(late.Feed("j", t0 + 30ms), "\x1bj");
  EXPECT_EQ(late.Feed("\x1b", t0 + 40ms), "");
  // The ESC of 40 ms ran out at 65. Joined with the new bytes it would read as ESC ESC [ A, which
  // is alt Up.
  EXPECT_EQ(late.Feed("\x1b[A", t0 + 100ms), "\x1b" + Ext(72));
  // Within the delay the two are one key.
  KeyDecoder soon;
  soon.Feed("\x1b", t0);
  EXPECT_EQ(soon.Feed("j", t0 + 10ms), Ext(36));
}

TEST(KeyDecoder, IncompleteUtf8IsDroppedAfterTheDelay) {
  KeyDecoder d;
  d.Feed("\xe2\x82", t0);
  EXPECT_EQ(d.TakeRejected(), 0);  // the rest may still come
  EXPECT_EQ(d.Expire(t0 + 25ms), "");
  EXPECT_GT(d.TakeRejected(), 0);  // never came: the console beeps
  EXPECT_FALSE(d.Deadline());
  EXPECT_EQ(d.Feed("x", t0 + 30ms), "x");
  // TakeRejected also sets the count back, so the earlier loss is not reported twice.
  EXPECT_EQ(d.TakeRejected(), 0);
}

// Characters come in through the code set of the locale; one the code page
// does not have gives no key but is counted, so that the console beeps.
TEST(KeyDecoder, TypedCharactersBecomeCp437OrAreCountedAsRejected) {
  // The code set decides how many characters the bytes are: C3h A4h is one ä in UTF-8 but two
  // characters in Latin-1, neither of which code page 437 has, hence 2 rejected.
  struct Case {
    const char* what;
    CodeSet set;
    std::string bytes;
    std::string keys;
    // Counts lost characters, not lost keys: F13 and alt with an unknown letter give no key, yet
    // count 0.
    int rejected;
  } cases[] = {
      {"Latin-1 a umlaut", CodeSet::kLatin1, "H\xE4uschen", "H\x84uschen", 0},
      {"Latin-1 capital O umlaut and sharp s", CodeSet::kLatin1, "\xD6\xDF", "\x99\xE1", 0},
      {"Latin-1 currency sign", CodeSet::kLatin1, "a\xA4" "b", "ab", 1},
      {"Latin-1 C1 control", CodeSet::kLatin1, "\x85", "", 1},
      {"UTF-8 bytes read as Latin-1", CodeSet::kLatin1, "\xC3\xA4", "", 2},
      {"keys around a Latin-1 letter", CodeSet::kLatin1, "\x1b[A\xFC\r", Ext(72) + "\x81\r", 0},
      {"Latin-9 o umlaut", CodeSet::kLatin9, "\xF6", "\x94", 0},
      {"Latin-9 euro", CodeSet::kLatin9, "\xA4", "", 1},
      {"ASCII: any byte above 7Fh", CodeSet::kAscii, "\xE4x", "x", 1},
      {"UTF-8 a umlaut", CodeSet::kUtf8, "ä", "\x84", 0},
      {"UTF-8 euro", CodeSet::kUtf8, "€", "", 1},
      {"UTF-8 start without its end", CodeSet::kUtf8, "\xC3x", "x", 1},
      {"UTF-8 continuation byte alone", CodeSet::kUtf8, "\xA4", "", 1},
      {"kitty: a character without a code", CodeSet::kUtf8, "\x1b[8364u", "", 1},
      {"kitty: F13 is a key, not a character", CodeSet::kUtf8, "\x1b[57376u", "", 0},
      {"Alt with a letter the code page lacks is no typing", CodeSet::kUtf8, "\x1b[8364;3u", "", 0},
  };
  for (const Case& c : cases) {
    // A new decoder for each case, so neither waiting bytes nor the count carry over.
    KeyDecoder d(kDefaultEscDelay, c.set);
    std::string keys = d.Feed(c.bytes, t0) + d.Expire(t0 + 1s);
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(d.TakeRejected(), c.rejected) << c.what;
  }
}

// Unset, empty, unreadable and negative values fall back to 25 ms; 0 is a valid setting.
TEST(KeyDecoder, EscDelayFollowsTheEnvironmentValue) {
  EXPECT_EQ(EscDelayFrom(nullptr), 25ms);
  EXPECT_EQ(EscDelayFrom(""), 25ms);
  EXPECT_EQ(EscDelayFrom("100"), 100ms);
  EXPECT_EQ(EscDelayFrom("0"), 0ms);
  EXPECT_EQ(EscDelayFrom("fast"), 25ms);
  EXPECT_EQ(EscDelayFrom("-5"), 25ms);

  KeyDecoder slow(EscDelayFrom("100"));
  slow.Feed("\x1b", t0);
  EXPECT_EQ(slow.Expire(t0 + 99ms), "");
  EXPECT_EQ(slow.Expire(t0 + 100ms), "\x1b");
  // With a delay of 0 Expire gives the ESC at the very time it came in.
  KeyDecoder instant(EscDelayFrom("0"));
  instant.Feed("\x1b", t0);
  EXPECT_EQ(instant.Expire(t0), "\x1b");
}

// The answers come in one read or split over two, typed keys around them.
TEST(KeyDecoder, AnswersToTheQueriesAreNotedOnceAndGiveNoKey) {
  // Runs once with the answers back to back and once with a typed x between them, which must come
  // out at once although an unfinished answer follows it.
  for (std::string_view between : {"", "x"}) {
    KeyDecoder d;
    EXPECT_EQ(d.Feed("a\x1b[?1u", t0), "a");
    EXPECT_EQ(d.Feed(std::string(between) + "\x1b[?62;", t0 + 1ms), between);
    KeyDecoder::Replies first = d.TakeReplies();
    EXPECT_TRUE(first.kitty);
    // The second answer has just begun, so it is not reported yet.
    EXPECT_FALSE(first.deviceAttributes);
    // 22c ends the answer held over from the last read; b is typed.
    EXPECT_EQ(d.Feed("22cb", t0 + 2ms), "b");
    KeyDecoder::Replies second = d.TakeReplies();
    // TakeReplies clears what it returns, so the kitty answer is not seen again.
    EXPECT_FALSE(second.kitty);
    EXPECT_TRUE(second.deviceAttributes);
    KeyDecoder::Replies none = d.TakeReplies();
    EXPECT_FALSE(none.kitty || none.deviceAttributes);
  }
  KeyDecoder plain;
  plain.Feed("\x1b[?1;2c", t0);
  EXPECT_FALSE(plain.TakeReplies().kitty);  // a terminal without the protocol answers only this
}

TEST(KeyDecoder, KittyProtocolReportsEscAtOnce) {
  KeyDecoder d;
  // The protocol sends ESC as a complete sequence, so there is nothing to wait for and no
  // deadline.
  EXPECT_EQ(d.Feed("\x1b[27u", t0), "\x1b");
  EXPECT_FALSE(d.Deadline());
}

TEST(KeyDecoder, TerminalKeyStringsComeFirstAndWaitForTheirEnd) {
  // A console whose F1 is ESC [ M, which the built-in table does not know.
  KeyDecoder d;
  d.AddKeyString("\x1b[M", Ext(59));
  d.AddKeyString("\x7f", "x");  // single bytes are not taken
  // 7Fh is still backspace, so the one-byte string was ignored. Decode works on a copy, which
  // leaves d with nothing waiting for the split read below.
  EXPECT_EQ(Decode("\x1b[M\x7f", d), Ext(59) + "\b");
  // Without the added string the sequence is unknown and gives nothing.
  EXPECT_EQ(Decode("\x1b[M"), "");
  // The start of an added string waits for its end over two reads, like a built-in sequence.
  EXPECT_EQ(d.Feed("\x1b[", t0), "");
  EXPECT_EQ(d.Feed("M", t0 + 1ms), Ext(59));
}

}  // namespace
}  // namespace platform
