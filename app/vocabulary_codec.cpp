/*
 * Converts a lesson between its in-memory form and the bytes of a vocabulary file. Encoding
 * appends the header fields and then the fixed-size records to one string; decoding walks the same
 * sequence with a cursor, so the two functions must keep the same field order and widths. Decoding
 * checks sizes before it reads and stops at the first problem, with a status that tells how far it
 * got.
 */
#include "app/vocabulary_codec.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/core/text.h"

namespace {

// Within a record the two box numbers fill bytes 0 to 3, the length is byte 4, and the text has
// bytes 5 to 69.
constexpr int kLengthOffset = 4;
constexpr int kMeaningsOffset = 5;

void PutText(std::string& out, std::string_view text, int width) { out += PadRight(text, width); }

// Low byte first: 5000 is 0x1388 and goes out as 88 13. The unsigned copy keeps the shift well
// defined for negative values.
void PutInt16(std::string& out, std::int16_t value) {
  auto u = static_cast<std::uint16_t>(value);
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

// Reads fixed-width fields one after another; the caller has made sure the
// bytes are there.
struct Reader {
  std::string_view bytes;
  std::size_t at = 0;

  std::string Text(int width) {
    std::string s(bytes.substr(at, static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
    return s;
  }
  bool Flag() { return bytes[at++] != 0; }
  std::int16_t Int16() {
    auto lo = static_cast<std::uint8_t>(bytes[at]);
    auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
    at += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
};

}  // namespace

std::string EncodeVocabularyFile(const VocabularyFileContent& c) {
  const int count = std::min<int>(static_cast<int>(c.Entries.size()), kMaxVocabulary);
  std::string out;
  out.reserve(static_cast<std::size_t>(kVocabularyHeaderSize + kVocabularyRecordSize * count));

  out += kVocabularyFileId;
  PutText(out, c.Info.autor, kAutorWidth);
  PutText(out, c.Info.erstellt_am, kDateWidth);
  PutText(out, c.Info.kurztext, kKurztextWidth);
  PutText(out, c.Info.cr, kCrWidth);
  for (int line = 1; line <= kStoredTextLines; ++line) PutText(out, c.Info.text[line], kTextWidth);
  PutText(out, c.LanguageName1, kLanguageNameWidth);
  PutText(out, c.LanguageName2, kLanguageNameWidth);
  for (const PerLanguage* option : {&c.CheckCase, &c.CheckAllMeanings, &c.FullyBack})
    for (int language = 1; language <= 2; ++language) out += static_cast<char>((*option)[language] ? 1 : 0);
  // The count after the cut to the maximum, so that it matches the records that follow and fits 16
  // bits.
  PutInt16(out, static_cast<std::int16_t>(count));

  for (int i = 0; i < count; ++i) {
    const VocEntry& e = c.Entries[static_cast<std::size_t>(i)];
    std::string_view meanings = std::string_view(e.Meanings).substr(0, kMaxMeaningsLength);
    PutInt16(out, e.Box1);
    PutInt16(out, e.Box2);
    out += static_cast<char>(meanings.size());
    out += meanings;
    // Zero bytes fill the text area up to 65, so a text of 9 characters gets 56 of them and the
    // next record starts on its 70-byte step.
    out.append(static_cast<std::size_t>(kMaxMeaningsLength) - meanings.size(), '\0');
  }
  return out;
}

DecodeResult DecodeVocabularyFile(std::string_view bytes) {
  DecodeResult r;
  // On input shorter than the identification substr gives a shorter view, which compares unequal.
  if (bytes.substr(0, kVocabularyFileId.size()) != kVocabularyFileId) {
    r.status = DecodeStatus::kNoIdentification;
    return r;
  }
  if (bytes.size() < static_cast<std::size_t>(kVocabularyHeaderSize)) {
    r.status = DecodeStatus::kHeaderCut;
    return r;
  }

  VocabularyFileContent& c = r.content;
  Reader in{bytes, kVocabularyFileId.size()};
  c.Info.autor = in.Text(kAutorWidth);
  c.Info.erstellt_am = in.Text(kDateWidth);
  c.Info.kurztext = in.Text(kKurztextWidth);
  c.Info.cr = in.Text(kCrWidth);
  for (int line = 1; line <= kStoredTextLines; ++line) c.Info.text[line] = in.Text(kTextWidth);
  c.LanguageName1 = in.Text(kLanguageNameWidth);
  c.LanguageName2 = in.Text(kLanguageNameWidth);
  for (PerLanguage* option : {&c.CheckCase, &c.CheckAllMeanings, &c.FullyBack})
    for (int language = 1; language <= 2; ++language) (*option)[language] = in.Flag();
  r.count = in.Int16();

  if (r.count < 0) {
    r.status = DecodeStatus::kNegativeCount;
    return r;
  }
  if (r.count > kMaxVocabulary) {
    r.status = DecodeStatus::kTooManyEntries;
    return r;
  }

  // Collected apart from the result, so that a bad record leaves Entries empty.
  std::vector<VocEntry> entries;
  entries.reserve(static_cast<std::size_t>(r.count));
  for (int i = 1; i <= r.count; ++i) {
    std::size_t start = in.at;
    // The subtraction cannot wrap: the header check and this one keep start within the bytes.
    if (bytes.size() - start < static_cast<std::size_t>(kVocabularyRecordSize)) {
      r.status = DecodeStatus::kEntriesCut;
      r.badEntry = i;
      return r;
    }
    // Through an unsigned byte, since with a signed char a length of 200 would turn into -56 and
    // pass the check below.
    int length = static_cast<std::uint8_t>(bytes[start + kLengthOffset]);
    if (length > kMaxMeaningsLength) {
      r.status = DecodeStatus::kBadEntryLength;
      r.badEntry = i;
      return r;
    }
    VocEntry e;
    e.Box1 = in.Int16();
    e.Box2 = in.Int16();
    e.Meanings = std::string(bytes.substr(start + kMeaningsOffset, static_cast<std::size_t>(length)));
    entries.push_back(std::move(e));
    // The reader stands just behind the box numbers here; this jumps over length, text and filler.
    in.at = start + kVocabularyRecordSize;
  }
  c.Entries = std::move(entries);
  r.status = DecodeStatus::kOk;
  return r;
}
