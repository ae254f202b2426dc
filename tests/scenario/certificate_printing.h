#pragma once
// Printing a certificate in the assembled program as a user does: a counterparty with
// one certificate, the certificate clicked in the register's list, and the preview's
// print command; the printer chosen is a PDF file, put back after each test.

#include <QPrinter>
#include <QTableView>
#include <QToolBar>

#include "data/files.h"
#include "data/thread_data.h"
#include "layouts/progress_window.h"
#include "platform/core/codepage.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "tests/scenario/program_fixture.h"
#include "tests/support/kept_printer.h"
#include "tests/support/seed_records.h"

namespace scenario {

class PrintingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);  // as chosen in the printer setup
  }

 private:
  testing_support::KeptPrinter printer_;
};

// A counterparty and its certificate, issued on `issued` with `animals` animals, written
// on the driver's thread.
inline void addCertificate(core::Date issued = 0, int animals = 0) {
  Relate_FORMA1->Open();
  Relate_KAGENT->Open();
  testing_support::addCounterparty("Агрофирма Заря");
  testing_support::addCertificate({.number = 512, .issued = issued, .animals = animals, .recipient = "Агрофирма Заря"});
  Relate_KAGENT->Close();
  Relate_FORMA1->Close();
}

// Clicks the register's one certificate in its list.
inline void clickTheCertificate(ui::Window& reg) {
  auto* list = static_cast<QTableView*>(reg.widget(reg.control("?BROWSE:1")));
  ASSERT_TRUE(waitFor([&] { return list->model()->rowCount() == 1; })) << "the counterparty's certificate";
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  settle();
}

// Presses the print command of the shown preview and waits until the printout ended.
inline void printFromThePreview() {
  QWidget* preview = report::PrintPreviewClass::shown();
  ASSERT_NE(preview, nullptr) << "no preview";
  auto* bar = preview->findChild<QToolBar*>();
  QTest::mouseClick(bar->widgetForAction(preview->findChild<QAction*>(QStringLiteral("print"))), Qt::LeftButton);
  ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shownDocument() == nullptr; }, "the preview to close"));
  ASSERT_TRUE(waitFor([] { return windowOf(layouts::kProgressWindow) == nullptr; })) << "the printout ended";
}

}  // namespace scenario
