// Calibrating the printout as a user does it: the layout list from the frame's menu or
// its toolbar button, the editor from the list, a spin box stepped with the keyboard
// and the layout saved; the frame's history button and Ctrl+H in the editor; the
// certificate's front printed before and after.

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <algorithm>
#include <tuple>

#include "layouts/certificate_register.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "tests/printing/layout_records.h"
#include "tests/printing/printout_fixture.h"
#include "tests/scenario/certificate_printing.h"

namespace scenario {
namespace {

using printing::testing::differences;
using printing::testing::sampleLayout;
using printing::testing::storedLayouts;
using printing::testing::storeLayouts;

using LayoutCalibration = ProgramTest;

QWidget* widget(const ui::Window& w, const char* use) { return w.widget(w.control(use)); }

// The window is a child window of the frame, shown at least at its designed size.
void expectInsideTheFrame(const ui::Window& w) {
  auto* sub = qobject_cast<QMdiSubWindow*>(w.host());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->mdiArea(), ui::Window::appFrame()->mdiArea());
  EXPECT_TRUE(sub->isVisible());
  const ui::Rect designed = w.design().at;
  const QSize client = w.units().toPixels({0, 0, designed.width, designed.height}).size();
  EXPECT_GE(sub->widget()->width(), client.width() - 1);
  EXPECT_GE(sub->widget()->height(), client.height() - 1);
}

// Closes the list with its close box, as the user leaves it before leaving the program.
void closeList() {
  if (ui::Window* list = windowOf(layouts::kBrowseNastr)) list->host()->close();
  EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseNastr) == nullptr; })) << "the list stayed open";
  settle();
}

// Opens the editor from the open list with a click on its change button.
ui::Window* openEditor(ui::Window& list) {
  QTest::mouseClick(widget(list, "?CHANGE:3"), Qt::LeftButton);
  ui::Window* editor = nullptr;
  waitFor([&] { return (editor = windowOf(layouts::updateNastr())) != nullptr; }, "the layout editor to open");
  settle();
  return editor;
}

// Opens the layout list from the frame's menu and the editor from the list.
ui::Window* editorFromTheMenu() {
  if (!chooseMenu("...Форма №1...", "Настройка формы")) {
    ADD_FAILURE() << "no menu item \"Настройка формы\"";
    return nullptr;
  }
  ui::Window* list = nullptr;
  if (!waitFor([&] { return (list = windowOf(layouts::kBrowseNastr)) != nullptr; }, "the layout list to open"))
    return nullptr;
  settle();
  return openEditor(*list);
}

// Steps pair 9's Y spin box up by key `times` times, then saves with a click.
void stepPairNineDownThePage(ui::Window& editor, int times) {
  auto* y = static_cast<QDoubleSpinBox*>(widget(editor, "?LAS:AYF2"));
  QTest::mouseClick(y->findChild<QLineEdit*>(), Qt::LeftButton);
  settle();
  for (int i = 0; i < times; ++i) QTest::keyClick(y, Qt::Key_Up);
  settle();
  QTest::mouseClick(widget(editor, "?OK"), Qt::LeftButton);
  settle();
}

TEST_F(LayoutCalibration, StepsALineFromTheMenuThroughListAndEditor) {
  runProgram([] {
    storeLayouts({sampleLayout(1, "Лазерный принтер")});
    const data::LastRecord before = storedLayouts().at(0);
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Настройка формы")) << "the menu item";
    ui::Window* list = nullptr;
    ASSERT_TRUE(waitFor([&] { return (list = windowOf(layouts::kBrowseNastr)) != nullptr; })) << "no list";
    settle();
    expectInsideTheFrame(*list);
    EXPECT_EQ(list->caption(), "Содержание настройки");

    ui::Window* editor = openEditor(*list);
    ASSERT_NE(editor, nullptr) << "no editor";
    expectInsideTheFrame(*editor);
    EXPECT_EQ(editor->caption(), "Изменить настройку");
    EXPECT_EQ(editor->focus(), editor->control("?OK"));
    stepPairNineDownThePage(*editor, 15);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateNastr()) == nullptr; })) << "the editor stayed open";

    const data::LastRecord after = storedLayouts().at(0);
    EXPECT_EQ(after.AYF2.scaled(), before.AYF2.scaled() + 15);
    EXPECT_EQ(differences(after, before), std::vector<std::string>{"AYF2"});
    EXPECT_TRUE(windowOf(layouts::kBrowseNastr)) << "the list goes on";
    closeList();
  });
}

TEST_F(LayoutCalibration, TheToolbarButtonOpensTheList) {
  runProgram([] {
    ui::Window& frame = *ui::Window::appFrame();
    QTest::mouseClick(widget(frame, "?BUTTON15"), Qt::LeftButton);
    ui::Window* list = nullptr;
    ASSERT_TRUE(waitFor([&] { return (list = windowOf(layouts::kBrowseNastr)) != nullptr; })) << "no list";
    settle();
    expectInsideTheFrame(*list);
    EXPECT_EQ(widget(*list, "?CHANGE:3")->isEnabled(), !storedLayouts().empty());  // a layout to change
    closeList();
  });
}

// The editor has no part in the frame's record and navigation buttons: its history
// button is disabled while the editor is active and a click on it changes nothing.
// Ctrl+H brings back the focused field from the layout last saved on the list's
// thread, here none: the cleared copy's 0.0, which the header box shows as it is,
// below its range, and which is saved so.
TEST_F(LayoutCalibration, TheHistoryButtonLeavesTheEditorAloneAndCtrlHShowsWhatItRestores) {
  runProgram([] {
    ui::Window* editor = editorFromTheMenu();
    ASSERT_NE(editor, nullptr) << "no editor";
    auto* x = static_cast<QDoubleSpinBox*>(widget(*editor, "?LAS:AXZ1"));
    QTest::mouseClick(x->findChild<QLineEdit*>(), Qt::LeftButton);
    settle();
    ASSERT_EQ(editor->focus(), editor->control("?LAS:AXZ1"));
    ASSERT_EQ(x->text(), "25.0");

    ui::Window& frame = *ui::Window::appFrame();
    QWidget* history = widget(frame, "?TOOLBAR:HISTORY");
    EXPECT_FALSE(history->isEnabled()) << "the frame's history button while the editor is active";
    QTest::mouseClick(history, Qt::LeftButton);
    settle();
    EXPECT_EQ(x->text(), "25.0") << "the history button acted on the editor";

    QTest::keyClick(x, Qt::Key_H, Qt::ControlModifier);
    settle();
    EXPECT_EQ(x->text(), "0.0") << "what Ctrl+H brought back";
    click(*editor, "?OK");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateNastr()) == nullptr; })) << "the editor stayed open";
    EXPECT_EQ(storedLayouts().at(0).AXZ1.scaled(), 0) << "saved as it was shown";
    closeList();
  });
}

// Prints the front of the certificate from the open register into `pdf` through the
// preview's print command; returns the page the preview showed.
report::Page printFront(ui::Window& reg, const QString& pdf) {
  report::chosenPrinter().setOutputFileName(pdf);
  clickTheCertificate(reg);
  QTest::mouseClick(widget(reg, "?BUTTON12"), Qt::LeftButton);
  EXPECT_TRUE(waitFor([] { return report::PrintPreviewClass::shownDocument() != nullptr; })) << "no preview";
  const report::Document* shown = report::PrintPreviewClass::shownDocument();
  report::Page page = shown && shown->pages.size() == 1 ? shown->pages[0] : report::Page{};
  printFromThePreview();
  settle();
  return page;
}

// The words of the printed page, in an order that pairs them between two printings.
std::vector<printing::testing::PdfWord> printedWords(const QString& pdf) {
  const auto pages = printing::testing::pdfWords(pdf);
  EXPECT_EQ(pages.size(), 1u) << pdf.toStdString();
  if (pages.size() != 1) return {};
  auto words = pages[0];
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::tie(a.text, a.left, a.top) < std::tie(b.text, b.left, b.top);
  });
  return words;
}

using CalibrationRoundTrip = PrintingTest;

TEST_F(CalibrationRoundTrip, StepsPairNineDownOneAndAHalfMillimetresOnThePrintedFront) {
  const QString before = path("before.pdf"), after = path("after.pdf");
  report::Page pageBefore, pageAfter;
  runProgram([&] {
    addCertificate();
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Подготовка и печать 'Форма №1'"));
    ui::Window* reg = nullptr;
    ASSERT_TRUE(waitFor([&] { return (reg = windowOf(layouts::kBrowseForma1)) != nullptr; }));
    settle();
    pageBefore = printFront(*reg, before);

    ui::Window* editor = editorFromTheMenu();
    ASSERT_NE(editor, nullptr) << "no editor";
    stepPairNineDownThePage(*editor, 15);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateNastr()) == nullptr; })) << "the editor stayed open";
    closeList();

    pageAfter = printFront(*reg, after);
  });

  // The page model: F2 lower by exactly 1.5 mm, every other item where it was.
  ASSERT_FALSE(pageBefore.texts.empty());
  ASSERT_EQ(pageAfter.texts.size(), pageBefore.texts.size());
  for (const report::PlacedText& b : pageBefore.texts) {
    const report::PlacedText* a = pageAfter.text(b.use);
    ASSERT_NE(a, nullptr) << b.use;
    EXPECT_DOUBLE_EQ(a->box.x, b.box.x) << b.use;
    EXPECT_NEAR(a->box.y, b.box.y + (b.use == "?FRM:F2" ? 1.5 : 0), 1e-9) << b.use;
  }

  // The printed page: the words of F2 lower by 1.5 mm, every other word where it was.
  const auto wordsBefore = printedWords(before), wordsAfter = printedWords(after);
  ASSERT_FALSE(wordsBefore.empty());
  ASSERT_EQ(wordsAfter.size(), wordsBefore.size());
  const QStringList f2 = pageBefore.text("?FRM:F2")->text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (std::size_t i = 0; i < wordsBefore.size(); ++i) {
    const auto& b = wordsBefore[i];
    const auto& a = wordsAfter[i];
    ASSERT_EQ(a.text, b.text);
    const bool moves = f2.contains(b.text);
    EXPECT_NEAR(a.left, b.left, 0.02) << b.text.toStdString();
    EXPECT_NEAR(a.top, b.top + (moves ? 1.5 : 0), 0.02) << b.text.toStdString();
  }
}

}  // namespace
}  // namespace scenario
