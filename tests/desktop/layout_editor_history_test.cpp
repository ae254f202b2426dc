// The layout editor under a real window manager, driven with the mouse and keys through
// the X server: the frame's history button, disabled while the editor is active, leaves
// the editor alone when clicked; Ctrl+H brings back the focused field from the layout
// last saved on the list's thread (here none: the cleared copy), and the spin box shows
// what its field then holds, also below its range, and that is what is saved.

#include <QDoubleSpinBox>
#include <QLineEdit>

#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "tests/desktop/x11_view.h"
#include "tests/printing/layout_records.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using namespace desktop;

using LayoutEditorUnderTheWindowManager = ProgramTest;

QWidget* widget(const ui::Window& w, const char* use) { return w.widget(w.control(use)); }

TEST_F(LayoutEditorUnderTheWindowManager, TheHistoryButtonLeavesItAloneAndItsSpinBoxesShowTheRecord) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test runs in an X session: tests/support/x_session.sh";
  runProgram([] {
    ui::Window& frame = *ui::Window::appFrame();
    ASSERT_TRUE(clickAt(widget(frame, "?BUTTON15")));
    ui::Window* list = awaitWindow(layouts::kBrowseNastr);
    ASSERT_NE(list, nullptr) << "the layout list did not open";
    ASSERT_TRUE(clickAt(widget(*list, "?CHANGE:3")));
    ui::Window* editor = awaitWindow(layouts::updateNastr());
    ASSERT_NE(editor, nullptr) << "the layout editor did not open";

    // The first header line's X, as the first layout holds it.
    auto* x = static_cast<QDoubleSpinBox*>(widget(*editor, "?LAS:AXZ1"));
    ASSERT_TRUE(clickAt(x->findChild<QLineEdit*>()));
    ASSERT_TRUE(waitFor([&] { return focusedUse(*editor) == "?LAS:AXZ1"; }, "the click to reach the spin box"));
    EXPECT_EQ(x->text(), "25.0");

    QWidget* history = widget(frame, "?TOOLBAR:HISTORY");
    EXPECT_FALSE(history->isEnabled()) << "the frame's history button while the editor is active";
    ASSERT_TRUE(clickAt(history));
    settle();
    EXPECT_EQ(x->text(), "25.0") << "the history button acted on the editor";

    ASSERT_TRUE(xdotool({"key", "ctrl+h"}));
    EXPECT_TRUE(keysTaken([&] { return x->text() == "0.0"; })) << "Ctrl+H shows " << x->text().toStdString();
    ASSERT_TRUE(clickAt(widget(*editor, "?OK")));
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateNastr()) == nullptr; }, "the editor to close"));
    EXPECT_EQ(printing::testing::storedLayouts().at(0).AXZ1.scaled(), 0) << "saved as it was shown";
    list->host()->close();
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseNastr) == nullptr; }, "the list to close"));
  });
}

}  // namespace
}  // namespace scenario
