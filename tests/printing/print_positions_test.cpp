// The printed page itself: a filled certificate's front, back and stub back printed
// from the preview's print command, read back from the PDF with pdftotext -bbox. Every
// item's left edge must lie within 0.3 mm of its layout X plus AX, its top within
// 0.5 mm of its layout Y plus AY. Once on Qt's own PDF output, and once through a
// queue of the system's print service (cups-pdf), as a blank printer receives it.

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QThread>
#include <climits>
#include <cstdlib>

#include "printing/item_placement.h"
#include "tests/printing/print_queue.h"
#include "tests/printing/printout_fixture.h"

namespace printing::testing {
namespace {

constexpr double kLeftTolerance = 0.3;
constexpr double kTopTolerance = 0.5;
constexpr const char* kPrintouts[] = {"Print_F1_1", "Print_F1_2", "Print_F1_3"};

struct Expected {
  double left;
  double top;
};

// Where an item's text must start on paper: its layout X and Y plus the print shift; a
// centred item's text is centred in its designed box from there.
Expected expectedOf(const report::PlacedText& t, const data::LastRecord& las) {
  const std::optional<ItemPlacement> p = placementOf(t.use);
  EXPECT_TRUE(p) << t.use;
  const double x = millimetres(&las, *p->x) + double(data::AX.scaled()) / 10;
  const double y = millimetres(&las, *p->y, p->belowTenths) + double(data::AY.scaled()) / 10;
  return {x, y};
}

// The printed word of every placed text of `document`: the word of its first word's
// text nearest to where the item belongs.
std::vector<std::vector<std::pair<const report::PlacedText*, PdfWord>>> matchWords(const report::Document& document,
                                                                                   const QString& pdf,
                                                                                   const data::LastRecord& las) {
  std::vector<std::vector<std::pair<const report::PlacedText*, PdfWord>>> out;
  const auto pages = pdfWords(pdf);
  EXPECT_EQ(pages.size(), document.pages.size()) << pdf.toStdString();
  for (std::size_t i = 0; i < std::min(pages.size(), document.pages.size()); ++i) {
    out.emplace_back();
    for (const report::PlacedText& t : document.pages[i].texts) {
      const Expected e = expectedOf(t, las);
      const QString first = t.text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
      const PdfWord* best = nullptr;
      double bestDistance = 1e9;
      for (const PdfWord& w : pages[i]) {
        if (w.text != first) continue;
        const double d = std::abs(w.left - e.left) + std::abs(w.top - e.top);
        if (d < bestDistance) bestDistance = d, best = &w;
      }
      EXPECT_NE(best, nullptr) << t.use << " \"" << first.toStdString() << "\" is not on page " << i + 1;
      if (best) out.back().push_back({&t, *best});
    }
  }
  return out;
}

// Where an item's text starts on paper, read from its printed word.
double printedLeft(const report::PlacedText& t, const PdfWord& w) {
  return t.align == report::Align::Center ? (w.left + w.right) / 2 - t.box.width / 2 : w.left;
}

// Checks every placed text of `document` against the words of the printed PDF.
void checkPositions(const report::Document& document, const QString& pdf, const data::LastRecord& las) {
  const auto pages = matchWords(document, pdf, las);
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const auto& [t, w] : pages[i]) {
      const Expected e = expectedOf(*t, las);
      EXPECT_NEAR(printedLeft(*t, w), e.left, kLeftTolerance) << t->use << " on page " << i + 1;
      EXPECT_NEAR(w.top, e.top, kTopTolerance) << t->use << " on page " << i + 1;
    }
}

// The print service re-encodes the fonts on the way (its PostScript stage turns them
// into glyph procedures whose text pdftotext cannot read), so the queue's PDF is read
// through the ink: around every item's word in Qt's own PDF of the same pages (read
// with pdftotext -bbox), the ink of the queue's page must start where the ink of Qt's
// page starts. The item's printed left edge is then its word's left edge in Qt's PDF
// moved by that difference, and it must lie at its layout X plus AX.
void checkQueuePositions(const report::Document& document, const QString& queuePdf, const data::LastRecord& las) {
  const QString qtPdf = QDir::current().filePath(QStringLiteral("reference.pdf"));
  ASSERT_TRUE(report::writePdf(document, qtPdf));
  const auto words = matchWords(document, qtPdf, las);
  const std::vector<QImage> reference = rendered(qtPdf, QDir::current().filePath(QStringLiteral("reference")));
  const std::vector<QImage> queue = rendered(queuePdf, QDir::current().filePath(QStringLiteral("queue")));
  ASSERT_EQ(queue.size(), document.pages.size());
  ASSERT_EQ(reference.size(), document.pages.size());
  constexpr double kMargin = 1.5;  // room for a shift to show
  for (std::size_t i = 0; i < words.size(); ++i)
    for (const auto& [t, w] : words[i]) {
      const double bottom = w.top + 3;
      const auto a = inkEdges(reference[i], w.left - kMargin, w.top - kMargin, w.right + kMargin, bottom);
      const auto b = inkEdges(queue[i], w.left - kMargin, w.top - kMargin, w.right + kMargin, bottom);
      ASSERT_TRUE(a) << t->use << ": no ink around it on page " << i + 1 << " of Qt's PDF";
      ASSERT_TRUE(b) << t->use << ": no ink around it on page " << i + 1 << " of the queue's PDF";
      const Expected e = expectedOf(*t, las);
      EXPECT_NEAR(printedLeft(*t, w) + (b->x() - a->x()), e.left, kLeftTolerance) << t->use << " on page " << i + 1;
      EXPECT_NEAR(w.top + (b->y() - a->y()), e.top, kTopTolerance) << t->use << " on page " << i + 1;
    }
}

class PrintPositions : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_FAIL() << "pdftotext is missing: scripts/install-deps installs poppler-utils";
  }
  // Prints `procedure`'s pages from its preview; `printed` says where they went.
  report::Document printFromPreview(const char* procedure) {
    const PrintRun r = run(procedure, [](QWidget& preview) { command(preview, "print"); });
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
    return r.previewed.value_or(report::Document{});
  }
  // The certificate, the layout in force (its designed places) and the shift.
  data::LastRecord prepareCertificate() {
    data::LastRecord las{};
    withFiles([&] {
      addFilledCertificate(21);
      Access_LAST->Set(data::LAS_K1);
      Access_LAST->Next();
      las = LAS;
    });
    data::NFORM = 21;
    data::AX.setScaled(-20);
    data::AY.setScaled(15);
    return las;
  }
};

TEST_F(PrintPositions, QtPdfOutputPutsEveryItemAtItsLayoutPlacePlusTheShift) {
  onRegisterThread([&] {
    const data::LastRecord las = prepareCertificate();
    for (const char* procedure : kPrintouts) {
      const QString pdf = QDir::current().filePath(QString::fromLatin1(procedure) + QStringLiteral(".pdf"));
      report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);
      report::chosenPrinter().setOutputFileName(pdf);
      const report::Document printed = printFromPreview(procedure);
      ASSERT_FALSE(printed.pages.empty()) << procedure;
      ASSERT_TRUE(QFile::exists(pdf)) << procedure;
      checkPositions(printed, pdf, las);
    }
  });
}

// Printing through the print service's queue; skipped without one, except under CI.
class ThroughTheQueue : public PrintPositions {
 protected:
  void SetUp() override {
    PrintPositions::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    queue_ = printQueue();
    if (queue_) return;
    if (std::string_view(std::getenv("CI") ? std::getenv("CI") : "") == "true")
      GTEST_FAIL() << "no print queue: scripts/test adds one with scripts/print-queue (cups, printer-driver-cups-pdf)";
    GTEST_SKIP() << "no print queue (run scripts/print-queue as root and export what it prints)";
  }
  // Prints `procedure` from its preview on the queue; gives the pages the preview
  // showed and the PDF the queue wrote, which the caller removes.
  std::pair<report::Document, QString> printOnTheQueue(const char* procedure) {
    const QueueTurn turn(*queue_);
    const QStringList before = pdfsIn(queue_->out);
    report::chosenPrinter().setOutputFileName(QString());
    report::chosenPrinter().setOutputFormat(QPrinter::NativeFormat);
    report::chosenPrinter().setPrinterName(queue_->name);
    report::Document printed = printFromPreview(procedure);
    EXPECT_FALSE(printed.pages.empty()) << procedure;
    const QString pdf = newPdf(queue_->out, before);
    EXPECT_FALSE(pdf.isEmpty()) << procedure << ": no PDF came out of " << queue_->name.toStdString() << " within 30 s";
    return {std::move(printed), pdf};
  }

 private:
  std::optional<Queue> queue_;
};

TEST_F(ThroughTheQueue, ThePrintServicePrintsEveryItemAtItsLayoutPlacePlusTheShift) {
  onRegisterThread([&] {
    const data::LastRecord las = prepareCertificate();
    for (const char* procedure : kPrintouts) {
      const auto [printed, pdf] = printOnTheQueue(procedure);
      ASSERT_FALSE(pdf.isEmpty());
      checkQueuePositions(printed, pdf, las);
      QFile::copy(pdf, QDir::current().filePath(QString::fromLatin1(procedure) + QStringLiteral("-queue.pdf")));
      QFile::remove(pdf);
    }
  });
}

// The laboratory result column has no width of its own: a long result in wide capitals
// ends within the printable area of the queue, which reports no margin of its own (it
// writes PDFs), so within a typical printer's margin of the paper's edge.
TEST_F(ThroughTheQueue, ALongLaboratoryResultEndsWithinThePrintableArea) {
  onRegisterThread([&] {
    const data::LastRecord las = prepareCertificate();
    data::AX.setScaled(0);
    data::AY.setScaled(0);
    withFiles([] {
      Access_FORMA1->Set(data::FRM_K1);
      ASSERT_EQ(Access_FORMA1->Next(), services::Benign);
      std::string result;
      for (int i = 0; i < 22; ++i) result += "Ю";
      FRM.F173 = result;
      ASSERT_EQ(Access_FORMA1->Update(), services::Benign);
    });
    const auto [printed, pdf] = printOnTheQueue("Print_F1_1");
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<QImage> pages = rendered(pdf, QDir::current().filePath(QStringLiteral("result")));
    QFile::remove(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const double left = double(las.AXF173.scaled()) / 10, top = double(las.AYF173.scaled()) / 10;
    const std::optional<QRectF> ink = inkEdges(pages[0], left - 2, top - 1, 210, top + 5);
    ASSERT_TRUE(ink) << "no ink where the result prints";
    const double edge = 210 - report::kTypicalMargin;
    EXPECT_NEAR(ink->left(), left, 1) << "it starts where it is placed";
    EXPECT_LE(ink->right(), edge + 0.1) << "within the printable area";
    EXPECT_GT(ink->right(), edge - 2) << "up to its end";
  });
}

}  // namespace
}  // namespace printing::testing
