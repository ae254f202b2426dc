// The print preview's commands as its tool buttons give them: zoom, page navigation,
// the initial zoom, zoom withheld, and leaving with or without printing.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "platform/report/page_model.h"
#include "platform/report/page_view.h"
#include "platform/report/print_preview.h"
#include "tests/support/wait_for.h"

namespace report {
namespace {

using testing_support::waitFor;

Document threePages() {
  Document d;
  d.title = QStringLiteral("Три страницы");
  for (int k = 1; k <= 3; ++k) {
    Page page;
    page.texts.push_back({"?N", {20, 20, 0, 0}, QString::number(k), {}});
    d.pages.push_back(std::move(page));
  }
  return d;
}

class PrintPreviewTest : public ::testing::Test {
 protected:
  // Shows `document` in `preview` on a program thread of its own, lets `user` act on
  // the shown window, and returns what Display returned; the PDF printer's output
  // goes to pdfPath().
  bool display(PrintPreviewClass& preview, const std::function<void(QWidget&, PageView&)>& user) {
    bool printed = false;
    threads::runMain([&] {
      bool ended = false;
      threads::start(
          [&] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath());
            printed = preview.Display(document, printer);
            ended = true;
          },
          256 * 1024);
      ASSERT_TRUE(waitFor([] { return PrintPreviewClass::shown() && PrintPreviewClass::shown()->isVisible(); }))
          << "the preview is shown";
      QWidget& window = *PrintPreviewClass::shown();
      auto* view = window.findChild<PageView*>();
      ASSERT_NE(view, nullptr);
      user(window, *view);
      EXPECT_TRUE(waitFor([&] { return ended; })) << "the preview is left";
    });
    return printed;
  }
  static void command(QWidget& window, const char* name) {
    QAction* a = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  QString pdfPath() const { return folder.filePath(QStringLiteral("printed.pdf")); }

  QTemporaryDir folder;
  Document document = threePages();
};

TEST_F(PrintPreviewTest, ZoomAndPageCommandsActOnThePages) {
  PrintPreviewClass preview;
  const bool printed = display(preview, [](QWidget& window, PageView& view) {
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 1.0) << "the initial zoom of 100 %";
    EXPECT_EQ(view.currentPage(), 1);
    const std::pair<const char*, int> steps[] = {{"next", 2}, {"next", 3}, {"next", 3}, {"previous", 2}};
    for (const auto& [name, page] : steps) {
      command(window, name);
      EXPECT_EQ(view.currentPage(), page) << name;
    }
    command(window, "zoomIn");
    EXPECT_NEAR(view.zoomFactor(), 1.1, 1e-9);
    command(window, "zoomOut");
    EXPECT_NEAR(view.zoomFactor(), 1.0, 1e-9);
    command(window, "fitPage");
    const double whole = view.zoomFactor();
    EXPECT_LT(whole, 1.0) << "a page is taller than the window";
    command(window, "fitWidth");
    EXPECT_GT(view.zoomFactor(), whole) << "the window is wider than the whole page shown";
    command(window, "zoom100");
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 1.0);
    EXPECT_EQ(view.currentPage(), 2) << "zooming keeps the page";
    command(window, "exit");
  });
  EXPECT_FALSE(printed);
  EXPECT_FALSE(QFile::exists(pdfPath())) << "leaving prints nothing";
}

TEST_F(PrintPreviewTest, AZoomOfNoughtShowsTheWholePageAndZoomCanBeWithheld) {
  PrintPreviewClass preview;
  preview.Zoom = 0;
  preview.AllowUserZoom = false;
  display(preview, [](QWidget& window, PageView& view) {
    const QSizeF paper(210 * view.logicalDpiX() / 25.4, 297 * view.logicalDpiY() / 25.4);
    EXPECT_LE(paper.height() * view.zoomFactor(), view.viewport()->height()) << "the whole page";
    for (const char* name : {"zoomIn", "zoomOut", "zoom100", "fitWidth", "fitPage"})
      EXPECT_EQ(window.findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
    command(window, "next");
    EXPECT_EQ(view.currentPage(), 2) << "the pages can still be turned";
    window.close();
  });
  EXPECT_FALSE(QFile::exists(pdfPath())) << "closing the window prints nothing";
}

TEST_F(PrintPreviewTest, PrintingSendsEveryPageToThePrinterAndLeaves) {
  PrintPreviewClass preview;
  const bool printed = display(preview, [](QWidget& window, PageView&) { command(window, "print"); });
  EXPECT_TRUE(printed);
  QFile pdf(pdfPath());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the printer's output";
  const QByteArray bytes = pdf.readAll();
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 3) << "every page";
}

}  // namespace
}  // namespace report
