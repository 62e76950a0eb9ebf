/*
 * Shows the message and waits before throwing, so the user can read it.
 */
#include "framework/variables/registry_error.h"

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "platform/errors.h"

void RegistryError(std::string_view text) {
  WriteAt(24, 0, text);
  WaitKey();
  throw platform::ProgramExit{0};
}
