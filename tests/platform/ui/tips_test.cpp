// The process-wide tips switch: off means no tip in any window of any thread.

#include <QHelpEvent>
#include <QToolTip>

#include "platform/ui/tips.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

constexpr ControlLayout kTipped[] = {
    {.kind = ControlKind::Button, .use = "?B", .at = {4, 4, 40, 14}, .text = "b", .tip = "Подсказка"},
};
constexpr WindowLayout kWindow{.at = {0, 0, 60, 30}, .controls = kTipped};

// Gives the button a new tip and asks for it as hovering does; true when it shows.
bool tipShows(Window& w) {
  static int asked = 0;
  const QString tip = QStringLiteral("Подсказка %1").arg(++asked);
  const int button = w.control("?B");
  w.setText(button, tip, Prop::Tip);
  QWidget* b = w.widget(button);
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), b->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(b, &help);
  return QToolTip::isVisible() && QToolTip::text() == tip;
}

TEST(Tips, TheSwitchSilencesTheTipsOfEveryThreadsWindows) {
  onMainThread([] {
    Window mine(kWindow);
    activate(mine);
    Window* other = nullptr;
    bool close = false;
    threads::start(
        [&] {
          Window w(kWindow);
          w.open();
          other = &w;
          threads::waitUntil([&] { return close; });
          other = nullptr;
        },
        25000);
    ASSERT_TRUE(waitFor([&] { return other != nullptr; }, "the other thread's window to open"));
    tips::setDisplayTime(6000);
    EXPECT_TRUE(tipShows(mine));
    EXPECT_TRUE(tipShows(*other));
    tips::setEnabled(false);
    EXPECT_FALSE(tipShows(mine));
    EXPECT_FALSE(tipShows(*other));
    tips::setEnabled(true);
    EXPECT_TRUE(tipShows(*other));
    tips::setDisplayTime(0);
    QToolTip::hideText();
    close = true;
    ASSERT_TRUE(waitFor([&] { return other == nullptr; }, "the other thread's window to close"));
  });
}

}  // namespace
}  // namespace ui::testing
