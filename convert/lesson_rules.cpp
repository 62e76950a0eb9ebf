#include "convert/lesson_rules.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "app/lesson.h"
#include "convert/messages.h"
#include "convert/nearest_cp437.h"
#include "convert/utf8_text.h"
#include "platform/cp437.h"
#include "platform/translate.h"

namespace vo2 {

namespace {

using platform::Translate;

constexpr std::string_view kDefaultLanguage1 = "Englische Bedeutung";
constexpr std::string_view kDefaultLanguage2 = "Deutsche Bedeutung";

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr unsigned char kNoBreakSpaceCode = 0xFF;

// The character a CP437 byte stands for outside the screen: its glyph, but the
// no-break space for 0xFF, which the screen shows as a blank.
char32_t CharacterOf(unsigned char code) {
  return code == kNoBreakSpaceCode ? kNoBreakSpace : platform::kCp437ToUnicode[code];
}

std::string Utf8OfText(std::string_view cp437) {
  std::string out;
  for (char b : cp437) platform::AppendUtf8(out, CharacterOf(static_cast<unsigned char>(b)));
  return out;
}

struct TextRule {
  std::string what;  // "meaning 1", "author", in the user's language
  int maxCharacters;
  bool meaning;      // no backslash, not empty
  bool cut = true;   // information: a longer text is cut to its field
};

// What turning texts into CP437 needs besides them: whether to write the
// nearest characters for those CP437 lacks, and which ones that changed.
struct Transliteration {
  bool on = false;
  std::u32string changed;  // each character once, in the order met
};

// The CP437 form of the text, whatever its length, or why it has none.
std::optional<std::string> Cp437Form(std::string_view utf8, const TextRule& rule, Transliteration& translit,
                                     std::string& reason) {
  const std::u32string chars = DecodeUtf8(utf8);
  if (rule.meaning && chars.empty()) {
    reason = Fill(Translate("%s is empty"), {rule.what});
    return std::nullopt;
  }
  std::string out;
  for (char32_t c : chars) {
    // A code point has a form in the lesson when one CP437 byte stands for
    // exactly it; the control characters have none (their bytes show as ☺, ◙
    // and the like).
    const int code = platform::Cp437Code(c);
    if (code < 0 || CharacterOf(static_cast<unsigned char>(code)) != c) {
      const std::optional<std::string_view> nearest = NearestCp437(c);
      if (!nearest) {
        reason = Fill(Translate("%s: %s has no code page 437 form"), {rule.what, CharacterName(c)});
        return std::nullopt;
      }
      if (!translit.on) {
        reason = Fill(Translate("%s: %s has no code page 437 form (--translit writes %s)"),
                      {rule.what, CharacterName(c), *nearest});
        return std::nullopt;
      }
      if (translit.changed.find(c) == std::u32string::npos) translit.changed += c;
      out += *nearest;  // plain ASCII
      continue;
    }
    if (rule.meaning && c == U'\\') {
      reason = Fill(Translate("%s holds a backslash"), {rule.what});
      return std::nullopt;
    }
    out += static_cast<char>(code);
  }
  return out;
}

std::string TooLong(const TextRule& rule, std::size_t length) {
  return Fill(Translate("%s is too long (%d characters, at most %d)"),
              {rule.what, length, rule.maxCharacters});
}

// The CP437 form of a text that must fit its field whole.
std::optional<std::string> FittingForm(std::string_view utf8, const TextRule& rule, Transliteration& translit,
                                       std::string& reason) {
  std::optional<std::string> form = Cp437Form(utf8, rule, translit, reason);
  if (form && static_cast<int>(form->size()) > rule.maxCharacters) {
    reason = TooLong(rule, form->size());
    return std::nullopt;
  }
  return form;
}

// 1 to 5; an empty text is box 2, where new pairs start.
std::optional<std::int16_t> BoxOf(std::string_view text, std::string_view what, std::string& reason) {
  text = TrimBlanks(text);
  if (text.empty()) return 2;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return static_cast<std::int16_t>(text[0] - '0');
  reason = Fill(Translate("%s is \"%s\", not 1 to 5"), {what, text});
  return std::nullopt;
}

struct CheckedPair {
  VocEntry entry;
  std::vector<std::string> problems;
};

// The rules of a pair's meanings and the names of its boxes, the same for
// every pair: made once per lesson, not looked up in the translations for
// each of its pairs.
struct PairRules {
  TextRule meaning1{Translate("meaning 1"), kMeaningWidth, true};
  TextRule meaning2{Translate("meaning 2"), kMeaningWidth, true};
  std::string box1 = Translate("box 1");
  std::string box2 = Translate("box 2");
};

CheckedPair Check(const ExchangePair& pair, const PairRules& rules, Transliteration& translit) {
  CheckedPair checked;
  checked.problems = pair.problems;
  std::string reason;
  const auto m1 = FittingForm(TrimBlanks(pair.meaning1), rules.meaning1, translit, reason);
  if (!m1) checked.problems.push_back(reason);
  const auto m2 = FittingForm(TrimBlanks(pair.meaning2), rules.meaning2, translit, reason);
  if (!m2) checked.problems.push_back(reason);
  const auto b1 = BoxOf(pair.box1, rules.box1, reason);
  if (!b1) checked.problems.push_back(reason);
  const auto b2 = BoxOf(pair.box2, rules.box2, reason);
  if (!b2) checked.problems.push_back(reason);
  if (checked.problems.empty()) checked.entry = VocEntry{*b1, *b2, JoinMeanings(*m1, *m2)};
  return checked;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

// Takes the language name into target when it fits the rule; else lists why
// and leaves target as it is.
void TakeName(std::string_view utf8, const TextRule& rule, std::string& target, Conversion& result,
              Transliteration& translit) {
  std::string reason;
  if (auto cp437 = FittingForm(TrimTrailingBlanks(utf8), rule, translit, reason))
    target = *cp437;
  else
    result.refusals.push_back({rule.what, reason});
}

// Takes a text of the lesson information into target, shortened to its field
// with a warning when it is longer: other programs allow longer ones, and the
// rest of it is worth more than nothing. A creation date (which cut short would
// be another date) too long is left at today's, with a warning.
void TakeInfo(std::string_view utf8, const TextRule& rule, std::string& target, Conversion& result,
              Transliteration& translit) {
  std::string reason;
  std::optional<std::string> cp437 = Cp437Form(TrimTrailingBlanks(utf8), rule, translit, reason);
  if (!cp437) {
    result.refusals.push_back({rule.what, reason});
    return;
  }
  const auto most = static_cast<std::size_t>(rule.maxCharacters);
  if (cp437->size() <= most) {
    target = *cp437;
  } else if (!rule.cut) {
    result.shortened.push_back(
        {rule.what, Fill(Translate("%s; the lesson's is today's"), {TooLong(rule, cp437->size())})});
  } else {
    result.shortened.push_back({rule.what, Fill(Translate("%s is shortened to %d characters (it has %d)"),
                                                {rule.what, most, cp437->size()})});
    target = cp437->substr(0, most);
  }
}

std::string Utf8Of(std::string_view cp437) { return Utf8OfText(TrimTrailingBlanks(cp437)); }

}  // namespace

std::string CharacterName(char32_t c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return hex;
  std::string glyph = "'";
  platform::AppendUtf8(glyph, c);
  return glyph + "' (" + hex + ")";
}

Conversion ToVocabularyContent(const ExchangeLesson& lesson, const std::string& today, bool transliterate) {
  Conversion result;
  Transliteration translit{transliterate, {}};
  VocabularyFileContent& c = result.content;
  c.LanguageName1 = kDefaultLanguage1;
  c.LanguageName2 = kDefaultLanguage2;
  if (!lesson.language1.empty())
    TakeName(lesson.language1, {Translate("language 1"), kLanguageNameWidth, false}, c.LanguageName1, result,
             translit);
  if (!lesson.language2.empty())
    TakeName(lesson.language2, {Translate("language 2"), kLanguageNameWidth, false}, c.LanguageName2, result,
             translit);

  const ExchangeOptions options = lesson.options.value_or(ExchangeOptions{true, true, true, true, true, true});
  c.CheckCase = {false, options[0], options[1]};
  c.CheckAllMeanings = {false, options[2], options[3]};
  c.FullyBack = {false, options[4], options[5]};

  c.Info.erstellt_am = today;
  if (lesson.info) {
    const ExchangeInfo& info = *lesson.info;
    TakeInfo(info.autor, {Translate("author"), kAutorWidth, false}, c.Info.autor, result, translit);
    TakeInfo(info.erstellt_am, {Translate("creation date"), kDateWidth, false, false}, c.Info.erstellt_am,
             result, translit);
    // TRANSLATORS: the information texts as the trainer's own page names them
    // ("Verwendung", "cr").
    TakeInfo(info.kurztext, {Translate("purpose"), kKurztextWidth, false}, c.Info.kurztext, result, translit);
    TakeInfo(info.cr, {Translate("cr"), kCrWidth, false}, c.Info.cr, result, translit);
    for (int i = 0; i < kStoredTextLines; ++i)
      TakeInfo(info.text[static_cast<std::size_t>(i)],
               {Fill(Translate("remark line %d"), {i + 1}), kTextWidth, false},
               c.Info.text[static_cast<std::size_t>(i) + 1], result, translit);
  }

  const PairRules rules;
  for (std::size_t i = 0; i < lesson.pairs.size(); ++i) {
    const ExchangePair& pair = lesson.pairs[i];
    CheckedPair checked = Check(pair, rules, translit);
    if (checked.problems.empty() && c.Entries.size() >= static_cast<std::size_t>(kMaxVocabulary))
      checked.problems.push_back(Fill(Translate("more than %d pairs"), {kMaxVocabulary}));
    if (checked.problems.empty()) {
      c.Entries.push_back(std::move(checked.entry));
      result.source.push_back(i);
    } else
      result.refusals.push_back({pair.where, Joined(checked.problems)});
  }
  result.transliterated = std::move(translit.changed);
  return result;
}

ExchangeLesson ToExchangeLesson(const VocabularyFileContent& c) {
  ExchangeLesson lesson;
  lesson.language1 = Utf8Of(c.LanguageName1);
  lesson.language2 = Utf8Of(c.LanguageName2);
  lesson.options = ExchangeOptions{c.CheckCase[1],        c.CheckCase[2], c.CheckAllMeanings[1],
                                   c.CheckAllMeanings[2], c.FullyBack[1], c.FullyBack[2]};
  ExchangeInfo info;
  info.autor = Utf8Of(c.Info.autor);
  info.erstellt_am = Utf8Of(c.Info.erstellt_am);
  info.kurztext = Utf8Of(c.Info.kurztext);
  info.cr = Utf8Of(c.Info.cr);
  for (int i = 0; i < kStoredTextLines; ++i)
    info.text[static_cast<std::size_t>(i)] = Utf8Of(c.Info.text[static_cast<std::size_t>(i) + 1]);
  lesson.info = info;
  int number = 0;
  for (const VocEntry& e : c.Entries) {
    ExchangePair pair;
    std::string m1, m2;
    SplitMeanings(e.Meanings, m1, m2);
    pair.meaning1 = Utf8OfText(m1);
    pair.meaning2 = Utf8OfText(m2);
    pair.box1 = std::to_string(e.Box1);
    pair.box2 = std::to_string(e.Box2);
    pair.where = "entry " + std::to_string(++number);
    lesson.pairs.push_back(std::move(pair));
  }
  return lesson;
}

}  // namespace vo2
