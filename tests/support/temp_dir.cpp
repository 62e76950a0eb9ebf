/*
 * Gives tests a directory of their own and simple whole-file access, throwing when a file cannot
 * be read or written. TempDir changes the current directory of the whole process, so relative
 * names depend on it while it lives.
 */
#include "tests/support/temp_dir.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  previous_ = std::filesystem::current_path().string();
  std::string templ = (std::filesystem::temp_directory_path() / "vt-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  // With an error code these calls report failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool PathExists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace testing_support
