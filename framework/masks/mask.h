// MASKED2: masks, framed text windows built line by line from templates in
// which markers bind fields to VARS variables, and their field editor.
//
//   Mask& m = TheMask();
//   m.Open(0, 0, 0, "Vokabeldatei speichern:");   // 0, 0: centred
//   m.AddLine("");
//   m.AddLine(" Datei:>|edit_s8].VO2< ");
//   m.AddLine("");
//   m.Edit(1);                                    // m.Status 13 or 27 (ESC)
//
// Template markers, each "|" ... "]" (the first "]" ends the marker):
//   |#n]        text colour n (colour-scheme row 0 .. 64) from here on
//   |*a,b,c]    editor colours field, cursor, done for the fields after it
//   |name]      editable field bound to variable name (element 1)
//   |name[i]    the same for element i (written without a second "]")
//   |@name]     show-only field in the variable's width
//   |@w,name]   show-only field showing the first w characters
// Errors are recorded in Status (a mask_error code) and ErrText; nothing is
// shown until the caller calls ShowError.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/masks/field_editor.h"

namespace mask_error {
constexpr int TooManyLines = -200;
constexpr int TooManyFields = -201;
constexpr int BadMarker = -202;        // a "|" without a following "]"
constexpr int BadColor = -203;
constexpr int BadEditorColors = -204;
constexpr int UnknownVariable = -205;
constexpr int BadIndex = -206;
constexpr int IndexOutOfRange = -207;
constexpr int BadWidth = -208;
constexpr int TooWide = -210;          // window wider than 80
constexpr int TooHigh = -211;          // more than 22 body lines
constexpr int BadFieldNumber = -212;
constexpr int NotEditable = -213;
constexpr int NoEditableField = -214;
}  // namespace mask_error

// The widest body line of a mask whose window frame stays on the screen; a
// name from outside is shortened to what is left of it (ShortenedName).
constexpr int kMaskTextWidth = 78;

// One line as displayed: a colour change is the escape character (27)
// followed by one byte holding the colour number.
struct MaskLine {
  std::string Text;             // at most 120 characters
  int VisibleLength = 0;        // displayed characters, colour changes excluded
  int StartColor = 0;           // colour in effect at the start of the line
};

struct MaskField {
  bool Editable = false;
  int Var = 0;                  // slot of the variable
  int Index = 0;                // element index, 0 = none given (element 1)
  int FixedWidth = 0;           // show-only display width, 0 = the variable's width
  int Column = 0;               // 1-based position within its line
  int Line = 0;                 // 0 = title line
  int FieldColor = 0, CursorColor = 0, DoneColor = 0;
};

class Mask {
 public:
  // maxLines outside 10 .. 25 becomes 25, maxFields outside 10 .. 200 becomes 200.
  Mask(int maxLines, int maxFields);
  virtual ~Mask() = default;

  // Starts a new mask; col and row place the text area and the title line
  // (0 = centre). The third argument has no effect.
  void Open(int col, int row, int reserved, std::string_view title);
  // Appends one body line. After an error every further line is dropped until
  // Status is reset by Open, Show, Display or Edit.
  void AddLine(std::string_view templateText);
  // Lays out (once per mask), then draws frame, lines and field values.
  void Show();
  // Lays out (once per mask), then draws the field values only; callers
  // change variables with V_SET and call Display to refresh.
  void Display();
  // Lays out and draws the mask, then edits from field startField (0 = the
  // first editable field) until the user leaves: Status 13 (Enter on the last
  // editable field), 27 (ESC) or a negative mask_error code. Every field the
  // user left has been stored, also after ESC.
  void Edit(int startField);

  // The overridable steps, in their slot order.
  virtual void EditField();
  virtual void CheckExit(bool& done);
  virtual void EndEdit();
  virtual void DrawFrame();
  virtual void DrawField(int i);
  // Shows the error held in Status in a message box and waits for a key;
  // nothing when Status >= 0.
  virtual void ShowError();

  int Status = 0;
  std::string ErrText;          // at most 30 characters
  int MaxLines = 25;
  int MaxFields = 200;
  int FieldColor = 14, CursorColor = 15, DoneColor = 9;
  int TextColor = 7;
  std::vector<MaskLine> Lines;  // MaxLines + 1; index 0 is the title
  int LineCount = 0;
  std::vector<MaskField> Fields;  // MaxFields + 1; record 0 is never a field
  int FieldCount = 0;
  int Current = 0, Next = 0;
  int Col = 0, Row = 0;         // text area column and title row, 0-based
  int WindowWidth = 0;
  bool LaidOut = false;

 private:
  void RecordError(int code, std::string_view detail);
  void ParseLine(int n, std::string_view templateText);
  void ParseMarker(int n, std::string_view content, std::string& output, int& visible);
  void ParseColor(std::string_view number, std::string& output);
  void ParseEditorColors(std::string_view colors);
  void ParseField(int n, std::string_view reference, bool editable, int fixedWidth,
                  std::string& output, int& visible);
  void Layout();
  void ChooseNextField();
  int FirstEditable() const;
  int LastEditable() const;
  int NextEditable() const;
  int PreviousEditable() const;
  int FieldAbove() const;
  int FieldBelow() const;
  int ChooseOnLine(int line, int column) const;
};

struct Masked2State {
  std::unique_ptr<Mask> mask;   // the program's one mask
};
extern Masked2State gMasked2;

// The program's one mask (25 lines, 100 fields), built by MASKED2's start-up
// step; only valid after the framework has started.
inline Mask& TheMask() { return *gMasked2.mask; }

// Text from outside (a file name, a language name the user typed) made safe
// to put into a template line: "|" would start a field marker and the escape
// character a colour change, so they are shown as a vertical line and a blank.
std::string PlainMaskText(std::string_view text);

// The module's start code: drops any previous mask and registers the start-up
// step that builds the one mask.
void Masked2ModuleStart();
