/*
 * Finds the learning history that belongs to a lesson file, reads or writes it through the history
 * store, and works out figures from it. ReadHistoryBeside ties the saved pairs to the lesson's
 * present entries, and DueOf counts on the view it returns; WriteHistoryBeside starts a new
 * history instead. Both hand the store a name in code page 437, while HistoryPathBeside keeps the
 * locale's spelling, which the message about a failed write also uses.
 */
#include "convert/history_beside.h"

#include <cstdio>
#include <ostream>

#include "app/history/history_store.h"
#include "app/history/kvtml_history.h"
#include "app/history/local_days.h"
#include "app/history/pair_matching.h"
#include "convert/messages.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/locale_names.h"
#include "platform/terminal_charset.h"
#include "platform/translate.h"

namespace vo2 {

namespace {

// The lesson file's name in code page 437, as the history store takes it;
// empty for one it cannot spell.
std::string Cp437Name(const std::string& lessonPath) { return platform::NameOnDisk(lessonPath).value_or(""); }

history::LocalDays SystemDays() { return history::LocalDays(platform::UtcOffsetAt); }

// Keeps the order of the entries, because the ids from MatchPairs are later taken by the same
// index.
std::vector<std::string> MeaningsOf(const VocabularyFileContent& content) {
  std::vector<std::string> meanings;
  meanings.reserve(content.Entries.size());
  for (const VocEntry& e : content.Entries) meanings.push_back(e.Meanings);
  return meanings;
}

}  // namespace

std::string HistoryPathBeside(const std::string& lessonPath) {
  // The rule looks at slashes, dots and ASCII letters alone, which UTF-8,
  // Latin-1 and Latin-9 spell as CP437 does; so a name CP437 cannot spell
  // keeps its own characters.
  return history::HistoryFileName(lessonPath);
}

LessonHistoryView ReadHistoryBeside(const std::string& lessonPath, const VocabularyFileContent& content,
                                    std::ostream& err) {
  LessonHistoryView view;
  std::vector<history::SavedPair> saved;
  // An empty name stands for both cases without a history, the path "-" and a name that cannot be
  // spelled; loading is then skipped.
  const std::string name = lessonPath == "-" ? std::string() : Cp437Name(lessonPath);
  if (!name.empty()) {
    history::LoadedHistory loaded = history::LoadHistory(history::HistoryFileName(name));
    view.unusable = loaded.KeepAsideOnSave();
    const std::string file = platform::Cp437ToUtf8(history::HistoryFileName(name));
    if (loaded.status == history::LoadStatus::kNewer)
      err << Say(
          platform::Translate("vo2: %s is the learning history of a newer version; it counts as none here\n"),
          {file});
    else if (view.unusable)
      err << Say(platform::Translate("vo2: %s cannot be read as a learning history; it counts as none\n"),
                 {file});
    // With another status the history and the saved pairs stay empty, and the matching below goes
    // on as it does when there is no file name.
    if (loaded.status == history::LoadStatus::kLoaded) {
      view.history = std::move(loaded.history);
      saved = std::move(loaded.pairs);
    }
  }
  // Runs even without a history, so that the entries still get ids and the view lists their boxes.
  // It must follow the loading, since it is given both the saved pairs and the history.
  const history::PairMatch match = history::MatchPairs(saved, MeaningsOf(content), view.history);
  for (std::size_t i = 0; i < content.Entries.size(); ++i)
    view.pairs.push_back({match.ids[i], {content.Entries[i].Box1, content.Entries[i].Box2}});
  return view;
}

bool WriteHistoryBeside(const std::string& lessonPath, const VocabularyFileContent& content,
                        const std::vector<std::array<std::optional<history::Seconds>, 2>>& lastPractice,
                        std::ostream& err) {
  std::vector<history::SavedPair> entries;
  std::vector<history::AnswerEvent> events;
  // lastPractice is read by the entry's index without a check, so it must hold at least as many
  // elements as there are entries.
  for (std::size_t i = 0; i < content.Entries.size(); ++i) {
    const VocEntry& e = content.Entries[i];
    const auto id = static_cast<history::PairId>(i + 1);
    entries.push_back({id, e.Meanings});
    for (int direction = 1; direction <= 2; ++direction)
      if (const auto& date = lastPractice[i][static_cast<std::size_t>(direction - 1)])
        events.push_back(history::ImportedEvent(id, direction, direction == 1 ? e.Box1 : e.Box2, *date));
  }
  // The last argument is one above the highest id given out: three entries have the ids 1, 2 and
  // 3, and 4 is passed.
  history::LessonHistory lessonHistory({}, std::move(events),
                                       static_cast<history::PairId>(entries.size() + 1));
  const std::string name = Cp437Name(lessonPath);
  // A name that cannot be spelled is turned into a failed save, so that both failures share the
  // message and the result below.
  const history::SaveResult saved = name.empty() ? history::SaveResult{false, {}}
                                                 : history::SaveHistory(history::HistoryFileName(name),
                                                                        lessonHistory, entries, false);
  if (!saved.written)
    err << Say(platform::Translate("vo2: cannot write the learning history %s (the lesson is written)\n"),
               {platform::FromLocaleText(HistoryPathBeside(lessonPath))});
  return saved.written;
}

history::DueForecast DueOf(const LessonHistoryView& lesson) {
  return history::ForecastDue(lesson.pairs, lesson.history, SystemDays(), platform::Now().seconds);
}

std::optional<std::string> LastLearningDay(const history::LessonHistory& lessonHistory) {
  // Must come before back() below, which needs at least one event.
  if (lessonHistory.events().empty()) return std::nullopt;
  const platform::Date date = platform::LocalDate({lessonHistory.events().back().time, 0});
  // A date such as 14.01.2009 takes 10 characters and the terminating zero; snprintf would cut a
  // longer text off rather than write past the end.
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return std::string(text);
}

}  // namespace vo2
