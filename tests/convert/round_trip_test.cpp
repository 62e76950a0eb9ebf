// A lesson written in each format and read back is the same lesson.
#include <gtest/gtest.h>

#include "app/vocabulary_codec.h"
#include "convert/format_choice.h"
#include "convert/lesson_rules.h"
#include "tests/convert/sample_lesson.h"

namespace {

using vo2::Format;

// Writes a lesson as text in the given format, reads that text and converts it back, so that a
// loss on either side shows as a difference. Any refusal fails the test. The date handed in as
// today differs from the sample's 24.12.26, so a creation date lost on the way cannot pass
// unnoticed.
VocabularyFileContent ThroughFormat(Format format, const VocabularyFileContent& original) {
  const std::string text = vo2::WriteExchange(format, vo2::ToExchangeLesson(original));
  const vo2::ReadResult read = vo2::ReadExchange(format, text);
  EXPECT_FALSE(read.error) << read.error->message << " at " << read.error->line << ":" << read.error->column;
  const vo2::Conversion back = vo2::ToVocabularyContent(read.lesson, "01.01.99");
  for (const vo2::Refusal& r : back.refusals) ADD_FAILURE() << r.where << ": " << r.reason;
  return back.content;
}

class RoundTrip : public ::testing::TestWithParam<Format> {};

TEST_P(RoundTrip, KeepsPairsOrderBoxesAndLanguageNames) {
  const std::string original = EncodeVocabularyFile(vo2_test::SampleLesson());
  // Encoding and decoding first brings the sample's texts to the widths of the lesson file. The
  // names read back are put through the codec too before they are compared, or padding alone could
  // make them differ.
  const VocabularyFileContent before = DecodeVocabularyFile(original).content;
  const VocabularyFileContent after = ThroughFormat(GetParam(), before);
  ASSERT_EQ(after.Entries.size(), before.Entries.size());
  for (std::size_t i = 0; i < before.Entries.size(); ++i) {
    EXPECT_EQ(after.Entries[i].Meanings, before.Entries[i].Meanings) << "entry " << i + 1;
    EXPECT_EQ(after.Entries[i].Box1, before.Entries[i].Box1) << "entry " << i + 1;
    EXPECT_EQ(after.Entries[i].Box2, before.Entries[i].Box2) << "entry " << i + 1;
  }
  const DecodeResult reread = DecodeVocabularyFile(EncodeVocabularyFile(after));
  EXPECT_EQ(reread.content.LanguageName1, before.LanguageName1);
  EXPECT_EQ(reread.content.LanguageName2, before.LanguageName2);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, RoundTrip,
                         ::testing::Values(Format::kTsv, Format::kCsv, Format::kAnki, Format::kKvtml),
                         [](const auto& info) { return std::string(vo2::NameOf(info.param)); });

class ByteIdentical : public ::testing::TestWithParam<Format> {};

// Comparing the encoded files covers what the test above leaves out: the options, the author, the
// dates and the text lines.
TEST_P(ByteIdentical, KeepsOptionsAndLessonInformationToo) {
  const std::string original = EncodeVocabularyFile(vo2_test::SampleLesson());
  EXPECT_EQ(EncodeVocabularyFile(ThroughFormat(GetParam(), DecodeVocabularyFile(original).content)), original);
}

TEST_P(ByteIdentical, KeepsTheNoBreakSpaceThatTheScreenShowsAsABlank) {
  VocabularyFileContent lesson = vo2_test::SampleLesson();
  // 0xFF is the no-break space in code page 437. It must not be turned into a plain blank on the
  // way, though both look the same.
  lesson.Entries[0].Meanings = "New\xFFYork\\New\xFFYork";
  const std::string original = EncodeVocabularyFile(lesson);
  EXPECT_EQ(EncodeVocabularyFile(ThroughFormat(GetParam(), DecodeVocabularyFile(original).content)), original);
}

// A blank date is not a missing one: a file without a date gets today's, so the format must write
// the empty value for it to stay empty.
TEST_P(ByteIdentical, KeepsABlankCreationDate) {
  VocabularyFileContent lesson = vo2_test::SampleLesson();
  lesson.Info.erstellt_am = "";
  const std::string original = EncodeVocabularyFile(lesson);
  EXPECT_EQ(EncodeVocabularyFile(ThroughFormat(GetParam(), DecodeVocabularyFile(original).content)), original);
}

// Csv and Anki are left out here; for them the test of pairs, order, boxes and language names
// above is the one that applies.
INSTANTIATE_TEST_SUITE_P(TsvAndKvtml, ByteIdentical, ::testing::Values(Format::kTsv, Format::kKvtml),
                         [](const auto& info) { return std::string(vo2::NameOf(info.param)); });

}  // namespace
