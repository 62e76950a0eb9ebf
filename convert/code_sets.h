// Text in other code sets than UTF-8, as spreadsheets and old programs save
// it: turned into UTF-8 through iconv, and a guess of which code set a text is
// in when it is not UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo2 {

// The text in UTF-8; nothing, with the reason, when iconv knows no code set
// of that name or the text is not in it.
std::optional<std::string> ToUtf8(std::string_view text, const std::string& codeSet, std::string& reason);

// The code set a text that is not UTF-8 most likely is in: UTF-16 after its
// byte order mark, CP437 when it holds more of the DOS umlauts than of the
// Windows ones, else WINDOWS-1252 (what Excel saves as CSV in Western Europe).
std::string_view LikelyCodeSet(std::string_view text);

}  // namespace vo2
