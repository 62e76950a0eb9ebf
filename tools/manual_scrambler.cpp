// Build-time tool: turns the manual, a UTF-8 text with colour marks, into the
// scrambled block the viewer reads, written as a C++ source file.
//
//   manual_scrambler INPUT OUTPUT KEY MAX_LINES
//
// Input syntax, one manual line per input line:
//   "@NN text"  the line "text" in colour NN (a colour-scheme index 0..64, or
//               99 to keep the colour last used on the page); "@NN" alone is
//               an empty line in colour NN
//   "@# ..."    a note for the manual's authors, not part of the manual
//   any other   the line as it stands, in colour 99
// Every character must exist in code page 437, and a line holds at most 80.
// Anything else stops the build with the file name and line number.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/viewer/show_data.h"
#include "tools/strict_cp437.h"

namespace {

using tools::InputError;

// One input line; false for an author's note.
bool ParseLine(std::string raw, show::Line& line) {
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  line = show::Line{};
  std::string text = raw;
  if (!raw.empty() && raw[0] == '@') {
    if (raw.size() > 1 && raw[1] == '#') return false;
    std::size_t end = 1;
    while (end < raw.size() && end < 3 && raw[end] >= '0' && raw[end] <= '9') ++end;
    if (end == 1 || (end < raw.size() && raw[end] != ' '))
      throw InputError("a colour mark is @ and one or two digits, then a blank");
    int color = std::stoi(raw.substr(1, end - 1));
    if (color > 64 && color != show::kKeepColor)
      throw InputError("colour " + std::to_string(color) + " is neither a scheme index nor 99");
    line.color = static_cast<std::uint8_t>(color);
    text = end < raw.size() ? raw.substr(end + 1) : std::string();
  }
  line.text = tools::StrictCp437(text);
  if (line.text.size() > 80) throw InputError("line longer than 80 characters");
  return true;
}

std::string CppByteList(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  char buf[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "0x%02x,", bytes[i]);
    out += buf;
    out += (i % 16 == 15) ? "\n" : " ";
  }
  return out;
}

std::string CppEscaped(const std::string& text) {
  std::string out;
  char buf[8];
  for (unsigned char c : text) {
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    out += buf;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: manual_scrambler INPUT OUTPUT KEY MAX_LINES\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2], key = argv[3];
  const std::size_t maxLines = std::stoul(argv[4]);
  if (key.empty() || key.size() > show::kMaxKey) {
    std::cerr << "manual_scrambler: the key must have 1 to 80 characters\n";
    return 2;
  }
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << "manual_scrambler: cannot read " << input << "\n";
    return 1;
  }
  std::vector<show::Line> lines;
  std::string raw;
  int number = 0;
  try {
    while (std::getline(in, raw)) {
      ++number;
      show::Line line;
      if (ParseLine(raw, line)) lines.push_back(line);
    }
  } catch (const std::exception& e) {
    std::cerr << input << ":" << number << ": " << e.what() << "\n";
    return 1;
  }
  if (lines.size() > maxLines) {
    std::cerr << input << ": " << lines.size() << " lines, the viewer holds " << maxLines << "\n";
    return 1;
  }
  std::vector<std::uint8_t> block = show::Encode(lines, key);
  std::ostringstream cpp;
  cpp << "// Made by manual_scrambler from " << std::filesystem::path(input).filename().string()
      << ". Do not edit.\n"
      << "#include \"app/manual/manual_data.h\"\n\n"
      << "const std::string_view kManualKey{\"" << CppEscaped(key) << "\", " << key.size() << "};\n"
      << "const std::uint8_t kManualData[] = {\n" << CppByteList(block) << "};\n"
      << "const std::size_t kManualDataSize = sizeof kManualData;\n";
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << cpp.str();
  if (!out) {
    std::cerr << "manual_scrambler: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
