/*
 * Takes one local viewer through Init with the line capacity, Load, View and Done.
 */
#include "app/manual/manual.h"

#include "app/manual/manual_data.h"
#include "framework/viewer/show_text.h"

void ShowManual() {
  ShowText viewer;
  viewer.Init(kManualLines);
  viewer.Load("Varo Vokabeltrainer [2.20se]:", kManualKey, {kManualData, kManualDataSize});
  viewer.View();
  viewer.Done();
}
