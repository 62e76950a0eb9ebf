#include "app/lesson_location.h"

#include <optional>

#include "app/lesson.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/locale_names.h"
#include "platform/plain_files.h"

namespace {

constexpr std::string_view kLessonExtension = "VO2";

struct NotedFile {
  std::string folder;    // UTF-8
  std::string diskPath;  // UTF-8, as DiskPath gives it
  std::optional<platform::FileStamp> stamp;
  std::string extension;  // CP437
};

std::optional<NotedFile>& Noted() {
  static std::optional<NotedFile> noted;
  return noted;
}

std::string_view FilePart(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool IsLower(std::string_view text) {
  for (char c : text)
    if (c >= 'A' && c <= 'Z') return false;
  return text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string LessonLocation::FileName() const { return baseName + "." + extension; }

std::string LessonLocation::SiblingFileName(std::string_view otherExtension) const {
  return baseName + "." + (IsLower(extension) ? Lowered(otherExtension) : std::string(otherExtension));
}

LessonLocation LocationOfFile(std::string_view fileName) {
  const std::string_view file = FilePart(fileName);
  const std::size_t dot = file.find('.');
  LessonLocation where;
  const std::string folder(fileName.substr(0, fileName.size() - file.size()));
  where.folder = platform::AbsoluteFolder(platform::DiskName(folder.empty() ? "." : folder));
  where.baseName = BaseFileName(file);
  where.extension = dot == std::string_view::npos ? std::string(kLessonExtension)
                                                  : std::string(file.substr(dot + 1));
  return where;
}

LessonLocation CurrentLessonLocation() {
  LessonLocation where;
  where.folder = platform::AbsoluteFolder(".");
  where.baseName = gLesson.LessonName;
  where.extension = Noted() ? Noted()->extension : std::string(kLessonExtension);
  return where;
}

void NoteLessonFile(std::string_view fileName) {
  const std::string real = platform::DiskPath(fileName);
  Noted() = NotedFile{.folder = platform::AbsoluteFolder("."),
                      .diskPath = real,
                      .stamp = platform::StampOf(fileName),
                      .extension = LocationOfFile(platform::LocaleWord(real)).extension};
}

void ForgetLessonFile() { Noted().reset(); }

bool LessonFileChangedSince(std::string_view fileName) {
  const std::optional<NotedFile>& noted = Noted();
  if (!noted || noted->folder != platform::AbsoluteFolder(".") ||
      noted->diskPath != platform::DiskPath(fileName))
    return false;
  return platform::StampOf(fileName) != noted->stamp;
}
