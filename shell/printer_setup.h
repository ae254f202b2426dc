#pragma once
// The printer-setup dialog of the frame's File menu: the printer that reports print on
// (report::chosenPrinter) and its properties. The calling program thread waits for the
// answer while every other thread and Qt go on; its windows take no input meanwhile
// (ui::ThreadModal).

namespace shell {

// Shows the dialog over the calling thread's window and returns once the user has
// closed it.
void printerSetup();

}  // namespace shell
