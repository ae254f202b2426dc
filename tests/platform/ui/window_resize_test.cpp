// The resizer places every control anew from its design rectangle when the window's
// size changes, by the window's strategy or the control's own.

#include "platform/ui/window_resize.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::List, .use = "?LIST", .at = {10, 10, 100, 50}},
    {.kind = ControlKind::Button, .use = "?OK", .at = {150, 70, 40, 14}, .text = "OK"},
    {.kind = ControlKind::Group, .use = "?GROUP", .at = {120, 10, 60, 40}, .text = "g"},
    {.kind = ControlKind::Entry, .use = "?IN", .at = {125, 20, 40, 10}, .parent = "?GROUP"},
};
constexpr WindowLayout kWindow{.at = {0, 0, 200, 100}, .flags = wflag::Resizable, .controls = kControls};

Rect rectOf(const Window& w, const char* use) {
  const int c = w.control(use);
  return {w.get(c, Prop::XPos), w.get(c, Prop::YPos), w.get(c, Prop::Width), w.get(c, Prop::Height)};
}

void expectRect(const Rect& r, const Rect& want, const char* what) {
  EXPECT_EQ(r.x, want.x) << what;
  EXPECT_EQ(r.y, want.y) << what;
  EXPECT_EQ(r.width, want.width) << what;
  EXPECT_EQ(r.height, want.height) << what;
}

TEST(WindowResize, StrategiesPlaceTheControlsForTheNewSize) {
  onMainThread([] {
    Window w(kWindow);
    WindowResizeClass resizer;
    resizer.Init(w, AppStrategy::Resize);
    resizer.SetParentDefaults();
    resizer.SetStrategy(w.control("?LIST"), {Anchor::Near, Anchor::Near, Stretch::Follow, Stretch::Follow});
    resizer.SetStrategy(w.control("?OK"), {Anchor::Far, Anchor::Far, Stretch::Fixed, Stretch::Fixed});
    w.setSize({300, 150});
    resizer.Resize();
    expectRect(rectOf(w, "?LIST"), {10, 10, 200, 100}, "follows the window");
    expectRect(rectOf(w, "?OK"), {250, 120, 40, 14}, "keeps its distance to the far edges");
    expectRect(rectOf(w, "?GROUP"), {180, 15, 90, 60}, "in proportion");
    expectRect(rectOf(w, "?IN"), {185, 25, 40, 10}, "moves with its group");
    // Back at the design size everything is where it was designed.
    w.setSize({200, 100});
    resizer.Reset();
    expectRect(rectOf(w, "?LIST"), {10, 10, 100, 50}, "design");
    expectRect(rectOf(w, "?IN"), {125, 20, 40, 10}, "design");
  });
}

TEST(WindowResize, AResetThroughTheComponentPlacesTheControls) {
  onMainThread([] {
    Window w(kWindow);
    WindowResizeClass resizer;
    resizer.Init(w, AppStrategy::Resize);
    resizer.SetStrategy(w.control("?LIST"), {Anchor::Near, Anchor::Near, Stretch::Follow, Stretch::Follow});
    w.setSize({300, 150});
    WindowComponent& component = resizer;
    component.Reset(false);
    expectRect(rectOf(w, "?LIST"), {10, 10, 200, 100}, "follows the window");
  });
}

TEST(WindowResize, TheDesignSizeCanBeTheWindowsLimits) {
  onMainThread([] {
    Window w(kWindow);
    WindowResizeClass resizer;
    resizer.Init(w, AppStrategy::Surface, true, true);
    EXPECT_EQ(w.host()->minimumSize(), w.host()->maximumSize());
    EXPECT_GT(w.host()->minimumWidth(), 0);
  });
}

}  // namespace
}  // namespace ui::testing
