#include "platform/locale_names.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace platform {
namespace {

// Names and words between CP437 and the bytes of each code set.
TEST(LocaleNames, NamesAndWordsInEachCodeSet) {
  struct Case {
    CodeSet set;
    std::string cp437;  // inside
    std::string disk;   // on disk and on the command line
  } cases[] = {
      {CodeSet::kUtf8, "L\x84nder.VO2", "L\xC3\xA4nder.VO2"},
      {CodeSet::kAscii, "L\x84nder.VO2", "L\xC3\xA4nder.VO2"},  // no letters of its own: UTF-8
      {CodeSet::kLatin1, "L\x84nder.VO2", "L\xE4nder.VO2"},
      {CodeSet::kLatin1, "\x8E\x99\x9A\xE1 \xE6.vo2", "\xC4\xD6\xDC\xDF \xB5.vo2"},  // ÄÖÜß µ
      {CodeSet::kLatin9,
       "Gr\x81\xE1"
       "e",
       "Gr\xFC\xDF"
       "e"},
      {CodeSet::kLatin1, "LEKTION1.VO2", "LEKTION1.VO2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cp437ToUtf8(c.cp437));
    EXPECT_EQ(DiskName(c.cp437, c.set), c.disk);
    EXPECT_EQ(NameOnDisk(c.disk, c.set), c.cp437);
    EXPECT_EQ(LocaleWord(c.disk, c.set), c.cp437);
  }
}

TEST(LocaleNames, WhatTheOtherSideCannotSpell) {
  // The UTF-8 of "ä" read as Latin-1 is "Ã¤": the code page has neither.
  EXPECT_EQ(NameOnDisk("L\xC3\xA4nder.VO2", CodeSet::kLatin1), std::nullopt);
  EXPECT_EQ(LocaleWord("L\xC3\xA4nder.VO2", CodeSet::kLatin1), "Lnder.VO2");
  // A Latin-1 byte is no UTF-8, the euro sign no CP437, a control byte no name.
  EXPECT_EQ(NameOnDisk("L\xE4nder.VO2", CodeSet::kUtf8), std::nullopt);
  EXPECT_EQ(NameOnDisk("\xA4.VO2", CodeSet::kLatin9), std::nullopt);
  EXPECT_EQ(NameOnDisk("A\x01.VO2", CodeSet::kLatin1), std::nullopt);
  EXPECT_EQ(NameOnDisk("A\x85.VO2", CodeSet::kLatin1), std::nullopt);  // C1, no character
  // A CP437 character that Latin-1 lacks (a frame line, alpha) is written as "_".
  EXPECT_EQ(DiskName("\xC4\xE0.VO2", CodeSet::kLatin1), "__.VO2");
}

}  // namespace
}  // namespace platform
