// vo2: lessons of the vocabulary trainer in and out of other programs' formats.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "convert/commands.h"
#include "convert/format_choice.h"
#include "convert/messages.h"
#include "platform/locale_names.h"
#include "platform/terminal_charset.h"
#include "platform/translate.h"
#include "version.h"

namespace {

using platform::Translate;

// Parse errors and a standard output that fails both end with this status, so a calling script
// can't tell the two apart by the number alone.
constexpr int kUsageError = 2;

// The adjacent literals join into one string, so Translate is asked for the whole text at once,
// and a changed character or line break here changes what it is asked for. The text serves as
// footer of the main page and, through AddFileOptions, of the export and import pages.
std::string Formats() {
  return Translate(
      "Formats: tsv (meaning1 TAB meaning2 TAB box1 TAB box2, '#' lines with the languages, options and\n"
      "information), csv (RFC 4180, header row LANGUAGE1,LANGUAGE2,box1,box2), anki (Anki's text import:\n"
      "boxes as the tags box1::N box2::N; reads Anki's \"Notes in Plain Text\" export too), kvtml (KVTML "
      "2.0\n"
      "of the KDE vocabulary programs).\n"
      "Box of direction 1 = language 1 shown, language 2 asked; box of direction 2 the other way round.\n"
      "KVTML grades: box 1 <-> grade 1, box 2 <-> grade 0 (not practised), box 3 -> 3, box 4 -> 5,\n"
      "box 5 -> 7; read back: 0 -> 2 (-> 1 with a pregrade: a wrong answer), 1 -> 1, 2-3 -> 3, 4-5 -> 4,\n"
      "6-7 -> 5. Beside each grade: <count>, <errorcount> and <date> of the learning history (NAME.VOH),\n"
      "read back into it on import.\n"
      "Exit status: 0 done, 1 pairs refused or none left (nothing written), 2 unreadable or malformed\n"
      "input, an input over 8 MiB, an output that exists (without --force) or cannot be written,\n"
      "or a wrong command line.");
}

// "tsv, csv, anki or kvtml".
std::string FormatChoices(const std::vector<std::string>& names) {
  std::string choices;
  // With four names, i = 1 and i = 2 put ", " in front and i = 3 puts " or ". The test for i == 0
  // comes first, so a single name gets no " or " although it is also the last.
  for (std::size_t i = 0; i < names.size(); ++i)
    choices += (i == 0 ? "" : i + 1 == names.size() ? Translate(" or ") : ", ") + names[i];
  return choices;
}

// --format, -o and --force of export and import; gives the -o option.
CLI::Option* AddFileOptions(CLI::App& command, std::string& format, std::string& output, bool& force,
                            const std::string& formatDefault, const std::string& outputHelp) {
  const std::vector<std::string> names = vo2::FormatNames();
  // CLI11 binds the option to the caller's string, which must outlive the parse. IsMember refuses
  // an unknown name during the parse, so a command sees either a listed name or, without --format,
  // the string as it was before.
  command.add_option("--format", format, FormatChoices(names) + "; " + formatDefault)->check(CLI::IsMember(names));
  command.add_flag("--force", force, Translate("replace the output file when it exists"));
  command.footer(Formats());
  // The option is handed back so that the caller decides whether it is required: import demands
  // -o, while export leaves it optional and falls back to standard output.
  return command.add_option("-o,--output", output, outputHelp);
}

// Every command's output ends here: what standard output did not take, in
// the writes or at the close, is a failure of the command.
int Finished(int status) {
  // The flush comes before the state is read, because text still waiting in the buffer can fail
  // only now, for instance on a full disk.
  std::cout.flush();
  const bool written = static_cast<bool>(std::cout);
  // The close stands first in the condition so that it is done even when an earlier write has
  // failed. Standard output is gone afterwards, so Finished has to be the last step of every path
  // through main.
  if (std::fclose(stdout) != 0 || !written) {
    std::cerr << vo2::Say(Translate("vo2: cannot write the standard output\n"));
    return kUsageError;  // the status of any failure to write
  }
  return status;
}

// CLI11's help in the user's language: its fixed words through the
// translations, the whole page in the locale's code set.
class TranslatedFormatter : public CLI::Formatter {
 public:
  // The first argument is the word CLI11 looks up, the second is what the page shows in its place.
  // A first argument that differs from CLI11's own spelling has no effect, and the English word
  // stays.
  TranslatedFormatter() {
    label("Usage", Translate("Usage"));
    label("OPTIONS", Translate("OPTIONS"));
    label("SUBCOMMAND", Translate("COMMAND"));
    label("SUBCOMMANDS", Translate("COMMANDS"));
    label("Positionals", Translate("Positionals"));
    label("REQUIRED", Translate("REQUIRED"));
  }
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
    const std::string help = CLI::Formatter::make_help(app, std::move(name), mode);
    // In Sub mode the result is only a piece that goes into a larger page. It stays unconverted
    // here because the finished page is converted as a whole; doing both would convert the piece
    // twice.
    return mode == CLI::AppFormatMode::Sub ? help : platform::LocaleText(help);
  }
};

// A mistake on the command line: CLI11's own line, then where to look. The
// line is ASCII but for the words of the command line it quotes.
std::string FailureMessage(const CLI::App*, const CLI::Error& e) {
  // The words quoted from the command line come in the spelling of the user's locale, so the line
  // is first taken in from that code set and then put out in it, like the program's other texts.
  return platform::LocaleText(platform::FromLocaleText(e.what())) + "\n" +
         vo2::Say(Translate("Run with --help for more information.\n"));
}

// A command with the help flag, the group name and the formatter in the
// user's language.
CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& description) {
  // CLI11 copies the parent's help flag, formatter, option defaults and fallthrough setting into a
  // subcommand at the moment it is created. What main sets on app after this call no longer
  // reaches the command.
  CLI::App* command = app.add_subcommand(name, description);
  command->group(Translate("Commands"));
  // The pointer is there because the app already has a help flag when the command is created;
  // without one it would be null.
  command->get_help_ptr()->group(Translate("Options"));  // made before the defaults were set
  return command;
}

}  // namespace

// Options are bound by reference to request objects in this frame. The parse fills them, then the
// one command that was named runs on its request, and each return passes its status through
// Finished.
int main(int argc, char** argv) {
  platform::SetNameCodeSet(platform::LocaleCodeSet());  // paths and words as the user's locale spells them
  CLI::App app{"vo2 " VT_VERSION +
               Translate(": lessons (.VO2) of the vocabulary trainer to and from TSV, CSV, Anki and KVTML.")};
  // This and the settings down to the footer stand before the first AddCommand, since commands
  // inherit from app only when they are made.
  app.formatter(std::make_shared<TranslatedFormatter>());
  app.failure_message(FailureMessage);
  app.option_defaults()->group(Translate("Options"));
  app.set_help_flag("-h,--help", Translate("Print this help message and exit"));
  app.set_version_flag("--version", "vo2 " VT_VERSION,
                       Translate("Display program version information and exit"));
  // Exactly one command must be given. The last return of main relies on this when it takes info
  // without asking.
  app.require_subcommand(1);
  app.fallthrough();  // --version after a command too
  app.footer(Formats());
  vo2::ExportRequest exportRequest;
  CLI::App* exportCommand = AddCommand(app, "export", Translate("Write a lesson in another format."));
  exportCommand
      ->add_option("LESSON", exportRequest.lesson, Translate("the lesson, a .VO2 file; - for standard input"))
      ->required();
  AddFileOptions(*exportCommand, exportRequest.format, exportRequest.output, exportRequest.force,
                 Translate("default: from the extension of -o (.tsv .csv .txt .kvtml), else tsv"),
                 Translate("the file to write; default: standard output"));
  exportCommand->add_flag(
      "--plain", exportRequest.plain,
      Translate("tsv of the two meanings only: no '#' lines, no boxes (for Mnemosyne and the like)"));

  vo2::ImportRequest importRequest;
  CLI::App* importCommand = AddCommand(app, "import",
                                       Translate("Make a lesson from a file in another format."));
  importCommand->add_option("FILE", importRequest.input, Translate("the file to read; - for standard input"))
      ->required();
  AddFileOptions(*importCommand, importRequest.format, importRequest.output, importRequest.force,
                 Translate("default: from the extension, else from the content"),
                 Translate("the lesson to write, a .VO2 file"))
      ->required();
  importCommand->add_option("--lang1", importRequest.language1,
                            Translate("name of language 1 instead of the file's"));
  importCommand->add_option("--lang2", importRequest.language2,
                            Translate("name of language 2 instead of the file's"));
  importCommand->add_option(
      "--columns", importRequest.columns,
      Translate("KVTML: the ids of the two identifiers to take, as in 0,2; default: the first two"));
  importCommand->add_option(
      "--separator", importRequest.separator,
      Translate("csv: the field separator, one character or tab; default: comma or semicolon, "
                "whichever splits every row alike"));
  importCommand->add_flag(
      "--header", importRequest.header,
      Translate("csv, tsv: the first row names the two languages (a spreadsheet's column names)"));
  importCommand->add_option(
      "--encoding", importRequest.encoding,
      Translate("the file's code set as iconv names it (WINDOWS-1252, ISO-8859-1, CP437, "
                "UTF-16 ...); default: UTF-8"));
  importCommand->add_flag(
      "--translit", importRequest.translit,
      Translate("write characters code page 437 lacks as their nearest (' \" ... -) and list them"));
  importCommand->add_flag(
      "--skip-bad", importRequest.skipBad,
      Translate("write the pairs that fit and list the others, instead of writing nothing"));
  importCommand->add_flag("--allow-empty", importRequest.allowEmpty,
                          Translate("write a lesson even when no pair is left"));

  std::string infoLesson;
  CLI::App* infoCommand = AddCommand(
      app, "info",
      Translate(
          "Show a lesson's names, options, information, the number of pairs in each box and the pairs due."));
  infoCommand->add_option("LESSON", infoLesson, Translate("the lesson, a .VO2 file; - for standard input"))
      ->required();

  vo2::DueRequest dueRequest;
  CLI::App* dueCommand = AddCommand(app, "due",
                                    Translate("Show for each lesson the pairs due today and tomorrow."));
  // The target is a vector, so the positional takes several words; required() asks for at least
  // one.
  dueCommand->add_option("LESSON", dueRequest.lessons, Translate("the lessons, .VO2 files"))->required();
  dueCommand->add_flag("-q,--quiet", dueRequest.quiet,
                       Translate("print nothing; exit status 0 when a pair is due, 1 when none is"));

  try {
    // CLI11 also leaves the parse by an exception for --help and --version, which is why the
    // handler deals with success too.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help page, the version or the error and gives 0 for the first two. CLI11's
    // own error codes, such as 106 for a missing required option, all become 2. Finished still
    // reports a help page that could not be written.
    return Finished(app.exit(e) == 0 ? 0 : kUsageError);
  }
  // A CLI::App tests true when it was named on the command line. The command runs before Finished
  // is entered, so its whole output is covered by the check there.
  if (*exportCommand) return Finished(vo2::RunExport(exportRequest, std::cout, std::cerr));
  if (*importCommand) return Finished(vo2::RunImport(importRequest, std::cout, std::cerr));
  if (*dueCommand) return Finished(vo2::RunDue(dueRequest, std::cout, std::cerr));
  // Only info is left here.
  return Finished(vo2::RunInfo(infoLesson, std::cout, std::cerr));
}
