#include "app/lesson_location.h"

#include <optional>

#include "app/lesson.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/locale_names.h"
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

std::string_view FilePart(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

LessonLocation LocationOfFile(std::string_view fileName) {
  const std::string_view file = FilePart(fileName);
  LessonLocation where;
  const std::string folder(fileName.substr(0, fileName.size() - file.size()));
  where.folder = platform::AbsoluteFolder(platform::DiskName(folder.empty() ? "." : folder));
  where.baseName = BaseFileName(file);
  return where;
}

LessonLocation CurrentLessonLocation() {
  LessonLocation where;
  where.folder = platform::AbsoluteFolder(".");
  where.baseName = gLesson.LessonName;
  return where;
}

void NoteLessonFile(std::string_view fileName) {
  Noted() = NotedFile{.folder = platform::AbsoluteFolder("."),
                      .diskPath = platform::DiskPath(fileName),
                      .stamp = platform::StampOf(fileName)};
}

void ForgetLessonFile() { Noted().reset(); }

bool LessonFileChangedSince(std::string_view fileName) {
  const std::optional<NotedFile>& noted = Noted();
  if (!noted || noted->folder != platform::AbsoluteFolder(".") ||
      noted->diskPath != platform::DiskPath(fileName))
    return false;
  return platform::StampOf(fileName) != noted->stamp;
}
