#include "convert/commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>

#include "app/history/kvtml_history.h"
#include "app/lesson.h"
#include "app/vocabulary_codec.h"
#include "convert/code_sets.h"
#include "convert/format_choice.h"
#include "convert/history_beside.h"
#include "convert/lesson_rules.h"
#include "convert/lesson_summary.h"
#include "convert/messages.h"
#include "convert/nearest_cp437.h"
#include "convert/tsv_format.h"
#include "convert/utf8_text.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/locale_names.h"
#include "platform/plain_files.h"
#include "platform/terminal_charset.h"
#include "platform/translate.h"

namespace vo2 {

namespace {

using platform::FromLocaleText;
using platform::Translate;

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kFailed = 2;

bool IsStandardStream(const std::string& name) { return name.empty() || name == "-"; }

// An existing file of this name in any case of its letters, as the trainer
// finds its files; else the name as given. So no second file that differs only
// in case is made beside a lesson.
std::string ExistingPath(const std::string& path) {
  const std::optional<std::string> cp437 = platform::NameOnDisk(path);
  return cp437 ? platform::DiskPath(*cp437) : path;  // else a name the trainer could not hold
}

// Every byte up to the end, at most kMostInputBytes: of a file, a pipe or a
// FIFO alike, so that a list can come from another program. A directory fails
// its first read. False on a read error, with errno saying which, and for a
// longer input, which is not read further.
bool ReadToEnd(int fd, std::string& bytes, bool& tooLong) {
  char buffer[1 << 16];
  tooLong = false;
  for (;;) {
    const std::size_t room = kMostInputBytes + 1 - bytes.size();
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > kMostInputBytes) {
      tooLong = true;
      return false;
    }
  }
}

// The file's bytes, or standard input's for "-".
bool ReadWhole(const std::string& name, std::string& bytes, std::ostream& err) {
  const bool fromStdin = name == "-";
  const std::string path = fromStdin ? std::string() : ExistingPath(name);
  const int fd = fromStdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool tooLong = false;
  const bool ok = fd >= 0 && ReadToEnd(fd, bytes, tooLong);
  const int error = errno;
  if (fd >= 0 && !fromStdin) ::close(fd);
  const std::string shown = fromStdin ? Translate("the standard input") : FromLocaleText(path);
  if (tooLong)
    err << Say(Translate("vo2: %s is longer than %d MiB, more than any lesson needs\n"),
               {shown, kMostInputBytes >> 20});
  else if (!ok)
    err << Say(Translate("vo2: cannot read %s: %s\n"), {shown, std::strerror(error)});
  return ok;
}

std::string DecodeProblem(DecodeStatus status) {
  switch (status) {
    case DecodeStatus::kNoIdentification: return Translate("not a vocabulary file of the trainer");
    case DecodeStatus::kHeaderCut: return Translate("the file ends inside its header");
    case DecodeStatus::kNegativeCount: return Translate("the number of entries is negative");
    case DecodeStatus::kTooManyEntries: return Translate("more than 5000 entries");
    case DecodeStatus::kEntriesCut: return Translate("the file ends before its last entry");
    case DecodeStatus::kBadEntryLength: return Translate("an entry is longer than 65 characters");
    case DecodeStatus::kOk: break;
  }
  return {};
}

bool ReadLesson(const std::string& path, VocabularyFileContent& content, std::ostream& err) {
  std::string bytes;
  if (!ReadWhole(path, bytes, err)) return false;
  DecodeResult decoded = DecodeVocabularyFile(bytes);
  if (decoded.status != DecodeStatus::kOk) {
    err << Say(Translate("vo2: %s: %s\n"), {FromLocaleText(path), DecodeProblem(decoded.status)});
    return false;
  }
  content = std::move(decoded.content);
  return true;
}

// Through the trainer's replace (platform::ReplacePathContent): the file holds its
// old content or the whole new one, except one that must be written in place.
bool WriteFile(const std::string& name, std::string_view bytes, bool force, std::ostream& err) {
  const std::string path = ExistingPath(name);
  const std::string shown = FromLocaleText(path);
  std::error_code ec;
  const std::filesystem::file_status there = std::filesystem::status(path, ec);  // through a link
  if (std::filesystem::exists(there) && !std::filesystem::is_regular_file(there)) {
    err << Say(Translate("vo2: %s is not a regular file (nothing written)\n"), {shown});
    return false;
  }
  if (!force && std::filesystem::exists(path, ec)) {
    err << Say(Translate("vo2: %s exists already; --force replaces it\n"), {shown});
    return false;
  }
  const platform::WriteOutcome outcome = platform::ReplacePathContent(path, bytes);
  if (outcome == platform::WriteOutcome::kFailedUnchanged) {
    err << Say(Translate("vo2: cannot write %s: %s (nothing written)\n"), {shown, std::strerror(errno)});
  } else if (outcome == platform::WriteOutcome::kFailedRestored) {
    err << Say(Translate("vo2: writing %s in place failed: %s (its old content is back)\n"),
               {shown, std::strerror(errno)});
  } else if (outcome == platform::WriteOutcome::kFailedDamaged) {
    err << Say(Translate("vo2: writing %s in place failed: %s (the file is damaged)\n"),
               {shown, std::strerror(errno)});
  }
  return outcome == platform::WriteOutcome::kWritten;
}

// The lesson's name as the trainer shows it: the file name before its first dot.
std::string LessonNameOf(const std::string& path) {
  return BaseFileName(platform::LocaleWord(std::filesystem::path(path).filename().string()));
}

// The format --format names; nothing when it names none. False for a name
// that is no format.
bool FormatOption(const std::string& name, std::optional<Format>& format, std::ostream& err) {
  format = FormatNamed(name);
  if (name.empty() || format) return true;
  err << Say(Translate("vo2: unknown format %s\n"), {FromLocaleText(name)});
  return false;
}

// Each pair's practice in each direction as its history holds it, for the
// formats that keep it.
void AddPractice(const LessonHistoryView& view, ExchangeLesson& lesson) {
  for (std::size_t i = 0; i < lesson.pairs.size(); ++i)
    for (int direction = 1; direction <= 2; ++direction) {
      const history::PracticeFigures figures = history::PracticeOf(view.history, view.pairs[i].id, direction);
      if (figures.count == 0) continue;
      lesson.pairs[i].practice[static_cast<std::size_t>(direction - 1)] = {
          figures.count, figures.errors, history::IsoDateTime(figures.last)};
    }
}

}  // namespace

std::string TodayShortDate() {
  const std::time_t now = platform::Now().seconds;
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%y", &local);
  return text;
}

int RunExport(const ExportRequest& request, std::ostream& out, std::ostream& err) {
  std::optional<Format> format;
  if (!FormatOption(request.format, format, err)) return kFailed;
  if (!format) format = FormatOfExtension(request.output, true);
  if (request.plain && format.value_or(Format::kTsv) != Format::kTsv) {
    err << Say(Translate("vo2: --plain writes tsv only\n"));
    return kFailed;
  }
  VocabularyFileContent content;
  if (!ReadLesson(request.lesson, content, err)) return kFailed;
  ExchangeLesson lesson = ToExchangeLesson(content);
  if (format == Format::kKvtml) AddPractice(ReadHistoryBeside(request.lesson, content, err), lesson);
  const std::string text = request.plain ? WritePlainTsv(lesson)
                                         : WriteExchange(format.value_or(Format::kTsv), lesson);
  if (!IsStandardStream(request.output)) return WriteFile(request.output, text, request.force, err) ? kDone : kFailed;
  out << text;
  return kDone;
}

namespace {

// The field separator --separator names: one character, or "tab"; 0 when
// none is given. False for anything else.
bool SeparatorOption(const std::string& name, char& separator, std::ostream& err) {
  separator = name == "tab" ? '\t' : name.size() == 1 ? name[0] : 0;
  if (name.empty() || (separator && separator != '"' && separator != '\n' && separator != '\r')) return true;
  err << Say(Translate("vo2: --separator takes one character (or tab), not %s\n"), {FromLocaleText(name)});
  return false;
}

// The input as UTF-8: through iconv when its encoding is given; else it must
// be UTF-8, and the message says which code set it is likely in.
bool InUtf8(std::string& bytes, const ImportRequest& request, const std::string& source, std::ostream& err) {
  if (!request.encoding.empty()) {
    std::string reason;
    std::optional<std::string> utf8 = ToUtf8(bytes, request.encoding, reason);
    if (!utf8) err << Say(Translate("vo2: %s: %s\n"), {source, reason});
    if (utf8) bytes = std::move(*utf8);
    return utf8.has_value();
  }
  const std::optional<FormatError> bad = FindInvalidUtf8(WithoutBom(bytes));
  if (!bad) return true;
  const std::string_view likely = LikelyCodeSet(bytes);
  err << Say(Translate("vo2: %s:%d:%d: %s; it looks like %s (--encoding %s reads it)\n"),
             {source, bad->line, bad->column, bad->message, likely, likely});
  return false;
}

// When the format an extension says takes no pair of the file and the one its
// content says would, a line that says so.
void HintOtherFormat(Format format, const std::string& bytes, const ReadOptions& options,
                     const std::string& source, std::ostream& err) {
  const Format other = FormatOfContent(bytes);
  if (other == format) return;
  const ReadResult read = ReadExchange(other, bytes, options);
  if (read.error) return;
  const std::size_t pairs = ToVocabularyContent(read.lesson, TodayShortDate()).content.Entries.size();
  if (pairs == 0) return;
  err << Say(Translate("vo2: %s: no pair fits as %s, but %d as %s (--format %s)\n"),
             {source, NameOf(format), pairs, NameOf(other), NameOf(other)});
}

using LastPractice = std::vector<std::array<std::optional<history::Seconds>, 2>>;

// The date of the last practice of each entry in each direction, from its pair
// in the file; a date that cannot be read is left out with a warning.
LastPractice LastPracticeOf(const Conversion& conversion, const ExchangeLesson& lesson,
                            const std::string& source, std::ostream& err) {
  LastPractice dates(conversion.source.size());
  for (std::size_t i = 0; i < conversion.source.size(); ++i) {
    const ExchangePair& pair = lesson.pairs[conversion.source[i]];
    for (std::size_t d = 0; d < 2; ++d) {
      const std::string& date = pair.practice[d].date;
      if (date.empty()) continue;
      dates[i][d] = history::ParseIsoDateTime(date);
      if (!dates[i][d])
        err << Say(
            Translate(
                "vo2: %s: %s: warning: the date \"%s\" is no ISO 8601 date; the history leaves it out\n"),
            {source, pair.where, date});
    }
  }
  return dates;
}

bool AnyDate(const LastPractice& dates) {
  return std::any_of(dates.begin(), dates.end(), [](const auto& d) { return d[0] || d[1]; });
}

// A line for each character --translit wrote as its nearest.
void ListTransliterated(const std::u32string& changed, const std::string& source, std::ostream& err) {
  for (char32_t c : changed)
    err << Say(Translate("vo2: %s: %s written as %s\n"), {source, CharacterName(c), *NearestCp437(c)});
}

}  // namespace

int RunImport(const ImportRequest& request, std::ostream& out, std::ostream& err) {
  std::optional<Format> format;
  if (!FormatOption(request.format, format, err)) return kFailed;
  // "-" stands for standard output everywhere else, so no file gets that name.
  if (IsStandardStream(request.output)) {
    err << Say(Translate("vo2: import writes a lesson file; give its name with -o\n"));
    return kFailed;
  }
  ReadOptions options;
  options.header = request.header;
  if (!SeparatorOption(request.separator, options.separator, err)) return kFailed;
  if (options.separator && !format) format = Format::kCsv;
  if (!request.columns.empty()) {
    const std::size_t comma = request.columns.find(',');
    if (comma == std::string::npos) {
      err << Say(Translate("vo2: --columns takes two identifier ids, as in 0,2\n"));
      return kFailed;
    }
    // Ids of the file's identifiers, which are UTF-8 as its whole text is.
    options.columns = std::pair{FromLocaleText(request.columns.substr(0, comma)),
                                FromLocaleText(request.columns.substr(comma + 1))};
  }

  std::string bytes;
  if (!ReadWhole(request.input, bytes, err)) return kFailed;
  const bool fromStdin = request.input == "-";
  const std::string source = fromStdin ? Translate("standard input") : FromLocaleText(request.input);
  if (!InUtf8(bytes, request, source, err)) return kFailed;
  const bool fromExtension = !format && !fromStdin && FormatOfExtension(request.input, false);
  if (!format && !fromStdin) format = FormatOfExtension(request.input, false);
  if (!format) format = FormatOfContent(bytes);

  ReadResult read = ReadExchange(*format, bytes, options);
  if (read.error) {
    err << Say(Translate("vo2: %s:%d:%d: %s\n"),
               {source, read.error->line, read.error->column, read.error->message});
    return kFailed;
  }
  if (!request.language1.empty()) read.lesson.language1 = FromLocaleText(request.language1);
  if (!request.language2.empty()) read.lesson.language2 = FromLocaleText(request.language2);

  const Conversion conversion = ToVocabularyContent(read.lesson, TodayShortDate(), request.translit);
  for (const Refusal& r : conversion.refusals) {
    // A pair's reason says which meaning or box; a text's reason names the text itself.
    if (r.reason.starts_with(r.where))
      err << Say(Translate("vo2: %s: %s\n"), {source, r.reason});
    else
      err << Say(Translate("vo2: %s: %s: %s\n"), {source, r.where, r.reason});
  }
  for (const Refusal& s : conversion.shortened)
    err << Say(Translate("vo2: %s: warning: %s\n"), {source, s.reason});
  ListTransliterated(conversion.transliterated, source, err);
  const std::size_t pairs = conversion.content.Entries.size();
  if (pairs == 0 && fromExtension && !read.lesson.pairs.empty())
    HintOtherFormat(*format, bytes, options, source, err);
  if (!conversion.refusals.empty() && !request.skipBad) {
    err << Say(Translate("vo2: %d refused, nothing written (--skip-bad writes the rest)\n"),
               {conversion.refusals.size()});
    return kRefused;
  }
  if (pairs == 0 && !request.allowEmpty) {
    err << Say(
        Translate("vo2: %s: no pair to write, nothing written (--allow-empty writes an empty lesson)\n"),
        {source});
    return kRefused;
  }
  const LastPractice dates = LastPracticeOf(conversion, read.lesson, source, err);
  // The history beside the lesson follows the lesson's rule: replaced only
  // with --force, and checked before anything is written.
  const std::string historyPath = HistoryPathBeside(request.output);
  if (AnyDate(dates) && !request.force && std::filesystem::exists(ExistingPath(historyPath))) {
    err << Say(Translate("vo2: %s exists already; --force replaces it\n"),
               {FromLocaleText(ExistingPath(historyPath))});
    return kFailed;
  }
  if (!WriteFile(request.output, EncodeVocabularyFile(conversion.content), request.force, err)) return kFailed;
  if (AnyDate(dates) && !WriteHistoryBeside(request.output, conversion.content, dates, err)) return kFailed;
  out << Say(pairs == 1 ? Translate("%s: %d pair") : Translate("%s: %d pairs"),
             {FromLocaleText(request.output), pairs});
  if (!conversion.refusals.empty()) out << Say(Translate(", %d refused"), {conversion.refusals.size()});
  out << "\n";
  return kDone;
}

int RunInfo(const std::string& lesson, std::ostream& out, std::ostream& err) {
  VocabularyFileContent content;
  if (!ReadLesson(lesson, content, err)) return kFailed;
  const LessonHistoryView view = ReadHistoryBeside(lesson, content, err);
  const history::DueForecast due = DueOf(view);
  const std::string name = lesson == "-" ? std::string("-") : LessonNameOf(lesson);
  const DueSummary dueSummary{{due.Today(1), due.Today(2)}, LastLearningDay(view.history)};
  out << platform::LocaleText(LessonSummary(name, content, dueSummary));  // a page for people
  return kDone;
}

int RunDue(const DueRequest& request, std::ostream& out, std::ostream& err) {
  // Under --quiet a history that cannot be used counts as none without a
  // word: the trainer says so when it loads the lesson.
  std::ostream silent(nullptr);
  bool anyDue = false;
  bool anyFailed = false;
  for (const std::string& lesson : request.lessons) {
    VocabularyFileContent content;
    if (!ReadLesson(lesson, content, err)) {
      anyFailed = true;
      continue;
    }
    const history::DueForecast due = DueOf(ReadHistoryBeside(lesson, content, request.quiet ? silent : err));
    anyDue = anyDue || due.Today() > 0;
    if (!request.quiet)
      out << Say(Translate("%s: %d due, tomorrow %d\n"), {FromLocaleText(lesson), due.Today(), due.OnDay(1)});
  }
  if (request.quiet) return anyDue ? kDone : anyFailed ? kFailed : kRefused;
  return anyFailed ? kFailed : kDone;
}

}  // namespace vo2
