/*
 * Draws centred message boxes on a cleared screen; the waiting variant uses the plain one and then
 * blocks for a key.
 */
#include "app/files/file_messages.h"

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/windows.h"

void ShowFileMessage(std::string_view text) {
  ClearScreen();
  MessageBox(0, 0, 0, text);
}

void ShowFileMessageAndWait(std::string_view text) {
  ShowFileMessage(text);
  WaitKey();
}
