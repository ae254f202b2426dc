#pragma once
// The Qt widgets of a window apart from its controls: the top widget, the MDI child's
// frame around it inside the application frame, the client area the controls are
// placed on, the toolbar strip, the status-bar zones and the timer. Internal to Window.

#include <QColor>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <vector>

class QMdiArea;

namespace ui::detail {

// The client area: the window's background colour and its wallpaper under the controls.
class ClientArea final : public QWidget {
 public:
  using QWidget::QWidget;
  QColor color;
  QPixmap wallpaper;
  QString wallpaperName;
  bool tiled = true;
  QSize designed;  // the size the window asks for, in pixels; the layouts around it add theirs

  QSize sizeHint() const override { return designed; }

  // Paints the colour and the wallpaper of the part `area` of the client area (in its
  // own coordinates) at `at` of `p`'s device: a control that covers the window's
  // ground, such as a sheet, shows it through.
  void paintGround(QPainter& p, const QRect& area, QPoint at) const {
    const QRect target(at, area.size());
    if (color.isValid()) p.fillRect(target, color);
    if (wallpaper.isNull()) return;
    if (tiled)
      p.drawTiledPixmap(target, wallpaper, area.topLeft());
    else
      p.drawPixmap(target, wallpaper.scaled(size()), area);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paintGround(p, rect(), {0, 0});
  }
};

struct WindowWidgets {
  QPointer<QWidget> top;        // QMainWindow, or the window's own widget
  QPointer<QMdiSubWindow> sub;  // an MDI child's frame inside the application frame
  QMdiArea* mdi = nullptr;      // the application frame's MDI area
  QWidget* client = nullptr;    // where the controls are placed
  ClientArea* paintedClient = nullptr;
  QWidget* strip = nullptr;    // the toolbar strip
  std::vector<QLabel*> zones;  // status-bar zones
  QTimer* timer = nullptr;

  // The outermost widget: the MDI child's frame, else the top widget.
  QWidget* outer() const { return sub ? static_cast<QWidget*>(sub.data()) : top.data(); }
  QLabel* zone(int n) const {
    if (n >= 1 && n <= int(zones.size())) return zones[std::size_t(n - 1)];
    return nullptr;
  }
};

}  // namespace ui::detail
