// Toolbar routing: the frame hands a standard button to the active window of another
// thread, whose toolbar passes it to its current target; the target decides which of
// the frame's buttons are enabled.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/toolbar.h"
#include "platform/ui/window_manager.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

constexpr ControlLayout kFrameControls[] = {
    {.kind = ControlKind::Toolbar, .use = "?TOOLBAR", .at = {0, 0, 200, 20}},
    {.kind = ControlKind::Button, .use = "?TOOLBAR:TOP", .at = {4, 2, 16, 14}, .parent = "?TOOLBAR"},
    {.kind = ControlKind::Button, .use = "?TOOLBAR:INSERT", .at = {20, 2, 16, 14}, .parent = "?TOOLBAR"},
    {.kind = ControlKind::Button, .use = "?TOOLBAR:HISTORY", .at = {36, 2, 16, 14}, .parent = "?TOOLBAR"},
};
constexpr WindowLayout kFrame{
    .kind = WindowKind::AppFrame, .caption = "Рамка", .at = {0, 0, 400, 250}, .controls = kFrameControls};
constexpr WindowLayout kChild{
    .kind = WindowKind::MdiChild, .caption = "Список", .at = {0, 0, 210, 90}, .controls = kFormControls};

// A list-like target that applies to Insert only and notes what it was given.
struct RecordingTarget : ToolbarTarget {
  bool TakeToolbar(int button) override {
    taken.push_back(button);
    return button == toolbar::Insert;
  }
  std::vector<int> Buttons() const override { return {toolbar::Insert}; }
  std::vector<int> taken;
};

// The frame's side: takes its own events until an accepted standard button arrives.
int nextButton(Window& frame) {
  for (;;) {
    const auto e = frame.nextEvent();
    if (e->kind == EventKind::Accepted) return e->control;
  }
}

TEST(Toolbar, AFrameButtonReachesTheActiveWindowOfAnotherThread) {
  onMainThread([] {
    Window frame(kFrame);
    activate(frame);
    Window* child = nullptr;
    RecordingTarget target;
    bool done = false;
    const int thread = threads::start(
        [&] {
          Window w(kChild);
          WindowManager m(w);
          ToolbarClass toolbar;
          m.Init();
          m.AddItem(toolbar);
          toolbar.SetTarget(target);
          w.open();
          child = &w;
          m.Ask();
          m.Kill();
          child = nullptr;
          done = true;
        },
        25000);
    ASSERT_NE(thread, 0);
    ASSERT_TRUE(waitFor([&] { return child != nullptr; }, "the child window to open"));
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->host()));
    ASSERT_EQ(Window::active(), child);

    // The child's toolbar enables the buttons its target applies to when it gains the focus.
    ASSERT_TRUE(
        waitFor([&] { return frame.get(toolbar::Top, Prop::Disable) == 1; }, "the child's toolbar to set the buttons"));
    EXPECT_EQ(frame.get(toolbar::Insert, Prop::Disable), 0);
    EXPECT_EQ(frame.get(toolbar::History, Prop::Disable), 1);

    QTest::mouseClick(frame.widget(toolbar::Insert), Qt::LeftButton);
    const int button = nextButton(frame);
    EXPECT_EQ(button, toolbar::Insert);
    EXPECT_TRUE(forwardToolbarButton(frame, button));
    ASSERT_TRUE(waitFor([&] { return !target.taken.empty(); }, "the child to take the button"));
    EXPECT_EQ(target.taken, std::vector<int>{toolbar::Insert});

    // Another window than a child, or a button that is no standard one, stays home.
    EXPECT_FALSE(forwardToolbarButton(frame, frame.control("?TOOLBAR")));
    child->post(EventKind::CloseWindow);
    ASSERT_TRUE(waitFor([&] { return done; }, "the child window to close"));
    EXPECT_FALSE(forwardToolbarButton(frame, toolbar::Insert));  // the frame is active again
  });
}

TEST(Toolbar, AnUpdateFormTargetRestoresTheFocusedFieldOnHistory) {
  struct Form : WindowManager {
    using WindowManager::WindowManager;
    void RestoreField(int control) override { restored = control; }
    int restored = 0;
  };
  onMainThread([] {
    Window w(kForm);
    Form m(w);
    ToolbarClass toolbar;
    ToolbarUpdateClass update;
    m.Init();
    m.AddItem(toolbar);
    m.AddItem(update);
    activate(w);
    w.select(w.control("?DATE"));
    w.post(EventKind::Accepted, toolbar::History);
    w.post(EventKind::CloseWindow);
    m.Ask();
    EXPECT_EQ(m.restored, w.control("?DATE"));
    EXPECT_EQ(toolbar.Target(), &update);
  });
}

}  // namespace
}  // namespace ui::testing
