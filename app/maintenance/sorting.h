// Sorting the lesson alphabetically by the meaning in language 1 or 2. Sorting
// renumbers the entries; boxes travel with their entries, and VocabularySaved
// stays as it was.
#pragma once

// Where an entry text is split into its two meanings. Texts typed here hold
// exactly one backslash; lessons from elsewhere may hold more.
enum class MeaningSplit { AtFirstBackslash, AtLastBackslash };

// The "Vokabeln sortieren:" menu: "1" sorts by language 1, "2" by language 2.
void SortMenu();

// Sorts entries 1 to VocCount by SortKey of their texts as they stand. Equal
// keys may change their relative order.
void SortEntries();

// Rewrites every entry text as its second meaning, a backslash and its first.
// Swapping at the first backslash and then back at the last one restores every
// text with its meanings trimmed, also when a meaning holds a backslash. A
// text without a backslash is left as it is.
void SwapMeanings(MeaningSplit split);
