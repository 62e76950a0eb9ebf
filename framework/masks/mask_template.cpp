// The template language: plain text, and markers between "|" and the first
// following "]" for colour changes, editor colours and fields.
#include <cstdint>

#include "framework/core/text.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"

namespace {

constexpr std::size_t kLineTextLength = 120;
constexpr int kMaxColor = 64;
constexpr char kColorChange = 27;

// A whole number: optional leading blanks and sign, digits, nothing behind.
bool ReadWholeNumber(std::string_view text, int& value) {
  // On a text that is no number the function returns false and leaves value as it was. "+5" gives
  // 5, but "- 5" fails because a blank may not follow the sign.
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  bool negative = false;
  if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
  if (i == text.size() || text.size() - i > 9) return false;  // at most 9 digits: no overflow
  std::int32_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

bool ReadColor(std::string_view text, int& value) {
  // A number above 64 has already been stored in value when the check fails, so callers use value
  // only after true.
  return ReadWholeNumber(text, value) && value >= 0 && value <= kMaxColor;
}

}  // namespace

// Cuts the template at each marker and gathers the text in output, while visible counts only what
// will be seen. In " Datei:>|edit_s8].VO2< " eight characters precede the marker, so the field
// gets column 9, and ".VO2< " follows its placeholder.
void Mask::ParseLine(int n, std::string_view templateText) {
  MaskLine& line = Lines[static_cast<std::size_t>(n)];
  line = MaskLine{};
  // TextColor carries over from the line before, so a colour marker stays in force across line
  // ends.
  line.StartColor = TextColor;
  // The fields of a line that is dropped go with it.
  const int fieldsBefore = FieldCount;
  std::string output;
  int visible = 0;
  std::string_view rest = templateText;
  while (!rest.empty()) {
    const std::size_t bar = rest.find('|');
    if (bar == std::string_view::npos) {
      output += rest;
      visible += static_cast<int>(rest.size());
      break;
    }
    output += rest.substr(0, bar);
    visible += static_cast<int>(bar);
    rest.remove_prefix(bar + 1);
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) {
      // The detail starts at the marker's "|" and takes up to 19 characters behind it, enough to
      // find the place in the template.
      RecordError(mask_error::BadMarker, "|" + std::string(rest.substr(0, 19)));
      FieldCount = fieldsBefore;
      return;
    }
    const std::string_view content = rest.substr(0, close);
    rest.remove_prefix(close + 1);
    ParseMarker(n, content, output, visible);
    if (Status != 0) {
      // Lowering the count is enough to drop the fields, because ParseField sets every member when
      // it uses a record again.
      FieldCount = fieldsBefore;
      return;
    }
  }
  line.Text = output.substr(0, kLineTextLength);
  line.VisibleLength = visible;
}

void Mask::ParseMarker(int n, std::string_view content, std::string& output, int& visible) {
  // An empty marker has no first character to read; with '\0' it falls through to the default case
  // and is handled as a field reference.
  const char kind = content.empty() ? '\0' : content[0];
  switch (kind) {
    case '#':
      ParseColor(content.substr(1), output);
      return;
    case '*':
      ParseEditorColors(content.substr(1));
      return;
    case '@': {
      const std::string_view rest = content.substr(1);
      // The comma separates the width from the reference: "@12,name[3]" has width 12 and the
      // reference "name[3", whose closing bracket has already ended the marker.
      const std::size_t comma = rest.find(',');
      if (comma == std::string_view::npos) {
        ParseField(n, rest, false, 0, output, visible);
        return;
      }
      int width = 0;
      if (!ReadWholeNumber(rest.substr(0, comma), width)) {
        RecordError(mask_error::BadWidth, rest);
        return;
      }
      ParseField(n, rest.substr(comma + 1), false, width, output, visible);
      return;
    }
    default:
      ParseField(n, content, true, 0, output, visible);
  }
}

void Mask::ParseColor(std::string_view number, std::string& output) {
  int color = 0;
  if (!ReadColor(number, color)) {
    RecordError(mask_error::BadColor, number);
    return;
  }
  TextColor = color;
  // DrawFrame reads these two bytes back as a colour change, and visible is left alone because
  // they are not displayed. Colour number 27 is not taken for another change, since DrawFrame
  // steps over the byte behind the escape character.
  output += kColorChange;
  output += static_cast<char>(color);
}

void Mask::ParseEditorColors(std::string_view colors) {
  const std::size_t first = colors.find(',');
  if (first == std::string_view::npos) {
    RecordError(mask_error::BadEditorColors, colors);
    return;
  }
  const std::string_view rest = colors.substr(first + 1);
  const std::size_t second = rest.find(',');
  if (second == std::string_view::npos) {
    RecordError(mask_error::BadEditorColors, rest);
    return;
  }
  // The third part is everything behind the second comma, so a fourth value as in "14,15,9,7"
  // makes it "9,7", which is no number and is rejected.
  const std::string_view parts[3] = {colors.substr(0, first), rest.substr(0, second), rest.substr(second + 1)};
  int values[3] = {};
  for (int k = 0; k < 3; ++k) {
    if (!ReadColor(parts[k], values[k])) {
      RecordError(mask_error::BadEditorColors, parts[k]);
      return;
    }
  }
  // The colours are taken over only when all three are valid; a bad marker leaves the previous set
  // in force.
  FieldColor = values[0];
  CursorColor = values[1];
  DoneColor = values[2];
}

void Mask::ParseField(int n, std::string_view reference, bool editable, int fixedWidth,
                      std::string& output, int& visible) {
  const std::size_t bracket = reference.find('[');
  // Without a bracket the position is npos, and substr then returns the whole reference as the
  // name.
  const std::string_view name = reference.substr(0, bracket);
  int index = 0;
  if (bracket != std::string_view::npos) {
    const std::string_view indexText = reference.substr(bracket + 1, 10);
    if (!ReadWholeNumber(indexText, index) || index < 0) {
      RecordError(mask_error::BadIndex, indexText);
      return;
    }
  }
  const int slot = FIND_VAR(name);
  if (slot == 0) {
    RecordError(mask_error::UnknownVariable, name);
    return;
  }
  const VarDesc& d = SlotDesc(slot);
  // For a variable with 3 elements the indexes 0 to 3 pass and 4 is an error; 0 stands for a
  // reference without an index.
  if (index > d.Count) {
    RecordError(mask_error::IndexOutOfRange, std::string(name) + ":" + std::to_string(index));
    return;
  }
  if (FieldCount >= MaxFields) {
    RecordError(mask_error::TooManyFields, "");
    return;
  }
  // The record is taken only after all checks, so a reference that fails uses up no field.
  ++FieldCount;
  MaskField& f = Fields[static_cast<std::size_t>(FieldCount)];
  f.Editable = editable;
  f.Var = slot;
  f.Index = index;
  f.FixedWidth = editable ? 0 : fixedWidth;
  f.Column = visible + 1;
  f.Line = n;
  f.FieldColor = FieldColor;
  f.CursorColor = CursorColor;
  f.DoneColor = DoneColor;
  // The placeholder keeps the field's columns free within the line. Its size advances visible, so
  // text and fields behind it start after it, and DrawField later writes the value over it from
  // the same column.
  std::string placeholder = V_EMPTY(d);
  if (!editable && fixedWidth != 0) placeholder = PadRight(placeholder, fixedWidth);
  output += placeholder;
  visible += static_cast<int>(placeholder.size());
}
