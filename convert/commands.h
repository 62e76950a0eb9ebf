// The converter's commands with their file handling. Each returns the
// exit status: 0 done; 1 pairs refused, nothing written; 2 the input cannot
// be read or is malformed, or the output cannot be written.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace vo2 {

// The most bytes a file to read may have: a lesson of 5000 pairs is 350 kB,
// and the same in KVTML with all that the KDE programs add about 3 MB.
constexpr std::size_t kMostInputBytes = 8u << 20;

struct ExportRequest {
  std::string lesson;  // the .VO2 file; "-": standard input
  std::string format;  // empty: from the output's extension, else tsv
  std::string output;  // empty or "-": standard output
  bool force = false;  // replace an existing output file
  bool plain = false;  // tsv: the two meanings of each pair and nothing else
};

struct ImportRequest {
  std::string input;   // "-": standard input
  std::string format;  // empty: from the extension, else from the content
  std::string output;  // the .VO2 file
  std::string language1, language2;  // instead of the file's names
  std::string columns;               // KVTML: "ID1,ID2", the identifiers to take
  std::string separator;             // CSV: the field separator, one character or "tab"
  std::string encoding;              // the input's code set; empty: UTF-8
  bool header = false;               // CSV, TSV: the first row names the languages
  bool translit = false;             // characters CP437 lacks as their nearest
  bool skipBad = false;              // write the pairs that fit, still listing the rest
  bool allowEmpty = false;           // write a lesson of no pairs
  bool force = false;
};

// The lesson's output goes to out; a failure to write it is the caller's to
// find (the stream's state), as it may show only when out is flushed.
int RunExport(const ExportRequest& request, std::ostream& out, std::ostream& err);
int RunImport(const ImportRequest& request, std::ostream& out, std::ostream& err);
// "-" as the lesson reads standard input.
int RunInfo(const std::string& lesson, std::ostream& out, std::ostream& err);

struct DueRequest {
  std::vector<std::string> lessons;
  bool quiet = false;  // nothing on standard output; the status says whether anything is due
};
// One line per lesson with its pairs due today and tomorrow. Under quiet: 0
// when anything is due, 1 when nothing is, 2 when nothing is and a lesson
// could not be read.
int RunDue(const DueRequest& request, std::ostream& out, std::ostream& err);

// Today as the trainer writes a creation date, dd.mm.yy.
std::string TodayShortDate();

}  // namespace vo2
