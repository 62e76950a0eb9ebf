// Screen hardcopy under /DIAG: Alt+F9 writes HCn.C80, Alt+F10 HCn.EPS.
#pragma once

#include <string>

struct HardcopyState {
  int HardcopyNumber = 1;
};
extern HardcopyState gHardcopy;

void Hardcopy(int kind);
