/*
 * Hands the module's name and version text to UseModule with an empty procedure.
 */
#include "framework/core/startup.h"
#include "framework/fileio/net_file.h"

void NetIoModuleStart() { UseModule(&EmptyProcedure, "NET_IO   Version 2.30 vom 04.01.1999"); }
