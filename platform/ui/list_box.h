#pragma once
// A browse list on screen: the list control's QTableView shows a row queue through a
// table model (only the visible cells are ever formatted), paints per-cell colours,
// styles, indents, right borders and underlines, keeps fixed columns in place, and
// turns the user's input on the list into program events of the window:
//
//   NewSelection   every move of the highlight (keys, clicks, locators, refills)
//   ScrollUp/Down, PageUp/Down, ScrollTop/Bottom   keys and scroll-bar moves
//   Locate         characters typed into the list (takeTyped gives them)
//
// A mouse press or double click also sets the list's current column and mouse zone
// first, so the window's alert-key event for it (Ctrl+click, double click) finds them.

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>

#include "platform/ui/list_format.h"
#include "platform/ui/row_queue.h"

class QKeyEvent;
class QTableView;

namespace ui {

class Window;

// Where the mouse was pressed on a list.
enum class ListZone : int { Rows = 0, Header = 1, Other = 2 };

class ListBox final : public QObject {
  Q_OBJECT

 public:
  // Shows `queue` in the list control `control` of `window` (one ListBox per control;
  // attaching again gives the same one, now over `queue`).
  static ListBox& attach(Window& window, int control, RowQueue& queue);
  static ListBox* find(const Window& window, int control);
  ~ListBox() override;

  Window& window() const { return window_; }
  int control() const { return control_; }
  RowQueue& queue() const { return *queue_; }
  QTableView* view() const { return view_; }

  // ---- Look ----
  void setLook(const ListLook& look);
  const ListLook& look() const { return look_; }
  void setLineHeight(int dialogUnits);
  void setStyle(int number, const ListStyle& style);
  // Column widths follow the queue's columns; a column's width in pixels.
  int columnWidth(int column) const;
  void setColumnWidth(int column, int pixels);
  // The pixels a cell needs to show its text in its font with its indent.
  int cellWidth(std::size_t row, int column) const;
  int headerWidth(int column) const;

  // ---- Rows ----
  // The queue was filled or re-ordered: show it anew, highlighting `row` (-1: none).
  void reload(long row);
  // The queue was emptied to be filled again: no rows are shown meanwhile, and nothing
  // is announced until the reload.
  void emptied();
  // Rows were appended to the queue from `first` on.
  void appended(std::size_t first);
  long current() const;  // the highlighted row, -1 when none
  // Moves the highlight (clamped to the rows) and reports NewSelection.
  void select(long row);
  int pageRows() const;                          // rows that fit the list
  int currentColumn() const { return column_; }  // from 0

  // ---- Input ----
  ListZone lastZone() const { return zone_; }
  int lastColumn() const { return zoneColumn_; }
  // Characters typed since the last call (the Locate events' text).
  QString takeTyped();
  // Page-by-page lists: asked when the user scrolls past the last row.
  std::function<bool()> canFetchMore;
  std::function<void()> fetchMore;

  // Used by the list's model and painting.
  const ListStyle* style(int number) const;
  const QFont& fontOf(int style) const;  // 0: the list's own font
  class Model;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ListBox(Window& window, int control, RowQueue& queue);
  void applyColumns();
  void post(int kind) const;
  void mouseAt(QObject* watched, const QPoint& at);
  bool keyPressed(const QKeyEvent& key);
  void placeFixed();
  void buildFixed();

  Window& window_;
  int control_;
  RowQueue* queue_;
  QTableView* view_;
  QTableView* fixed_ = nullptr;  // overlay showing the fixed columns
  Model* model_;
  ListLook look_;
  std::map<int, ListStyle> styles_;
  mutable std::map<int, QFont> fonts_;  // resolved per style number; 0 the list's
  int column_ = 0;
  ListZone zone_ = ListZone::Other;
  int zoneColumn_ = -1;
  QString typed_;
  int quiet_ = 0;  // > 0 while the program moves the highlight itself
};

}  // namespace ui
