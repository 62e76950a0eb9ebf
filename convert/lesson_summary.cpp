/*
 * Builds the lesson's status text as a list of CP437 lines and turns them into UTF-8 only at the
 * end. Until then one byte is one character, so names, labels and numbers can be padded and lined
 * up by byte length. A first pass over the entries counts the boxes of both directions; the counts
 * then go out as one line per box, followed by the figures the caller gives in due.
 */
#include "convert/lesson_summary.h"

#include <array>

#include "app/lesson.h"
#include "app/lesson_texts.h"
#include "convert/utf8_text.h"
#include "framework/core/text.h"
#include "platform/cp437.h"

namespace vo2 {

namespace {

// The line that counts the boxes outside 1..5 a foreign file may hold.
const std::string kOtherBoxesLabel = "andere Kästen            "_cp;
const std::string kDueLabel = "Heute fällig             "_cp;

std::string Mark(bool on) { return on ? "[X]" : "[ ]"; }

std::string LanguageLine(int language, const VocabularyFileContent& c) {
  const std::size_t i = static_cast<std::size_t>(language);
  const std::string& name = language == 1 ? c.LanguageName1 : c.LanguageName2;
  // Trimmed first and then padded, so the options of both languages line up however the name is
  // stored.
  return "Sprache " + std::to_string(language) + ":    " + PadRight(Trimmed(name), kLanguageNameWidth) +
         "  Groß/Klein "_cp + Mark(c.CheckCase[i]) + "  Mehrfachbed. " + Mark(c.CheckAllMeanings[i]) +
         "  Ganz zurück "_cp + Mark(c.FullyBack[i]);
}

}  // namespace

std::string LessonSummary(std::string_view lessonName, const VocabularyFileContent& c,
                          const DueSummary& due) {
  std::array<int, 6> count1{}, count2{};  // [box], [0] for a box outside 1..5
  for (const VocEntry& e : c.Entries) {
    // The range is tested before the cast: a box of 9 or -1 would index past the six slots, so it
    // counts in slot 0.
    ++count1[e.Box1 >= 1 && e.Box1 <= 5 ? static_cast<std::size_t>(e.Box1) : 0];
    ++count2[e.Box2 >= 1 && e.Box2 <= 5 ? static_cast<std::size_t>(e.Box2) : 0];
  }
  // The last of these lines heads the counts below: direction 1 asks language 2, so LanguageName2
  // stands over count1.
  std::vector<std::string> lines = {
      "DATEI: " + std::string(lessonName) + "       VOKABELN: " + RightAligned(static_cast<int>(c.Entries.size()), 4),
      "",
      "Autor:        " + c.Info.autor,
      "Erstellt am:  " + c.Info.erstellt_am,
      "Verwendung:   " + c.Info.kurztext,
      "cr:           " + c.Info.cr,
      "Bemerkungen:  " + c.Info.text[1],
      "              " + c.Info.text[2],
      "              " + c.Info.text[3],
      "",
      LanguageLine(1, c),
      LanguageLine(2, c),
      "",
      "Lernstand       " + c.LanguageName2 + "  " + c.LanguageName1,
  };
  for (std::size_t box = 1; box <= 5; ++box)
    lines.push_back(BoxCountLine(BoxLabel(static_cast<int>(box)), count1[box], count2[box]));
  if (count1[0] + count2[0] > 0) lines.push_back(BoxCountLine(kOtherBoxesLabel, count1[0], count2[0]));
  lines.push_back("");
  lines.push_back(BoxCountLine(kDueLabel, due.today[0], due.today[1]));
  lines.push_back("Zuletzt gelernt:         " + due.lastDay.value_or("noch nie"));
  std::string out;
  // With an empty field only the label is left, without its padding; an empty line stays as a
  // separator.
  for (const std::string& line : lines) out += std::string(TrimTrailingBlanks(platform::Cp437ToUtf8(line))) + "\n";
  return out;
}

}  // namespace vo2
