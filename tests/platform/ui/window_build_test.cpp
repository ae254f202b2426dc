// Building windows from their layout tables: numbering, use names, properties and
// use variables shown through their pictures.

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWindow>
#include <QTabBar>
#include <QTabWidget>

#include "platform/core/field.h"
#include "platform/ui/toolbar_buttons.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

constexpr ControlLayout kNested[] = {
    {.kind = ControlKind::Toolbar, .use = "?TOOLBAR", .at = {0, 0, 200, 20}},
    {.kind = ControlKind::Button,
     .use = "?TOOLBAR:INSERT",
     .at = {4, 2, 16, 14},
     .parent = "?TOOLBAR",
     .flags = flag::Flat | flag::Disable},
    {.kind = ControlKind::Button, .use = "?Кнопка", .at = {24, 2, 16, 14}, .parent = "?TOOLBAR"},
    {.kind = ControlKind::Sheet, .use = "?SHEET", .at = {4, 24, 190, 80}},
    {.kind = ControlKind::Tab, .use = "?TAB1", .text = "Первая", .parent = "?SHEET"},
    {.kind = ControlKind::Entry, .use = "?IN1", .at = {10, 44, 50, 10}, .parent = "?TAB1"},
    {.kind = ControlKind::Tab, .use = "?TAB2", .text = "Вторая", .parent = "?SHEET"},
    {.kind = ControlKind::Entry, .use = "?IN2", .at = {10, 44, 50, 10}, .parent = "?TAB2"},
    {.kind = ControlKind::Combo, .use = "?COMBO", .at = {10, 110, 50, 10}, .drop = 4},
    {.kind = ControlKind::Spin,
     .use = "?SPIN",
     .at = {70, 110, 40, 10},
     .picture = "n-5.1",
     .rangeLow = -50,
     .rangeHigh = 50,
     .step = 0.1},
    {.kind = ControlKind::Option, .use = "?OPT", .at = {120, 110, 60, 30}},
    {.kind = ControlKind::Radio, .use = "?R1", .at = {124, 114, 40, 10}, .text = "Да", .parent = "?OPT"},
    {.kind = ControlKind::Radio, .use = "?R2", .at = {124, 126, 40, 10}, .text = "Нет", .parent = "?OPT"},
    {.kind = ControlKind::TextBox, .use = "?TEXT", .at = {10, 130, 100, 20}},
};
constexpr WindowLayout kNestedWindow{.caption = "Вложенные", .at = {0, 0, 200, 160}, .controls = kNested};

TEST(WindowBuild, NumbersControlsInLayoutOrderAndKeepsTheStandardToolbarNumbers) {
  onMainThread([] {
    Window w(kNestedWindow);
    EXPECT_EQ(w.control("?TOOLBAR"), 1);
    EXPECT_EQ(w.control("?toolbar:insert"), toolbar::Insert);
    EXPECT_EQ(w.control("?кнопка"), 3);  // Cyrillic names compare without regard to case
    EXPECT_EQ(w.control("?SHEET"), 4);
    EXPECT_EQ(w.control("?TEXT"), 14);
    EXPECT_EQ(w.control("?NOSUCH"), 0);
    EXPECT_TRUE(w.inToolbar(toolbar::Insert));
    EXPECT_FALSE(w.inToolbar(w.control("?IN1")));
    EXPECT_EQ(w.parentOf(w.control("?IN2")), w.control("?TAB2"));
    EXPECT_EQ(w.get(toolbar::Insert, Prop::Disable), 1);
    EXPECT_FALSE(w.widget(toolbar::Insert)->isEnabled());
  });
}

TEST(WindowBuild, RejectsALayoutThatNamesAnUnknownParentAndLeavesNoWidgetBehind) {
  static constexpr ControlLayout bad[] = {{.kind = ControlKind::Entry, .use = "?A", .parent = "?MISSING"}};
  onMainThread([] {
    const qsizetype before = QApplication::topLevelWidgets().size();
    EXPECT_THROW(Window(WindowLayout{.controls = bad}), std::invalid_argument);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << "the half-built window's widgets stayed";
  });
}

TEST(WindowBuild, TypePropertyNumbersTheKinds) {
  onMainThread([] {
    Window form(kForm), nested(kNestedWindow);
    const struct {
      Window& w;
      const char* use;
      int type;
    } cases[] = {
        {form, "?NAME", 8},    {form, "?FLAG", 12}, {form, "?STATUS", 33},  {form, "?LIST", 14},
        {nested, "?SPIN", 16}, {nested, "?R1", 21}, {nested, "?COMBO", 34}, {nested, "?TEXT", 17},
    };
    for (const auto& c : cases) EXPECT_EQ(c.w.get(c.w.control(c.use), Prop::Type), c.type) << c.use;
    EXPECT_EQ(form.get(form.control("?STATUS"), Prop::Drop), 5);
    EXPECT_EQ(form.get(form.control("?LIST"), Prop::Drop), 0);
  });
}

TEST(WindowBuild, ControlsOfATabShowOnlyWhileTheirTabIsChosen) {
  onMainThread([] {
    Window w(kNestedWindow);
    w.open();
    const int in1 = w.control("?IN1"), in2 = w.control("?IN2"), sheet = w.control("?SHEET");
    EXPECT_TRUE(w.widget(in1)->isVisible());
    EXPECT_FALSE(w.widget(in2)->isVisible());
    w.set(sheet, Prop::Selected, 2);
    EXPECT_FALSE(w.widget(in1)->isVisible());
    EXPECT_TRUE(w.widget(in2)->isVisible());
    // Hiding the tab hides its controls whatever the choice.
    w.set(w.control("?TAB2"), Prop::Hide, 1);
    EXPECT_FALSE(w.widget(in2)->isVisible());
  });
}

TEST(WindowBuild, ATabIsPaintedOnItsOwnColour) {
  onMainThread([] {
    Window w(kNestedWindow);
    w.open();
    const int tab2 = w.control("?TAB2");
    w.set(tab2, Prop::Color, rgb(0xFF, 0xDD, 0xDD));
    EXPECT_EQ(w.get(tab2, Prop::Color), rgb(0xFF, 0xDD, 0xDD));
    auto* sheet = static_cast<QTabWidget*>(w.widget(w.control("?SHEET")));
    QTabBar* bar = sheet->tabBar();
    const QImage shot = bar->grab().toImage();
    const auto countOf = [&](QRect r, QColor colour) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (shot.pixelColor(x, y) == colour) ++n;
      return n;
    };
    const QColor pink(0xFF, 0xDD, 0xDD);
    EXPECT_GT(countOf(bar->tabRect(1), pink), bar->tabRect(1).width()) << "the second tab's background";
    EXPECT_EQ(countOf(bar->tabRect(0), pink), 0) << "the first tab keeps its own";
  });
}

TEST(WindowBuild, PositionsAreDialogUnitsOfTheWindowFont) {
  onMainThread([] {
    Window w(kForm);
    const int name = w.control("?NAME");
    const QRect r = w.widget(name)->geometry();
    EXPECT_EQ(r.x(), w.units().toPixelsX(50));
    EXPECT_EQ(r.width(), w.units().toPixelsX(80));
    EXPECT_EQ(r.height(), w.units().toPixelsY(10));
    w.set(name, Prop::XPos, 60);
    EXPECT_EQ(w.get(name, Prop::XPos), 60);
    EXPECT_EQ(w.widget(name)->x(), w.units().toPixelsX(60));
    EXPECT_EQ(w.size(), QSize(210, 90));
  });
}

// The frame a window gets from its layout: a title bar always; the system menu (with
// the close box) and the maximize button only where the layout has them; never a
// minimize button; a fixed size where it is not resizable. A window beside the frame
// is a dialog the frame owns, so the window manager keeps it above the frame.
TEST(WindowBuild, AWindowHasTheFrameItsLayoutGives) {
  constexpr unsigned kFixedWithMenu = wflag::Center | wflag::SystemMenu;
  constexpr unsigned kSizableWithMenu = wflag::Resizable | wflag::SystemMenu;
  const struct Case {
    const char* what;
    WindowKind kind;
    unsigned flags;
    bool child;  // an MDI child of the frame, else a window of its own
  } cases[] = {
      {"a fixed form", WindowKind::MdiChild, kFixedWithMenu, true},
      {"a list with a resizable border", WindowKind::MdiChild, kSizableWithMenu, true},
      {"a maximizable form", WindowKind::MdiChild, kSizableWithMenu | wflag::Maximize, true},
      {"a fixed dialog without system menu", WindowKind::Plain, wflag::Center, false},
      {"a plain window with a system menu", WindowKind::Plain, kFixedWithMenu, false},
  };
  onMainThread([&] {
    const WindowLayout frameLayout{.kind = WindowKind::AppFrame, .caption = "Рамка", .at = {0, 0, 300, 200},
                                   .flags = wflag::Resizable | wflag::Maximize | wflag::SystemMenu};
    Window frame(frameLayout);
    frame.open();
    const Qt::WindowFlags frameFlags = frame.host()->windowFlags();
    EXPECT_EQ(frameFlags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(frameFlags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frameFlags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(frameFlags & Qt::WindowMinimizeButtonHint);  // the program on the task bar
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const WindowLayout layout{.kind = c.kind, .caption = "Окно", .at = {0, 0, 120, 60}, .flags = c.flags};
      Window w(layout);
      w.open();
      QWidget* host = w.host();
      const Qt::WindowFlags f = host->windowFlags();
      EXPECT_EQ(qobject_cast<QMdiSubWindow*>(host) != nullptr, c.child);
      EXPECT_EQ(f & Qt::WindowType_Mask, c.child ? Qt::SubWindow : Qt::Dialog);
      EXPECT_TRUE(f & Qt::WindowTitleHint);
      const bool menu = c.flags & wflag::SystemMenu;
      EXPECT_EQ(bool(f & Qt::WindowSystemMenuHint), menu);
      EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), menu);
      EXPECT_EQ(bool(f & Qt::WindowMaximizeButtonHint), bool(c.flags & wflag::Maximize));
      EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
      const bool fixed = !(c.flags & wflag::Resizable);
      EXPECT_EQ(host->minimumSize() == host->maximumSize(), fixed) << "min " << host->minimumWidth() << " max "
                                                                   << host->maximumWidth();
      if (!c.child) {
        ASSERT_NE(host->windowHandle(), nullptr);
        EXPECT_EQ(host->windowHandle()->transientParent(), frame.host()->windowHandle()) << "not owned by the frame";
      }
    }
  });
}

}  // namespace
}  // namespace ui::testing
