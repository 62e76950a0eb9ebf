// Runs the real vo2 program in the current directory.
#pragma once

#include <locale.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_dir.h"

namespace vo2_test {

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs vo2 with the words (a shell command line) in the current directory,
// with the user's locale when one is given, and at a moment of UTC (as
// faketime takes it, "2026-12-21 12:00:00") when one is given, through
// faketime's library preloaded into vo2.
inline Outcome Vo2(const std::string& words, const std::string& lang = "C.UTF-8",
                   const std::string& utc = "") {
  const std::string clock = utc.empty() ? ""
                                        : "TZ=UTC LD_PRELOAD=" VT_LIBFAKETIME " FAKETIME='@" + utc + "' ";
  // The words' own redirections apply inside the braces.
  const std::string command = "{ LC_ALL= LC_CTYPE= LC_MESSAGES= LANGUAGE= LANG=" + lang + " " + clock +
                              VT_VO2 + " " + words + "; } >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  Outcome r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = testing_support::ReadFile("out.txt");
  r.err = testing_support::ReadFile("err.txt");
  return r;
}

// Whether the locale is installed here (scripts/install-deps.sh generates
// the ones the tests use).
inline bool LocaleInstalled(const char* name) {
  locale_t locale = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  freelocale(locale);
  return true;
}

// The path of a file in tests/convert/fixtures.
inline std::string Fixture(const std::string& name) {
  return std::string(VT_TEST_SOURCE_DIR) + "/fixtures/" + name;
}

}  // namespace vo2_test
