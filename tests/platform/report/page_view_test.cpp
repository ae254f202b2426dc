// The preview's page view: each page where the zoom and the chosen page put it, the
// fits that hold while the view is resized, and a long document shown without
// painting its every page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "platform/report/page_model.h"
#include "platform/report/page_view.h"

namespace report {
namespace {

constexpr std::int32_t kRed = 0x0000FF;  // COLORREF
constexpr double kPrintableRight = 205;  // millimetres

// Page k (from 1) has a red box of 10 × 8 mm at (20 + 10k, 15 + 5k) mm, so that the box
// tells which page is shown and where its corner is.
MmRect markOf(int page) { return {20.0 + 10 * page, 15.0 + 5 * page, 10, 8}; }

Document markedPages(int count) {
  Document d;
  for (int k = 1; k <= count; ++k) {
    Page page;
    page.boxes.push_back({"?MARK", markOf(k), 0.2, kRed, kRed});
    d.pages.push_back(std::move(page));
  }
  return d;
}

// The bounding box of the pixels of the view that are `color` (the view's ground is grey).
QRect boundsOf(const QImage& image, QRgb color) {
  QRect found;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == color) found |= QRect(x, y, 1, 1);
  return found;
}

QImage shown(PageView& view) { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class PageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)) << "the page view was not shown";
  }
  double pixelsPerMm() const { return view.logicalDpiX() / 25.4; }

  Document document = markedPages(4);
  PageView view{document, kPrintableRight};
};

struct Shown {
  double zoom;
  int page;
};

TEST_F(PageViewTest, ShowsTheChosenPageAtTheZoomWithItsItemsInPlace) {
  for (const Shown c : {Shown{1.0, 2}, Shown{2.0, 3}, Shown{0.5, 1}, Shown{1.0, 4}}) {
    view.setZoomFactor(c.zoom);
    view.setCurrentPage(c.page);
    view.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(view.currentPage(), c.page);
    const double scale = pixelsPerMm() * c.zoom;
    // The chosen page is at the top; below it the next one may show.
    QImage image = shown(view);
    image = image.copy(0, 0, image.width(), boundsOf(image, qRgb(255, 255, 255)).top() + int(297 * scale));
    const QRect red = boundsOf(image, qRgb(255, 0, 0));
    const QRect paper = boundsOf(image, qRgb(255, 255, 255)) | red;
    const MmRect mark = markOf(c.page);
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", page " << c.page);
    ASSERT_FALSE(red.isEmpty()) << "the page's item is in view";
    EXPECT_NEAR(red.left() - paper.left(), mark.x * scale, 2);
    EXPECT_NEAR(red.top() - paper.top(), mark.y * scale, 2);
    EXPECT_NEAR(red.width(), mark.width * scale, 2);
    EXPECT_NEAR(red.height(), mark.height * scale, 2);
    if (c.zoom < 1) {
      EXPECT_NEAR(paper.width(), 210 * scale, 2) << "the whole paper's width";
    }
  }
}

TEST_F(PageViewTest, ScrollingMakesThePageTakingMostOfTheViewTheCurrentOne) {
  view.setZoomFactor(1.0);
  view.setCurrentPage(1);
  const int pageHeight = int(297 * pixelsPerMm());
  QTest::keyClick(&view, Qt::Key_PageDown);  // a view's height on
  EXPECT_EQ(view.currentPage(), 1);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + pageHeight / 2);
  EXPECT_EQ(view.currentPage(), 2);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  EXPECT_EQ(view.currentPage(), 4);
  view.setCurrentPage(5);
  view.setCurrentPage(0);
  EXPECT_EQ(view.currentPage(), 4) << "no page of that number: nothing changes";
}

TEST_F(PageViewTest, FittingHoldsWhileTheViewIsResizedUntilAZoomIsChosen) {
  view.fitToWidth();
  const auto paperWidth = [&] { return boundsOf(shown(view), qRgb(255, 255, 255)).width(); };
  EXPECT_NEAR(paperWidth(), view.viewport()->width(), 30) << "the paper fills the width";
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  view.resize(600, 700);
  QApplication::processEvents();
  EXPECT_NEAR(paperWidth(), view.viewport()->width(), 30) << "and still does when the view is narrower";

  view.setCurrentPage(3);
  view.fitInView();
  EXPECT_EQ(view.currentPage(), 3) << "the whole page of the current page";
  const QRect paper = boundsOf(shown(view), qRgb(255, 255, 255));
  EXPECT_NEAR(double(paper.width()) / paper.height(), 210.0 / 297, 0.01);
  EXPECT_TRUE(view.viewport()->rect().contains(paper));
  EXPECT_NEAR(paper.height(), view.viewport()->height(), 30) << "a tall page fits by its height";

  const double fitted = view.zoomFactor();
  view.zoomIn();
  EXPECT_NEAR(view.zoomFactor(), fitted * 1.1, 1e-9);
  view.resize(900, 900);
  QApplication::processEvents();
  EXPECT_NEAR(view.zoomFactor(), fitted * 1.1, 1e-9) << "a chosen zoom stays when the view is resized";
  view.zoomOut();
  EXPECT_NEAR(view.zoomFactor(), fitted, 1e-9);
}

TEST_F(PageViewTest, ZoomingKeepsThePointInTheMiddleOfTheView) {
  view.setZoomFactor(1.0);
  view.setCurrentPage(2);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 100);
  const auto middleOfRed = [&] { return boundsOf(shown(view), qRgb(255, 0, 0)).center(); };
  // Page 2's mark is near the view's top left; put it in the middle and zoom.
  const QPoint before = middleOfRed();
  const QPoint middle = view.viewport()->rect().center();
  view.horizontalScrollBar()->setValue(0);
  view.setZoomFactor(1.0);  // nothing moves at the same zoom
  EXPECT_EQ(middleOfRed(), before);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + (before.y() - middle.y()));
  const QPoint centred = middleOfRed();
  view.setZoomFactor(2.0);
  EXPECT_NEAR(middleOfRed().y(), centred.y(), 3) << "the mark stays where it was across the zoom";
}

// A text of its own width towards the paper's edge shows as it prints: ending where the
// printer's printable area ends.
TEST(PageViewPrintable, ShowsATextEndingAtThePrintableEdge) {
  Document document;
  document.pages.emplace_back();
  const ui::Font font{QStringLiteral("Times New Roman CYR"), 11, ui::fontstyle::Bold, ui::kNoColor, 204};
  PlacedText wide{"?WIDE", {149, 20, 0, 0}, QString(19, QChar(u'Ю')), font};
  wide.room = 210;  // the page's area is the whole paper
  document.pages[0].texts.push_back(wide);
  PageView view(document, kPrintableRight);
  view.resize(1000, 700);
  view.setZoomFactor(1.0);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)) << "the page view was not shown";
  const QImage image = shown(view);
  const QRect paper = boundsOf(image, qRgb(255, 255, 255));
  const QRect ink = boundsOf(image, qRgb(0, 0, 0));
  const double scale = view.logicalDpiX() / 25.4;
  ASSERT_FALSE(ink.isEmpty()) << "the text is painted";
  EXPECT_NEAR(ink.left() - paper.left(), 149 * scale, 2 * scale) << "where it is placed, past its letter's bearing";
  EXPECT_LE(ink.right() - paper.left(), kPrintableRight * scale) << "within the printable area";
  EXPECT_GT(ink.right() - paper.left(), (kPrintableRight - 3) * scale) << "up to its end";
}

// A document far longer than any report: showing it paints only the pages in view.
TEST(PageViewLong, ShowsTheFirstPageOfAThousandsOfPagesDocumentAtOnce) {
  Document document;
  document.pages.resize(5000);
  for (Page& page : document.pages)
    for (int line = 0; line < 60; ++line)
      page.texts.push_back({"?LINE", {10, 10.0 + 4 * line, 0, 0}, QStringLiteral("Строка отчета %1").arg(line), {}});
  QElapsedTimer clock;
  clock.start();
  PageView view(document, kPrintableRight);
  view.resize(1000, 700);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)) << "the page view was not shown";
  const QImage image = shown(view);
  // Painting every page takes a good many seconds.
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_EQ(view.currentPage(), 1);
  EXPECT_FALSE(boundsOf(image, qRgb(0, 0, 0)).isEmpty()) << "the first page's text is painted";
}

}  // namespace
}  // namespace report
