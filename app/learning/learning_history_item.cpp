#include "app/learning/learning_history_item.h"

#include <string>

#include "app/history/history_figures.h"
#include "app/lesson_history/current_history.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/console.h"
#include "platform/cp437.h"

void ShowLearningHistory() {
  const history::Seconds now = platform::Current().Now().seconds;
  const history::PageFigures f = history::ComputePageFigures(CurrentPairStates(), CurrentHistory(),
                                                             SystemLocalDays(), now);
  const history::DayAnswers& today = f.lastDays.back();
  ShowMessageAndWait("Lernverlauf:\\Heute fällig: "_cp + IntToText(f.due.OnDay(0)) + "\\Morgen fällig: "_cp +
                     IntToText(f.due.OnDay(1)) + "\\Heute beantwortet: "_cp + IntToText(today.right) +
                     " richtig, " + IntToText(today.missed) + " falsch\\Tage in Folge gelernt: "_cp +
                     IntToText(f.daysInARow) + "\\Bitte Taste drücken.\\"_cp);
}
