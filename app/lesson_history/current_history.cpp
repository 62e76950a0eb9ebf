#include "app/lesson_history/current_history.h"

#include <optional>
#include <utility>

#include "app/history/pair_matching.h"
#include "app/lesson.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/locale_names.h"
#include "platform/plain_files.h"

namespace {

// The options of LessonExtras in the settings' map, "1" or "0", per language.
struct ExtraOption {
  const char* name[2];
  bool (LessonExtras::*flags)[2];
};
constexpr ExtraOption kExtraOptions[] = {
    {{"forgive_typos_1", "forgive_typos_2"}, &LessonExtras::forgiveTypos},
    {{"show_differences_1", "show_differences_2"}, &LessonExtras::showDifferences},
};

struct State {
  history::LessonHistory history;
  // The history file whose load found it unusable: a save to it keeps the
  // old file aside first, so nothing of it is lost.
  std::string unusableFile;
};

State& TheState() {
  static State state;
  return state;
}

std::vector<std::string> EntryTexts() {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(gLesson.VocCount));
  for (int i = 1; i <= gLesson.VocCount; ++i)
    texts.push_back(gLesson.VocTable[static_cast<std::size_t>(i)].Meanings);
  return texts;
}

std::vector<history::SavedPair> SavedEntries() {
  GivePairIds();
  std::vector<history::SavedPair> entries;
  entries.reserve(static_cast<std::size_t>(gLesson.VocCount));
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    const VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(i)];
    entries.push_back({e.pairId, e.Meanings});
  }
  return entries;
}

void TakeExtras(const history::Settings& settings) {
  for (const ExtraOption& option : kExtraOptions) {
    for (int language = 0; language < 2; ++language) {
      const auto found = settings.options.find(option.name[language]);
      (gLesson.extras.*option.flags)[language] = found != settings.options.end() && found->second == "1";
    }
  }
}

void StoreExtras(history::LessonHistory& h) {
  history::Settings settings = h.settings();
  for (const ExtraOption& option : kExtraOptions) {
    for (int language = 0; language < 2; ++language)
      settings.options[option.name[language]] = (gLesson.extras.*option.flags)[language] ? "1" : "0";
  }
  h.SetSettings(std::move(settings));
}

// A lesson never learnt, with the default settings, needs no history file;
// one that is there already is kept up to date.
bool NothingToKeep(const State& state, const std::string& name) {
  return state.history.events().empty() && state.history.settings() == history::Settings() &&
         gLesson.extras == LessonExtras{} && !platform::NameTaken(name);
}

// The history file beside the lesson file as it is named on the disk, which
// may differ in case from the name it was asked for by (LEKTION.VO2 for
// "lektion.VO2"): its extension's case is the file's.
std::string HistoryNameOf(std::string_view lessonFileName) {
  return history::HistoryFileName(platform::LocaleWord(platform::DiskPath(lessonFileName)));
}

bool SameFile(std::string_view a, std::string_view b) {
  return !a.empty() && platform::DiskPath(a) == platform::DiskPath(b);
}

}  // namespace

history::LessonHistory& CurrentHistory() { return TheState().history; }

void ForgetHistory() { TheState() = State(); }

void GivePairIds() {
  history::LessonHistory& h = CurrentHistory();
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(i)];
    if (e.pairId == 0) e.pairId = h.NewPairId();
  }
}

std::vector<history::PairState> CurrentPairStates() {
  GivePairIds();
  std::vector<history::PairState> pairs;
  pairs.reserve(static_cast<std::size_t>(gLesson.VocCount));
  for (int i = 1; i <= gLesson.VocCount; ++i) {
    const VocEntry& e = gLesson.VocTable[static_cast<std::size_t>(i)];
    pairs.push_back({e.pairId, {e.Box1, e.Box2}});
  }
  return pairs;
}

history::LocalDays SystemLocalDays() { return history::LocalDays(platform::UtcOffsetAt); }

std::string LoadHistoryBeside(std::string_view lessonFileName) {
  const std::string name = HistoryNameOf(lessonFileName);
  history::LoadedHistory loaded = history::LoadHistory(name);
  State& state = TheState();
  state = State();
  state.history = std::move(loaded.history);
  if (loaded.KeepAsideOnSave()) state.unusableFile = name;
  const history::PairMatch match = history::MatchPairs(loaded.pairs, EntryTexts(), state.history);
  for (int i = 1; i <= gLesson.VocCount; ++i)
    gLesson.VocTable[static_cast<std::size_t>(i)].pairId = match.ids[static_cast<std::size_t>(i - 1)];
  TakeExtras(state.history.settings());
  return loaded.message;
}

std::string SaveHistoryBeside(std::string_view lessonFileName) {
  const std::string name = HistoryNameOf(lessonFileName);
  State& state = TheState();
  if (NothingToKeep(state, name)) return {};
  StoreExtras(state.history);
  const bool keepAside = SameFile(state.unusableFile, name);
  history::SaveResult saved = history::SaveHistory(name, state.history, SavedEntries(), keepAside);
  if (saved.written && keepAside) state.unusableFile.clear();
  return saved.message;
}

bool EraseHistoryBeside(std::string_view lessonFileName) {
  const std::string name = HistoryNameOf(lessonFileName);
  if (!platform::NameTaken(name)) return true;
  return platform::EraseFile(name);
}
