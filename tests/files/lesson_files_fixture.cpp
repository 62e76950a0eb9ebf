/*
 * Builds vocabulary files by hand and sets the stage for the tests that load and save lessons.
 * HandFile::Bytes lays the fields out itself, without calling the code under test, so a test can
 * compare a saved file with it or feed deliberately wrong values to the loader. SetUp brings the
 * framework, the variables and an empty lesson up in that order and then notes the memory in use,
 * against which tests measure what a load has booked.
 */
#include "tests/files/lesson_files_fixture.h"

#include <algorithm>
#include <filesystem>

#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lesson_location.h"
#include "framework/core/keyboard.h"
#include "framework/variables/vars.h"

namespace {

// s must not be longer than width: the subtraction is unsigned and would wrap to a huge length,
// which std::string refuses with an exception.
std::string Padded(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

// Low byte first: 5001 is 0x1389 and gives 0x89, 0x13; -1 gives 0xFF, 0xFF.
std::string Int16LE(int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

}  // namespace

std::string HandFile::Bytes() const {
  // The parts before the records add up to 317 bytes: 46 + 25 + 8 + 25 + 25, then 3 * 40, 2 * 30,
  // 6 options and the 2 bytes of the count.
  std::string b = id + Padded(autor, 25) + Padded(date, 8) + Padded(kurztext, 25) + Padded(cr, 25);
  for (const std::string& line : text) b += Padded(line, 40);
  b += Padded(language1, 30) + Padded(language2, 30);
  for (int option : options) b += static_cast<char>(option);
  b += Int16LE(count.value_or(static_cast<int>(entries.size())));
  for (const HandEntry& e : entries) {
    std::string record = Int16LE(e.box1) + Int16LE(e.box2);
    // An explicit length may contradict the text, which is how a test makes a damaged record.
    record += static_cast<char>(e.length < 0 ? static_cast<int>(e.meanings.size()) : e.length);
    record += e.meanings;
    // Two boxes, the length byte and 65 bytes of text make 70; a longer text would be cut here.
    record.resize(70, e.filler);
    b += record;
  }
  return b;
}

void LessonFilesTest::SetUp() {
  FrameworkTest::SetUp();
  ForgetLessonFile();  // what an earlier test loaded or saved
  Start();
  DeclareApplicationVariables();
  ResetLesson();
  // Must come last, or the memory taken by the variables and the empty lesson would count as
  // entries.
  emptyLessonHeap = console.Memory().Taken();
}

void LessonFilesTest::TypeSaveName(const std::string& cp437Name) {
  console.Key(25);  // Ctrl+Y blanks the field
  console.Type(cp437Name);
  console.Key(key::Enter);
}

std::vector<std::string> LessonFilesTest::DirectoryNames() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void LessonFilesTest::MakeChangedLesson(int count) {
  for (int i = 1; i <= count; ++i) AddEntry("word" + std::to_string(i), "Wort" + std::to_string(i));
  gLesson.VocabularySaved = false;
}
