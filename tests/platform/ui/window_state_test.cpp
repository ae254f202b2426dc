// The window state in the INI file: stored at the end of a procedure, restored when
// its window opens again.

#include <QDir>
#include <QScreen>

#include "platform/services/ini_class.h"
#include "platform/ui/window_state.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/test_folder.h"
#include "tests/support/wait_for.h"

namespace ui::testing {
namespace {

class WindowStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ini.Init("Kestrow.INI");
  }
  std::optional<std::string> entry(const char* name) { return ini.TryFetch("Proc", name); }

  services::INIClass ini;
  static constexpr WindowLayout kFixed{.at = {10, 10, 120, 60}, .controls = kFormControls};

 private:
  testing_support::TestFolder dir_;
};

TEST_F(WindowStateTest, ANormalWindowStoresItsPlaceAndSizeAndGetsThemBack) {
  onMainThread([&] {
    {
      Window w(kForm);
      w.open();
      w.setPosition({30, 40});
      w.setSize({180, 70});
      storeWindowState(ini, "Proc", w);
    }
    EXPECT_EQ(entry("Maximize"), "No");
    EXPECT_EQ(entry("Minimize"), "No");
    EXPECT_EQ(entry("XPos"), "30");
    EXPECT_EQ(entry("YPos"), "40");
    EXPECT_EQ(entry("Width"), "180");
    EXPECT_EQ(entry("Height"), "70");
    Window again(kForm);
    again.open();
    fetchWindowState(ini, "Proc", again);
    EXPECT_EQ(again.position(), QPoint(30, 40));
    EXPECT_EQ(again.size(), QSize(180, 70));
    EXPECT_FALSE(again.maximized());
  });
}

TEST_F(WindowStateTest, AMaximizedWindowStoresNoPlaceAndReopensMaximized) {
  ini.Update("Proc", "XPos", "1");
  ini.Update("Proc", "Width", "2");
  onMainThread([&] {
    {
      Window w(kForm);
      w.open();
      w.setMaximized(true);
      storeWindowState(ini, "Proc", w);
    }
    EXPECT_EQ(entry("Maximize"), "Yes");
    for (const char* gone : {"XPos", "YPos", "Width", "Height"}) EXPECT_FALSE(entry(gone)) << gone;
    Window again(kForm);
    again.open();
    fetchWindowState(ini, "Proc", again);
    EXPECT_TRUE(again.maximized());
    EXPECT_FALSE(again.minimized());
  });
}

TEST_F(WindowStateTest, AWindowThatCannotBeResizedKeepsNoSize) {
  ini.Update("Proc", "Width", "300");
  ini.Update("Proc", "Height", "300");
  onMainThread([&] {
    {
      Window w(kFixed);
      w.open();
      storeWindowState(ini, "Proc", w);
    }
    EXPECT_FALSE(entry("Width"));
    EXPECT_FALSE(entry("Height"));
    EXPECT_TRUE(entry("XPos"));
    ini.Update("Proc", "Width", "300");  // a hand-made entry is not obeyed either
    Window again(kFixed);
    again.open();
    fetchWindowState(ini, "Proc", again);
    EXPECT_EQ(again.size(), QSize(120, 60));
  });
}

TEST_F(WindowStateTest, WithoutAYesOrNoMaximizeNothingIsRestored) {
  for (const char* maximize : {"", "yes", "Maybe"}) {
    ini.RemoveSection("Proc");
    if (*maximize) ini.Update("Proc", "Maximize", maximize);
    ini.Update("Proc", "Minimize", "Yes");
    ini.Update("Proc", "XPos", "77");
    ini.Update("Proc", "YPos", "77");
    ini.Update("Proc", "Width", "99");
    onMainThread([&] {
      Window w(kForm);
      w.open();
      const QPoint at = w.position();
      fetchWindowState(ini, "Proc", w);
      EXPECT_EQ(w.position(), at) << maximize;
      EXPECT_EQ(w.size(), QSize(210, 90)) << maximize;
      EXPECT_FALSE(w.minimized()) << maximize;
    });
  }
}

TEST_F(WindowStateTest, AStoredNormalStateUnmaximizesAWindowThatOpenedMaximized) {
  ini.Update("Proc", "Maximize", "No");
  ini.Update("Proc", "XPos", "5");
  ini.Update("Proc", "YPos", "6");
  onMainThread([&] {
    Window w(kForm);
    w.setMaximized(true);
    w.open();
    fetchWindowState(ini, "Proc", w);
    EXPECT_FALSE(w.maximized());
    EXPECT_EQ(w.position(), QPoint(5, 6));
  });
}

// A damaged or foreign file: the window still fits the screen and stays on it.
struct StoredPlace {
  const char* name;
  const char *x, *y, *width, *height;
};
void PrintTo(const StoredPlace& p, std::ostream* out) { *out << p.name; }
class FarOffPlaces : public WindowStateTest, public ::testing::WithParamInterface<StoredPlace> {};

TEST_P(FarOffPlaces, AreKeptWithinTheScreen) {
  const StoredPlace& p = GetParam();
  ini.Update("Proc", "Maximize", "No");
  ini.Update("Proc", "XPos", p.x);
  ini.Update("Proc", "YPos", p.y);
  ini.Update("Proc", "Width", p.width);
  ini.Update("Proc", "Height", p.height);
  onMainThread([&] {
    Window w(kForm);
    w.open();
    fetchWindowState(ini, "Proc", w);
    const QRect screen = w.host()->screen()->availableGeometry();
    const QRect at = w.host()->geometry();
    EXPECT_LE(at.width(), screen.width());
    EXPECT_LE(at.height(), screen.height());
    EXPECT_TRUE(screen.intersects(at)) << "off the screen";
    EXPECT_GE(at.left(), screen.left());
    EXPECT_GE(at.top(), screen.top());
    EXPECT_GT(w.size().width(), 0);
    EXPECT_GT(w.size().height(), 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Ini, FarOffPlaces,
                         ::testing::Values(StoredPlace{"Huge", "0", "0", "32767", "32767"},
                                           StoredPlace{"FarRightAndDown", "99999", "99999", "100", "50"},
                                           StoredPlace{"FarLeftAndUp", "-5000", "-5000", "100", "50"},
                                           StoredPlace{"NoSize", "10", "10", "-40", "0"}),
                         ::testing::PrintToStringParamName());

TEST_F(WindowStateTest, AWindowOfFixedSizeIsNeverMaximized) {
  ini.Update("Proc", "Maximize", "Yes");  // as an older file may hold
  onMainThread([&] {
    {
      Window w(kFixed);
      w.open();
      fetchWindowState(ini, "Proc", w);
      EXPECT_FALSE(w.maximized());
      w.host()->showMaximized();  // as the window system's own menu asks
      ASSERT_TRUE(testing_support::waitFor([&] { return !w.maximized(); })) << "the window stayed maximized";
      storeWindowState(ini, "Proc", w);
    }
    EXPECT_EQ(entry("Maximize"), "No");
  });
}

}  // namespace
}  // namespace ui::testing
