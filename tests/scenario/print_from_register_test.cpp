// A certificate printed from the register, as a user prints it: the register opened
// from the frame's menu, the certificate clicked in the list, the front-print button,
// the progress window, the preview, and its print command sending the page to the
// printer chosen in the printer setup.

#include "layouts/certificate_register.h"
#include "tests/printing/printout_fixture.h"
#include "tests/scenario/certificate_printing.h"

namespace scenario {
namespace {

using PrintFromRegister = PrintingTest;

TEST_F(PrintFromRegister, TheFrontPrintButtonLeadsThroughProgressAndPreviewToPaper) {
  const QString pdf = path("printed.pdf");
  report::chosenPrinter().setOutputFileName(pdf);
  runProgram([&] {
    addCertificate();
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Подготовка и печать 'Форма №1'"));
    ui::Window* reg = nullptr;
    ASSERT_TRUE(waitFor([&] { return (reg = windowOf(layouts::kBrowseForma1)) != nullptr; }));
    clickTheCertificate(*reg);
    QWidget* button = reg->widget(reg->control("?BUTTON12"));
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    ui::Window* progress = nullptr;
    ASSERT_TRUE(waitFor([&] { return (progress = windowOf(layouts::kProgressWindow)) != nullptr; }));
    EXPECT_EQ(progress->caption(), QString::fromUtf8("Готовность..."));
    ASSERT_TRUE(waitFor([] {
      return report::PrintPreviewClass::shown() && report::PrintPreviewClass::shown()->isVisible();
    })) << "the preview did not show";
    QWidget* preview = report::PrintPreviewClass::shown();
    EXPECT_FALSE(progress->host()->isVisible());
    EXPECT_TRUE(preview->isMaximized());
    const report::Document* shown = report::PrintPreviewClass::shownDocument();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->pages.size(), 1u);
    EXPECT_EQ(shown->pages[0].text("?FRM:F2")->text, QString::fromUtf8("Агрофирма Заря"));

    printFromThePreview();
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
