/*
 * Keeps named variables as fixed-width text in one shared character store, with a table of
 * descriptors telling where each one lies. A declaration takes the next free stretch of the store
 * and fills it with the type's empty form. Access by name finds the descriptor, checks the index
 * and then moves one element's characters. VarsModuleStart comes first, and the start-up step it
 * registers must have filled the store before anything is declared, because elements overwrite
 * characters already there.
 */
#include <cstdint>

#include "framework/core/display.h"
#include "framework/core/keyboard.h"
#include "framework/core/startup.h"
#include "framework/core/text.h"
#include "framework/variables/registry_error.h"
#include "framework/variables/vars.h"
#include "platform/console.h"
#include "platform/errors.h"

VarsState gVars;

namespace {

// The element a 1-based index addresses (0 and below mean element 1); fatal
// beyond Count, with the operation's name in the message.
int CheckedElement(const VarDesc& d, int index, std::string_view operation) {
  const int element = index < 1 ? 1 : index;
  // The message counts from 0: element 4 of a 3-element variable is reported as [3].
  if (element > d.Count)
    RegistryError(std::string(operation) + ": Index out of Range: " + d.Name + "[" +
                  NumberField(element - 1, 5, 0) + "]");
  return element;
}

// Start of the element in the store. Declarations never reserve more than the
// store holds, so 1 <= element <= Count lies inside it.
std::size_t ElementStart(const VarDesc& d, int element) {
  // With Offset 5 and Width 8, element 3 starts at 5 + 2 * 8 = 21.
  return static_cast<std::size_t>(d.Offset + (element - 1) * d.Width);
}

std::size_t WidthOf(const VarDesc& d) { return d.Width > 0 ? static_cast<std::size_t>(d.Width) : 0; }

void StoreElement(const VarDesc& d, int element, std::string_view text) {
  if (WidthOf(d) == 0) return;
  // The new text is as long as the part it replaces; otherwise the elements behind it would shift.
  gVars.store.replace(ElementStart(d, element), WidthOf(d), PadRight(text, static_cast<int>(WidthOf(d))));
}

std::string ReadElement(const VarDesc& d, int element) {
  if (WidthOf(d) == 0) return {};
  return gVars.store.substr(ElementStart(d, element), WidthOf(d));
}

void VarsStartup() {
  platform::Heap& heap = platform::Current().Memory();
  if (heap.LargestBlock() < kValueStoreSize) {
    RestoreScreen();
    StdOut("Fehler beim Initialisieren der Speicherverwaltung: OUT OF MEMORY\r\n"
           "Programm gestoppt!\r\n\r\n");
    WaitKey();
    throw platform::ProgramExit{0};
  }
  heap.Take(kValueStoreSize);
  gVars.store.assign(kValueStoreSize, ' ');
  gVars.nextFree = 0;
  gVars.slots.fill(VarDesc{});
  V_DECLARE("datum", "T3]");
  V_SET("datum", 1, gStartup.TodayShort);
  V_DECLARE("heute", "T4]");
  V_SET("heute", 1, gStartup.TodayLong);
}

}  // namespace

void V_DEFINE(std::string_view list) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    if (item.empty()) return;
    const std::size_t bar = item.find('|');
    if (bar != std::string_view::npos) V_DECLARE(item.substr(0, bar), item.substr(bar + 1));
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

void V_DECLARE(std::string_view name, std::string_view descriptor) {
  VarDesc d;
  d.Name = std::string(name.substr(0, kVarNameLength));
  GETVARDAT(descriptor, d);

  int slot = 1;
  while (slot <= kVarSlots && !gVars.slots[static_cast<std::size_t>(slot)].Name.empty()) ++slot;
  if (slot > kVarSlots) RegistryError("V_DECLARE: Zu viele Variablen: " + d.Name);
  // A negative count or width reserves nothing; such a variable has no
  // addressable storage (every index is out of range or the width is 0).
  const std::int32_t need = std::int32_t{d.Count} * d.Width;
  const std::int32_t reserved = need > 0 ? need : 0;
  if (gVars.nextFree + reserved > kValueStoreSize)
    RegistryError("V_DECLARE: Variablenspeicher voll: " + d.Name);

  // The check above keeps nextFree at 30000 or less, which fits the 16-bit Offset.
  d.Offset = static_cast<std::int16_t>(gVars.nextFree);
  gVars.nextFree += reserved;
  const std::string empty = V_EMPTY(d);
  for (int element = 1; element <= d.Count; ++element) StoreElement(d, element, empty);
  // A variable without a name is not entered, because an empty Name marks a free slot; its storage
  // stays reserved all the same.
  if (!d.Name.empty()) gVars.slots[static_cast<std::size_t>(slot)] = d;
}

int FIND_VAR(std::string_view name) {
  if (name.empty()) return 0;  // free slots have empty names
  // Slots fill in ascending order, so this upward search finds the earliest of several
  // declarations with one name.
  for (int slot = 1; slot <= kVarSlots; ++slot)
    if (gVars.slots[static_cast<std::size_t>(slot)].Name == name) return slot;
  return 0;
}

int FIND_DESCNR(std::string_view name) {
  const int slot = FIND_VAR(name);
  if (slot == 0) RegistryError("FIND_DESCNR: Variable nicht gefunden: " + std::string(name));
  return slot;
}

// The reference points into a fixed array, so later declarations do not move the descriptor.
const VarDesc& SlotDesc(int slot) { return gVars.slots[static_cast<std::size_t>(slot)]; }

void GET_DESC(std::string_view name, VarDesc& d) { d = SlotDesc(FIND_DESCNR(name)); }

void V_SET(std::string_view name, int index, std::string_view value) {
  const VarDesc& d = SlotDesc(FIND_DESCNR(name));
  const int element = CheckedElement(d, index, "V_SET");
  std::string text = Cut255(std::string(value));
  // For a T variable with Digits 4, "05031999" becomes "05.03.1999" here; an over-long result is
  // cut when stored.
  V_FORMAT(text, d);
  StoreElement(d, element, text);
}

std::string V_GET(std::string_view name, int index) {
  const VarDesc& d = SlotDesc(FIND_DESCNR(name));
  return ReadElement(d, CheckedElement(d, index, "V_GET"));
}

std::string VD_GET(const VarDesc& d, int index) { return ReadElement(d, CheckedElement(d, index, "VD_GET")); }

void VD_STORE(const VarDesc& d, int index, std::string_view text) {
  StoreElement(d, CheckedElement(d, index, "VD_STORE"), text);
}

std::int16_t V_GETINT(std::string_view name, int index) { return TextToInt(V_GET(name, index)); }

void V_CLEAR(std::string_view name) {
  const VarDesc& d = SlotDesc(FIND_DESCNR(name));
  const std::string empty = V_EMPTY(d);
  for (int element = 1; element <= d.Count; ++element) StoreElement(d, element, empty);
}

void VarsModuleStart() {
  // This leaves the store empty, without room for any element, until VarsStartup has run.
  gVars = VarsState{};
  UseModule(&VarsStartup, "VARS     Version 2.30 vom 04.01.1999");
}
