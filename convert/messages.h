// vo2's messages in the user's language (platform/translate.h) and in the code
// set of the locale. A message is a C format of its English text, given to
// platform::Translate as a literal so that the template finds it:
//   err << Say(platform::Translate("vo2: cannot read %s: %s\n"), {path, reason});
// A part of a message (a refusal's reason, a parse error) is made with Fill
// and stays UTF-8 until the whole message goes out through Say.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vo2 {

// A text (UTF-8) or a number to put in for a %s or a %d.
class MessageArg {
 public:
  MessageArg(std::string_view text) : text_(text) {}    // NOLINT: texts and numbers alike
  MessageArg(const char* text) : text_(text) {}         // NOLINT
  MessageArg(const std::string& text) : text_(text) {}  // NOLINT
  template <std::integral Number>
  MessageArg(Number n) : text_(std::to_string(n)) {}  // NOLINT
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The translated format with each %s and %d replaced by the next argument, in
// order ("%%" is a percent sign), in UTF-8.
std::string Fill(std::string_view format, std::initializer_list<MessageArg> args);

// Fill's text in the locale's code set.
std::string Say(std::string_view format, std::initializer_list<MessageArg> args = {});

}  // namespace vo2
