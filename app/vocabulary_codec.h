// The byte layout of a vocabulary file (.VO2): a 317-byte header with the
// identification, the lesson information, the language names, the six option
// bytes and the entry count, then one 70-byte record per entry. Numbers are
// 16-bit little-endian, texts CP437 at fixed widths, blank-padded. These are
// pure functions over bytes; opening, reading and writing the file, the screens
// and the memory booking are the caller's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"

constexpr int kVocabularyHeaderSize = 317;
constexpr int kVocabularyRecordSize = 70;
constexpr std::string_view kVocabularyFileId = "Varo Vokabeltrainer Version 2.00 Vokabeldatei\x1A";

// Field widths of the header texts.
constexpr int kAutorWidth = 25;
constexpr int kDateWidth = 8;
constexpr int kKurztextWidth = 25;
constexpr int kCrWidth = 25;
constexpr int kTextWidth = 40;
constexpr int kStoredTextLines = 3;  // of the four "text" elements

// What a vocabulary file holds.
struct VocabularyFileContent {
  LessonInfo Info;
  std::string LanguageName1;  // 30 characters
  std::string LanguageName2;
  PerLanguage CheckCase{};
  PerLanguage CheckAllMeanings{};
  PerLanguage FullyBack{};
  std::vector<VocEntry> Entries;  // in lesson order, entry 1 first
};

enum class DecodeStatus {
  kOk,
  kNoIdentification,  // shorter than the identification, or another one
  kHeaderCut,         // ends inside the header
  kNegativeCount,
  kTooManyEntries,    // the count is above 5000
  kEntriesCut,        // ends before the last record the count announces
  kBadEntryLength,    // a record's length byte is above 65
};

struct DecodeResult {
  DecodeStatus status = DecodeStatus::kNoIdentification;
  // Info, the names and the options are filled for every status from
  // kNegativeCount on; Entries only for kOk.
  VocabularyFileContent content;
  int count = 0;      // the entry count as stored, from kNegativeCount on
  int badEntry = 0;   // the first unusable record, for kEntriesCut and kBadEntryLength
};

// The whole file. Texts are cut or padded to their widths; at most 5000
// entries and 65 characters of each Meanings are written.
std::string EncodeVocabularyFile(const VocabularyFileContent& content);

// Reads the file's bytes; anything after the last record is ignored, as are
// the filler bytes of each record. Box numbers are taken as they stand; an
// option byte other than 0 counts as set.
DecodeResult DecodeVocabularyFile(std::string_view bytes);
