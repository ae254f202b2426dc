#include "platform/report/printer.h"

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryFile>

#include "platform/report/page_model.h"
#include "platform/report/print_service.h"
#include "platform/report/renderer.h"

namespace report {

namespace {

// Qt's CUPS print engine takes job options under this key (name, value, name, value…).
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QPageSize paperOf(const Document& d) {
  const QPageSize a4(QPageSize::A4);
  const QSizeF mm = a4.size(QPageSize::Millimeter);
  if (qAbs(mm.width() - d.paperWidth) < 0.5 && qAbs(mm.height() - d.paperHeight) < 0.5) return a4;
  return QPageSize(QSizeF(d.paperWidth, d.paperHeight), QPageSize::Millimeter);
}

// `options` (name, value, …) with `name` set to `value`.
void setOption(QStringList& options, const QString& name, const QString& value) {
  for (qsizetype i = 0; i + 1 < options.size(); i += 2)
    if (options[i] == name) {
      options[i + 1] = value;
      return;
    }
  options << name << value;
}

// The choice of `settings` on `printer`. An empty printer name is the system's
// default, which `printer` already has; false when the chosen printer is not there.
bool takeChoice(const QPrinter& settings, QPrinter& printer) {
  const bool toPrinter = settings.outputFormat() == QPrinter::NativeFormat;
  if (toPrinter && !settings.printerName().isEmpty()) printer.setPrinterName(settings.printerName());
  printer.setOutputFileName(settings.outputFileName());
  printer.setOutputFormat(settings.outputFormat());
  printer.setColorMode(settings.colorMode());
  printer.setDuplex(settings.duplex());
  printer.setPageOrder(settings.pageOrder());
  if (toPrinter && settings.printEngine() && printer.printEngine())
    printer.printEngine()->setProperty(kCupsOptions, settings.printEngine()->property(kCupsOptions));
  return !toPrinter || settings.printerName().isEmpty() || printer.printerName() == settings.printerName();
}

// Sets `printer` up for `document`.
void prepare(QPrinter& printer, const Document& document) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(paperOf(document), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
  // Full-page mode alone keeps the printer's own margins; they are set to zero too.
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  printer.setDocName(document.title);
  printer.setCopyCount(1);
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine()) {
    QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    setOption(options, QStringLiteral("fit-to-page"), QStringLiteral("false"));
    setOption(options, QStringLiteral("print-scaling"), QStringLiteral("none"));
    setOption(options, QStringLiteral("scaling"), QStringLiteral("100"));
    printer.printEngine()->setProperty(kCupsOptions, options);
  }
}

// The options Qt's engine would give the print service for `printer`'s job: the
// engine's own, the paper, the sides and the colour mode.
QStringList serviceOptions(const QPrinter& printer) {
  QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
  setOption(options, QStringLiteral("media"), printer.pageLayout().pageSize().key());
  const char* sides = printer.duplex() == QPrinter::DuplexNone        ? "one-sided"
                      : printer.duplex() == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                                                                      : "two-sided-long-edge";
  setOption(options, QStringLiteral("sides"), QString::fromLatin1(sides));
  if (printer.colorMode() == QPrinter::GrayScale)
    setOption(options, QStringLiteral("print-color-mode"), QStringLiteral("monochrome"));
  return options;
}

// A new empty file for a spooled job, named so that the printer keeps its own format.
QString spoolFile() {
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kestrow-print-XXXXXX.prn"));
  file.setAutoRemove(false);
  return file.open() ? file.fileName() : QString();
}

}  // namespace

double printableRight(const QPageLayout& layout, double paperWidth) {
  if (layout.minimumMargins().isNull()) return paperWidth - kTypicalMargin;
  // The layout with the least margins the printer has, read back in millimetres.
  QPageLayout printable = layout;
  printable.setMode(QPageLayout::StandardMode);
  printable.setMargins(layout.minimumMargins());
  return paperWidth - printable.margins(QPageLayout::Millimeter).right();
}

double printableRight(const QPrinter& settings, const Document& document) {
  QPrinter printer(QPrinter::HighResolution);
  takeChoice(settings, printer);
  prepare(printer, document);
  return printableRight(printer.pageLayout(), document.paperWidth);
}

QPrinter& chosenPrinter() {
  // Never destroyed: a QPrinter must not outlive the application object, which static
  // destruction would let it do.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

PrintJob::PrintJob(const QPrinter& settings, const Document& document)
    : document_(document), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  available_ = takeChoice(settings, *printer_);
  prepare(*printer_, document);
  printableRight_ = printableRight(printer_->pageLayout(), document.paperWidth);
  if (printer_->outputFormat() != QPrinter::NativeFormat || !printer_->outputFileName().isEmpty()) {
    route_ = Route::File;
  } else if (printer_->printEngine()->property(kCupsOptions).isValid()) {
    route_ = Route::Spool;
    queue_ = printer_->printerName();
    options_ = serviceOptions(*printer_);
    spool_ = spoolFile();
    printer_->setOutputFileName(spool_);
  }
}

PrintJob::~PrintJob() {
  cancel();
  if (!spool_.isEmpty()) QFile::remove(spool_);
}

std::size_t PrintJob::pageCount() const { return document_.pages.size(); }

bool PrintJob::start() {
  if (painter_ || document_.pages.empty() || !available_) return false;
  if (route_ == Route::Spool && spool_.isEmpty()) return false;
  painter_ = std::make_unique<QPainter>();
  if (painter_->begin(printer_.get())) return true;
  painter_.reset();
  return false;
}

bool PrintJob::printPage() {
  if (!painter_ || next_ >= document_.pages.size()) return false;
  if (next_ > 0) printer_->newPage();
  paintPage(*painter_, document_.pages[next_++], printableRight_);
  return true;
}

bool PrintJob::finish() {
  if (!painter_) return false;
  while (printPage()) {
  }
  if (!painter_->end()) {
    painter_.reset();
    return false;
  }
  painter_.reset();
  if (route_ != Route::Spool) return true;
  const bool taken = submitToPrintService(queue_, spool_, document_.title, options_);
  QFile::remove(spool_);
  spool_.clear();
  return taken;
}

void PrintJob::cancel() {
  if (!painter_) return;
  if (route_ == Route::Engine) printer_->abort();
  painter_->end();
  painter_.reset();
  if (route_ == Route::File) QFile::remove(printer_->outputFileName());
}

bool printDocument(const QPrinter& settings, const Document& document) {
  PrintJob job(settings, document);
  return job.start() && job.finish();
}

bool writePdf(const Document& document, const QString& path) {
  QPrinter settings(QPrinter::HighResolution);
  settings.setOutputFormat(QPrinter::PdfFormat);
  settings.setOutputFileName(path);
  return printDocument(settings, document);
}

}  // namespace report
