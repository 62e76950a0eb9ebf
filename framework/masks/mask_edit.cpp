// The form loop: which field is edited next and when editing ends.
#include "framework/core/colors.h"
#include "framework/core/keyboard.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"

// Each round edits Current, asks CheckExit whether to stop, and moves to the field ChooseNextField
// picks from the key in Status. Errors found before the loop return at once; once the loop has
// begun, each way out passes EndEdit and the reset of the edit colours.
void Mask::Edit(int startField) {
  Status = 0;
  Layout();
  if (Status != 0) return;
  DrawFrame();
  Display();
  if (startField == 0) {
    Current = FirstEditable();
    if (Current == 0) {
      RecordError(mask_error::NoEditableField, "");
      return;
    }
  } else if (startField < 1 || startField > FieldCount) {
    RecordError(mask_error::BadFieldNumber, std::to_string(startField));
    return;
  } else {
    Current = startField;
  }

  for (;;) {
    Next = 0;
    EditField();
    if (Status < 0) break;
    bool done = false;
    CheckExit(done);
    if (done) break;
    // NextEditable returns Current when no editable field follows, which is how the last field is
    // recognised. Tab in that field does not end the editing but edits the same field again.
    if (Status == key::Enter && NextEditable() == Current) break;  // Enter on the last field
    ChooseNextField();
    // Current is used as an index into Fields in the next round, so a number outside 1 ..
    // FieldCount has to stop here.
    if (Next < 1 || Next > FieldCount) {
      RecordError(mask_error::BadFieldNumber, std::to_string(Next));
      break;
    }
    Current = Next;
  }
  EndEdit();
  SetEditColors(14, 15, 9);
}

void Mask::EditField() {
  const MaskField& f = Fields[static_cast<std::size_t>(Current)];
  if (!f.Editable) {
    RecordError(mask_error::NotEditable, std::to_string(Current));
    return;
  }
  SetEditColors(f.FieldColor, f.CursorColor, f.DoneColor);
  // Column counts from 1 and Col from 0, hence the - 1: with Col 20 and Column 9 the field starts
  // at screen column 28. The key that comes back in Status steers the loop in Edit.
  VD_EDIT(Col + f.Column - 1, Row + f.Line, f.Index, SlotDesc(f.Var), Status);
}

void Mask::CheckExit(bool& done) { done = Status == key::Esc; }

void Mask::EndEdit() {}

void Mask::ChooseNextField() {
  switch (Status) {
    case key::Up: Next = FieldAbove(); break;
    case key::Down: Next = FieldBelow(); break;
    case key::Tab:
    case key::Enter: Next = NextEditable(); break;
    case key::ShiftTab: Next = PreviousEditable(); break;
    case key::PgUp:
      Status = 0;
      Next = FirstEditable();
      break;
    case key::PgDn:
      Status = 0;
      Next = LastEditable();
      break;
    default: Next = Current; break;  // function keys and the like: the same field again
  }
}

// The result 0 means that no field is editable; it cannot be confused with a field because
// numbering starts at 1.
int Mask::FirstEditable() const {
  for (int i = 1; i <= FieldCount; ++i)
    if (Fields[static_cast<std::size_t>(i)].Editable) return i;
  return 0;
}

int Mask::LastEditable() const {
  for (int i = FieldCount; i >= 1; --i)
    if (Fields[static_cast<std::size_t>(i)].Editable) return i;
  return 0;
}

int Mask::NextEditable() const {
  for (int i = Current + 1; i <= FieldCount; ++i)
    if (Fields[static_cast<std::size_t>(i)].Editable) return i;
  return Current;
}

// Like NextEditable, this does not wrap round: in the first editable field the result is Current
// itself.
int Mask::PreviousEditable() const {
  for (int i = Current - 1; i >= 1; --i)
    if (Fields[static_cast<std::size_t>(i)].Editable) return i;
  return Current;
}

// The target line is that of the nearest editable field on another line, going
// back (above) or forward (below) from Current.
int Mask::FieldAbove() const {
  const MaskField& current = Fields[static_cast<std::size_t>(Current)];
  for (int i = Current - 1; i >= 1; --i) {
    const MaskField& f = Fields[static_cast<std::size_t>(i)];
    if (f.Editable && f.Line != current.Line) return ChooseOnLine(f.Line, current.Column);
  }
  return Current;
}

int Mask::FieldBelow() const {
  const MaskField& current = Fields[static_cast<std::size_t>(Current)];
  for (int i = Current + 1; i <= FieldCount; ++i) {
    const MaskField& f = Fields[static_cast<std::size_t>(i)];
    if (f.Editable && f.Line != current.Line) return ChooseOnLine(f.Line, current.Column);
  }
  return Current;
}

// On the target line: the first editable field at the column or to its right,
// else the rightmost editable field of the line.
int Mask::ChooseOnLine(int line, int column) const {
  int rightmost = 0;
  for (int i = 1; i <= FieldCount; ++i) {
    const MaskField& f = Fields[static_cast<std::size_t>(i)];
    if (f.Line != line || !f.Editable) continue;
    // Fields of one line are numbered from left to right, so the first match is also the nearest.
    // With fields at columns 5, 20 and 40, column 12 leads to the one at 20, while column 50
    // matches none and falls back to the one at 40.
    if (f.Column >= column) return i;
    if (rightmost == 0 || f.Column > Fields[static_cast<std::size_t>(rightmost)].Column) rightmost = i;
  }
  return rightmost;
}
