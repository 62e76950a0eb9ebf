// Exchange files through vo2's readers. Each run makes a random lesson that a
// vocabulary file can hold (any CP437 character but the backslash; now and
// then a first meaning that starts like a header line), writes it
// in one format and reads it back: the language names, pairs and boxes must
// come back exactly.
// Then the text is spoilt (bytes changed, cut, quotes, separators, line breaks
// and markup put in, pieces repeated) or a fixture file is taken instead, and
// read by every reader; what a reader takes must become a vocabulary file the
// codec reads again. Run from the sanitizer build to catch what the checks
// cannot see.
//
//   convert_probe [runs] [seed] [fixture ...]     (defaults 3000 and 1)
//
// Prints what the readers made of the texts; exits 1 after five faults.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/lesson.h"
#include "app/vocabulary_codec.h"
#include "convert/format_choice.h"
#include "convert/lesson_rules.h"

namespace {

using Random = std::mt19937;
using vo2::Format;

int Between(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// 1 to most characters without blanks at either end, as the forms keep them.
std::string Text(Random& random, int most) {
  const int length = Between(random, 1, most);
  std::string text;
  for (int i = 0; i < length; ++i) {
    int code = 0;
    do code = Between(random, 1, 255);
    while (code == '\\' || code == ' ' || code == 0xFF);
    text += static_cast<char>(code);
  }
  if (length > 2 && Between(random, 0, 1) == 1) text[static_cast<std::size_t>(Between(random, 1, length - 2))] = ' ';
  return text;
}

// Now and then a first meaning that starts as a header line of one of the
// formats would, which must still come back as a pair.
std::string FirstMeaning(Random& random) {
  static constexpr std::string_view kHeaderWords[] = {
      "#languages:", "#author:", "#remarks:", "#options:", "#separator:", "#columns:", "tags:", "#"};
  std::string text = Text(random, kMeaningWidth);
  if (Between(random, 0, 9) > 0) return text;
  const std::string_view word = kHeaderWords[static_cast<std::size_t>(Between(random, 0, 7))];
  text = (std::string(word) + text).substr(0, kMeaningWidth);
  return text.back() == ' ' ? text.substr(0, text.size() - 1) : text;  // the forms drop end blanks
}

VocabularyFileContent RandomLesson(Random& random) {
  VocabularyFileContent c;
  c.Info.autor = "Probe";
  c.Info.erstellt_am = "24.12.26";
  c.LanguageName1 = Text(random, kLanguageNameWidth);
  c.LanguageName2 = Text(random, kLanguageNameWidth);
  for (int i = Between(random, 0, 30); i > 0; --i) {
    const auto box1 = static_cast<std::int16_t>(Between(random, 1, 5));
    const auto box2 = static_cast<std::int16_t>(Between(random, 1, 5));
    c.Entries.push_back({box1, box2, FirstMeaning(random) + "\\" + Text(random, kMeaningWidth)});
  }
  return c;
}

// Characters that mean something to one of the formats.
constexpr std::string_view kMarks = "\"',;\t\n\r<>&#:\\ \xC3\xA4\xEF\xBB\xBF";

char AnyMark(Random& random) { return kMarks[static_cast<std::size_t>(Between(random, 0, kMarks.size() - 1))]; }

void Spoil(std::string& text, Random& random) {
  for (int n = Between(random, 1, 8); n > 0; --n) {
    const std::size_t size = text.size();
    const auto at = static_cast<std::size_t>(Between(random, 0, static_cast<int>(size)));
    switch (Between(random, 0, 5)) {
      case 0: if (at < size) text[at] = static_cast<char>(Between(random, 0, 255)); break;
      case 1: text.resize(at); break;
      case 2: text.insert(at, 1, AnyMark(random)); break;
      case 3: if (at < size) text.erase(at, static_cast<std::size_t>(Between(random, 1, 20))); break;
      case 4: {
        const auto from = static_cast<std::size_t>(Between(random, 0, static_cast<int>(size)));
        text.insert(at, text.substr(from, static_cast<std::size_t>(Between(random, 1, 200))));
        break;
      }
      default: if (at < size) text[at] = AnyMark(random); break;
    }
  }
}

bool SameLesson(const VocabularyFileContent& a, const VocabularyFileContent& b) {
  if (a.LanguageName1 != b.LanguageName1 || a.LanguageName2 != b.LanguageName2) return false;
  if (a.Entries.size() != b.Entries.size()) return false;
  for (std::size_t i = 0; i < a.Entries.size(); ++i) {
    const VocEntry& x = a.Entries[i];
    const VocEntry& y = b.Entries[i];
    if (x.Meanings != y.Meanings || x.Box1 != y.Box1 || x.Box2 != y.Box2) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3000;
  Random random(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u);
  std::vector<std::string> fixtures;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    fixtures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  constexpr Format kFormats[] = {Format::kTsv, Format::kCsv, Format::kAnki, Format::kKvtml};
  const std::string today = "24.12.26";
  int faults = 0, taken = 0, malformed = 0;
  for (int run = 0; run < runs && faults < 5; ++run) {
    const VocabularyFileContent lesson = RandomLesson(random);
    const Format format = kFormats[Between(random, 0, 3)];
    std::string text = vo2::WriteExchange(format, vo2::ToExchangeLesson(lesson));
    const vo2::ReadResult back = vo2::ReadExchange(format, text);
    const vo2::Conversion again = vo2::ToVocabularyContent(back.lesson, today);
    if (back.error || !again.refusals.empty() || !SameLesson(again.content, lesson)) {
      ++faults;
      const std::string why = back.error ? ": " + back.error->message
                              : again.refusals.empty()
                                  ? ""
                                  : ": " + again.refusals[0].where + ": " + again.refusals[0].reason;
      std::printf("run %d: a %s lesson does not come back as written%s\n", run,
                  std::string(vo2::NameOf(format)).c_str(), why.c_str());
    }

    if (!fixtures.empty() && Between(random, 0, 3) == 0)
      text = fixtures[static_cast<std::size_t>(Between(random, 0, static_cast<int>(fixtures.size()) - 1))];
    Spoil(text, random);
    vo2::FormatOfContent(text);
    for (Format reader : kFormats) {
      const vo2::ReadResult read = vo2::ReadExchange(reader, text);
      if (read.error) {
        ++malformed;
        continue;
      }
      ++taken;
      const vo2::Conversion converted = vo2::ToVocabularyContent(read.lesson, today);
      if (DecodeVocabularyFile(EncodeVocabularyFile(converted.content)).status != DecodeStatus::kOk) {
        ++faults;
        std::printf("run %d: what the %s reader took is no vocabulary file\n", run,
                    std::string(vo2::NameOf(reader)).c_str());
      }
    }
  }
  std::printf("convert_probe: %d runs, seed %s: %d texts taken, %d malformed, %s\n", runs, argc > 2 ? argv[2] : "1",
              taken, malformed, faults == 0 ? "no fault" : "FAULTS");
  return faults == 0 ? 0 : 1;
}
