// A small lesson with every kind of character the formats must carry: umlauts,
// ß, accents, brackets, the separators of the formats, double quotes, commas,
// markup characters and a leading "#"; boxes 1 to 5 in both directions, mixed
// options and a filled-in lesson information.
#pragma once

#include "app/vocabulary_codec.h"
#include "platform/cp437.h"

namespace vo2_test {

inline VocabularyFileContent SampleLesson() {
  VocabularyFileContent c;
  c.LanguageName1 = "Englisch (britisch)";
  c.LanguageName2 = "Deutsch, Österreich";
  c.CheckCase = {false, true, false};
  c.CheckAllMeanings = {false, false, true};
  c.FullyBack = {false, true, true};
  c.Info.autor = "Jürgen Groß";
  c.Info.erstellt_am = "24.12.26";
  c.Info.kurztext = "Urlaub \"Süd\"; Teil 2";
  c.Info.cr = "(c) Schule";
  c.Info.text = {"", "  eingerückt, mit Komma", "", "<b>&amp;</b>"};
  const char* const meanings[] = {
      "house\\Haus",
      "street\\Straße",
      "(to) greet\\grüßen; begrüßen",
      "say \"hi\", wave\\\"Hallo\" sagen, winken",
      "café\\Café",
      "naïve\\naiv",
      "#hashtag\\Raute [Zeichen]",
      "<b>bold</b> & co\\fett & Co.",
      "a; b, c\\ä; ö, ü",
      "façade {x}\\Fassade",
  };
  int n = 0;
  for (const char* m : meanings) {
    const auto box1 = static_cast<std::int16_t>(n % 5 + 1);
    const auto box2 = static_cast<std::int16_t>((n + 2) % 5 + 1);
    c.Entries.push_back(VocEntry{box1, box2, platform::Utf8ToCp437(m)});
    ++n;
  }
  // The codec keeps texts at their widths; so does a file read back.
  c.LanguageName1 = platform::Utf8ToCp437(c.LanguageName1);
  c.LanguageName2 = platform::Utf8ToCp437(c.LanguageName2);
  c.Info.autor = platform::Utf8ToCp437(c.Info.autor);
  c.Info.kurztext = platform::Utf8ToCp437(c.Info.kurztext);
  c.Info.text[1] = platform::Utf8ToCp437(c.Info.text[1]);
  return c;
}

}  // namespace vo2_test
