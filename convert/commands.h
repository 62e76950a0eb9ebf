// The converter's three commands with their file handling. Each returns the
// exit status: 0 done; 1 pairs refused, nothing written; 2 the input cannot
// be read or is malformed, or the output cannot be written.
#pragma once

#include <iosfwd>
#include <string>

namespace vo2 {

struct ExportRequest {
  std::string lesson;  // the .VO2 file
  std::string format;  // empty: from the output's extension, else tsv
  std::string output;  // empty or "-": standard output
  bool force = false;  // replace an existing output file
};

struct ImportRequest {
  std::string input;   // "-": standard input
  std::string format;  // empty: from the extension, else from the content
  std::string output;  // the .VO2 file
  std::string language1, language2;  // instead of the file's names
  std::string columns;               // KVTML: "ID1,ID2", the identifiers to take
  bool skipBad = false;  // write the pairs that fit, still listing the rest
  bool force = false;
};

int RunExport(const ExportRequest& request, std::ostream& out, std::ostream& err);
// "-" as the input reads standard input.
int RunImport(const ImportRequest& request, std::ostream& out, std::ostream& err);
int RunInfo(const std::string& lesson, std::ostream& out, std::ostream& err);

// Today as the trainer writes a creation date, dd.mm.yy.
std::string TodayShortDate();

}  // namespace vo2
