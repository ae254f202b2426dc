#pragma once
// Printing a page model: on the printer chosen in the printer setup (else the system's
// default), set up so that 1 mm of the model is 1 mm on paper: full page with no
// margins of its own, the document's paper, portrait, and no scaling by the print
// service.
//
// The chosen printer only holds the choice: it is never printed on. Each print is a
// job with a printer of its own set up like it, so a print that failed (the print
// service unreachable, say) leaves nothing behind that stops the next one, and the
// printer setup can always change the choice.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>

class QPageLayout;
class QPainter;
class QPrinter;

namespace report {

struct Document;

// The printer choice reports print with: the printer, or the file for printing to a
// file, and the printer's properties. Created on first use with the system's default
// printer; the printer setup of the frame changes it. Lives to the end of the process.
QPrinter& chosenPrinter();

// A printer that reports no margins (a PDF writer, or a print queue that writes PDFs)
// is taken to print as a typical printer does: no nearer than this to the paper's edge.
inline constexpr double kTypicalMargin = 5.0;  // millimetres

// The right edge of the area a printer set up like `settings` prints `document` on,
// in millimetres from the paper's left edge: the texts' room ends there (renderer.h).
double printableRight(const QPrinter& settings, const Document& document);
// The same for a printer set up with `layout`, whose minimum margins are the printer's,
// on paper `paperWidth` wide.
double printableRight(const QPageLayout& layout, double paperWidth);

// One print of a document, page by page, so that its caller can show progress and let
// the program go on between pages. Nothing reaches the printer before finish(); a job
// dropped before that (cancel, or destroyed) prints nothing, and a file printed to is
// removed again.
class PrintJob {
 public:
  // A printer set up like `settings` (printer or output file, colour, duplex, page
  // order, the print service's options) and for `document`: its paper, portrait, full
  // page, zero margins, its title as the job name, one copy, and the print service
  // told to print at 100 % without fitting the page to the printable area.
  PrintJob(const QPrinter& settings, const Document& document);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Starts the job. False when the document has no page, the chosen printer is not
  // available, or the printer cannot start.
  bool start();
  // Paints the next page; false when every page is painted (or the job never started).
  bool printPage();
  std::size_t pagesPrinted() const { return next_; }
  std::size_t pageCount() const;
  // Paints the pages left and hands them all to the printer; true when it took them.
  // The program thread yields while the print service takes a long job.
  bool finish();
  // Drops the job: nothing is printed.
  void cancel();

 private:
  // Where the painted pages go: straight to the printer's own engine (which can drop
  // a job), to the file printed to, or to a spool file that finish() hands to the
  // print service (Qt's engine for the print service cannot drop a job).
  enum class Route { Engine, File, Spool };

  const Document& document_;
  std::unique_ptr<QPrinter> printer_;
  double printableRight_ = 0;  // millimetres from the paper's left edge
  std::unique_ptr<QPainter> painter_;
  Route route_ = Route::Engine;
  QString queue_;          // Spool: the print service's queue
  QStringList options_;    // Spool: the job's options for the print service
  QString spool_;          // Spool: the file painted into
  bool available_ = true;  // the chosen printer is the one set up
  std::size_t next_ = 0;
};

// Prints the whole document at once; true when the printer took every page.
bool printDocument(const QPrinter& settings, const Document& document);

// Writes the document as a PDF through Qt's own PDF writer, set up as for a printer.
bool writePdf(const Document& document, const QString& path);

}  // namespace report
