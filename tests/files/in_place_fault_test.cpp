// A write in place that fails part-way, as on a disk that fills up under the
// program after it checked the room: pwrite is replaced in this test program
// so that it fails once a number of bytes have gone through.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "tests/files/lesson_files_fixture.h"

namespace {

// Bytes that may still be written; nothing set: pwrite as usual.
std::optional<std::size_t> gWritable;
// After the first failure, later writes go through again.
bool gFailOnce = true;

}  // namespace

extern "C" ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
  static const auto real = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, "pwrite"));
  if (gWritable) {
    if (*gWritable == 0) {
      if (gFailOnce) gWritable.reset();
      errno = ENOSPC;
      return -1;
    }
    count = std::min(count, *gWritable);
    *gWritable -= count;
  }
  return real(fd, data, count, offset);
}

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class InPlaceFaultTest : public LessonFilesTest {
 protected:
  void TearDown() override {
    gWritable.reset();
    LessonFilesTest::TearDown();
  }
};

TEST_F(InPlaceFaultTest, AWriteThatFailsPartWayPutsTheOldBytesBack) {
  struct Case {
    const char* what;
    bool restoreFails;
    const char* says[3];
  } cases[] = {
      {"the old bytes go back",
       false,
       {"wurde nicht überschrieben.", "Inhalt wurde zurück-", "geschrieben."}},
      {"putting them back fails too",
       true,
       {"wurde fehlerhaft überschrieben.", "ursprüngliche Datei vermutlich", "unbrauchbar!"}},
  };
  const std::string old(500, 'o');
  MakeChangedLesson(20);  // 1717 bytes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("EINS.VO2");
    std::filesystem::remove("ZWEI.VO2");
    WriteFile("EINS.VO2", old);
    std::filesystem::create_hard_link("EINS.VO2", "ZWEI.VO2");
    gFailOnce = !c.restoreFails;
    gWritable = 600;
    TypeSaveName("EINS");
    console.Type("J");
    console.Type("x");
    std::int16_t status = 42;
    SaveVocabularyFile(status);
    gWritable.reset();
    EXPECT_EQ(status, -1);
    EXPECT_EQ(console.KeysLeft(), 0u);
    for (const char* text : c.says) EXPECT_TRUE(Shows(text)) << text << "\n" << Screen();
    EXPECT_TRUE(Shows("Der Datenträger ist voll.")) << Screen();
    EXPECT_TRUE(LessonNeedsSaving());
    if (c.restoreFails)
      EXPECT_NE(ReadFile("ZWEI.VO2"), old);
    else
      EXPECT_EQ(ReadFile("ZWEI.VO2"), old);
  }
}

}  // namespace
