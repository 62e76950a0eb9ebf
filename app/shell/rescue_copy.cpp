#include "app/shell/rescue_copy.h"

#include <cerrno>
#include <cstdlib>

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plain_files.h"

namespace {

constexpr int kLastNumber = 9999;
constexpr std::string_view kBase = "RETTUNG";
constexpr std::string_view kExtension = ".VO2";
constexpr std::string_view kTemporaryPrefix = "vokabeltrainer-RETTUNG-";

std::string NumberedName(int n) {
  return std::string(kBase) + (n == 0 ? std::string() : std::to_string(n)) + std::string(kExtension);
}

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
}

// In the current folder, through the save's writer; the name written, CP437.
std::string WriteInCurrentFolder() {
  for (int n = 0; n <= kLastNumber; ++n) {
    const std::string name = NumberedName(n);
    if (platform::NameTaken(name)) continue;
    std::int16_t status = -1;
    WriteVocabularyFile(name, status);
    return status == 0 ? name : std::string();
  }
  return {};
}

// The path written, UTF-8; empty when none could be.
std::string WriteInStateFolder(const std::string& bytes) {
  const std::string folder = platform::StateFolder(true);
  if (folder.empty()) return {};
  for (int n = 0; n <= kLastNumber; ++n) {
    const std::string path = folder + "/" + NumberedName(n);
    if (platform::WriteNewPrivateFile(path, bytes)) return path;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

RescueCopy WriteRescueCopy() {
  RescueCopy rescue;
  rescue.needed = LessonNeedsSaving();
  if (!rescue.needed) return rescue;
  const LessonLocation lesson = CurrentLessonLocation();
  if (const std::string name = WriteInCurrentFolder(); !name.empty()) {
    rescue.path = lesson.folder + "/" + platform::Cp437ToUtf8(name);
  } else {
    const std::string bytes = EncodedLesson();
    rescue.path = WriteInStateFolder(bytes);
    if (rescue.path.empty()) rescue.path = platform::WriteUnguessableFile(TemporaryFolder(), kTemporaryPrefix, kExtension, bytes);
  }
  if (!rescue.path.empty()) rescue.location = LocationOfFile(platform::Utf8ToCp437(rescue.path));
  return rescue;
}

std::vector<std::string> TakeUnreportedRescueCopies() {
  std::vector<std::string> found;
  if (const std::string state = platform::StateFolder(false); !state.empty())
    found = platform::OwnFilesIn(state, kBase, kExtension, true);
  for (std::string& path : platform::OwnFilesIn(TemporaryFolder(), kTemporaryPrefix, kExtension, true))
    found.push_back(std::move(path));
  for (const std::string& path : found) platform::MakeReadOnly(path);
  return found;
}
