/*
 * Calls the modules' start functions one after another, passing the program arguments only to the
 * first, and registers SHOW directly with EmptyProcedure in place of a start function.
 */
#include "framework/modules.h"

#include "framework/core/startup.h"
#include "framework/masks/mask.h"
#include "framework/variables/vars.h"
#include "framework/fileio/net_file.h"
#include "framework/lists/list_gen.h"
#include "framework/printer/printer_tables.h"

void StartFrameworkModules(const std::vector<std::string>& args) {
  VeltorModuleStart(args);
  VarsModuleStart();
  Masked2ModuleStart();
  NetIoModuleStart();
  WindowsModuleStart();
  DruckerModuleStart();
  ListGenModuleStart();
  UseModule(&EmptyProcedure, "SHOW Version 2.30 vom 04.01.1999");
}
