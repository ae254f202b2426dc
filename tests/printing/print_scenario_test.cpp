// From the register to paper, as a user goes: the frame's menu opens the register,
// the front-print button of the highlighted certificate starts the printout, its
// progress window runs the pass, the preview shows the page and its print command
// sends it to the chosen printer.

#include <QPrinter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "data/thread_data.h"
#include "layouts/browse_forma1.h"
#include "layouts/progress_window.h"
#include "platform/files/busy_wait.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "platform/services/procedure_registry.h"
#include "printing/forma1_printouts.h"
#include "register/procedures.h"
#include "tests/printing/printout_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

ui::Window* openWindowOf(const ui::WindowLayout& layout) {
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layout.controls.data() && w->isOpen()) return w;
  return nullptr;
}

class PrintScenario : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    data::installThreadData();
    files::setBusyWait(threads::yieldOnce);
    reg::registerProcedures();
    printing::registerPrintouts();
  }
  void TearDown() override {
    report::chosenPrinter().setOutputFileName(QString());
    report::chosenPrinter().setOutputFormat(QPrinter::NativeFormat);
    ShellTest::TearDown();
  }
};

TEST_F(PrintScenario, ThePrintButtonOfACertificateLeadsThroughProgressAndPreviewToPaper) {
  const QString pdf = QDir::current().filePath(QStringLiteral("printed.pdf"));
  report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);  // the printer the user chose
  report::chosenPrinter().setOutputFileName(pdf);
  runFrame([&] {
    Relate_FORMA1->Open();
    Relate_KAGENT->Open();
    KAG.ID = 1;
    KAG.NAME = core::utf8ToCp1251("Агрофирма Заря");
    ASSERT_EQ(Access_KAGENT->Insert(), 0);
    core::clearRecord(&FRM, data::Forma1Record::layout());
    FRM.NOMSV = 512;
    FRM.F2 = core::utf8ToCp1251("Агрофирма Заря");
    FRM.Z1 = core::utf8ToCp1251("Тверская область");
    ASSERT_EQ(Access_FORMA1->Insert(), 0);
    Relate_KAGENT->Close();
    Relate_FORMA1->Close();

    menuAction(*ui::Window::appFrame(), QString::fromUtf8("Подготовка и печать 'Форма №1'"))->trigger();
    ui::Window* reg = nullptr;
    ASSERT_TRUE(waitFor([&] { return (reg = openWindowOf(layouts::kBrowseForma1)) != nullptr; }));
    // The user clicks the certificate in the certificate list.
    auto* list = static_cast<QTableView*>(reg->widget(reg->control("?BROWSE:1")));
    ASSERT_TRUE(waitFor([&] { return list->model()->rowCount() == 1; }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([&] { return data::NFORM.scaled() == 512; })) << "the highlighted certificate is handed over";
    QWidget* button = reg->widget(reg->control("?BUTTON12"));
    ASSERT_TRUE(waitFor([&] { return button->isEnabled(); }));
    QTest::mouseClick(button, Qt::LeftButton);

    ui::Window* progress = nullptr;
    ASSERT_TRUE(waitFor([&] { return (progress = openWindowOf(layouts::kProgressWindow)) != nullptr; }));
    EXPECT_EQ(progress->caption(), QString::fromUtf8("Готовность..."));
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() && report::PrintPreviewClass::shown()->isVisible(); }));
    QWidget* preview = report::PrintPreviewClass::shown();
    EXPECT_FALSE(progress->host()->isVisible());
    EXPECT_TRUE(preview->isMaximized());
    const report::Document* shown = report::PrintPreviewClass::shownDocument();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->pages.size(), 1u);
    EXPECT_EQ(shown->pages[0].text("?FRM:F2")->text, QString::fromUtf8("Агрофирма Заря"));

    // The print command, as the user clicks it.
    auto* bar = preview->findChild<QToolBar*>();
    QAction* print = preview->findChild<QAction*>(QStringLiteral("print"));
    QTest::mouseClick(bar->widgetForAction(print), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shownDocument() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return openWindowOf(layouts::kProgressWindow) == nullptr; }));
    reg->post(ui::EventKind::CloseWindow);
    ASSERT_TRUE(waitFor([&] { return openWindowOf(layouts::kBrowseForma1) == nullptr; }));
  });
  const auto pages = printing::testing::pdfWords(pdf);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<QString> words;
  for (const auto& w : pages[0]) words.push_back(w.text);
  EXPECT_NE(std::find(words.begin(), words.end(), QString::fromUtf8("Заря")), words.end());
  EXPECT_NE(std::find(words.begin(), words.end(), QString::fromUtf8("Тверская")), words.end());
}

}  // namespace
}  // namespace shell::testing
