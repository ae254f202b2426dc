#include "platform/report/printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include "platform/report/page_model.h"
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

}  // namespace

QPrinter& chosenPrinter() {
  // Never destroyed: a QPrinter must not outlive the application object, which static
  // destruction would let it do.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

void prepare(QPrinter& printer, const Document& document) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(paperOf(document), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
  // Full-page mode alone keeps the printer's own margins; they are set to zero too.
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  printer.setDocName(document.title);
  printer.setCopyCount(1);
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine())
    printer.printEngine()->setProperty(
        kCupsOptions,
        QStringList{QStringLiteral("fit-to-page"), QStringLiteral("false"), QStringLiteral("print-scaling"),
                    QStringLiteral("none"), QStringLiteral("scaling"), QStringLiteral("100")});
}

bool printDocument(QPrinter& printer, const Document& document) {
  if (document.pages.empty()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    paintPage(painter, document.pages[i]);
  }
  return painter.end();
}

bool writePdf(const Document& document, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  prepare(printer, document);
  return printDocument(printer, document);
}

}  // namespace report
