// Where the printable area of the printer a page prints on ends: at its own margin as
// the printer reports it, or a typical printer's for one that reports none (a PDF).
// (The texts' room ends there: text_fit_test.cpp.)

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include "platform/report/page_model.h"
#include "platform/report/printer.h"

namespace report {
namespace {

// A printer's page layout for A4 in full-page mode, with the printer's least margins.
QPageLayout printerLayout(QMarginsF least, QPageLayout::Unit unit) {
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), unit, least};
}

TEST(PrintableArea, EndsAtThePrintersOwnMarginOrATypicalOneWhereItReportsNone) {
  struct Case {
    const char* name;
    QPageLayout layout;
    double right;
  } const cases[] = {
      {"a laser printer's quarter inch, in points", printerLayout({18, 12, 18, 12}, QPageLayout::Point), 203.65},
      {"an ink-jet's 3.4 mm", printerLayout({3.4, 3, 3.4, 12}, QPageLayout::Millimeter), 206.6},
      {"a printer that reports no margin", printerLayout({0, 0, 0, 0}, QPageLayout::Millimeter), 205.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(printableRight(c.layout, 210), c.right, 0.01) << c.name;

  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  EXPECT_DOUBLE_EQ(printableRight(pdf, Document{}), 210 - kTypicalMargin) << "a PDF file";
}

}  // namespace
}  // namespace report
