// Build-time tool: turns a readable word list, UTF-8, into a lesson file (.VO2)
// through the trainer's own file codec.
//
//   sample_lesson INPUT OUTPUT
//
// Input, one item per line:
//   "# ..."                 a note, not part of the lesson; empty lines are skipped
//   "@FIELD value"          a lesson field: language1, language2 (30 characters),
//                           autor, kurztext, cr (25), erstellt_am (dd.mm.yy),
//                           text (40, up to three lines)
//   "meaning1<TAB>meaning2" one word pair, new (box 2) in both directions
// A meaning is what the entry form takes: 1 to 32 characters in code page 437,
// no backslash, and at most six alternatives separated by "," or ";", as the
// answer checking holds. Any fault stops the build with the file name and line;
// nothing is written then.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/answer_check.h"
#include "app/lesson.h"
#include "app/vocabulary_codec.h"
#include "tools/strict_cp437.h"

namespace {

using tools::InputError;

std::string Field(const std::string& utf8, std::size_t width, const std::string& name) {
  std::string text = tools::StrictCp437(utf8);
  if (text.size() > width)
    throw InputError(name + " has " + std::to_string(text.size()) + " characters, at most " + std::to_string(width));
  return text;
}

std::string Meaning(const std::string& utf8) {
  std::string text = Field(utf8, kMeaningWidth, "a meaning");
  if (text.find_first_not_of(' ') == std::string::npos) throw InputError("an empty meaning");
  if (text.find('\\') != std::string::npos) throw InputError("a backslash in a meaning");
  const auto separators = std::count_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ';'; });
  if (separators >= kMaxSolutions)
    throw InputError("more than " + std::to_string(kMaxSolutions) + " alternatives");
  return text;
}

void SetField(VocabularyFileContent& lesson, int& textLines, const std::string& name, const std::string& value) {
  if (name == "language1") lesson.LanguageName1 = Field(value, kLanguageNameWidth, name);
  else if (name == "language2") lesson.LanguageName2 = Field(value, kLanguageNameWidth, name);
  else if (name == "autor") lesson.Info.autor = Field(value, kAutorWidth, name);
  else if (name == "kurztext") lesson.Info.kurztext = Field(value, kKurztextWidth, name);
  else if (name == "cr") lesson.Info.cr = Field(value, kCrWidth, name);
  else if (name == "erstellt_am") {
    const std::string date = Field(value, kDateWidth, name);
    const bool shaped = date.size() == 8 && date[2] == '.' && date[5] == '.' &&
                        std::all_of(date.begin(), date.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    if (!shaped) throw InputError("erstellt_am is written dd.mm.yy");
    lesson.Info.erstellt_am = date;
  } else if (name == "text") {
    if (++textLines > kStoredTextLines) throw InputError("more than three text lines");
    lesson.Info.text[textLines] = Field(value, kTextWidth, name);
  } else {
    throw InputError("unknown field @" + name);
  }
}

void ParseLine(std::string line, VocabularyFileContent& lesson, int& textLines) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || line[0] == '#') return;
  if (line[0] == '@') {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) throw InputError("a field is @NAME, a blank, its value");
    SetField(lesson, textLines, line.substr(1, blank - 1), line.substr(blank + 1));
    return;
  }
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) throw InputError("a word pair is two meanings separated by a tab");
  if (lesson.Entries.size() == kMaxVocabulary) throw InputError("more than 5000 word pairs");
  VocEntry entry;
  entry.Meanings = Meaning(line.substr(0, tab)) + "\\" + Meaning(line.substr(tab + 1));
  lesson.Entries.push_back(entry);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sample_lesson INPUT OUTPUT\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << "sample_lesson: cannot read " << input << "\n";
    return 1;
  }
  VocabularyFileContent lesson;
  int textLines = 0;
  std::string line;
  int number = 0;
  try {
    while (std::getline(in, line)) {
      ++number;
      ParseLine(line, lesson, textLines);
    }
  } catch (const InputError& e) {
    std::cerr << input << ":" << number << ": " << e.what() << "\n";
    return 1;
  }
  if (lesson.LanguageName1.empty() || lesson.LanguageName2.empty() || lesson.Entries.empty()) {
    std::cerr << input << ": a lesson needs @language1, @language2 and at least one word pair\n";
    return 1;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << EncodeVocabularyFile(lesson);
  out.close();
  if (!out) {
    std::cerr << "sample_lesson: cannot write " << output << "\n";
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
