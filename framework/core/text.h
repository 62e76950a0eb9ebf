// Small text, number and file-name routines used by every module. Texts are
// CP437 strings; positions count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// --- strings -----------------------------------------------------------------
std::string Spaces(int n);
std::string Replicate(int n, char ch);
std::string LeftPart(std::string_view s, int n);
std::string RightPart(std::string_view s, int n);
std::string MidPart(std::string_view s, int start, int count);
void OverwriteAt(std::string& s, int pos, std::string_view part);
int PosFrom(int start, std::string_view text, std::string_view pattern);
void TrimSpaces(std::string& s);
std::string Trimmed(std::string_view s);
char UpperChar(char c);
std::string UpperText(std::string_view s);
// A string of at most 255 characters, as every text of the program is.
std::string Cut255(std::string s);
// s cut or padded with blanks to exactly n characters.
std::string PadRight(std::string_view s, int n);

// --- numbers -----------------------------------------------------------------
std::string IntToText(std::int16_t i);
std::string LongToText(std::int32_t l);
std::string TwoDigits(int n);
std::string ZeroPadded(std::int32_t value, int width);
std::int16_t TextToInt(std::string_view s);
std::int32_t TextToLong(std::string_view s);
double TextToReal(std::string_view s);
std::int32_t LongPower(std::int32_t base, std::int32_t exp);
void FitNumber(std::string& s, int width, std::int32_t max);
// The decimal text of value right-aligned in width characters; zero is "0",
// and a text wider than width is kept whole.
std::string RightAligned(int value, int width);
std::string NumberField(std::int32_t value, int width, std::int32_t max);
double RoundCents(double x);
bool IsYes(std::string_view s);
std::string CheckMark(bool b);

// --- files -------------------------------------------------------------------
// A FIFO, device or socket is no file here (see platform::FindFiles).
bool FileExists(std::string_view name);
std::int32_t FileSizeOf(std::string_view name);
void FindFileName(std::string& s);
void CheckFileName(std::string& s);

// A file or lesson name as it is shown where only width columns are free. A
// longer name shows its start, a "~" and its end with the extension, so that
// names alike at the start stay apart by what usually differs (a number
// before the extension): "Vokabeln-Teil-1.vo2" in 12 columns is
// "Voka~l-1.vo2". The end gets the extension and half of the columns left; an
// extension of more than four characters after its dot counts as part of the
// name. keepInView, the position of a character that must stay visible (where
// the name parts from another that would look the same), moves the end back
// to it, or else shows a piece from there between two "~": "Vokabeln-Kapitel-1.vo2"
// kept from its "K" is "Vok~Kap~.vo2".
std::string ShortenedName(std::string_view name, int width, std::size_t keepInView = std::string_view::npos);
// head, name and tail in one line of at most width characters: the name is
// shortened to the room between them ("Die Datei ", name, "", 76).
std::string LineWithName(std::string_view head, std::string_view name, std::string_view tail, int width);
