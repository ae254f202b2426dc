// Escape and the places of windows in the running program under a real window manager
// (openbox on an X server of the test's own), driven through the X server: Escape does
// what a window's own way out does, asking before changes are lost where that does,
// but in the certificate form it only closes a drop list or a date picker; a focused
// flat icon button shows a mark round it; the frame, "За период" and its report's
// progress window and preview reopen where they were closed, however often.

#include "layouts/animal_form.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "layouts/period_window.h"
#include "platform/services/ini_class.h"
#include "tests/desktop/x11_view.h"
#include "tests/printing/layout_records.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/certificate_printing.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/date_picker.h"

namespace scenario {
namespace {

using namespace desktop;
using reg::testing::Rows;
using reg::testing::storedRows;

// The printer is a PDF file, should a test print by mistake.
using EscapeAndPlaces = UnderAWindowManager<PrintingTest>;

// A key as the X server delivers it to the window that has the keyboard.
bool pressX(const char* key) { return xdotool({"key", key}); }

// The program has taken every key and handled what they set off, and a window of
// `layout` is still open.
bool stillOpen(const ui::WindowLayout& layout) {
  keysTaken([] { return true; });
  return windowOf(layout) != nullptr;
}

// The program has taken every key, and no window of `layout` is open.
bool closed(const ui::WindowLayout& layout) {
  return keysTaken([&] { return windowOf(layout) == nullptr; });
}

// The question a form asks before changes are lost, once it is the active window.
QMessageBox* changesWillBeLost() {
  QMessageBox* box = nullptr;
  if (!waitFor([&] { return (box = shownMessage()) != nullptr && activeWindow() == xWindowOf(box); },
               "the question before the changes are lost"))
    return nullptr;
  EXPECT_EQ(box->windowTitle(), "Changes will be lost!");
  EXPECT_EQ(box->text(), "Are you sure you want to cancel?");
  return box;
}

// The share of a widget's pixels along its edge, two deep, that are dark: where a focused
// flat button shows its mark.
double darkEdge(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int dark = 0, all = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2) {
        ++all;
        dark += qGray(image.pixel(x, y)) < 64;
      }
  return all ? double(dark) / all : 0;
}

// A flat icon button shows a dark mark round it while it has the keyboard, and none once
// Tab has taken the keyboard on.
void expectFocusMark(const ui::Window& w, const char* button) {
  SCOPED_TRACE(button);
  QWidget* b = w.widget(w.control(button));
  ASSERT_TRUE(tabTo(w, button)) << "Tab does not reach it";
  EXPECT_GT(darkEdge(b), 0.3) << "no mark round the focused button";
  pressKey(Qt::Key_Tab);
  EXPECT_LT(darkEdge(b), 0.05) << "a mark left round the button the keyboard has left";
}

// The period window's status list dropped with the mouse.
void dropTheStatusList(const ui::Window& period) {
  QWidget* status = period.widget(period.control("?COMMENT"));
  ASSERT_TRUE(clickAt(status, QPoint(status->width() - 4, status->height() / 2)));
  ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }, "the status list to drop"));
}

// A form Escape closes as its "Отменить" does: how it opens from the register and how
// the user changes it.
struct Form {
  const char* name;
  const ui::WindowLayout& (*layout)();
  ui::Window* (*open)(ui::Window& reg);
  const char* entry;  // clicked and typed into
};

const Form kForms[] = {
    {"counterparty form", []() -> const ui::WindowLayout& { return layouts::kUpdateAgent; },
     [](ui::Window& reg) {
       click(reg, "?INSERT:2");
       return awaitWindow(layouts::kUpdateAgent);
     },
     "?KAG:NAME"},
    {"animal form", []() -> const ui::WindowLayout& { return layouts::kUpdateAnim1; },
     [](ui::Window& reg) {
       click(reg, "?INSERT");
       return awaitWindow(layouts::kUpdateAnim1);
     },
     "?ANI:KICHKA"},
    {"layout editor", layouts::updateNastr,
     [](ui::Window&) -> ui::Window* {
       if (!chooseMenu("...Форма №1...", "Настройка формы") || !awaitWindow(layouts::kBrowseNastr)) return nullptr;
       pressKey(Qt::Key_Return);
       return awaitWindow(layouts::updateNastr());
     },
     "?LAS:NAME"},
};

TEST_F(EscapeAndPlaces, EscapeInTheSmallFormsAndTheLayoutEditorDoesWhatTheirCancelDoes) {
  std::string layoutName, layoutNameAfter;
  runProgram([&] {
    addCertificate();
    layoutName = printing::testing::storedLayouts().at(0).NAME.str();
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    clickTheCertificate(*reg);
    for (const Form& f : kForms) {
      SCOPED_TRACE(f.name);
      // Unchanged, it closes at once.
      ASSERT_NE(f.open(*reg), nullptr) << "it did not open";
      ASSERT_TRUE(pressX("Escape"));
      EXPECT_TRUE(closed(f.layout())) << "Escape did not close it";
      EXPECT_EQ(shownMessage(), nullptr);

      // Changed, it asks; Escape on the question keeps the form, "Да" leaves it unsaved.
      ui::Window* form = f.open(*reg);
      ASSERT_NE(form, nullptr) << "it did not open again";
      ASSERT_TRUE(clickAt(form->widget(form->control(f.entry))));
      ASSERT_TRUE(xdotool({"type", "--delay", "0", "Zorka"}));
      ASSERT_TRUE(pressX("Escape"));
      ASSERT_NE(changesWillBeLost(), nullptr);
      ASSERT_TRUE(pressX("Escape"));
      EXPECT_TRUE(stillOpen(f.layout())) << "\"Нет\" did not keep the form";
      EXPECT_EQ(shownMessage(), nullptr);
      ASSERT_TRUE(pressX("Escape"));
      QMessageBox* box = changesWillBeLost();
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(clickAt(box->button(QMessageBox::Yes)));
      EXPECT_TRUE(closed(f.layout())) << "\"Да\" did not close it";
    }
    layoutNameAfter = printing::testing::storedLayouts().at(0).NAME.str();
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), Rows({"Агрофирма Заря"}));
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "KICHKA"), Rows());
  EXPECT_EQ(layoutNameAfter, layoutName);
}

TEST_F(EscapeAndPlaces, EscapeLeavesThePeriodWindowAndThePreviewAsTheirOwnButtonsDo) {
  runProgram([] {
    addCertificate();
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Отчет о выданных документах"));
    ui::Window* period = awaitWindow(layouts::kRepData);
    ASSERT_NE(period, nullptr);
    ASSERT_TRUE(waitFor([&] { return activeWindow() == xWindowOf(period->host()); }, "the period window active"));
    expectFocusMark(*period, "?CALENDAR");
    // The keys on an open drop list are the list's: Enter chooses a status and prints
    // nothing, Escape closes the list and leaves the window open.
    dropTheStatusList(*period);
    ASSERT_TRUE(xdotool({"key", "--delay", "0", "Down", "Return"}));
    EXPECT_TRUE(keysTaken([] { return QApplication::activePopupWidget() == nullptr; })) << "the list stayed";
    EXPECT_FALSE(testing_support::tryWaitFor([] { return shownMessage() != nullptr; }, 1000))
        << "Enter on the list started the report";
    dropTheStatusList(*period);
    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(keysTaken([] { return QApplication::activePopupWidget() == nullptr; })) << "the list stayed";
    EXPECT_TRUE(stillOpen(layouts::kRepData)) << "Escape on the open list closed the window";
    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(closed(layouts::kRepData)) << "Escape did not leave the period window";

    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    clickTheCertificate(*reg);
    click(*reg, "?BUTTON12");
    QWidget* preview = nullptr;
    ASSERT_TRUE(
        waitFor([&] { return (preview = report::PrintPreviewClass::shown()) && activeWindow() == xWindowOf(preview); },
                "the front's preview to come up as the active window", 20000));
    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(keysTaken([] { return report::PrintPreviewClass::shown() == nullptr; })) << "the preview stayed";
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kProgressWindow) == nullptr; }, "the printout to end"));
  });
}

TEST_F(EscapeAndPlaces, InTheCertificateFormEscapeClosesOnlyAnOpenListOrPicker) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "Niva");
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    const ui::WindowLayout& certificate = layouts::updateForma1();

    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(stillOpen(certificate)) << "Escape in the number closed the form";

    QWidget* status = form->widget(form->control("?FRM:COMMENT"));
    ASSERT_TRUE(clickAt(status));
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }, "the status list to drop"));
    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }, "the list to close"));
    EXPECT_TRUE(stillOpen(certificate)) << "Escape on the open list closed the form";

    ASSERT_TRUE(clickAt(form->widget(form->control("?CALENDAR"))));
    ASSERT_TRUE(waitFor(
        [] {
          QDialog* picker = testing_support::openPicker("Дата выдачи");
          return picker && activeWindow() == xWindowOf(picker);
        },
        "the issue date's picker to come up as the active window"));
    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(keysTaken([] { return testing_support::openPicker("Дата выдачи") == nullptr; })) << "the picker stayed";
    EXPECT_TRUE(stillOpen(certificate)) << "Escape on the picker closed the form";
    ASSERT_TRUE(pressX("Escape"));
    EXPECT_TRUE(stillOpen(certificate)) << "one Escape too many closed the form";

    ASSERT_TRUE(tabTo(*form, "?OK")) << "Tab does not reach the save icon";
    screenshot("focused_save_icon");
    expectFocusMark(*form, "?OK");
  });
}

// The stored places: of the frame, "За период" and the period report's progress window
// in dialog units, of the report's preview in pixels; none of them maximized.
struct Entry {
  const char* section;
  const char* name;
  int value;
};
constexpr Entry kStoredPlaces[] = {
    {"Main", "XPos", 40},
    {"Main", "YPos", 30},
    {"Main", "Width", 500},
    {"Main", "Height", 300},
    {"Rep_data", "XPos", 100},
    {"Rep_data", "YPos", 120},
    {"Rep_input1", "XPos", 60},
    {"Rep_input1", "YPos", 200},
    {"_PreviewWindow_", "XPos", 150},
    {"_PreviewWindow_", "YPos", 90},
    {"_PreviewWindow_", "Width", 800},
    {"_PreviewWindow_", "Height", 600},
};

void storePlaces(const QString& file) {
  QFile ini(file);
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
  std::string section, text;
  for (const Entry& e : kStoredPlaces) {
    if (section != e.section) {
      section = e.section;
      text += "[" + section + "]\nMaximize=No\nMinimize=No\n";
    }
    text += std::string(e.name) + "=" + std::to_string(e.value) + "\n";
  }
  ini.write(text.c_str());
}

// The window manager shows the frame round the window at `expected`, in pixels.
void expectShownAt(const QWidget* window, QPoint expected) {
  std::optional<QPoint> shown;
  EXPECT_TRUE(waitFor([&] { return (shown = framePlace(xWindowOf(window))) == expected; },
                      "the frame at " + std::to_string(expected.x()) + "," + std::to_string(expected.y())))
      << "it is at " << (shown ? std::to_string(shown->x()) + "," + std::to_string(shown->y()) : "no place");
}
void expectShownAt(const ui::Window& w, QPoint units) {
  expectShownAt(w.host(), {w.units().toPixelsX(units.x()), w.units().toPixelsY(units.y())});
}

TEST_F(EscapeAndPlaces, TheFrameThePeriodWindowAndItsReportKeepTheirPlacesOverFiveOpenings) {
  storePlaces(path("Kestrow.INI"));
  if (HasFatalFailure()) return;
  for (int opening = 1; opening <= 5 && !HasFailure(); ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    runProgram([opening] {
        if (opening == 1) addCertificate();
      expectShownAt(*ui::Window::appFrame(), {40, 30});
      ASSERT_TRUE(chooseMenu("...Форма №1...", "Отчет о выданных документах"));
      ui::Window* period = awaitWindow(layouts::kRepData);
      ASSERT_NE(period, nullptr);
      expectShownAt(*period, {100, 120});

      // The report of the certificates "Выдано", chosen from the list, and its preview.
      dropTheStatusList(*period);
      ASSERT_TRUE(xdotool({"key", "--delay", "0", "Home", "Return"}));
      ASSERT_TRUE(keysTaken([] { return QApplication::activePopupWidget() == nullptr; })) << "the list stayed";
      ASSERT_TRUE(pressX("Return"));
      QWidget* preview = nullptr;
      ASSERT_TRUE(waitFor([&] { return (preview = report::PrintPreviewClass::shown()) && preview->isVisible(); },
                          "the period report's preview", 20000));
      expectShownAt(preview, {150, 90});
      ASSERT_TRUE(pressX("Escape"));
      ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() == nullptr; }, "the preview to close"));

      ASSERT_TRUE(clickAt(period->widget(period->control("?D1"))));
      ASSERT_TRUE(pressX("Escape"));
      ASSERT_TRUE(closed(layouts::kRepData)) << "Escape did not leave the period window";
    });
    services::INIClass ini;
    ini.Init("Kestrow.INI");
    for (const Entry& e : kStoredPlaces)
      EXPECT_EQ(ini.FetchInt(e.section, e.name, -1), e.value) << "[" << e.section << "] " << e.name;
    ini.Kill();
  }
}

}  // namespace
}  // namespace scenario
