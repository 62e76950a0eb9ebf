// The "Dateifunktionen" menu and the question that protects unsaved work: load
// a lesson, save it, empty the working memory, delete a vocabulary file.
#pragma once

#include <cstdint>
#include <string_view>

// The menu loop; returns after a load, or on "0" or ESC.
void FileFunctionsMenu();

// Asks, under the given title ("Vokabeltrainer beenden:", ...), whether the
// changed lesson is to be saved first, and saves it on "J". Asks nothing when
// the lesson is unchanged. status 0: go on (saved, not wanted, or the save
// dialog was cancelled); 27: ESC, the caller stops; -1: saving failed or was
// refused, the caller stops and the lesson stays in memory.
void AskSaveIfModified(std::string_view title, std::int16_t& status);

// "Vokabeln laden": asks to save, lets the user choose a *.VO2 file and loads it.
void LoadVocabulary();
// The load itself, of a file already chosen: the lesson is reset and the file
// read, its messages shown; the lesson's name is the file's name without
// extension.
void LoadVocabularyFile(std::string_view name);
// "Arbeitsspeicher löschen": asks to save, then resets the lesson.
void ClearWorkingMemory();
// "Datei löschen": lets the user choose a *.VO2 file and erases it after asking.
// The lesson in memory is not touched.
void DeleteVocabularyFile();
