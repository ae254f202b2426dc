// The running program under a real window manager (openbox on an X server of the test's
// own, tests/support/x_session.sh), driven through the X server with the mouse and keys:
// a message box stays above its form whatever else the user clicks in the program, a
// date picker gives the keyboard back to its form, and keys typed at once land in the
// form a list opens and in a form whose question was answered with the mouse. What is on
// top is what the window manager reports.

#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>

#include "tests/desktop/x11_view.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/date_picker.h"

namespace scenario {
namespace {

using namespace desktop;
using reg::testing::Rows;
using reg::testing::storedRows;

using UnderTheWindowManager = UnderAWindowManager<ProgramTest>;

// What the window manager stacks, for a failure's message.
std::string stackingText() {
  std::string text;
  for (std::uint32_t w : stacking()) text += std::to_string(w) + " ";
  return text;
}

TEST_F(UnderTheWindowManager, AMessageBoxStaysAboveItsFormAfterAClickElsewhereInTheProgram) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCounterpartyTyped(*reg, "Niva");
    ASSERT_NE(form, nullptr);
    // Tab to "Отменить" and Enter: the question comes up over the form.
    ASSERT_TRUE(tabTo(*form, "?CANCEL"));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = shownMessage()) != nullptr; })) << "no question on cancel";
    const xcb_window_t boxWindow = xWindowOf(box), frame = frameWindow();
    ASSERT_TRUE(waitFor([&] { return activeWindow() == boxWindow; })) << "the box is not the active window";

    EXPECT_EQ(transientFor(boxWindow), frame) << "the box is not owned by the frame";
    // The hints of a message box: a dialog that can be moved and closed, not minimized
    // or maximized (Motif functions 8 and 16, decorations 32 and 64).
    const auto motif = property(boxWindow, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_EQ(motif[1] & (8u | 16u), 0u) << "functions " << motif[1];
    EXPECT_EQ(motif[2] & (32u | 64u), 0u) << "decorations " << motif[2];
    EXPECT_TRUE(hasAtom(property(boxWindow, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG"));
    std::vector<std::uint32_t> actions;
    ASSERT_TRUE(waitFor([&] { return hasAtom(actions = property(boxWindow, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_CLOSE"); }))
        << "the window manager tells no actions of the box";
    EXPECT_FALSE(hasAtom(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") || hasAtom(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));

    // One click on the register behind the form: the box stays above the frame and takes
    // the activation back.
    QWidget* list = reg->widget(reg->control("?LIST:2"));
    ASSERT_TRUE(clickAt(list, QPoint(10, list->height() - 10)));
    EXPECT_TRUE(waitFor([&] { return stackedAbove(boxWindow, frame); })) << "the box went under the frame: " << stackingText();
    EXPECT_TRUE(waitFor([&] { return activeWindow() == boxWindow; })) << "the box is not the active window again";
    EXPECT_EQ(shownMessage(), box);

    // "Нет" clicked, and typed on at once: the form stays, its keyboard on its first field
    // (the identifier's prompt hands it to the name, as the identifier is skipped), not
    // on the button that raised the question; the keys wait for it and land there.
    ASSERT_TRUE(clickAt(box->button(QMessageBox::No)));
    ASSERT_TRUE(xdotool({"key", "--delay", "0", "End", "space", "P", "l", "u", "s"}));
    EXPECT_TRUE(keysTaken([&] { return shownMessage() == nullptr && entryText(*form, "?KAG:NAME") == "Niva Plus"; }))
        << "the name reads \"" << entryText(*form, "?KAG:NAME").toStdString() << "\"";
    EXPECT_TRUE(waitFor([&] { return activeWindow() == frame; })) << "the frame is not the active window again";
    EXPECT_EQ(focusedUse(*form), "?KAG:NAME");
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(keysTaken([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), Rows({"Niva Plus"}));
}

TEST_F(UnderTheWindowManager, APickerClosedByKeyOrMouseGivesTheKeyboardBackToItsDate) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "Niva");
    ASSERT_NE(form, nullptr) << "the entry form did not open";

    struct Closing {
      const char* button;
      const char* date;
      const char* closedBy;  // a key, or the picker's button clicked
      const char* typed;     // at once after it, over the whole date
    };
    const Closing closings[] = {
        {"?CALENDAR:2", "?FRM:F171", "Return", "01.02.2013"},
        {"?CALENDAR:3", "?FRM:F181", "Escape", "02.03.2013"},
        {"?CALENDAR:4", "?FRM:F191", "OK", "03.04.2013"},
        {"?CALENDAR:5", "?FRM:F201", "Отмена", "04.05.2013"},
    };
    for (const Closing& c : closings) {
      SCOPED_TRACE(c.closedBy);
      ASSERT_TRUE(clickAt(form->widget(form->control(c.button))));
      QDialog* picker = nullptr;
      ASSERT_TRUE(waitFor([&] {
        picker = testing_support::openPicker("Дата исследования");
        return picker && activeWindow() == xWindowOf(picker);
      })) << "the picker did not come up as the active window";
      EXPECT_EQ(transientFor(xWindowOf(picker)), frameWindow());
      if (QPushButton* b = testing_support::pickerButton(picker, c.closedBy))
        ASSERT_TRUE(clickAt(b));
      else
        ASSERT_TRUE(xdotool({"key", c.closedBy}));
      ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
      ASSERT_TRUE(xdotool({"type", "--delay", "0", c.typed}));
      EXPECT_TRUE(keysTaken([&] { return entryText(*form, c.date) == c.typed; }))
          << "the date shows \"" << entryText(*form, c.date).toStdString() << "\"";
      // The window manager tells the window it made active a moment after it did so.
      EXPECT_TRUE(waitFor([] { return activeWindow() == frameWindow(); })) << "the frame is not active again";
      EXPECT_EQ(focusedUse(*form), c.date);
      auto* sub = qobject_cast<QMdiSubWindow*>(form->host());
      EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub) << "the form is not in front of its register";
    }
  });
}

TEST_F(UnderTheWindowManager, KeysTypedAtOnceAfterCtrlEnterLandInTheForm) {
  constexpr int kTimes = 5;
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "A");
    auto* list = qobject_cast<QTableView*>(reg->widget(reg->control("?LIST:2")));
    ASSERT_TRUE(clickAt(list->viewport(), list->visualRect(list->model()->index(0, 0)).center()));
    ASSERT_TRUE(waitFor([&] { return focusedUse(*reg) == "?LIST:2"; })) << "the click did not reach the list";
    for (int i = 0; i < kTimes; ++i) {
      SCOPED_TRACE(i);
      // Ctrl+Enter on the counterparty, then all of the old name replaced and Enter.
      ASSERT_TRUE(xdotool({"key", "--delay", "0", "ctrl+Return", "ctrl+a", "n", "i", "v", "a", QString::number(i),
                           "Return"}));
      const std::string name = "niva" + std::to_string(i);
      EXPECT_TRUE(keysTaken([&] {
        return windowOf(layouts::kUpdateAgent) == nullptr &&
               shownColumn(*reg, "?LIST:2", 0) == std::vector<std::string>({name});
      })) << "the list shows " << (shownColumn(*reg, "?LIST:2", 0).empty() ? "nothing" : shownColumn(*reg, "?LIST:2", 0)[0]);
      EXPECT_EQ(focusedUse(*reg), "?LIST:2");
    }
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), Rows({"niva" + std::to_string(kTimes - 1)}));
}

// The user answers a question with the mouse and types on at once, while the window
// manager still gives the keyboard to the question's window: every key lands in the form.
TEST_F(UnderTheWindowManager, KeysTypedAtOnceAfterAMessageBoxAnsweredByTheMouseLandInTheForm) {
  constexpr int kRounds = 40;
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCounterpartyTyped(*reg, "N");
    ASSERT_NE(form, nullptr);
    QString name = "N";
    // "Отменить" clicked: the question comes up; in every other round the register
    // behind is clicked, and the question takes the activation back; "Нет" clicked, and
    // a letter typed at once at the name's end.
    const auto round = [&](int i) {
      ASSERT_TRUE(clickAt(form->widget(form->control("?CANCEL"))));
      QMessageBox* box = nullptr;
      ASSERT_TRUE(waitFor([&] { return (box = shownMessage()) != nullptr && activeWindow() == xWindowOf(box); },
                          "the question to come up as the active window"));
      if (i % 2) {
        QWidget* list = reg->widget(reg->control("?LIST:2"));
        ASSERT_TRUE(clickAt(list, QPoint(10, list->height() - 10)));
        ASSERT_TRUE(
            waitFor([&] { return activeWindow() == xWindowOf(box); }, "the question to be the active window again"));
      }
      ASSERT_TRUE(clickAt(box->button(QMessageBox::No)));
      const QString letter(QChar('a' + i % 26));
      ASSERT_TRUE(xdotool({"key", "--delay", "0", "End", letter}));
      name += letter;
      ASSERT_TRUE(keysTaken([&] { return shownMessage() == nullptr && entryText(*form, "?KAG:NAME") == name; }))
          << "the name reads \"" << entryText(*form, "?KAG:NAME").toStdString() << "\", the keyboard is on "
          << focusedUse(*form);
    };
    for (int i = 0; i < kRounds && !HasFatalFailure(); ++i) {
      SCOPED_TRACE(i);
      round(i);
    }
    // Enter saves the form (or, with a question still up, leaves it), so the program ends.
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(keysTaken([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
  });
}

}  // namespace
}  // namespace scenario
