// Text for the HTML page: a CP437 text written as pure ASCII HTML.
#pragma once

#include <string>
#include <string_view>

// Trims the blanks at both ends and writes the text for an HTML page: &, < and
// > and the German umlauts and ß as named entities, every other character
// above 7Fh as the numeric reference of its Unicode code point ("é" gives
// "&#233;"), printable ASCII unchanged. Control bytes are the glyphs the
// screen shows for them, as numeric references (ESC "&#8592;", 7Fh "&#8962;");
// NUL, drawn as a blank, is a blank. A text that is empty after trimming gives
// "&nbsp;", so that a table cell is still drawn. The result holds at most 255
// characters; a character whose entity would not fit whole is left out with
// everything after it.
std::string HtmlText(std::string_view text);
