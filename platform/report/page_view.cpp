#include "platform/report/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/report/page_model.h"
#include "platform/report/renderer.h"

namespace report {

namespace {

constexpr double kGap = 10;    // pixels of ground around each page
constexpr double kShadow = 3;  // pixels the page's shadow falls right and down
constexpr double kMinZoom = 0.1, kMaxZoom = 8, kZoomStep = 1.1;

// Whole pixels for a scroll bar, which takes no less than 0 and no more than an int holds.
int pixels(double v) { return int(std::clamp(std::round(v), 0.0, double(std::numeric_limits<int>::max()))); }

}  // namespace

PageView::PageView(const Document& document, double printableRight, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), printableRight_(printableRight) {
  viewport()->setBackgroundRole(QPalette::Dark);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // so fitting to the width never makes it appear
  setFocusPolicy(Qt::StrongFocus);
  updateScrollBars();
}

int PageView::pageCount() const { return int(document_.pages.size()); }

QSizeF PageView::pageSize(double zoom) const {
  const QSizeF scale = pixelsPerMm(*this) * zoom;
  return {document_.paperWidth * scale.width(), document_.paperHeight * scale.height()};
}

double PageView::pageTop(int index) const { return kGap + index * (pageSize(zoom_).height() + kGap); }

int PageView::pageAt(double y) const {
  const int index = int((y - kGap) / (pageSize(zoom_).height() + kGap));
  return std::clamp(index, 0, std::max(0, pageCount() - 1));
}

double PageView::pageLeft() const {
  const double width = pageSize(zoom_).width(), room = viewport()->width();
  return width + 2 * kGap <= room ? (room - width) / 2 : kGap - horizontalScrollBar()->value();
}

int PageView::pageInView() const {
  const double top = verticalScrollBar()->value(), bottom = top + viewport()->height();
  const double height = pageSize(zoom_).height();
  int best = 0;
  double bestShown = 0;
  for (int i = pageAt(top); i < pageCount() && pageTop(i) < bottom; ++i) {
    const double shown = std::min(bottom, pageTop(i) + height) - std::max(top, pageTop(i));
    if (shown > bestShown) {
      best = i;
      bestShown = shown;
    }
  }
  return best + 1;
}

void PageView::updateScrollBars() {
  const QSizeF page = pageSize(zoom_);
  const QSize room = viewport()->size();
  const double height = pageTop(pageCount()), width = page.width() + 2 * kGap;
  verticalScrollBar()->setRange(0, std::max(0, pixels(height) - room.height()));
  verticalScrollBar()->setPageStep(room.height());
  verticalScrollBar()->setSingleStep(std::max(1, int(page.height() / 20)));
  horizontalScrollBar()->setRange(0, std::max(0, pixels(width) - room.width()));
  horizontalScrollBar()->setPageStep(room.width());
  horizontalScrollBar()->setSingleStep(std::max(1, int(page.width() / 20)));
}

// The point of the page in the middle of the view stays in the middle.
void PageView::applyZoom(double zoom) {
  const QSize room = viewport()->size();
  const QSizeF before = pageSize(zoom_);
  const double middle = verticalScrollBar()->value() + room.height() / 2.0;
  const int page = pageAt(middle);
  const double across = (room.width() / 2.0 - pageLeft()) / before.width();
  const double down = (middle - pageTop(page)) / before.height();
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  const QSizeF after = pageSize(zoom_);
  updateScrollBars();
  verticalScrollBar()->setValue(pixels(pageTop(page) + down * after.height() - room.height() / 2.0));
  horizontalScrollBar()->setValue(pixels(kGap + across * after.width() - room.width() / 2.0));
  current_ = pageInView();
  viewport()->update();
}

void PageView::applyFit() {
  const QSizeF page = pageSize(1);
  const double width = (viewport()->width() - 2 * kGap) / page.width();
  const double height = (viewport()->height() - 2 * kGap) / page.height();
  applyZoom(fit_ == Fit::Width ? width : std::min(width, height));
}

void PageView::setZoomFactor(double zoom) {
  fit_ = Fit::None;
  applyZoom(zoom);
}

void PageView::zoomIn() { setZoomFactor(zoom_ * kZoomStep); }
void PageView::zoomOut() { setZoomFactor(zoom_ / kZoomStep); }

void PageView::fitToWidth() {
  fit_ = Fit::Width;
  applyFit();
}

void PageView::fitInView() {
  const int page = current_;
  fit_ = Fit::Page;
  applyFit();
  setCurrentPage(page);
}

void PageView::setCurrentPage(int page) {
  if (page < 1 || page > pageCount()) return;
  verticalScrollBar()->setValue(pixels(pageTop(page - 1) - kGap));
  current_ = page;
}

void PageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (fit_ == Fit::None)
    updateScrollBars();
  else
    applyFit();
}

void PageView::scrollContentsBy(int dx, int dy) {
  viewport()->scroll(dx, dy);
  current_ = pageInView();
}

void PageView::paintEvent(QPaintEvent* event) {
  if (pageCount() == 0) return;
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF size = pageSize(zoom_);
  const double left = pageLeft(), scrolled = verticalScrollBar()->value();
  const QRect dirty = event->rect();
  for (int i = pageAt(scrolled + dirty.top()); i < pageCount(); ++i) {
    const QRectF paper(QPointF(left, pageTop(i) - scrolled), size);
    if (paper.top() > dirty.bottom()) break;
    painter.fillRect(paper.translated(kShadow, kShadow), palette().color(QPalette::Shadow));
    painter.fillRect(paper, Qt::white);
    painter.save();
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    painter.scale(zoom_, zoom_);
    paintPage(painter, document_.pages[std::size_t(i)], printableRight_);
    painter.restore();
  }
}

}  // namespace report
