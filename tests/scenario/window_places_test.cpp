// Window places and sizes the INI file gives, however far off: a size below a window's
// smallest is raised to it, no window is larger than its room, every window is wholly
// on the screen (a child of the frame wholly in the frame's client area), and what is
// written back when it closes is what was shown.

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTextStream>

#include "layouts/period_window.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

// Opens the window as a user does and returns it; closes it again.
struct WindowSteps {
  ui::Window* (*open)();
  void (*close)(ui::Window&);
};

ui::Window* theFrame() { return ui::Window::appFrame(); }
void leaveOpen(ui::Window&) {}  // the frame writes its place when the program ends

ui::Window* theRegister() { return openRegister(); }
void closeBox(ui::Window& w) {
  const ui::WindowLayout layout = w.design();  // a copy: the window goes
  w.host()->close();
  waitFor([&] { return windowOf(layout) == nullptr; });
  settle();
}

ui::Window* aCounterpartyForm() {
  ui::Window* reg = openRegister();
  if (!reg) return nullptr;
  click(*reg, "?INSERT:2");
  return awaitWindow(layouts::kUpdateAgent);
}

ui::Window* aCertificateForm() {
  ui::Window* reg = openRegister();
  if (!reg) return nullptr;
  click(*reg, "?INSERT:3");
  return awaitWindow(layouts::updateForma1());
}

ui::Window* thePeriodWindow() {
  if (!chooseMenu("...Форма №1...", "Отчет о выданных документах")) return nullptr;
  return awaitWindow(layouts::kRepData);
}
void leaveThePeriodWindow(ui::Window& w) {
  click(w, "?CANCELBUTTON");
  waitFor([] { return windowOf(layouts::kRepData) == nullptr; });
}

struct StoredPlace {
  const char* name;
  const char* section;
  const char* entries;  // the section's lines, ';' between them
  WindowSteps steps;
  QSize smallest;  // dialog units of the window's client area
};
void PrintTo(const StoredPlace& p, std::ostream* out) { *out << p.name; }

// The window's outer rectangle and the room it must lie in, in pixels.
std::pair<QRect, QRect> placeAndRoom(const ui::Window& w) {
  QWidget* host = w.host();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(host)) return {sub->geometry(), sub->mdiArea()->viewport()->rect()};
  return {host->frameGeometry(), host->screen()->availableGeometry()};
}

class WindowPlaces : public ProgramTest, public ::testing::WithParamInterface<StoredPlace> {
 protected:
  void store(const StoredPlace& p) {
    QFile ini(path("Kestrow.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&ini);
    out << '[' << p.section << "]\n";
    for (const QString& line : QString::fromUtf8(p.entries).split(';')) out << line << '\n';
  }
  // The entry of the section as the program left it.
  int stored(const char* section, const char* entry) {
    services::INIClass ini;
    ini.Init("Kestrow.INI");
    const int value = ini.FetchInt(section, entry, -1);
    ini.Kill();
    return value;
  }
};

TEST_P(WindowPlaces, ShowTheWholeWindowAndWriteBackWhatWasShown) {
  const StoredPlace& p = GetParam();
  store(p);
  QPoint shownAt;
  QSize shownSize;
  bool resizable = false;
  runProgram([&] {
    ui::Window* w = p.steps.open();
    ASSERT_NE(w, nullptr) << "the window did not open";
    settle();
    EXPECT_FALSE(w->maximized());
    shownAt = w->position();
    shownSize = w->size();
    resizable = w->resizable();
    EXPECT_GE(shownSize.width(), p.smallest.width());
    EXPECT_GE(shownSize.height(), p.smallest.height());
    const auto [at, room] = placeAndRoom(*w);
    EXPECT_TRUE(room.contains(at.topLeft())) << "its title bar is off its room";
    // Wholly in its room, unless even its smallest size is larger than the room.
    if (at.width() <= room.width()) {
      EXPECT_GE(at.left(), room.left());
      EXPECT_LE(at.right(), room.right());
    } else {
      EXPECT_EQ(shownSize.width(), p.smallest.width()) << "wider than its room";
    }
    if (at.height() <= room.height()) {
      EXPECT_GE(at.top(), room.top());
      EXPECT_LE(at.bottom(), room.bottom());
    } else {
      EXPECT_EQ(shownSize.height(), p.smallest.height()) << "taller than its room";
    }
    p.steps.close(*w);
  });
  EXPECT_EQ(stored(p.section, "XPos"), shownAt.x());
  EXPECT_EQ(stored(p.section, "YPos"), shownAt.y());
  EXPECT_EQ(stored(p.section, "Width"), resizable ? shownSize.width() : -1);
  EXPECT_EQ(stored(p.section, "Height"), resizable ? shownSize.height() : -1);
}

const WindowSteps kFrame{theFrame, leaveOpen}, kRegister{theRegister, closeBox},
    kCounterparty{aCounterpartyForm, closeBox}, kCertificate{aCertificateForm, closeBox},
    kPeriod{thePeriodWindow, leaveThePeriodWindow};

INSTANTIATE_TEST_SUITE_P(
    Ini, WindowPlaces,
    ::testing::Values(
        StoredPlace{"RegisterOfOneUnit", "BrowseForma_1", "Maximize=No;XPos=0;YPos=0;Width=1;Height=1", kRegister,
                    {500, 250}},
        StoredPlace{"RegisterOfNegativeSize", "BrowseForma_1", "Maximize=No;XPos=0;YPos=0;Width=-30;Height=-7",
                    kRegister, {500, 250}},
        StoredPlace{"CounterpartyFormFarDownLeft", "UpdateAgent", "Maximize=No;XPos=-99999;YPos=99999",
                    kCounterparty, {358, 70}},
        StoredPlace{"CertificateFormTooSmall", "UpdateForma_1", "Maximize=No;XPos=20;YPos=0;Width=10;Height=10",
                    kCertificate, {516, 615}},
        StoredPlace{"FrameLargerThanTheScreen", "Main", "Maximize=No;XPos=0;YPos=0;Width=100000;Height=100000",
                    kFrame, {1, 1}},
        StoredPlace{"FrameFarUpRight", "Main", "Maximize=No;XPos=99999;YPos=-99999;Width=300;Height=200", kFrame,
                    {1, 1}},
        StoredPlace{"PeriodWindowFarDownLeft", "Rep_data", "Maximize=No;XPos=-99999;YPos=99999", kPeriod,
                    {213, 75}}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace scenario
