// Damaged lesson files through the real loader: a valid lesson of random size
// is spoilt in random ways (bytes changed, cut, lengthened, a wrong count or
// record length) and loaded with ReadVocabularyFile on a headless console. A
// file the loader takes must give back what the codec reads from it and must
// save and load again unchanged; every file leaves the memory account as it
// found it. Run from the sanitizer build to catch what the checks cannot see.
//
//   load_probe [files] [seed]     (defaults 5000 and 1)
//   load_probe --lessons          writes a few lessons, good and damaged, into
//                                 the current directory (for the key probe)
//
// Prints what the loader made of the files; exits 1 after the first fault.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "app/lesson_dialog.h"
#include "app/vocabulary_codec.h"
#include "framework/core/startup.h"
#include "framework/modules.h"
#include "platform/console.h"
#include "platform/headless_console.h"

namespace {

using Random = std::mt19937;

int Between(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

std::string ValidLesson(Random& random) {
  VocabularyFileContent c;
  c.Info.autor = "Probe";
  c.LanguageName1 = "Englisch";
  c.LanguageName2 = "Deutsch";
  const int count = Between(random, 0, 60);
  for (int i = 0; i < count; ++i) {
    std::string meanings;
    const int length = Between(random, 0, 65);
    for (int k = 0; k < length; ++k) meanings += static_cast<char>(Between(random, 0, 255));
    c.Entries.push_back({static_cast<std::int16_t>(Between(random, -3, 8)),
                         static_cast<std::int16_t>(Between(random, -3, 8)), meanings});
  }
  return EncodeVocabularyFile(c);
}

void PutInt16(std::string& bytes, std::size_t at, int value) {
  if (at + 1 >= bytes.size()) return;
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void Spoil(std::string& bytes, Random& random) {
  const int changes = Between(random, 1, 6);
  for (int n = 0; n < changes; ++n) {
    const std::size_t size = bytes.size();
    const auto anywhere = static_cast<std::size_t>(Between(random, 0, static_cast<int>(size)));
    switch (Between(random, 0, 6)) {
      case 0:  // a byte changed
        if (anywhere < size) bytes[anywhere] = static_cast<char>(Between(random, 0, 255));
        break;
      case 1:  // cut short
        bytes.resize(anywhere);
        break;
      case 2:  // junk after the end
        for (int k = Between(random, 1, 300); k > 0; --k) bytes += static_cast<char>(Between(random, 0, 255));
        break;
      case 3:  // a wrong entry count
        PutInt16(bytes, static_cast<std::size_t>(kVocabularyHeaderSize) - 2,
                 Between(random, 0, 3) == 0 ? Between(random, -32768, 32767) : Between(random, 0, 70));
        break;
      case 4:  // a wrong record length
        if (size > static_cast<std::size_t>(kVocabularyHeaderSize)) {
          const int records = static_cast<int>(size - kVocabularyHeaderSize) / kVocabularyRecordSize;
          const std::size_t at = static_cast<std::size_t>(kVocabularyHeaderSize) +
                                 static_cast<std::size_t>(Between(random, 0, records)) * kVocabularyRecordSize + 4;
          if (at < size) bytes[at] = static_cast<char>(Between(random, 0, 255));
        }
        break;
      case 5:  // bytes taken out
        if (anywhere < size) bytes.erase(anywhere, static_cast<std::size_t>(Between(random, 1, 80)));
        break;
      default:  // bytes put in
        bytes.insert(anywhere, static_cast<std::size_t>(Between(random, 1, 80)), static_cast<char>(Between(random, 0, 255)));
        break;
    }
  }
}

void WriteBytes(const char* name, const std::string& bytes) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::perror(name);
    std::exit(2);
  }
}

bool SameEntries(const std::vector<VocEntry>& entries) {
  if (static_cast<int>(entries.size()) != gLesson.VocCount) return false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const VocEntry& e = gLesson.VocTable[i + 1];
    if (e.Box1 != entries[i].Box1 || e.Box2 != entries[i].Box2 || e.Meanings != entries[i].Meanings) return false;
  }
  return true;
}

[[noreturn]] void Fault(int file, const std::string& what, const std::string& bytes) {
  WriteBytes("FAULT.VO2", bytes);
  std::fprintf(stderr, "load_probe: file %d: %s (kept as FAULT.VO2)\n", file, what.c_str());
  std::exit(1);
}

}  // namespace

// Good lessons of several sizes and two damaged ones.
int WriteLessons() {
  Random random(7);
  for (const char* name : {"LEKTION1.VO2", "LEKTION2.VO2", "LEKTION3.VO2"}) WriteBytes(name, ValidLesson(random));
  for (const char* name : {"KAPUTT1.VO2", "KAPUTT2.VO2"}) {
    std::string bytes = ValidLesson(random);
    Spoil(bytes, random);
    WriteBytes(name, bytes);
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--lessons") return WriteLessons();
  const int files = argc > 1 ? std::atoi(argv[1]) : 5000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
  char dir[] = "/tmp/load-probe-XXXXXX";
  if (mkdtemp(dir) == nullptr || chdir(dir) != 0) {
    std::perror("load_probe");
    return 2;
  }
  platform::HeadlessConsole console;
  platform::SetCurrent(&console);
  StartFrameworkModules({});
  StartModules("", "");
  DeclareApplicationVariables();
  ResetLesson();
  const std::int64_t emptyLesson = console.Memory().Taken();

  Random random(seed);
  int loaded = 0, refused = 0, tooLarge = 0;
  for (int file = 1; file <= files; ++file) {
    std::string bytes = ValidLesson(random);
    Spoil(bytes, random);
    WriteBytes("PROBE.VO2", bytes);
    for (int k = 0; k < 4; ++k) console.Key(' ');  // for any message that waits
    std::int16_t status = 99;
    try {
      ReadVocabularyFile("PROBE.VO2", status);
    } catch (const std::exception& e) {
      Fault(file, std::string("the loader threw: ") + e.what(), bytes);
    }
    if (status != 0 && status != -1 && status != 1) Fault(file, "status " + std::to_string(status), bytes);
    if (gLesson.VocCount < 0 || gLesson.VocCount > kMaxVocabulary) Fault(file, "entry count out of range", bytes);
    DecodeResult decoded = DecodeVocabularyFile(bytes);
    if (status == 0) {
      ++loaded;
      if (decoded.status != DecodeStatus::kOk || !SameEntries(decoded.content.Entries))
        Fault(file, "loaded entries differ from the file", bytes);
      std::int16_t written = -1;
      WriteVocabularyFile("AGAIN.VO2", written);
      ResetLesson();
      std::int16_t again = -1;
      ReadVocabularyFile("AGAIN.VO2", again);
      if (written != 0 || again != 0 || !SameEntries(decoded.content.Entries))
        Fault(file, "saved and loaded again, it differs", bytes);
    } else if (status == 1) {
      ++tooLarge;
    } else {
      ++refused;
      if (decoded.status == DecodeStatus::kOk) Fault(file, "a good file was refused", bytes);
    }
    ResetLesson();
    if (console.Memory().Taken() != emptyLesson) Fault(file, "the memory account does not balance", bytes);
    while (console.KeysLeft() > 0) console.ReadChar();
  }
  unlink("PROBE.VO2");
  unlink("AGAIN.VO2");
  rmdir(dir);
  std::printf("load_probe: %d damaged files, seed %u: %d loaded, %d refused as unusable, %d refused as too large, "
              "no fault\n", files, seed, loaded, refused, tooLarge);
  platform::SetCurrent(nullptr);
  return 0;
}
