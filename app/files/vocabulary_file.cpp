#include "app/files/vocabulary_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/files/history_message.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/lesson_history/current_history.h"
#include "app/lesson_location.h"
#include "app/vocabulary_codec.h"
#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/locale_names.h"
#include "platform/plain_files.h"

namespace {

constexpr std::int64_t kSpaceUnit = 1024;
constexpr int kLessonNameLength = 8;
// Nothing after the last record a file can hold is ever looked at.
constexpr std::size_t kLongestUsedFile =
    kVocabularyHeaderSize + static_cast<std::size_t>(kVocabularyRecordSize) * kMaxVocabulary;

VocabularyFileContent CurrentContent() {
  VocabularyFileContent c;
  c.Info = CurrentLessonInfo();
  c.LanguageName1 = gLesson.LanguageName1;
  c.LanguageName2 = gLesson.LanguageName2;
  c.CheckCase = gLesson.CheckCase;
  c.CheckAllMeanings = gLesson.CheckAllMeanings;
  c.FullyBack = gLesson.FullyBack;
  c.Entries.assign(gLesson.VocTable.begin() + 1, gLesson.VocTable.begin() + 1 + gLesson.VocCount);
  return c;
}

void TakeNamesAndOptions(const VocabularyFileContent& c) {
  gLesson.LanguageName1 = c.LanguageName1;
  gLesson.LanguageName2 = c.LanguageName2;
  gLesson.CheckCase = c.CheckCase;
  gLesson.CheckAllMeanings = c.CheckAllMeanings;
  gLesson.FullyBack = c.FullyBack;
}

// Stays on the screen while the entries load; nothing waits for a key. It is
// on the terminal before the records are read, so that a slow disk shows what
// is being loaded instead of the screen before.
void ShowLoadingWindow(std::string_view fileName) {
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Vokabeldatei laden:");
  m.AddLine("");
  m.AddLine(PlainMaskText(LineWithName(" Lade Datei ", fileName, "... ", kMaskTextWidth)));
  m.AddLine("");
  m.AddLine(" Autor       |autor] ");
  m.AddLine(" Erstellt am |erstellt_am] ");
  m.AddLine(" Verwendung  |kurztext] ");
  m.AddLine("");
  m.Show();
  PresentScreen();
}

void RefuseLoading(std::string_view message, std::int16_t& status) {
  ResetLesson();
  ShowMessageAndWait(message);
  status = 1;
}

// Precondition: the lesson is reset and the file holds at most 5000 entries.
// Each entry is booked at its used length; when the next one would not fit
// into the largest free block, everything loaded so far is given back.
void StoreEntries(std::vector<VocEntry>& entries, std::int16_t& status) {
  for (VocEntry& entry : entries) {
    if (EntryBlockSize(entry.Meanings) >= platform::Current().Memory().LargestBlock()) {
      RefuseLoading("Vokabeln laden:\\Nicht genug freier Speicher!\\Diese Datei kann nicht\\geladen werden!\\",
                    status);
      return;
    }
    StoreEntry(std::move(entry));
  }
  status = 0;
}

bool IsLessonName(std::string_view text) {
  if (text.empty() || text.size() > kLessonNameLength) return false;
  for (char c : text) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

std::int64_t RoundedUpToUnits(std::int64_t bytes) { return (bytes + kSpaceUnit - 1) / kSpaceUnit * kSpaceUnit; }

// The new file is written beside the old one before it takes its place, so the
// old file's room does not count.
bool EnoughSpaceFor(std::int64_t count) {
  const std::int64_t needed = RoundedUpToUnits(count * kVocabularyRecordSize + kVocabularyHeaderSize);
  return needed <= platform::Current().FreeDiskBytes();
}

// Why a file operation failed, in lines of a message box: the program's own
// words where it has them, else the system's.
std::string ReasonText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "Der Datenträger ist voll.\\"_cp;
    case EFBIG: return "Die Datei wäre größer, als\\die Dateigrößen-Grenze\\(ulimit -f) erlaubt.\\"_cp;
    case EACCES:
    case EPERM: return "Keine Schreibberechtigung.\\"_cp;
    case EROFS: return "Der Datenträger ist schreib-\\geschützt.\\"_cp;
    case ENOENT: return "Der Ordner existiert nicht.\\"_cp;
    default: return platform::LocaleWord(std::strerror(error)) + "\\";
  }
}

std::string WriteFailureText(const std::string& name, bool replacing, platform::WriteOutcome outcome,
                             int error) {
  const std::string head = "Vokabeldatei speichern:\\Die Datei " + name + "\\";
  const std::string reason = ReasonText(error);
  switch (outcome) {
    case platform::WriteOutcome::kFailedDamaged:  // written in place and cut short
      return head +
             (replacing ? "wurde fehlerhaft überschrieben.\\Gespeicherte Daten sowie\\"
                          "ursprüngliche Datei vermutlich\\unbrauchbar!\\"_cp
                        : "wurde fehlerhaft gespeichert.\\Gespeicherte Daten vermutlich\\unbrauchbar!\\"_cp) +
             reason;
    case platform::WriteOutcome::kFailedRestored:
      return head +
             "wurde nicht überschrieben.\\Beim Schreiben ist ein\\Fehler aufgetreten, der alte\\"
             "Inhalt wurde zurück-\\geschrieben.\\"_cp +
             reason;
    default:  // nothing was changed: any old file is as it was
      return head +
             (replacing ? "wurde nicht überschrieben.\\Beim Schreiben ist ein\\Fehler aufgetreten, die\\"
                          "ursprüngliche Datei ist\\unverändert.\\"_cp
                        : "wurde nicht gespeichert.\\Beim Schreiben ist ein\\Fehler aufgetreten.\\"_cp) +
             reason;
  }
}

}  // namespace

std::string EncodedLesson() { return EncodeVocabularyFile(CurrentContent()); }

platform::WriteOutcome WriteVocabularyFile(std::string_view fileName, std::int16_t& status) {
  platform::WriteOutcome outcome = platform::ReplaceFileContent(fileName, EncodedLesson());
  status = outcome == platform::WriteOutcome::kWritten ? 0 : -1;
  return outcome;
}

void ReadVocabularyFile(std::string_view fileName, std::int16_t& status) {
  status = -1;
  std::string bytes;
  auto unusable = [](const DecodeResult& r) {
    return r.status == DecodeStatus::kNoIdentification || r.status == DecodeStatus::kHeaderCut;
  };
  if (!platform::ReadFileStart(fileName, kVocabularyHeaderSize, bytes)) return;
  DecodeResult file = DecodeVocabularyFile(bytes);
  if (unusable(file)) return;

  SetLessonInfo(file.content.Info);
  ShowLoadingWindow(fileName);
  const bool read = platform::ReadFileStart(fileName, kLongestUsedFile, bytes);
  if (read) file = DecodeVocabularyFile(bytes);
  if (!read || unusable(file)) {
    ResetLesson();  // gone or changed under our hands: as damaged as a file can be
    return;
  }
  SetLessonInfo(file.content.Info);
  TakeNamesAndOptions(file.content);
  switch (file.status) {
    case DecodeStatus::kOk:
      StoreEntries(file.content.Entries, status);
      return;
    case DecodeStatus::kTooManyEntries:
      RefuseLoading("Vokabeln laden:\\Diese Datei ist zu groß\\für diese Version des\\Vokabeltrainers!\\"_cp, status);
      return;
    default:
      // A damaged file (a negative count, a record longer than a lesson entry
      // can be, or fewer records than the count says) is not used at all.
      ResetLesson();
      return;
  }
}

void SaveVocabularyFile(std::int16_t& status) {
  V_SET("edit_s8", 0, gLesson.LessonName);
  ClearScreen();
  Mask& m = TheMask();
  m.Open(0, 0, 0, "Vokabeldatei speichern:");
  m.AddLine("");
  m.AddLine(" Datei:>|edit_s8].VO2< ");
  m.AddLine("");
  m.Edit(1);
  if (m.Status == 27) return;

  const std::string entered = Trimmed(V_GET("edit_s8", 0));
  const std::string name = entered + ".VO2";
  if (!IsLessonName(entered)) {
    ShowMessageAndWait(
        "Vokabeldatei speichern:\\Der Dateiname darf nur die\\Buchstaben A..Z, Ziffern und\\die Zeichen _ und -\\"
        "enthalten.\\Datei nicht gespeichert!\\");
    status = -1;
    return;
  }
  gLesson.LessonName = BaseFileName(name);

  bool replacing = false;
  if (FileExists(name)) {
    ShowMessage("Vokabeldatei speichern:\\Die Datei " + name +
                "\\existiert bereits.\\Überschreiben (J/N)?\\"_cp);
    if (ChoiceKey("nNjJ") < 3) return;
    replacing = true;
    // Someone else (another trainer, an editor) wrote it after it was loaded
    // or saved here: replacing it would lose that work without a word.
    if (LessonFileChangedSince(name)) {
      ShowMessage(
          "Vokabeldatei speichern:\\Die Datei wurde inzwischen verändert.\\Trotzdem überschreiben (J/N)?\\"_cp);
      if (ChoiceKey("nNjJ") < 3) return;
    }
  }

  if (!EnoughSpaceFor(gLesson.VocCount)) {
    ShowMessageAndWait(
        "Vokabeldatei speichern:\\Nicht genug Platz auf dem\\Datenträger.\\Datei nicht gespeichert!\\"_cp);
    status = -1;
    return;
  }

  ShowMessageNow("Vokabeldatei speichern:\\Bitte warten!\\");
  platform::WriteOutcome outcome = WriteVocabularyFile(name, status);
  if (status != 0) {
    const int error = errno;
    ShowMessageAndWait(WriteFailureText(name, replacing, outcome, error));
    return;
  }
  NoteLessonFile(name);
  gLesson.VocabularySaved = true;
  gLesson.LearnStateSaved = true;
  gLesson.OptionsSaved = true;
  // The history goes beside the lesson once the lesson itself is safely
  // written. When it cannot be, the events stay in memory and the lesson
  // counts as changed, so that leaving asks to save again.
  if (const std::string problem = SaveHistoryBeside(name); !problem.empty()) {
    gLesson.LearnStateSaved = false;
    ShowHistoryMessage("Vokabeldatei speichern:", problem);
  }
}
