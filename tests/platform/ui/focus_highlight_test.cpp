// The focus highlight: one marked input control per window, bold on light yellow (or
// light red when required); the previous control gets its colour and style back.

#include "platform/ui/focus_highlight.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::Entry,
     .use = "?REQ",
     .at = {4, 4, 40, 10},
     .font = {.style = 0x1000 | 400},
     .color = rgb(255, 219, 219),
     .flags = flag::Req},
    {.kind = ControlKind::Entry, .use = "?PLAIN", .at = {4, 18, 40, 10}},
    {.kind = ControlKind::List, .use = "?LIST", .at = {50, 4, 40, 30}},
    {.kind = ControlKind::List, .use = "?DROP", .at = {50, 40, 40, 10}, .from = "a|b", .drop = 3},
    {.kind = ControlKind::Check, .use = "?CHECK", .at = {4, 32, 40, 10}, .text = "x"},
    {.kind = ControlKind::Button, .use = "?BUTTON", .at = {4, 46, 40, 14}, .text = "b"},
    {.kind = ControlKind::Entry, .use = "?OFF", .at = {4, 62, 40, 10}, .flags = flag::Disable},
};
constexpr WindowLayout kWindow{.at = {0, 0, 100, 80}, .controls = kControls};

class FocusHighlightTest : public ::testing::Test {
 protected:
  // Selects the controls one after another and checks each one's colour afterwards.
  struct Step {
    const char* selected;
    const char* checked;
    std::int32_t color;
    int style;
  };
  void run(std::initializer_list<Step> steps) {
    onMainThread([&] {
      Window w(kWindow);
      FocusHighlight h;
      for (const Step& s : steps) {
        h.select(w, w.control(s.selected));
        const int c = w.control(s.checked);
        EXPECT_EQ(w.get(c, Prop::Color), s.color) << s.selected << " then " << s.checked;
        EXPECT_EQ(w.get(c, Prop::FontStyle), s.style) << s.selected << " then " << s.checked;
      }
      marked = h.SCFIELD;
    });
  }
  int marked = -1;
};

TEST_F(FocusHighlightTest, RequiredEntryIsLightRedAndGetsItsOwnLookBack) {
  run({
      {"?REQ", "?REQ", kRequiredHighlightColor, 700},
      {"?PLAIN", "?REQ", rgb(255, 219, 219), 0x1000 | 400},
      {"?PLAIN", "?PLAIN", kHighlightColor, 700},
  });
}

TEST_F(FocusHighlightTest, AButtonRestoresThePreviousControlAndMarksNothing) {
  run({
      {"?PLAIN", "?PLAIN", kHighlightColor, 700},
      {"?BUTTON", "?PLAIN", kNoColor, 400},
      {"?BUTTON", "?BUTTON", kNoColor, 400},
  });
}

TEST_F(FocusHighlightTest, AListWithoutDropIsNeverMarkedADropListAlways) {
  run({
      {"?LIST", "?LIST", kNoColor, 400},
      {"?DROP", "?DROP", kHighlightColor, 700},
      {"?CHECK", "?DROP", kNoColor, 400},
      {"?CHECK", "?CHECK", kHighlightColor, 700},
  });
}

TEST_F(FocusHighlightTest, ADisabledSelectionRestoresAndForgetsTheMarkedControl) {
  run({
      {"?PLAIN", "?PLAIN", kHighlightColor, 700},
      {"?OFF", "?PLAIN", kNoColor, 400},
      {"?OFF", "?OFF", kNoColor, 400},
  });
  EXPECT_EQ(marked, 0);
}

TEST(FocusHighlightLook, TheMarkShowsOnTheWidget) {
  onMainThread([] {
    Window w(kWindow);
    FocusHighlight h;
    const int c = w.control("?PLAIN");
    h.select(w, c);
    EXPECT_TRUE(w.widget(c)->font().bold());
    EXPECT_EQ(w.widget(c)->palette().color(QPalette::Base), QColor(255, 255, 183));
    h.select(w, w.control("?BUTTON"));
    EXPECT_FALSE(w.widget(c)->font().bold());
    EXPECT_NE(w.widget(c)->palette().color(QPalette::Base), QColor(255, 255, 183));
  });
}

}  // namespace
}  // namespace ui::testing
