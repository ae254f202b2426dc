// The about window: started from the frame on threads of its own, closed by the first
// click in it or as soon as another window is activated.

#include <QMouseEvent>
#include <QTest>
#include <set>

#include "platform/ui/help_viewer.h"

#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using ui::Window;

using AboutWindow = ShellTest;

// Chooses "О программе" and waits for the about window it opens.
Window* openAbout() {
  std::set<int> known;
  for (Window* w : aboutWindows()) known.insert(w->number());
  menuAction(*Window::appFrame(), "О программе")->trigger();
  Window* opened = nullptr;
  waitFor(
      [&] {
        for (Window* w : aboutWindows())
          if (!known.count(w->number())) opened = w;
        return opened != nullptr;
      },
      "a new about window to open");
  return opened;
}

bool closes(int windowNumber) {
  return waitFor([windowNumber] { return Window::find(windowNumber) == nullptr; },
                 "window " + std::to_string(windowNumber) + " to close");
}

TEST_F(AboutWindow, ShowsTheCardWithTheAuthoritysRegion) {
  runFrame([] {
    Window* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->caption(), "");
    EXPECT_EQ(about->wallpaper(), "fon_nnn.jpg");
    EXPECT_EQ(about->color(), ui::rgb(224, 224, 239));
    EXPECT_NEAR(about->size().width(), 187, 1);
    EXPECT_NEAR(about->size().height(), 213, 1);
    EXPECT_EQ(about->text(about->control("?STRING11:2")), "Тверская область");
    EXPECT_EQ(about->text(about->control("?GROUP1")), "info Разработчика");
    EXPECT_NE(about->threadNumber(), Window::appFrame()->threadNumber());
  });
}

TEST_F(AboutWindow, WhileActiveItsMessageStandsInTheFramesStatusBar) {
  runFrame([] {
    Window* about = openAbout();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(activate(about));
    EXPECT_TRUE(
        waitFor([] { return Window::appFrame()->status() == "Продолжение работы с программой - левая кнопка мыши"; }));
  });
}

TEST_F(AboutWindow, ChosenTwiceOpensTwoOnTwoThreadsAndActivatingTheSecondClosesTheFirst) {
  runFrame([] {
    Window* first = openAbout();
    ASSERT_NE(first, nullptr);
    const int firstNumber = first->number(), firstThread = first->threadNumber();
    Window* second = openAbout();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->threadNumber(), firstThread);
    ASSERT_TRUE(activate(second));
    EXPECT_TRUE(closes(firstNumber));
    EXPECT_EQ(aboutWindows(), std::vector<Window*>{second});
  });
}

TEST_F(AboutWindow, AnyClickInItClosesIt) {
  struct Click {
    QEvent::Type type;
    Qt::MouseButton button;
  };
  const Click clicks[] = {
      {QEvent::MouseButtonPress, Qt::LeftButton},
      {QEvent::MouseButtonDblClick, Qt::LeftButton},
      {QEvent::MouseButtonPress, Qt::RightButton},
  };
  runFrame([&] {
    for (const Click& click : clicks) {
      Window* about = openAbout();
      ASSERT_NE(about, nullptr);
      // On the picture, a control of the card, as much as on the card itself.
      QWidget* picture = about->widget(about->control("?IMAGE2"));
      QMouseEvent event(click.type, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)), click.button, click.button,
                        Qt::NoModifier);
      QApplication::sendEvent(picture, &event);
      EXPECT_TRUE(closes(about->number())) << int(click.type) << " " << int(click.button);
    }
  });
}

TEST_F(AboutWindow, TurningToTheFrameClosesIt) {
  runFrame([] {
    Window* about = openAbout();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(activate(about));
    const int number = about->number();
    ASSERT_TRUE(activate(Window::appFrame()));
    EXPECT_TRUE(closes(number));
  });
}

TEST_F(AboutWindow, F12ShowsTheCurrentWindowTopic) {
  runFrame([] {
    // The window topic is process-wide: the frame's contacts button sets it.
    Window& frame = *Window::appFrame();
    QTest::mouseClick(frame.widget(frame.control("?BUTTON16")), Qt::LeftButton);
    ASSERT_TRUE(frameIdle());
    ui::HelpViewer::current()->close();
    Window* about = openAbout();
    ASSERT_NE(about, nullptr);
    QTest::keyClick(about->host(), Qt::Key_F12);
    EXPECT_TRUE(waitFor([] {
      const ui::HelpViewer* viewer = ui::HelpViewer::current();
      return viewer && viewer->isVisible() && viewer->topic() == "Контакты.htm";
    }));
  });
}

}  // namespace
}  // namespace shell::testing
