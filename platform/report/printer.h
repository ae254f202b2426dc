#pragma once
// Printing a page model: the process's printer (the one chosen in the printer setup,
// else the system's default), set up so that 1 mm of the model is 1 mm on paper:
// full page with no margins of its own, the document's paper, portrait, and no
// scaling by the print service.

#include <QString>

class QPrinter;

namespace report {

struct Document;

// The printer that reports print on, created on first use with the system's default
// printer; the printer setup of the frame changes it. Lives to the end of the process.
QPrinter& chosenPrinter();

// Sets `printer` up for `document`: its paper, portrait, full page, zero margins,
// the document's title as the job name, one copy, and the print service told to print
// at 100 % without fitting the page to the printable area.
void prepare(QPrinter& printer, const Document& document);

// Paints every page on the printer (set up with prepare). False when the printer
// could not start or the document has no page.
bool printDocument(QPrinter& printer, const Document& document);

// Writes the document as a PDF through Qt's own PDF writer, set up as for a printer.
bool writePdf(const Document& document, const QString& path);

}  // namespace report
