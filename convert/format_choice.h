// Which exchange format a file is in, and reading and writing any of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/exchange_lesson.h"
#include "convert/kvtml_format.h"

namespace vo2 {

enum class Format { kTsv, kCsv, kAnki, kKvtml };

// "tsv", "csv", "anki", "kvtml".
std::optional<Format> FormatNamed(std::string_view name);
std::string_view NameOf(Format format);
// Every format's name, in that order.
std::vector<std::string> FormatNames();

// The format a file name's extension says (any case): .tsv and .tab, .csv,
// .kvtml, and .txt as Anki's; nothing for another extension. Anki's text files
// and plain tab-separated ones share .txt, so a file read is told apart by its
// content instead (forWriting false).
std::optional<Format> FormatOfExtension(std::string_view path, bool forWriting);

// XML is KVTML, Anki's header lines are Anki, a first line with a comma or a
// semicolon and no tab is CSV, anything else tab-separated.
Format FormatOfContent(std::string_view bytes);

// What the command line may say about a file to read.
struct ReadOptions {
  IdentifierChoice columns;  // KVTML: the two identifiers to take
  char separator = 0;        // CSV: the field separator; 0: the one that fits the file
  bool header = false;       // CSV and TSV: the first row names the two languages
};

// Reads the file's bytes: a byte order mark is skipped, text that is not
// UTF-8 is a format error.
ReadResult ReadExchange(Format format, std::string_view bytes, const ReadOptions& options = {});
std::string WriteExchange(Format format, const ExchangeLesson& lesson);

}  // namespace vo2
