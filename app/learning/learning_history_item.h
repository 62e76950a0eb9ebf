// "Lernverlauf" of the learning area menu: the "Lernverlauf" page of the
// lesson in memory and its learning history.
#pragma once

void ShowLearningHistory();
