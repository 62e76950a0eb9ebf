#include "platform/translate.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kDomain = "vokabeltrainer";

// The catalogues beside the program in its build folder (locale/), else those
// of its installation (../share/locale from bin/), wherever it is installed.
std::filesystem::path CatalogueFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const char* relative : {"locale", "../share/locale"}) {
    std::filesystem::path folder = program.parent_path() / relative;
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  return {};
}

void OpenCatalogue() {
  std::setlocale(LC_MESSAGES, "");
  const std::filesystem::path folder = CatalogueFolder();
  if (!folder.empty()) ::bindtextdomain(kDomain, folder.c_str());
  // In UTF-8 whatever LC_CTYPE says; LocaleText() makes the locale's code set of it.
  ::bind_textdomain_codeset(kDomain, "UTF-8");
}

}  // namespace

std::string Translate(const char* english) {
  static const bool opened = (OpenCatalogue(), true);
  (void)opened;
  return ::dgettext(kDomain, english);
}

}  // namespace platform
