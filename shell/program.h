#pragma once
// The program module: process start (initial values, per-thread set-up, the places of
// the compiled-in pictures and help pages, the shell's procedures in the registry) and
// the program body `_main`, which the platform runs on the main program thread.

namespace shell {

// Process start. The issuing authority's lines come from "Kestrow.INI" through a
// reader of its own, since the INI manager is set up only by `_main`.
void startProcess();

// Points the picture store and the help viewer at the compiled-in resources.
void setResourceFolders();

// Puts the shell's own window procedures in the procedure registry.
void registerShellProcedures();

// The program body: prepares the services, runs the frame until the user leaves it,
// puts the desktop setting it changed back, and shuts the services down.
void _main();

}  // namespace shell
