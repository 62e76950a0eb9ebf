// VERLAUF.HTM as a browser draws it: headless Chromium takes a screenshot of
// the report of a history over two months, and the picture must be a real
// rendering, not an empty or a flat page.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/progress/history_report.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using progress_test::Answer;
using progress_test::Christmas;
using progress_test::ViewOf;

struct Picture {
  int width = 0, height = 0;
  std::set<std::uint32_t> colors;
};

// Decodes the PNG as 8-bit RGBA and gathers its colours; false when it is no PNG.
bool ReadPicture(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    picture.colors.insert(static_cast<std::uint32_t>(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]));
  return true;
}

std::string Chromium() {
  for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (testing_support::PathExists(path)) return path;
  return "";
}

TEST(ReportRendering, ChromiumDrawsTheCharts) {
  const std::string chromium = Chromium();
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed: the report's rendering is not checked";
  // Sixty days of answers: more every day, one in four missed, pairs moving up.
  std::vector<history::AnswerEvent> events;
  for (int day = 0; day < 60; ++day)
    for (int n = 0; n <= day % 12; ++n)
      events.push_back(Answer(Christmas() - (60 - day) * 86400 + n * 60, 1 + n % 3, 1 + n % 2, 2,
                              n % 4 ? 3 : 1,
                              n % 4 ? progress_test::Outcome::kRight : progress_test::Outcome::kWrong));
  const history::LessonHistory h({}, events, 4);
  const std::string html = HistoryReportHtml(ViewOf(h));

  testing_support::TempDir dir;
  testing_support::WriteFile("VERLAUF.HTM", html);
  const std::string shot = dir.path() + "/shot.png";
  const std::string command = chromium + " --headless --no-sandbox --disable-gpu --hide-scrollbars" +
                              " --user-data-dir=" + dir.path() +
                              "/profile --window-size=800,1400 --screenshot=" + shot + " file://" +
                              dir.path() + "/VERLAUF.HTM >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Picture picture;
  ASSERT_TRUE(ReadPicture(shot, picture)) << shot;
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 1400);
  // Text, grid lines, the bars' green and red and the five box colours.
  EXPECT_GT(picture.colors.size(), 20u);
  EXPECT_TRUE(picture.colors.count(0x2a9d3c)) << "no right bar drawn";
  EXPECT_TRUE(picture.colors.count(0xd03030)) << "no missed bar drawn";
  EXPECT_TRUE(picture.colors.count(0x2060c0)) << "no box-5 line drawn";
  if (const char* keep = std::getenv("VT_KEEP_SCREENSHOT")) {
    std::system(("cp " + shot + " " + keep).c_str());
  }
}

}  // namespace
