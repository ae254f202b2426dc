// The print preview's commands as its tool buttons give them: zoom, page navigation,
// the initial zoom, zoom withheld, and leaving with or without printing; a long print
// that lets the program go on, shows its progress and can be cancelled; the preview's
// state kept in the INI file.

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/report/page_model.h"
#include "platform/report/page_view.h"
#include "platform/report/print_preview.h"
#include "platform/services/ini_class.h"
#include "tests/support/test_folder.h"
#include "tests/support/wait_for.h"

namespace report {
namespace {

using testing_support::waitFor;

// `count` pages, each with its number and `lines` lines of text.
Document pages(int count, int lines = 0) {
  Document d;
  d.title = QStringLiteral("Страницы");
  for (int k = 1; k <= count; ++k) {
    Page page;
    page.texts.push_back({"?N", {20, 20, 0, 0}, QString::number(k), {}});
    for (int line = 0; line < lines; ++line)
      page.texts.push_back({"?L", {20, 30.0 + line * 5, 0, 0}, QStringLiteral("Строка отчёта номер %1").arg(line), {}});
    d.pages.push_back(std::move(page));
  }
  return d;
}

int pagesIn(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"));
}

// The window of a print's progress, while it shows.
QDialog* printProgress() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "PrintProgress" && w->isVisible()) return static_cast<QDialog*>(w);
  return nullptr;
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
  Document document = pages(3);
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

// A long print lets the program go on between its pages, shows which page it prints,
// and each way of cancelling it drops the job: nothing is printed.
TEST_F(PrintPreviewTest, ALongPrintShowsItsProgressAndEveryWayOfCancellingPrintsNothing) {
  document = pages(600, 40);
  const std::pair<const char*, std::function<void(QDialog&)>> cancels[] = {
      {"Отмена", [](QDialog& d) { d.findChild<QPushButton*>()->click(); }},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box",
       [](QDialog& d) {
         QCloseEvent e;
         QApplication::sendEvent(&d, &e);
       }},
  };
  for (const auto& [name, cancel] : cancels) {
    SCOPED_TRACE(name);
    PrintPreviewClass preview;
    const bool printed = display(preview, [&](QWidget& window, PageView&) {
      command(window, "print");
      // This thread runs while the pages print: the print yields between them.
      ASSERT_TRUE(waitFor([] { return printProgress() != nullptr; })) << "no progress shown";
      QDialog& progress = *printProgress();
      EXPECT_EQ(progress.windowTitle(), "Печать");
      const QString line = progress.findChild<QLabel*>()->text();
      EXPECT_TRUE(line.startsWith("Печать страницы ") && line.endsWith(" из 600")) << line.toStdString();
      EXPECT_NE(line, "Печать страницы 600 из 600");
      cancel(progress);
    });
    EXPECT_FALSE(printed);
    EXPECT_FALSE(QFile::exists(pdfPath())) << "a cancelled print leaves no file";
  }
}

TEST_F(PrintPreviewTest, ALongPrintLeftToItsEndPrintsEveryPage) {
  document = pages(300, 40);
  PrintPreviewClass preview;
  bool progressSeen = false;
  const bool printed = display(preview, [&](QWidget& window, PageView&) {
    command(window, "print");
    progressSeen = waitFor([] { return printProgress() != nullptr; });
  });
  EXPECT_TRUE(progressSeen);
  EXPECT_TRUE(printed);
  EXPECT_EQ(pagesIn(pdfPath()), 300);
  EXPECT_EQ(printProgress(), nullptr) << "the progress closes with the print";
}

class PreviewStateTest : public PrintPreviewTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ini.Init("Kestrow.INI");
  }
  std::optional<std::string> entry(const char* name) { return ini.TryFetch(PrintPreviewClass::kSection, name); }
  // Shows the preview with the INI manager, lets `user` look and act, and leaves it.
  void open(bool maximize, const std::function<void(QWidget&)>& user) {
    PrintPreviewClass preview;
    preview.SetINIManager(ini);
    preview.Maximize = maximize;
    display(preview, [&](QWidget& window, PageView&) {
      user(window);
      command(window, "exit");
    });
  }

  testing_support::TestFolder dir_;
  services::INIClass ini;
};

TEST_F(PreviewStateTest, ReopensWhereItWasAndMaximizedWhenItWasClosedSo) {
  open(false, [](QWidget& w) {
    EXPECT_FALSE(w.isMaximized());
    w.move(40, 50);
    w.resize(640, 480);
  });
  EXPECT_EQ(entry("Maximize"), "No");
  EXPECT_EQ(entry("XPos"), "40");
  EXPECT_EQ(entry("Height"), "480");
  open(false, [](QWidget& w) {
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.pos(), QPoint(40, 50));
    EXPECT_EQ(w.size(), QSize(640, 480));
    w.showMaximized();
    ASSERT_TRUE(waitFor([&] { return w.isMaximized(); }));
  });
  EXPECT_EQ(entry("Maximize"), "Yes");
  EXPECT_EQ(entry("XPos"), "40") << "a maximized window keeps the place it had last when it was not";
  // Stored maximized: it opens maximized though the report does not ask for it.
  open(false, [](QWidget& w) {
    EXPECT_TRUE(w.isMaximized());
    w.showNormal();
    ASSERT_TRUE(waitFor([&] { return !w.isMaximized(); }));
    EXPECT_EQ(w.pos(), QPoint(40, 50)) << "made normal again, at its stored place";
  });
  EXPECT_EQ(entry("Maximize"), "No");
  // A report that asks for it gets it maximized whatever was stored.
  open(true, [](QWidget& w) { EXPECT_TRUE(w.isMaximized()); });
}

TEST_F(PreviewStateTest, AStoredPlaceOffTheScreenIsBroughtBackOntoIt) {
  const std::pair<const char*, const char*> stored[] = {
      {"Maximize", "No"}, {"XPos", "-5000"}, {"YPos", "90000"}, {"Width", "99999"}, {"Height", "300"}};
  for (const auto& [name, value] : stored) ini.Update(PrintPreviewClass::kSection, name, value);
  open(false, [](QWidget& w) {
    const QRect room = w.screen()->availableGeometry();
    EXPECT_LE(w.width(), room.width());
    EXPECT_EQ(w.height(), 300);
    EXPECT_TRUE(room.contains(QRect(w.pos(), w.size()))) << "within the screen";
  });
}

}  // namespace
}  // namespace report
