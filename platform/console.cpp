/*
 * Keeps a non-owning pointer to the console in use; asking before one is set throws.
 */
#include "platform/console.h"

#include <stdexcept>

namespace platform {
namespace {
Console* current = nullptr;
}

Console& Current() {
  if (current == nullptr) throw std::logic_error("no console installed");
  return *current;
}

void SetCurrent(Console* console) { current = console; }

}  // namespace platform
