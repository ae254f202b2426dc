#pragma once
// Printing a document while the program goes on: the pages are painted a slice at a
// time, the calling program thread yielding between slices, so other windows answer
// and Qt repaints; a long print shows a progress window with the page being printed
// and "Отмена", which drops the job so that nothing is printed.

class QPrinter;

namespace report {

struct Document;

enum class PrintOutcome { Printed, Failed, Cancelled };

// Prints `document` on a printer set up like `settings` (see PrintJob). Called on a
// program thread.
PrintOutcome printWithProgress(const QPrinter& settings, const Document& document);

}  // namespace report
