#include "platform/ui/tips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include "platform/ui/fonts.h"

namespace ui::tips {

namespace {

bool tipsOn = true;
int tipTime = 0;

// Sees every tool-tip request of the application before the widget does.
class TipFilter final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (!tipsOn) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    if (tipTime <= 0 || widget->toolTip().isEmpty()) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, tipTime * 10);
    return true;
  }
};

}  // namespace

void install() {
  static TipFilter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new TipFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

void setEnabled(bool on) {
  tipsOn = on;
  if (!on) QToolTip::hideText();
}
bool enabled() { return tipsOn; }

void setTextColor(std::int32_t colorref) {
  QPalette palette = QToolTip::palette();
  const QColor color = toQColor(colorref);
  palette.setColor(QPalette::ToolTipText,
                   color.isValid() ? color : QApplication::palette().color(QPalette::ToolTipText));
  QToolTip::setPalette(palette);
}

void setDisplayTime(int hundredths) { tipTime = hundredths; }
int displayTime() { return tipTime; }

}  // namespace ui::tips
