// SHOW, the framework's scrolling text viewer: a text of coloured lines, loaded
// from a scrambled block, shown full screen below a title and scrolled with the
// cursor keys until ESC.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ShowText {
 public:
  static constexpr int kMaxCapacity = 1500;
  static constexpr int kLineWidth = 80;
  static constexpr int kPageRows = 23;   // rows 1 to 23
  static constexpr int kPageStep = 22;   // PgUp/PgDn keep one line in view

  struct ShowLine {
    std::uint8_t LineColor = 0;
    std::string LineText;  // at most kLineWidth characters, CP437
  };

  ShowText() = default;
  ShowText(const ShowText&) = delete;
  ShowText& operator=(const ShowText&) = delete;
  // Releases what Done has not released yet.
  ~ShowText();

  // Takes room for min(maxLines, 1500) lines at once, before any text is read.
  void Init(int maxLines);
  // Copies and unscrambles the lines of data. Data that does not start with the
  // magic leaves the viewer empty; lines beyond the capacity, and a last line
  // that the data ends inside of, are not loaded.
  void Load(std::string_view title, std::string_view key, std::span<const std::uint8_t> data);
  // The interactive display; returns on ESC.
  void View();
  void Done();

  std::int16_t ShowCount = 0;
  std::int16_t ShowCapacity = 0;
  std::vector<ShowLine> ShowLines;
  std::string ViewTitle;

 private:
  void DrawFrame() const;
  void DrawPage(int top) const;
  std::int64_t booked_ = 0;  // bytes taken from the heap account by Init
};
