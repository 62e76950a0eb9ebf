/*
 * Reads a KVTML document into an ExchangeLesson and writes one from it, with pugixml handling the
 * tree. ReadKvtml checks the root and version, settles on two identifiers and takes a pair from
 * each entry. A fault in the whole document ends in a FormatError; a missing translation or bad
 * grade is noted in the pair's problems and the pair is kept. A grade stands at the translation
 * asked for, not the one shown, so box 1 belongs to the second language's translation, in reading
 * and writing alike. An extra element carries the creation date as written, cr and the options.
 */
#include "convert/kvtml_format.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <vector>

#include "convert/messages.h"
#include "convert/utf8_text.h"
#include "platform/translate.h"
#include "version.h"

namespace vo2 {

namespace {

using platform::Translate;

constexpr int kMaxGrade = 7;
// Index 0 only fills the slot, so that a box number can be used as the index directly. BoxOfGrade
// leads each of the grades for boxes 1 to 5 back to the same box, and the two must be changed
// together.
constexpr std::array<int, 6> kGradeOfBox = {0, 1, 0, 3, 5, 7};  // [box]
constexpr char kOwnElement[] = "vokabeltrainer";

struct Identifier {
  std::string id;
  std::string name;
};

// The whole text must be one number: "3" gives 3, while "", "3x", " 3" and a number too large for
// int give nothing. Callers therefore trim first where blanks may occur. A minus sign is accepted,
// which is why BoxText tests the range as well.
std::optional<int> SmallNumber(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// The grade of the translation asked from the identifier shownId: its grade
// with that fromid, else one without fromid (as written by the newer
// programs); an empty node when there is none.
pugi::xml_node GradeAskedFrom(const pugi::xml_node& translation, const std::string& shownId) {
  pugi::xml_node grade;
  // The attribute is tested for before its value, because a missing one also reads as an empty
  // text. When several grades match, the last one is taken.
  for (pugi::xml_node g : translation.children("grade"))
    if (g.attribute("fromid") && shownId == g.attribute("fromid").value()) grade = g;
  if (!grade)
    for (pugi::xml_node g : translation.children("grade"))
      if (!g.attribute("fromid")) grade = g;
  return grade;
}

// The practice the grade records; a count that is no number is none.
ExchangePractice PracticeOf(const pugi::xml_node& grade) {
  // Works on an empty node too: its child values read as empty texts, which give 0, 0 and no date.
  ExchangePractice practice;
  practice.count = SmallNumber(TrimBlanks(grade.child_value("count"))).value_or(0);
  practice.errors = SmallNumber(TrimBlanks(grade.child_value("errorcount"))).value_or(0);
  practice.date = TrimBlanks(grade.child_value("date"));
  return practice;
}

// The box text of the grade; empty when there is none.
std::string BoxText(const pugi::xml_node& grade, ExchangePair& pair, int direction) {
  if (!grade || !grade.child("currentgrade")) return {};
  const std::string text = grade.child_value("currentgrade");
  const auto n = SmallNumber(TrimBlanks(text));
  // An unusable grade becomes a problem of the pair and leaves the box empty, so the rest of the
  // file is still read.
  if (!n || *n < 0 || *n > kMaxGrade) {
    pair.problems.push_back(
        Fill(Translate("grade of direction %d is \"%s\", not 0 to 7"), {direction, text}));
    return {};
  }
  // Parley answers a wrong answer with grade 0 and keeps the grade it had as
  // the pregrade: a word that was practised and not known.
  const auto pregrade = SmallNumber(TrimBlanks(grade.child_value("pregrade")));
  // Grade 0 with pregrade 3 gives box 1; grade 0 with no pregrade, or with pregrade 0, goes
  // through BoxOfGrade and gives box 2.
  if (*n == 0 && pregrade && *pregrade > 0) return "1";
  return std::to_string(BoxOfGrade(*n));
}

std::string GradeText(const std::string& box) {
  const auto n = SmallNumber(box);
  // GradeOfBox indexes its table unchecked, so the range is tested here first. Box "4" becomes
  // "5"; a box "9" is written as "box9", which BoxText would report as no grade on reading instead
  // of taking it for a real one.
  return n && *n >= 1 && *n <= 5 ? std::to_string(GradeOfBox(*n)) : "box" + box;
}

// "2009-01-14" (and anything after it) as 14.01.09; empty when it is no date.
std::string ShortDate(std::string_view iso) {
  // Only the length and the two hyphens are tested, not the digits; the length test also keeps the
  // substr calls within the text. The century is dropped.
  if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-') return {};
  return std::string(iso.substr(8, 2)) + "." + std::string(iso.substr(5, 2)) + "." + std::string(iso.substr(2, 2));
}

std::string IsoDate(std::string_view shortDate) {
  const bool isDate = shortDate.size() == 8 && shortDate[2] == '.' && shortDate[5] == '.';
  if (!isDate) return {};
  // The century is put in as 20, so 14.01.09 becomes 2009-01-14.
  return "20" + std::string(shortDate.substr(6, 2)) + "-" + std::string(shortDate.substr(3, 2)) + "-" +
         std::string(shortDate.substr(0, 2));
}

// An element's whole text, of all its text and CDATA parts (a comment between
// them is passed over).
std::string WholeText(const pugi::xml_node& element) {
  std::string text;
  // Only the element's direct parts are joined; text inside nested elements is left out.
  for (pugi::xml_node part = element.first_child(); part; part = part.next_sibling())
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
  return text;
}

// A line break or tab inside a text is a blank, as in the KDE programs.
std::string Folded(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return text;
}

// The whole text, folded, without the white space that lays the XML out.
std::string TextOf(const pugi::xml_node& node, const char* child) {
  const std::string text = WholeText(node.child(child));
  // Trimmed before folding, so line breaks at the ends vanish instead of turning into blanks. A
  // text of white space alone comes back empty, which ReadKvtml treats as a missing translation.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return Folded(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

ExchangeInfo InfoOf(const pugi::xml_node& root) {
  const pugi::xml_node information = root.child("information");
  const pugi::xml_node own = root.child(kOwnElement);
  ExchangeInfo info;
  info.autor = Folded(WholeText(information.child("author")));
  info.kurztext = Folded(WholeText(information.child("title")));
  // The element's presence decides, not its content: WriteKvtml writes it even when the date is
  // empty or has another form, and that text must come back as it was. The general date serves
  // files without it.
  info.erstellt_am = own.child("created") ? own.child_value("created") : ShortDate(information.child_value("date"));
  info.cr = own.child_value("cr");
  // The comment's lines; any beyond the third go with it, so that a long
  // comment is shortened with a warning instead of lost without one.
  const std::string comment = WholeText(information.child("comment"));
  std::vector<std::string_view> lines = SplitLines(comment);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& target = info.text[std::min<std::size_t>(i, 2)];
    target += (i > 2 ? " " : "") + std::string(lines[i]);
  }
  return info;
}

// What pugixml found wrong, in the user's language; pugixml's own English for
// what cannot happen when a text in memory is parsed.
std::string ParseProblem(const pugi::xml_parse_result& parsed) {
  switch (parsed.status) {
    case pugi::status_out_of_memory: return Translate("Could not allocate memory");
    case pugi::status_unrecognized_tag: return Translate("Could not determine tag type");
    case pugi::status_bad_pi: return Translate("Error parsing document declaration/processing instruction");
    case pugi::status_bad_comment: return Translate("Error parsing comment");
    case pugi::status_bad_cdata: return Translate("Error parsing CDATA section");
    case pugi::status_bad_doctype: return Translate("Error parsing document type declaration");
    case pugi::status_bad_pcdata: return Translate("Error parsing PCDATA section");
    case pugi::status_bad_start_element: return Translate("Error parsing start element tag");
    case pugi::status_bad_attribute: return Translate("Error parsing element attribute");
    case pugi::status_bad_end_element: return Translate("Error parsing end element tag");
    case pugi::status_end_element_mismatch: return Translate("Start-end tags mismatch");
    case pugi::status_no_document_element: return Translate("No document element found");
    default: return parsed.description();
  }
}

ReadResult Failure(std::string_view text, std::size_t offset, std::string message) {
  ReadResult r;
  r.error = PositionAt(text, offset, std::move(message));
  return r;
}

// id is the language of the text, fromId the language shown when this text is asked for; box and
// practice must be those of that direction.
void AddTranslation(pugi::xml_node entry, const char* id, const std::string& text, const char* fromId,
                    const std::string& box, const ExchangePractice& practice) {
  pugi::xml_node t = entry.append_child("translation");
  t.append_attribute("id") = id;
  t.append_child("text").text() = text.c_str();
  pugi::xml_node grade = t.append_child("grade");
  grade.append_attribute("fromid") = fromId;
  const std::string gradeText = GradeText(box);
  grade.append_child("currentgrade").text() = gradeText.c_str();
  // The KDE programs keep a grade only when it was practised at least once.
  const int count = std::max(practice.count, gradeText != "0" ? 1 : 0);
  if (count > 0) grade.append_child("count").text() = count;
  // Tied to the recorded count, so that a count of 1 put in above brings no error figure with it.
  if (practice.count > 0) grade.append_child("errorcount").text() = practice.errors;
  if (!practice.date.empty()) grade.append_child("date").text() = practice.date.c_str();
}

}  // namespace

// The box must be 0 to 5, as the index is not checked.
int GradeOfBox(int box) { return kGradeOfBox[static_cast<std::size_t>(box)]; }

// The eight grades fall into five boxes: 2 and 3 give box 3, 4 and 5 give box 4, 6 and 7 give box
// 5. Grade 0 is the higher box of the two lowest, since it stands for a word not yet practised.
// The range is left to the caller.
int BoxOfGrade(int grade) {
  if (grade == 0) return 2;
  if (grade == 1) return 1;
  return grade <= 3 ? 3 : grade <= 5 ? 4 : 5;
}

ReadResult ReadKvtml(std::string_view text, const IdentifierChoice& columns) {
  pugi::xml_document doc;
  // load_buffer parses a copy, so text is unchanged when Failure turns the byte offset into a line
  // and column. Naming the encoding keeps pugixml from guessing it.
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default,
                                                        pugi::encoding_utf8);
  if (!parsed) return Failure(text, static_cast<std::size_t>(parsed.offset), ParseProblem(parsed));
  const pugi::xml_node root = doc.child("kvtml");
  if (!root) return Failure(text, 0, Translate("not a KVTML file: no <kvtml> element"));
  const std::string version = root.attribute("version").value();
  // A missing version attribute reads as an empty text and is refused here as well.
  if (!version.starts_with("2"))
    return Failure(text, 0, Fill(Translate("KVTML version \"%s\": only 2.0 is read"), {version}));

  std::vector<Identifier> identifiers;
  for (pugi::xml_node id : root.child("identifiers").children("identifier"))
    identifiers.push_back({id.attribute("id").value(), TextOf(id, "name")});
  // The result points into identifiers, so nothing may be added to that vector from here on.
  const auto find = [&](const std::string& id) -> const Identifier* {
    for (const Identifier& i : identifiers)
      if (i.id == id) return &i;
    return nullptr;
  };
  const Identifier* first = nullptr;
  const Identifier* second = nullptr;
  if (columns) {
    first = find(columns->first);
    second = find(columns->second);
    // When both are missing, the message names the first.
    if (!first || !second)
      return Failure(text, 0,
                     Fill(Translate("no identifier with id %s"), {first ? columns->second : columns->first}));
  } else {
    if (identifiers.size() < 2) return Failure(text, 0, Translate("fewer than two identifiers (languages)"));
    first = &identifiers[0];
    second = &identifiers[1];
  }

  ReadResult result;
  ExchangeLesson& lesson = result.lesson;
  lesson.language1 = first->name;
  lesson.language2 = second->name;
  lesson.info = InfoOf(root);
  // Without the element the text is empty and the lesson has no options.
  lesson.options = OptionsFromBits(root.child(kOwnElement).child_value("options"));
  const std::string entryWhere = Translate("entry id %s");
  for (pugi::xml_node entry : root.child("entries").children("entry")) {
    ExchangePair pair;
    pair.where = Fill(entryWhere, {entry.attribute("id").value()});
    pugi::xml_node t1, t2;
    // Two separate tests, so that one identifier chosen for both columns fills both sides. If an
    // entry repeats a translation, the last one counts.
    for (pugi::xml_node t : entry.children("translation")) {
      if (first->id == t.attribute("id").value()) t1 = t;
      if (second->id == t.attribute("id").value()) t2 = t;
    }
    pair.meaning1 = TextOf(t1, "text");  // empty when there is no such translation
    pair.meaning2 = TextOf(t2, "text");
    for (const auto& [meaning, ident] : {std::pair{&pair.meaning1, first}, std::pair{&pair.meaning2, second}})
      if (meaning->empty())
        pair.problems.push_back(
            Fill(Translate("no translation for identifier %s (%s)"), {ident->id, ident->name}));
    // The sides cross over: direction 1 shows the first language and asks for the second, so its
    // grade is looked for at t2 with the first identifier as fromid.
    const pugi::xml_node grade1 = GradeAskedFrom(t2, first->id);
    const pugi::xml_node grade2 = GradeAskedFrom(t1, second->id);
    // BoxText may add to the pair's problems, so it has to run before the pair is moved into the
    // lesson.
    pair.box1 = BoxText(grade1, pair, 1);
    pair.box2 = BoxText(grade2, pair, 2);
    pair.practice = {PracticeOf(grade1), PracticeOf(grade2)};
    lesson.pairs.push_back(std::move(pair));
  }
  return result;
}

std::string WriteKvtml(const ExchangeLesson& lesson) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype).set_value("kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\"");
  pugi::xml_node root = doc.append_child("kvtml");
  root.append_attribute("version") = "2.0";

  const ExchangeInfo info = lesson.info.value_or(ExchangeInfo{});
  pugi::xml_node information = root.append_child("information");
  information.append_child("generator").text() = "vo2 " VT_VERSION;
  information.append_child("title").text() = info.kurztext.c_str();
  information.append_child("author").text() = info.autor.c_str();
  if (const std::string iso = IsoDate(info.erstellt_am); !iso.empty())
    information.append_child("date").text() = iso.c_str();
  std::string comment = info.text[0] + "\n" + info.text[1] + "\n" + info.text[2];
  // Drops empty remarks at the end but keeps those before a filled one, so a text in the third
  // line stays there. If all three are empty, find_last_not_of gives npos, adding 1 makes it 0,
  // and the whole comment is erased.
  comment.erase(comment.find_last_not_of('\n') + 1);
  if (!comment.empty()) information.append_child("comment").text() = comment.c_str();

  pugi::xml_node identifiers = root.append_child("identifiers");
  const std::string* names[] = {&lesson.language1, &lesson.language2};
  for (int i = 0; i < 2; ++i) {
    pugi::xml_node id = identifiers.append_child("identifier");
    // The ids 0 and 1 must agree with the texts "0" and "1" handed to AddTranslation below.
    id.append_attribute("id") = i;
    id.append_child("name").text() = names[i]->c_str();
  }

  pugi::xml_node entries = root.append_child("entries");
  int number = 0;
  for (const ExchangePair& p : lesson.pairs) {
    pugi::xml_node entry = entries.append_child("entry");
    entry.append_attribute("id") = number++;
    // Crossed over as in reading: the first language's text is asked in direction 2, so it carries
    // box2 and practice[1].
    AddTranslation(entry, "0", p.meaning1, "1", p.box2, p.practice[1]);
    AddTranslation(entry, "1", p.meaning2, "0", p.box1, p.practice[0]);
  }

  pugi::xml_node own = root.append_child(kOwnElement);
  own.append_child("created").text() = info.erstellt_am.c_str();
  own.append_child("cr").text() = info.cr.c_str();
  // Left out when the lesson has no options, so that reading the file again finds none rather than
  // six that are off.
  if (lesson.options) own.append_child("options").text() = BitsOf(*lesson.options).c_str();
  std::ostringstream out;
  // The declaration was added to the tree above, so save writes that one and puts no second in
  // front.
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace vo2
