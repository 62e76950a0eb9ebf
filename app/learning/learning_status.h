// The learning status: how many entries lie in each box, per direction, and
// its reset to box 2.
#pragma once

// The status page of the lesson; waits for a key.
void ShowLearningStatus();

// After a "J" puts every entry into box 2 in both directions and marks the
// learning state as changed.
void ResetLearningStatus();
