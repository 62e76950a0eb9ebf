#include "framework/masks/mask.h"

#include "framework/core/startup.h"
#include "framework/core/text.h"

Masked2State gMasked2;

namespace {

constexpr int kErrTextLength = 30;

int Bounded(int value, int low, int high, int otherwise) {
  return value >= low && value <= high ? value : otherwise;
}

void Masked2Startup() { gMasked2.mask = std::make_unique<Mask>(25, 100); }

}  // namespace

// Lines and Fields are sized from the bounded MaxLines and MaxFields, so those two members must
// stay declared before the vectors.
Mask::Mask(int maxLines, int maxFields)
    : MaxLines(Bounded(maxLines, 10, 25, 25)),
      MaxFields(Bounded(maxFields, 10, 200, 200)),
      Lines(static_cast<std::size_t>(MaxLines + 1)),
      Fields(static_cast<std::size_t>(MaxFields + 1)) {}

void Mask::RecordError(int code, std::string_view detail) {
  Status = code;
  ErrText = LeftPart(detail, kErrTextLength);
}

void Mask::Open(int col, int row, int /*reserved*/, std::string_view title) {
  Status = 0;
  Col = col;
  Row = row;
  FieldColor = 14;
  CursorColor = 15;
  DoneColor = 9;
  TextColor = 8;
  FieldCount = 0;
  ParseLine(0, title);
  LineCount = 0;
  // The title was parsed with colour 8; body lines start from 7 even if a marker in the title
  // changed the colour.
  TextColor = 7;
  LaidOut = false;
}

void Mask::AddLine(std::string_view templateText) {
  if (LineCount >= MaxLines) {
    RecordError(mask_error::TooManyLines, "");
    return;
  }
  ++LineCount;
  ParseLine(LineCount, templateText);
  // ParseLine never clears Status, so an error left by an earlier line also takes this line back,
  // and its slot is used again.
  if (Status != 0) --LineCount;
}

void Mask::Show() {
  Status = 0;
  Layout();
  if (Status != 0) return;
  DrawFrame();
  Display();
}

void Mask::Display() {
  Status = 0;
  Layout();
  if (Status != 0) return;
  for (int i = 1; i <= FieldCount; ++i) DrawField(i);
}

void Masked2ModuleStart() {
  gMasked2 = Masked2State{};
  UseModule(&Masked2Startup, "MASKED2  Version 2.30 vom 04.01.1999");
}

std::string PlainMaskText(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c == '|') c = '\xb3';
    else if (c == 27) c = ' ';
  }
  return s;
}
