// The application frame: its menus and toolbar, the record and navigation buttons
// handed to the active window's thread, the tool-tip switch, the windows it starts,
// the Edit menu, the printer setup and its state in the INI file.

#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <set>

#include "platform/services/procedure_registry.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/tips.h"
#include "platform/ui/toolbar_buttons.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using ui::EventKind;
using ui::Prop;
using ui::Window;
using ui::testing::takeQueued;

// A window of another thread inside the frame, for the frame to act on.
constexpr ui::ControlLayout kProbeControls[] = {
    {.kind = ui::ControlKind::Entry, .use = "?ENTRY", .at = {4, 4, 80, 10}, .tip = "Поле"},
};
constexpr ui::WindowLayout kProbe{
    .kind = ui::WindowKind::MdiChild, .caption = "Проба", .at = {0, 0, 100, 30}, .controls = kProbeControls};

QStringList titles(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions)
    if (!a->isSeparator()) texts << a->text();
  return texts;
}

using MainFrame = ShellTest;

TEST_F(MainFrame, OpensMaximizedWithItsRussianMenusToolbarAndStatusBar) {
  runFrame([] {
    Window& frame = *Window::appFrame();
    EXPECT_EQ(frame.caption(), "Таможенный союз. Telvarin");
    EXPECT_TRUE(frame.maximized()) << "no stored state: the layout's maximized frame";

    auto* bar = frame.host()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(titles(bar->actions()),
              QStringList({"...&Файл...", "...&Редактировать...", "...Форма №1...", "...Помощь..."}));
    const QStringList items[] = {
        {"&Настройки принтера...", "Выход"},
        {"Вырезать", "Копировать", "Вклеить"},
        {"Подготовка и печать 'Форма №1'", "Отчет о выданных документах", "Настройка формы"},
        {"Инструкция по работе  ", "О программе"},
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(titles(bar->actions()[i]->menu()->actions()), items[i]);
    for (const QAction* a : bar->actions()[1]->menu()->actions())  // the standard icons of the Edit menu
      if (!a->isSeparator()) {
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString() << " has no icon";
      }

    for (const ui::toolbar::Button& b : ui::toolbar::buttons) {
      ASSERT_TRUE(frame.has(b.number)) << b.use;
      EXPECT_TRUE(frame.inToolbar(b.number));
      EXPECT_EQ(frame.get(b.number, Prop::Disable), 1) << b.use;
      EXPECT_EQ(frame.get(b.number, Prop::Hide), b.number == ui::toolbar::Help) << b.use;
    }
    EXPECT_EQ(frame.text(ui::toolbar::Top, Prop::Tip), "Первая страница");
    EXPECT_EQ(frame.text(frame.control("?BUTTON15"), Prop::Tip), "[Точная настройка печати строк формы]");
    EXPECT_EQ(frame.get(frame.control("?BUTTON17"), Prop::Disable), 0) << "the about window is always there";

    // The check boxes show their process-wide values.
    const auto checked = [&](const char* use) {
      return static_cast<QCheckBox*>(frame.widget(frame.control(use)))->isChecked();
    };
    EXPECT_EQ(frame.text(frame.control("?SORT")), "Подсказки");
    EXPECT_TRUE(checked("?SORT"));
    EXPECT_TRUE(checked("?BLANK"));
    EXPECT_FALSE(checked("?WP"));

    auto* status = frame.host()->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    const auto zones = status->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(zones.size(), 2);
    EXPECT_EQ(zones[1]->width(), frame.units().toPixelsX(136));
    frame.setStatus("Готово");
    EXPECT_EQ(zones[0]->text(), "Готово");

    // Tips as the frame set them when it opened: a minute long, in their own colour.
    EXPECT_EQ(ui::tips::displayTime(), 6000);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(5, 111, 156));
  });
}

TEST_F(MainFrame, ItemsStartTheirProceduresOnNewThreadsAndAreDisabledWithoutThem) {
  std::vector<int> threadsSeen;
  services::registerProcedure("BrowseForma_1", [&] { threadsSeen.push_back(threads::currentThread().number()); });
  runFrame([&] {
    Window& frame = *Window::appFrame();
    const std::pair<const char*, const char*> items[] = {
        {"Подготовка и печать 'Форма №1'", "BrowseForma_1"},
        {"Отчет о выданных документах", "Rep_data"},
        {"Настройка формы", "BrowseNastr"},
        {"О программе", "Zast"},
    };
    for (const auto& [text, procedure] : items) {
      QAction* item = menuAction(frame, QString::fromUtf8(text));
      ASSERT_NE(item, nullptr) << text;
      EXPECT_EQ(item->isEnabled(), services::hasProcedure(procedure)) << text;
    }
    EXPECT_EQ(frame.get(frame.control("?BUTTON15"), Prop::Disable), !services::hasProcedure("BrowseNastr"));

    // Each choice starts one more instance, each on its own thread.
    QAction* browse = menuAction(frame, "Подготовка и печать 'Форма №1'");
    browse->trigger();
    browse->trigger();
    ASSERT_TRUE(waitFor([&] { return threadsSeen.size() == 2; }));
    EXPECT_NE(threadsSeen[0], threadsSeen[1]);
    for (int t : threadsSeen) {
      EXPECT_NE(t, frame.threadNumber());
      EXPECT_NE(t, threads::currentThread().number());
    }
  });
}

TEST_F(MainFrame, ARecordButtonGoesToTheActiveWindowOfAnotherThreadOnly) {
  runFrame([] {
    Window& frame = *Window::appFrame();
    Window other(kProbe);
    other.open();
    // The button is enabled by the active window's toolbar target; here by hand.
    frame.set(ui::toolbar::Down, Prop::Disable, 0);
    const auto acceptedDown = [&](const std::vector<ui::Event>& events) {
      int n = 0;
      for (const ui::Event& e : events)
        n += e.kind == EventKind::Accepted && e.control == ui::toolbar::Down && e.window == other.number();
      return n;
    };

    ASSERT_TRUE(activate(&frame));
    takeQueued(other);
    QTest::mouseClick(frame.widget(ui::toolbar::Down), Qt::LeftButton);
    ASSERT_TRUE(frameIdle());
    EXPECT_EQ(acceptedDown(takeQueued(other)), 0) << "the frame itself is active: nothing is posted";

    ASSERT_TRUE(activate(&other));
    takeQueued(other);
    QTest::mouseClick(frame.widget(ui::toolbar::Down), Qt::LeftButton);
    ASSERT_TRUE(frameIdle());
    EXPECT_EQ(acceptedDown(takeQueued(other)), 1) << "posted to the active window's thread";
  });
}

TEST_F(MainFrame, TheTipsCheckRetitlesItselfAndSwitchesTipsForEveryThread) {
  runFrame([] {
    Window& frame = *Window::appFrame();
    Window other(kProbe);  // a window of another thread
    other.open();
    QWidget* entry = other.widget(other.control("?ENTRY"));
    const int sort = frame.control("?SORT");
    const auto tipShown = [&] {
      QToolTip::hideText();
      QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), entry->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(entry, &ask);
      return QToolTip::isVisible() && QToolTip::text() == "Поле";
    };
    ASSERT_TRUE(tipShown());

    clickCheck(frame.widget(sort));
    ASSERT_TRUE(waitFor([&] { return frame.text(sort) == "включить подсказки [отключены]"; }));
    EXPECT_EQ(data::SORT, 0);
    EXPECT_FALSE(ui::tips::enabled());
    EXPECT_FALSE(tipShown());

    clickCheck(frame.widget(sort));
    ASSERT_TRUE(waitFor([&] { return frame.text(sort) == "включить подсказки [включены]"; }));
    EXPECT_EQ(data::SORT, 1);
    EXPECT_TRUE(tipShown());
    QToolTip::hideText();
  });
}

TEST_F(MainFrame, EditMenuPastesIntoAndCopiesFromTheFocusedControl) {
  runFrame([] {
    Window& frame = *Window::appFrame();
    Window other(kProbe);
    other.open();
    ASSERT_TRUE(activate(&other));
    auto* entry = static_cast<QLineEdit*>(other.widget(other.control("?ENTRY")));
    other.select(other.control("?ENTRY"));
    ASSERT_TRUE(waitFor([&] { return entry->hasFocus(); }));

    QApplication::clipboard()->setText("Тверь");
    menuAction(frame, "Вклеить")->trigger();
    ASSERT_TRUE(waitFor([&] { return entry->text() == "Тверь"; }));

    entry->setText("Ржев");
    entry->selectAll();
    menuAction(frame, "Копировать")->trigger();
    EXPECT_TRUE(waitFor([] { return QApplication::clipboard()->text() == "Ржев"; }));
  });
}

TEST_F(MainFrame, PrinterSetupHoldsTheFrameUntilTheDialogCloses) {
  runFrame([] {
    Window& frame = *Window::appFrame();
    const int sort = frame.control("?SORT");
    menuAction(frame, "&Настройки принтера...")->trigger();
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<QPrintDialog*>(w); shown && shown->isVisible()) dialog = shown;
      return dialog != nullptr;
    }));
    // The frame waits for the answer: an event posted to it stays queued, while this
    // thread runs. It takes no input meanwhile, neither then nor once the dialog has gone.
    EXPECT_FALSE(frame.widget(sort)->isEnabled());
    clickCheck(frame.widget(sort));
    frame.post(EventKind::Accepted, sort);
    testing_support::letRun();
    EXPECT_EQ(frame.text(sort), "Подсказки");
    dialog->reject();
    EXPECT_TRUE(waitFor([&] { return frame.text(sort) == "включить подсказки [включены]"; }));
    EXPECT_EQ(data::SORT, 1) << "the click on the waiting frame was taken";
  });
}

TEST_F(MainFrame, HelpItemsShowTheirTopicsWhichTheHelpKeysThenFollow) {
  runFrame([] {
    Window& frame = *Window::appFrame();
    const auto shown = [](const char* topic) {
      return waitFor(
          [topic] {
            const ui::HelpViewer* viewer = ui::HelpViewer::current();
            return viewer && viewer->isVisible() && viewer->topic() == QString::fromUtf8(topic);
          },
          std::string("the help to show ") + topic);
    };
    menuAction(frame, "Инструкция по работе  ")->trigger();
    EXPECT_TRUE(shown("Краткое описание.htm"));
    QTest::mouseClick(frame.widget(frame.control("?BUTTON16")), Qt::LeftButton);
    EXPECT_TRUE(shown("Контакты.htm"));

    // F12, and F1 as its alias, show the window topic the last command set.
    for (const Qt::Key key : {Qt::Key_F12, Qt::Key_F1}) {
      ui::HelpViewer::showContents();
      ASSERT_TRUE(shown("contents.htm"));
      QTest::keyClick(frame.host(), key);
      EXPECT_TRUE(shown("Контакты.htm")) << key;
    }
    ui::HelpViewer::current()->close();
  });
}

// The frame's state in the section "Main" of the INI file.
TEST_F(MainFrame, ReopensWithTheStateStoredUnderMain) {
  runFrame([] { EXPECT_TRUE(Window::appFrame()->maximized()); });
  EXPECT_EQ(data::INIMgr.TryFetch("Main", "Maximize"), "Yes");
  EXPECT_EQ(data::INIMgr.TryFetch("Main", "XPos"), std::nullopt);

  const std::pair<const char*, const char*> stored[] = {{"Maximize", "No"}, {"Minimize", "No"}, {"XPos", "12"},
                                                        {"YPos", "8"},      {"Width", "450"},   {"Height", "150"}};
  for (const auto& [entry, value] : stored) data::INIMgr.Update("Main", entry, value);
  runFrame([] {
    Window& frame = *Window::appFrame();
    EXPECT_FALSE(frame.maximized());
    EXPECT_NEAR(frame.size().width(), 450, 1);
    EXPECT_NEAR(frame.size().height(), 150, 1);
  });
  EXPECT_EQ(data::INIMgr.TryFetch("Main", "Maximize"), "No");
  EXPECT_NEAR(std::stoi(data::INIMgr.TryFetch("Main", "Width").value_or("0")), 450, 1);
}

}  // namespace
}  // namespace shell::testing
