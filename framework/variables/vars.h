// VARS: the registry of named, typed variables. A variable is declared at run
// time by a descriptor ("N2]", "S32[3]", "T3]") and holds Count elements, each
// stored as fixed-width display text, the text a mask shows and edits.
//
// Usage: declare once (V_DEFINE("edit_n2|N2],edit_s32|S32[3]")), then V_SET or
// V_CLEAR, let a mask show and edit the variable, read it back with V_GET or
// V_GETINT. Element indexes are 1-based; 0 and negative indexes address
// element 1. Misuse (an undeclared name, an index beyond Count, a bad
// descriptor, a full registry) is fatal: one line on the bottom row, a key,
// and a normal end of the program with exit code 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/variables/value_formats.h"
#include "framework/variables/var_desc.h"

constexpr int kVarSlots = 300;           // slots 1 .. 300
constexpr int kValueStoreSize = 30000;   // characters of the value store
constexpr int kVarNameLength = 20;

struct VarsState {
  std::array<VarDesc, kVarSlots + 1> slots{};  // slot 0 is never used
  std::string store;                           // the value store, once allocated
  int nextFree = 0;                            // next free position in store
};
extern VarsState gVars;

// Declares every "name|descriptor" item of a comma-separated list. An empty
// item ends the list; an item without "|" is skipped.
void V_DEFINE(std::string_view list);
// Declares one variable (name cut to 20 characters) behind the variables
// declared before it. A second declaration of a name is not refused; lookups
// find the first one.
void V_DECLARE(std::string_view name, std::string_view descriptor);
// Parses a descriptor into d, keeping only d.Name. Fatal on an unknown type
// letter.
void GETVARDAT(std::string_view descriptor, VarDesc& d);

// Slot (1 .. 300) of the variable; fatal when the name is not declared. Names
// are compared exactly.
int FIND_DESCNR(std::string_view name);
// As FIND_DESCNR, but 0 and no message for an undeclared name.
int FIND_VAR(std::string_view name);
// The descriptor in a slot FIND_VAR or FIND_DESCNR returned.
const VarDesc& SlotDesc(int slot);
void GET_DESC(std::string_view name, VarDesc& d);

// Normalises value with V_FORMAT and stores it into the element.
void V_SET(std::string_view name, int index, std::string_view value);
// The element's stored text, exactly Width characters.
std::string V_GET(std::string_view name, int index);
std::string VD_GET(const VarDesc& d, int index);
// Stores text as it is (cut or blank-padded to Width) into the element of a
// descriptor the caller holds; the field editor uses it after normalising.
void VD_STORE(const VarDesc& d, int index, std::string_view text);
// V_GET read as a whole number; a blank element gives 0.
std::int16_t V_GETINT(std::string_view name, int index);
// Every element set to the type's empty form.
void V_CLEAR(std::string_view name);

// The module's start code: resets the registry and registers its start-up step
// (value store, the built-in "datum" and "heute").
void VarsModuleStart();
