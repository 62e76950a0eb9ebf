// Texts of the build-time tools' sources: UTF-8 in, code page 437 out, and an
// error for anything the code page cannot hold.
#pragma once

#include <stdexcept>
#include <string>

namespace tools {

// A fault in an input file; the tool reports it with the file name and line.
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// UTF-8 to CP437; throws InputError for malformed text, control characters
// (a tab among them) and characters the code page lacks.
std::string StrictCp437(const std::string& utf8);

}  // namespace tools
