#pragma once

#include <string>

// The explanation shown for a run-time error number.
std::string ErrorExplanation(int number);
// The German error screen; returns after ESC.
void ShowFatalError(int number, unsigned line, unsigned column);
