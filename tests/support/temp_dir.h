// Test helpers for files: a fresh current directory per test, and whole-file
// reads and writes.
#pragma once

#include <string>

namespace testing_support {

// Makes a new empty directory, changes into it, and on destruction changes back
// and removes it with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool PathExists(const std::string& path);

}  // namespace testing_support
