// A certificate printed from the register, as a user prints it: the register opened
// from the frame's menu, the certificate clicked in the list, the front-print button,
// the progress window, the preview, and its print command sending the page to the
// printer chosen in the printer setup.

#include <QPrinter>
#include <QTableView>
#include <QToolBar>

#include "data/files.h"
#include "data/thread_data.h"
#include "layouts/browse_forma1.h"
#include "layouts/progress_window.h"
#include "platform/core/codepage.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "tests/printing/printout_fixture.h"
#include "tests/scenario/program_fixture.h"

namespace scenario {
namespace {

class PrintFromRegister : public ProgramTest {
 protected:
  void TearDown() override {
    report::chosenPrinter().setOutputFileName(QString());
    report::chosenPrinter().setOutputFormat(QPrinter::NativeFormat);
    ProgramTest::TearDown();
  }
};

// A counterparty and its certificate, written on the driver's thread.
void addCertificate() {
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
}

TEST_F(PrintFromRegister, TheFrontPrintButtonLeadsThroughProgressAndPreviewToPaper) {
  const QString pdf = path("printed.pdf");
  report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);  // as chosen in the printer setup
  report::chosenPrinter().setOutputFileName(pdf);
  runProgram([&] {
    addCertificate();
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Подготовка и печать 'Форма №1'"));
    ui::Window* reg = nullptr;
    ASSERT_TRUE(waitFor([&] { return (reg = windowOf(layouts::kBrowseForma1)) != nullptr; }));
    auto* list = static_cast<QTableView*>(reg->widget(reg->control("?BROWSE:1")));
    ASSERT_TRUE(waitFor([&] { return list->model()->rowCount() == 1; })) << "the counterparty's certificate";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    settle();
    QWidget* button = reg->widget(reg->control("?BUTTON12"));
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    ui::Window* progress = nullptr;
    ASSERT_TRUE(waitFor([&] { return (progress = windowOf(layouts::kProgressWindow)) != nullptr; }));
    EXPECT_EQ(progress->caption(), QString::fromUtf8("Готовность..."));
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() && report::PrintPreviewClass::shown()->isVisible(); }))
        << "the preview did not show";
    QWidget* preview = report::PrintPreviewClass::shown();
    EXPECT_FALSE(progress->host()->isVisible());
    EXPECT_TRUE(preview->isMaximized());
    const report::Document* shown = report::PrintPreviewClass::shownDocument();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->pages.size(), 1u);
    EXPECT_EQ(shown->pages[0].text("?FRM:F2")->text, QString::fromUtf8("Агрофирма Заря"));

    auto* bar = preview->findChild<QToolBar*>();
    QTest::mouseClick(bar->widgetForAction(preview->findChild<QAction*>(QStringLiteral("print"))), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shownDocument() == nullptr; }));
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kProgressWindow) == nullptr; })) << "the printout ended";
    EXPECT_TRUE(reg->host()->isVisible());
    chooseMenu(QStringLiteral("...&Файл..."), QStringLiteral("Выход"));
  });
  const auto pages = printing::testing::pdfWords(pdf);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<QString> words;
  for (const auto& w : pages[0]) words.push_back(w.text);
  EXPECT_NE(std::find(words.begin(), words.end(), QString::fromUtf8("Заря")), words.end());
  EXPECT_NE(std::find(words.begin(), words.end(), QString::fromUtf8("Тверская")), words.end());
}

}  // namespace
}  // namespace scenario
