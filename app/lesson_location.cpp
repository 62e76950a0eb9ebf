/*
 * Remembers which file the lesson belongs to and the stamp it had when noted, and later compares
 * that stamp with the file's present one. A single note exists at a time; noting another file
 * replaces it.
 */
#include "app/lesson_location.h"

#include <optional>

#include "app/lesson.h"
#include "platform/dos_files.h"
#include "platform/plain_files.h"

namespace {

struct NotedFile {
  std::string folder;    // UTF-8
  std::string diskPath;  // UTF-8, as DiskPath gives it
  std::optional<platform::FileStamp> stamp;
};

std::optional<NotedFile>& Noted() {
  static std::optional<NotedFile> noted;
  return noted;
}

// Only "/" separates folders here; a name without one is returned whole.
std::string_view FilePart(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

// The folder must go first, because BaseFileName stops at the first dot: "A.B/ALLTAG.VO2" would
// otherwise give "A" instead of "ALLTAG".
std::string LessonNameOfFile(std::string_view fileName) { return BaseFileName(FilePart(fileName)); }

void NoteLessonFile(std::string_view fileName) {
  Noted() = NotedFile{.folder = platform::AbsoluteFolder("."),
                      .diskPath = platform::DiskPath(fileName),
                      .stamp = platform::StampOf(fileName)};
}

void ForgetLessonFile() { Noted().reset(); }

bool LessonFileChangedSince(std::string_view fileName) {
  const std::optional<NotedFile>& noted = Noted();
  // The current folder is compared too, since the same relative name means another file after a
  // change of folder. False therefore also means that this file was not the one noted.
  if (!noted || noted->folder != platform::AbsoluteFolder(".") ||
      noted->diskPath != platform::DiskPath(fileName))
    return false;
  return platform::StampOf(fileName) != noted->stamp;
}
