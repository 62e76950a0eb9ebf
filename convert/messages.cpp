/*
 * Puts arguments into a translated message in one pass over the format; Say then converts the
 * whole result to the locale's code set.
 */
#include "convert/messages.h"

#include "platform/terminal_charset.h"

namespace vo2 {

std::string Fill(std::string_view format, std::initializer_list<MessageArg> args) {
  std::string text;
  const MessageArg* next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A percent sign that ends the format, precedes another letter or finds no argument left is
    // copied as it stands.
    const bool directive = format[i] == '%' && i + 1 < format.size();
    if (directive && format[i + 1] == '%') {
      text += '%';
      ++i;
    } else if (directive && (format[i + 1] == 's' || format[i + 1] == 'd') && next != args.end()) {
      text += (next++)->text();
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

std::string Say(std::string_view format, std::initializer_list<MessageArg> args) {
  return platform::LocaleText(Fill(format, args));
}

}  // namespace vo2
