// Typing in, changing and deleting the word pairs of the lesson. New and
// changed pairs start in box 2 of both directions; every stored change, a
// deletion included, clears VocabularySaved. Nothing is written to disk here.
//
// Precondition of all four: the framework has started and the application's
// variables "edit_s32" (S32, 3 elements) and "edit_n4" (N4) are declared.
#pragma once

#include <cstdint>
#include <string_view>

// Appends new pairs one after another until ESC, the 5000-entry limit or a
// shortage of memory ends it. A meaning left empty or holding a backslash is
// refused with a beep.
void EnterVocabulary();

// Asks for an entry number and lets the user change that pair. The change is
// taken however the form is left, ESC included, unless a meaning is empty or
// holds a backslash: then the entry keeps its text and boxes.
void EditVocabulary();

// Asks for an entry number and deletes that pair after a yes/no question.
void DeleteVocabulary();

// The number prompt titled title. number is 1 to VocCount, or 0 when the user
// pressed ESC or typed a number outside that range (after the message).
void AskVocabularyNumber(std::string_view title, std::int16_t& number);
