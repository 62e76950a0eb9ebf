/*
 * Pins down the vocabulary file format in both directions: encoded bytes are compared at fixed
 * offsets, and good and damaged files are decoded again. A file has a 317-byte header, ending in a
 * 16-bit entry count at byte 315, followed by one 70-byte record per entry. Most tests start from
 * the same sample content, encode it and then alter single bytes, so a failure points to one
 * field. The damaged files run as a parameterized suite that checks the status, the entry blamed
 * and whether the header is still delivered.
 */
#include "app/vocabulary_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/cp437.h"

namespace {

// The text must not be longer than width: the subtraction is unsigned and would wrap to a huge
// count.
std::string Padded(const std::string& s, int width) { return s + std::string(width - s.size(), ' '); }

// Texts at their full widths, as the variables hold them.
VocabularyFileContent SampleContent() {
  // In the option arrays and the text lines, index 0 is unused and not stored in the file. It
  // stays false or empty here, since ExpectSameHeader compares the option arrays whole.
  VocabularyFileContent c;
  c.Info.autor = Padded("Anna Autorin", 25);
  c.Info.erstellt_am = "22.12.26";
  c.Info.kurztext = Padded("Lektion 1", 25);
  c.Info.cr = Padded("(c) Schule", 25);
  c.Info.text = {"", Padded("Zeile eins", 40), Padded("Zeile zwei mit ä"_cp, 40), Padded("Zeile drei", 40)};
  c.LanguageName1 = Padded("Englisch", 30);
  c.LanguageName2 = Padded("Französisch"_cp, 30);
  // A pattern in which each of the six bytes tells its place.
  c.CheckCase = {false, true, false};
  c.CheckAllMeanings = {false, false, true};
  c.FullyBack = {false, true, true};
  return c;
}

// Reads a signed 16-bit value, low byte first. Going through uint8_t keeps a byte such as 0xFF
// from being sign-extended into the other half; the outer cast then turns 0xFFFF into -1.
int Int16At(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                   (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Overwrites the entry count, low byte first, without touching the records, so the count can
// contradict them. 5001 is 0x1389 and becomes 89 13; -1 becomes FF FF.
void SetCount(std::string& bytes, int count) {
  bytes[315] = static_cast<char>(count & 0xFF);
  bytes[316] = static_cast<char>((count >> 8) & 0xFF);
}

// Compares everything before the entry count. Texts must match at full width, so the expected side
// has to be padded already, as SampleContent does.
void ExpectSameHeader(const VocabularyFileContent& a, const VocabularyFileContent& b) {
  EXPECT_EQ(a.Info.autor, b.Info.autor);
  EXPECT_EQ(a.Info.erstellt_am, b.Info.erstellt_am);
  EXPECT_EQ(a.Info.kurztext, b.Info.kurztext);
  EXPECT_EQ(a.Info.cr, b.Info.cr);
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(a.Info.text[line], b.Info.text[line]) << line;
  EXPECT_EQ(a.LanguageName1, b.LanguageName1);
  EXPECT_EQ(a.LanguageName2, b.LanguageName2);
  EXPECT_EQ(a.CheckCase, b.CheckCase);
  EXPECT_EQ(a.CheckAllMeanings, b.CheckAllMeanings);
  EXPECT_EQ(a.FullyBack, b.FullyBack);
}

TEST(VocabularyCodec, HeaderLayoutByteForByte) {
  VocabularyFileContent c = SampleContent();
  c.Info.autor = "Anna Autorin";  // short texts are padded
  c.LanguageName1 = "Englisch";
  const std::string bytes = EncodeVocabularyFile(c);
  ASSERT_EQ(bytes.size(), 317u);
  // 45 characters and the end mark 0x1A make up the 46 bytes of the identification.
  EXPECT_EQ(bytes.substr(0, 46), std::string("Varo Vokabeltrainer Version 2.00 Vokabeldatei\x1A"));
  EXPECT_EQ(bytes.substr(46, 25), Padded("Anna Autorin", 25));
  EXPECT_EQ(bytes.substr(71, 8), "22.12.26");
  EXPECT_EQ(bytes.substr(79, 25), Padded("Lektion 1", 25));
  EXPECT_EQ(bytes.substr(104, 25), Padded("(c) Schule", 25));
  EXPECT_EQ(bytes.substr(129, 40), Padded("Zeile eins", 40));
  EXPECT_EQ(bytes.substr(169, 40), Padded("Zeile zwei mit ä"_cp, 40));
  EXPECT_EQ(bytes.substr(209, 40), Padded("Zeile drei", 40));
  EXPECT_EQ(bytes.substr(249, 30), Padded("Englisch", 30));
  EXPECT_EQ(bytes.substr(279, 30), Padded("Französisch"_cp, 30));
  // The order is CheckCase, CheckAllMeanings, FullyBack, each for language 1 and then 2. The
  // explicit length is needed because the literal contains zero bytes, at which the string would
  // otherwise end.
  EXPECT_EQ(bytes.substr(309, 6), std::string("\x01\x00\x00\x01\x01\x01", 6));
  EXPECT_EQ(Int16At(bytes, 315), 0);
}

TEST(VocabularyCodec, RecordLayoutByteForByte) {
  VocabularyFileContent c = SampleContent();
  // 258 is 0x0102 and shows the byte order as 02 01, and -1 shows that the sign survives as FF FF.
  // The empty text covers a record whose length byte is 0.
  c.Entries = {VocEntry{258, -1, "house\\Haus"}, VocEntry{1, 5, ""}};
  const std::string bytes = EncodeVocabularyFile(c);
  ASSERT_EQ(bytes.size(), 317u + 2 * 70);
  EXPECT_EQ(Int16At(bytes, 315), 2);
  const std::string r1 = bytes.substr(317, 70);
  // A record is Box1 and Box2 with two bytes each, one length byte and 65 bytes of text. Unused
  // text bytes are written as zeros.
  EXPECT_EQ(r1.substr(0, 5), std::string("\x02\x01\xFF\xFF\x0A", 5));
  EXPECT_EQ(r1.substr(5, 10), "house\\Haus");
  EXPECT_EQ(r1.substr(15), std::string(55, '\0'));
  const std::string r2 = bytes.substr(387, 70);
  EXPECT_EQ(r2, std::string("\x01\x00\x05\x00\x00", 5) + std::string(65, '\0'));
}

TEST(VocabularyCodec, EncodingCutsToTheFieldWidths) {
  VocabularyFileContent c = SampleContent();
  c.Info.autor = std::string(30, 'a');
  c.LanguageName1 = std::string(31, 'n');
  // 70 characters do not fit into the 65 of a record; the length byte must hold the cut length, or
  // the decoder would reject the entry.
  c.Entries = {VocEntry{2, 2, std::string(70, 'm')}};
  const std::string bytes = EncodeVocabularyFile(c);
  ASSERT_EQ(bytes.size(), 317u + 70);
  EXPECT_EQ(bytes.substr(46, 26), std::string(25, 'a') + "2");  // the date follows at once
  EXPECT_EQ(bytes.substr(249, 30), std::string(30, 'n'));
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[317 + 4]), 65);
  EXPECT_EQ(bytes.substr(317 + 5, 65), std::string(65, 'm'));
}

TEST(VocabularyCodec, RoundTripKeepsEverything) {
  VocabularyFileContent c = SampleContent();
  // The entries cover an ordinary text, a character outside ASCII, the longest text that fits (32
  // + 1 + 32 = 65) and an empty one with a negative box.
  c.Entries = {VocEntry{1, 5, "(to) go\\gehen, laufen"}, VocEntry{3, 4, "Mädchen\\girl"_cp},
               VocEntry{2, 2, std::string(32, 'x') + "\\" + std::string(32, 'y')}, VocEntry{7, -3, ""}};
  const DecodeResult r = DecodeVocabularyFile(EncodeVocabularyFile(c));
  ASSERT_EQ(r.status, DecodeStatus::kOk);
  EXPECT_EQ(r.count, 4);
  ExpectSameHeader(r.content, c);
  ASSERT_EQ(r.content.Entries.size(), c.Entries.size());
  for (std::size_t i = 0; i < c.Entries.size(); ++i) {
    EXPECT_EQ(r.content.Entries[i].Box1, c.Entries[i].Box1) << i;
    EXPECT_EQ(r.content.Entries[i].Box2, c.Entries[i].Box2) << i;
    EXPECT_EQ(r.content.Entries[i].Meanings, c.Entries[i].Meanings) << i;
  }
}

TEST(VocabularyCodec, EmptyLessonIsHeaderOnly) {
  const DecodeResult r = DecodeVocabularyFile(EncodeVocabularyFile(SampleContent()));
  ASSERT_EQ(r.status, DecodeStatus::kOk);
  EXPECT_TRUE(r.content.Entries.empty());
  ExpectSameHeader(r.content, SampleContent());
}

TEST(VocabularyCodec, FillerAndTrailingBytesAreNotRead) {
  VocabularyFileContent c = SampleContent();
  c.Entries = {VocEntry{2, 3, "a\\b"}};
  std::string bytes = EncodeVocabularyFile(c);
  // The record's first 8 bytes are in use, 5 before the text and 3 of "a\b". All later ones are
  // overwritten, and bytes are appended behind the last record, yet the result must stay the same.
  for (std::size_t i = 317 + 8; i < bytes.size(); ++i) bytes[i] = '\xAA';
  bytes += "more";
  const DecodeResult r = DecodeVocabularyFile(bytes);
  ASSERT_EQ(r.status, DecodeStatus::kOk);
  ASSERT_EQ(r.content.Entries.size(), 1u);
  EXPECT_EQ(r.content.Entries[0].Meanings, "a\\b");
}

TEST(VocabularyCodec, AnyNonZeroOptionByteIsSet) {
  std::string bytes = EncodeVocabularyFile(SampleContent());
  // Byte 310 is CheckCase for language 2, which is false in the sample, so only the changed byte
  // can make it true.
  bytes[310] = '\x02';
  const DecodeResult r = DecodeVocabularyFile(bytes);
  ASSERT_EQ(r.status, DecodeStatus::kOk);
  EXPECT_TRUE(r.content.CheckCase[2]);
}

// 5000 is the largest count the decoder accepts; the damaged files below include 5001, which it
// refuses.
TEST(VocabularyCodec, FiveThousandEntriesLoad) {
  VocabularyFileContent c = SampleContent();
  c.Entries.assign(5000, VocEntry{2, 2, "a\\b"});
  const DecodeResult r = DecodeVocabularyFile(EncodeVocabularyFile(c));
  ASSERT_EQ(r.status, DecodeStatus::kOk);
  EXPECT_EQ(r.content.Entries.size(), 5000u);
}

TEST(VocabularyCodec, EncodingWritesAtMostFiveThousandEntries) {
  VocabularyFileContent c = SampleContent();
  // The encoder drops the surplus entry without an error. The count in the header has to be cut as
  // well, so that it matches the records written.
  c.Entries.assign(5001, VocEntry{2, 2, "a\\b"});
  const std::string bytes = EncodeVocabularyFile(c);
  EXPECT_EQ(Int16At(bytes, 315), 5000);
  EXPECT_EQ(bytes.size(), 317u + 5000 * 70);
}

// A damaged file: how it is made from a good one of two entries, and what the
// decoder must say.
struct BadFile {
  const char* name;
  // Changes the encoded bytes in place. A plain function pointer is enough because the lambdas in
  // the table capture nothing.
  void (*damage)(std::string&);
  DecodeStatus status;
  // Counted from 1; 0 means that the failure concerns no particular entry.
  int badEntry;
  // Whether the header must have been decoded in spite of the failure. When false, the header is
  // not compared at all.
  bool headerRead;
  // GoogleTest finds this function by argument lookup and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }
};

class DecodeFailures : public ::testing::TestWithParam<BadFile> {};

TEST_P(DecodeFailures, ReportWhichFailure) {
  VocabularyFileContent c = SampleContent();
  c.Entries = {VocEntry{2, 2, "a\\b"}, VocEntry{2, 2, "c\\d"}};
  std::string bytes = EncodeVocabularyFile(c);
  GetParam().damage(bytes);
  const DecodeResult r = DecodeVocabularyFile(bytes);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.badEntry, GetParam().badEntry);
  // No entries may be delivered after a failure, not even the good first record when only the
  // second is damaged.
  EXPECT_TRUE(r.content.Entries.empty());
  if (GetParam().headerRead) ExpectSameHeader(r.content, c);
}

// The undamaged file is 317 + 2 * 70 = 457 bytes long. TooManyEntries has only two records behind
// its count, so the limit must be checked before missing records are reported. A record one byte
// short counts as cut, and the first incomplete one is named. The length byte is at offset 4 of a
// record: 66 is the first value too large, and 0xFF must be read as 255, since as a signed -1 it
// would not exceed the limit.
const BadFile kBadFiles[] = {
    {"Empty", [](std::string& b) { b.clear(); }, DecodeStatus::kNoIdentification, 0, false},
    {"ShorterThanIdentification", [](std::string& b) { b.resize(45); }, DecodeStatus::kNoIdentification, 0,
     false},
    {"EndMarkMissing", [](std::string& b) { b[45] = ' '; }, DecodeStatus::kNoIdentification, 0, false},
    {"OtherVersion", [](std::string& b) { b[29] = '1'; }, DecodeStatus::kNoIdentification, 0, false},
    {"IdentificationOnly", [](std::string& b) { b.resize(46); }, DecodeStatus::kHeaderCut, 0, false},
    {"CountHalfThere", [](std::string& b) { b.resize(316); }, DecodeStatus::kHeaderCut, 0, false},
    {"NegativeCount", [](std::string& b) { SetCount(b, -1); }, DecodeStatus::kNegativeCount, 0, true},
    {"SmallestCount", [](std::string& b) { SetCount(b, -32768); }, DecodeStatus::kNegativeCount, 0, true},
    {"TooManyEntries", [](std::string& b) { SetCount(b, 5001); }, DecodeStatus::kTooManyEntries, 0, true},
    {"SecondRecordCut", [](std::string& b) { b.resize(317 + 70 + 69); }, DecodeStatus::kEntriesCut, 2, true},
    {"CountAboveRecords", [](std::string& b) { SetCount(b, 3); }, DecodeStatus::kEntriesCut, 3, true},
    {"LengthAboveRecord", [](std::string& b) { b[317 + 70 + 4] = 66; }, DecodeStatus::kBadEntryLength, 2,
     true},
    {"LengthByteFull", [](std::string& b) { b[317 + 4] = '\xFF'; }, DecodeStatus::kBadEntryLength, 1, true},
};

// The case name becomes part of the test name, so names in the table must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeFailures, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the rejected 66: 65 is still valid. The length byte alone decides how much is
// read, so the 3 characters are followed by the 62 zero filler bytes, and zeros do not end the
// text.
TEST(VocabularyCodec, LengthOfSixtyFiveReadsTheWholeRecord) {
  VocabularyFileContent c = SampleContent();
  c.Entries = {VocEntry{2, 2, "a\\b"}};
  std::string bytes = EncodeVocabularyFile(c);
  bytes[317 + 4] = 65;
  const DecodeResult r = DecodeVocabularyFile(bytes);
  ASSERT_EQ(r.status, DecodeStatus::kOk);
  EXPECT_EQ(r.content.Entries[0].Meanings, std::string("a\\b") + std::string(62, '\0'));
}

}  // namespace
