// A started framework with the trainer's variables, an empty lesson and a fresh
// current directory; and vocabulary files assembled by hand, byte by byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/framework_fixture.h"
#include "tests/support/screen_check.h"
#include "tests/support/temp_dir.h"

struct HandEntry {
  int box1 = 2;
  int box2 = 2;
  std::string meanings;
  int length = -1;               // the length byte; -1: the length of meanings
  char filler = '\0';            // what fills the record after the text
};

struct HandFile {
  std::string id = std::string("Varo Vokabeltrainer Version 2.00 Vokabeldatei") + '\x1A';
  std::string autor, date = "        ", kurztext, cr;
  std::array<std::string, 3> text;
  std::string language1 = "Englische Bedeutung", language2 = "Deutsche Bedeutung";
  std::array<int, 6> options{1, 1, 1, 1, 1, 1};
  std::optional<int> count;      // the stored count; the number of entries if not given
  std::vector<HandEntry> entries;

  std::string Bytes() const;
};

class LessonFilesTest : public FrameworkTest {
 protected:
  testing_support::TempDir dir;
  std::int64_t emptyLessonHeap = 0;

  void SetUp() override;

  // Blanks the name field of the save dialog, types name and presses ENTER.
  void TypeSaveName(const std::string& cp437Name);
  // True when the visible screen holds the UTF-8 text.
  testing::AssertionResult Shows(const std::string& utf8) const {
    return testing_support::ScreenContains(Screen(), utf8);
  }
  // The names in the current directory, sorted.
  std::vector<std::string> DirectoryNames() const;
  // Fills the lesson with count entries "wordN\WortN" and marks it changed.
  void MakeChangedLesson(int count);
};
