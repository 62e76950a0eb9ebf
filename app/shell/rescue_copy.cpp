#include "app/shell/rescue_copy.h"

#include <cerrno>
#include <cstdlib>

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "app/lesson_history/current_history.h"
#include "framework/core/windows.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/locale_names.h"
#include "platform/plain_files.h"

namespace {

constexpr int kLastNumber = 9999;
constexpr std::string_view kBase = "RETTUNG";
constexpr std::string_view kExtension = ".VO2";
constexpr std::string_view kTemporaryPrefix = "vokabeltrainer-RETTUNG-";
// The widest path a message box line gets, and the most paths one box lists.
constexpr std::size_t kPathWidth = 70;
constexpr std::size_t kListedCopies = 6;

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
  if (const std::string name = WriteInCurrentFolder(); !name.empty()) {
    rescue.path = platform::AbsoluteFolder(".") + "/" + platform::DiskName(name);
  } else {
    const std::string bytes = EncodedLesson();
    rescue.path = WriteInStateFolder(bytes);
    if (rescue.path.empty())
      rescue.path = platform::WriteUnguessableFile(TemporaryFolder(), kTemporaryPrefix, kExtension, bytes);
  }
  if (!rescue.path.empty()) {
    // The learning history of the session goes beside the copy, under its name.
    SaveHistoryBeside(platform::LocaleWord(rescue.path));
  }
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

void TellOfRescueCopies(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  std::string text = paths.size() == 1 ? "Vokabeltrainer 2.20 se:\\Eine Rettungskopie liegt in\\"
                                       : "Vokabeltrainer 2.20 se:\\Rettungskopien liegen in\\";
  for (std::size_t i = 0; i < paths.size() && i < kListedCopies; ++i)
    text += ShortenedPath(platform::LocaleWord(paths[i]), kPathWidth) + "\\";
  if (paths.size() > kListedCopies)
    text += "und " + std::to_string(paths.size() - kListedCopies) + " weitere.\\";
  ShowMessageAndWait(text + "Bitte Taste drücken.\\"_cp);
}

std::string ShortenedPath(std::string_view path, std::size_t width) {
  constexpr std::string_view kCut = "...";
  if (path.size() <= width) return std::string(path);
  // The first folder, which says whose it is (/home, /tmp), and as many of
  // the last names as fit: the file and the folders nearest to it.
  const std::size_t second = path.find('/', 1);
  const std::string_view head = second == std::string_view::npos ? std::string_view()
                                                                 : path.substr(0, second + 1);
  std::size_t from = path.rfind('/');
  if (from != std::string_view::npos && from >= head.size() &&
      head.size() + kCut.size() + (path.size() - from) <= width) {
    for (std::size_t before = from; before > head.size();) {
      before = path.rfind('/', before - 1);
      if (before == std::string_view::npos || before < head.size() ||
          head.size() + kCut.size() + (path.size() - before) > width)
        break;
      from = before;
    }
    return std::string(head) + std::string(kCut) + std::string(path.substr(from));
  }
  // A file name that alone is too long keeps its end.
  if (width <= kCut.size()) return std::string(kCut.substr(0, width));
  return std::string(kCut) + std::string(path.substr(path.size() - (width - kCut.size())));
}
