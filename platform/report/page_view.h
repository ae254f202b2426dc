#pragma once
// The pages of a document one under another on a grey ground, in a scroll area that
// paints only the pages in view, straight from the page model, so that a document of
// thousands of pages shows as fast as one of a single page. At a zoom of 1 a page has
// the paper's own size on the screen. The zoom keeps the point in the middle of the
// view where it is; fitting to the width or to the whole page holds while the view is
// resized, until a zoom is chosen.

#include <QAbstractScrollArea>

namespace report {

struct Document;

class PageView final : public QAbstractScrollArea {
 public:
  // `document` must outlive the view; its pages show as they print on a printer whose
  // printable area ends at `printableRight` (millimetres from the paper's left edge).
  PageView(const Document& document, double printableRight, QWidget* parent = nullptr);

  double zoomFactor() const { return zoom_; }
  void setZoomFactor(double zoom);  // kept within 10 % and 800 %
  void zoomIn();                    // by a tenth
  void zoomOut();
  void fitToWidth();  // the page's width fills the view
  void fitInView();   // the whole page fits the view

  // From 1: the page last chosen, or once the view has scrolled since, the page that
  // takes most of the view (the first of equals).
  int currentPage() const { return current_; }
  // Scrolls page `page` (from 1) to the top of the view; any other number changes
  // nothing.
  void setCurrentPage(int page);
  int pageCount() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  enum class Fit { None, Width, Page };

  QSizeF pageSize(double zoom) const;  // pixels
  double pageTop(int index) const;     // from the content's top, pixels
  int pageAt(double y) const;          // the index of the page at `y` from the content's top, or the nearest
  double pageLeft() const;             // from the view's left edge, pixels
  int pageInView() const;              // from 1, as currentPage() tells it
  void applyZoom(double zoom);
  void applyFit();
  void updateScrollBars();

  const Document& document_;
  double printableRight_;
  double zoom_ = 1;
  Fit fit_ = Fit::None;
  int current_ = 1;
};

}  // namespace report
