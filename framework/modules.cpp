#include "framework/modules.h"

#include "framework/core/startup.h"

void StartFrameworkModules(const std::vector<std::string>& args) {
  VeltorModuleStart(args);
  UseModule(&EmptyProcedure, "VARS     Version 2.30 vom 04.01.1999");
  UseModule(&EmptyProcedure, "MASKED2  Version 2.30 vom 04.01.1999");
  UseModule(&EmptyProcedure, "NET_IO   Version 2.30 vom 04.01.1999");
  WindowsModuleStart();
  UseModule(&EmptyProcedure, "DRUCKER  Version 2.30 vom 04.01.1999");
  UseModule(&EmptyProcedure, "LISTGEN  Version 2.30 vom 04.01.1999");
  UseModule(&EmptyProcedure, "SHOW Version 2.30 vom 04.01.1999");
}
