// "Lernverlauf" of the learning area menu: the figures of the lesson's learning
// history. The full page lives in app/progress; until it is linked here, this
// shows the main figures in a message box.
#pragma once

void ShowLearningHistory();
