#include "app/shell/rescue_copy.h"

#include "app/files/vocabulary_file.h"
#include "app/lesson.h"
#include "platform/dos_files.h"

namespace {

constexpr int kLastNumber = 9999;

}  // namespace

RescueCopy WriteRescueCopy() {
  RescueCopy rescue;
  rescue.needed = LessonNeedsSaving();
  if (!rescue.needed) return rescue;
  for (int n = 0; n <= kLastNumber; ++n) {
    std::string name = "RETTUNG" + (n == 0 ? std::string() : std::to_string(n)) + ".VO2";
    if (platform::NameTaken(name)) continue;
    std::int16_t status = -1;
    WriteVocabularyFile(name, status);
    if (status == 0) rescue.file = name;
    break;
  }
  return rescue;
}
