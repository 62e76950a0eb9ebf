#include "app/shell/command_line.h"

#include <cstdio>
#include <filesystem>

#include "framework/core/text.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plain_files.h"
#include "platform/terminal_charset.h"
#include "version.h"

namespace {

constexpr int kLessonMissing = 2;

bool TakesNoSaves(const std::string& folder) {
  return !platform::FolderWritable(folder) ||
         platform::AbsoluteFolder(folder) == platform::AbsoluteFolder(VT_INSTALLED_DATA_DIR);
}

}  // namespace

bool IsLessonParameter(std::string_view arg) {
  const std::string upper = UpperText(arg);
  if (upper.starts_with("/NAME:")) return false;
  return upper.ends_with(".VO2") || arg.find('/', 1) != std::string_view::npos;
}

TrainerCommandLine SplitCommandLine(const std::vector<std::string>& args) {
  TrainerCommandLine line;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h")
      line.help = true;
    else if (arg == "--version")
      line.version = true;
    else if (IsLessonParameter(arg))
      line.lessons.push_back(arg);
    else
      line.frameworkArgs.push_back(arg);
  }
  return line;
}

std::string TrainerUsage() {
  return "Aufruf: vokabeltrainer [LEKTION.VO2] [/DIAG] [/NAME:text] [CO80|MO80|BW80|COLOR|MONO]\n"
         "\n"
         "Ein Vokabeltrainer für das Terminal (80 x 25), mit fünf Kästen je Abfragerichtung.\n"
         "\n"
         "  LEKTION.VO2  lädt diese Vokabeldatei beim Start (endet auf .VO2 oder enthält einen /)\n"
         "  /DIAG        listet die Module und wartet auf eine Taste; Alt+F9/Alt+F10 Hardcopy\n"
         "  /NAME:text   Name der Begleitdateien (text.VID, text.DRK, text.DRJ), sonst VELTOR\n"
         "  CO80         Farbdarstellung; MO80, BW80 einfarbig; COLOR, MONO Farben an oder aus\n"
         "  -h, --help   diese Hilfe\n"
         "  --version    die Version\n";
}

std::optional<int> AnswerOwnWords(const TrainerCommandLine& line, std::string& lesson) {
  if (line.help || line.version) {
    std::fputs(line.help ? platform::LocaleText(TrainerUsage()).c_str() : "vokabeltrainer " VT_VERSION "\n", stdout);
    return 0;
  }
  if (line.lessons.size() > 1) {
    std::fputs("vokabeltrainer: Es kann nur eine Vokabeldatei geladen werden.\n", stderr);
    return kLessonMissing;
  }
  if (line.lessons.empty()) return std::nullopt;
  const std::string path = platform::DiskPath(line.lessons.front());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::fprintf(stderr, "vokabeltrainer: Die Vokabeldatei %s gibt es nicht.\n", path.c_str());
    return kLessonMissing;
  }
  // A lesson in another folder: the trainer works there, as if started there,
  // so that saving the lesson replaces the file it came from; unless that
  // folder takes no saves (not writable, or the installed sample's), so that
  // the save writes the lesson into the start folder under its name.
  const std::filesystem::path file(path);
  if (file.has_parent_path() && TakesNoSaves(file.parent_path().string())) {
    lesson = platform::Utf8ToCp437(path);
    return std::nullopt;
  }
  if (file.has_parent_path()) {
    std::filesystem::current_path(file.parent_path(), ec);
    if (ec) {
      std::fprintf(stderr, "vokabeltrainer: %s: %s\n", file.parent_path().c_str(), ec.message().c_str());
      return kLessonMissing;
    }
  }
  lesson = platform::Utf8ToCp437(file.filename().string());  // the name it really has, as a chosen file goes by
  return std::nullopt;
}
