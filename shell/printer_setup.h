#pragma once
// The printer-setup dialog of the frame's File menu: paper, orientation and margins of
// the process's printer. The calling program thread waits for the answer while every
// other thread and Qt go on.

class QPrinter;
class QWidget;

namespace shell {

// The printer the setup dialog works on, created on first use.
QPrinter& setupPrinter();

// Shows the dialog over `owner` and returns once the user has closed it.
void printerSetup(QWidget* owner);

}  // namespace shell
