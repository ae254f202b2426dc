#pragma once
// The printer-setup dialog of the frame's File menu: the printer that reports print on
// (report::chosenPrinter) and its properties. The calling program thread waits for the answer while every
// other thread and Qt go on.

class QWidget;

namespace shell {

// Shows the dialog over `owner` and returns once the user has closed it.
void printerSetup(QWidget* owner);

}  // namespace shell
