#pragma once
// Support for the printout tests: certificates and layout records written into the
// test's data files, a printout run on a thread of its own as the register starts it,
// the preview it shows (its pages copied for the test), and the user's command there.

#include <QAction>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "data/files.h"
#include "layouts/forma1_printouts.h"
#include "platform/core/date.h"
#include "platform/report/page_model.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "printing/forma1_printouts.h"
#include "tests/register/form_fixture.h"
#include "tests/support/kept_printer.h"
#include "tests/support/pdf_words.h"

namespace printing::testing {

using testing_support::waitFor;

// What one run of a printout left behind.
struct PrintRun {
  threads::ProcedureResponse response = threads::ProcedureResponse::None;
  std::optional<report::Document> previewed;  // the pages the preview showed
};

// The value a certificate field holds in the filled certificate: numbers for the
// number pictures, a test date for the date picture, else a word naming the field.
inline std::string filledValue(const report::ReportControl& c) {
  const std::string_view picture = c.picture;
  const std::string field = std::string(c.use).substr(5);
  if (picture == "P##Pb") return "05";
  if (picture == "P####Pb") return "2013";
  if (picture == "d06.b") return std::to_string(core::dateFromYmd(2013, 1, 5));
  return std::string("Ж") + field;
}

class PrintoutTest : public reg::testing::RegisterFormTest {
 protected:
  void SetUp() override {
    RegisterFormTest::SetUp();
    registerPrintouts();
    data::Z5 = "Строка пять";
    data::Z6 = "Строка шесть";
  }

  // On a program thread: opens the files, runs `write`, closes them again.
  static void withFiles(const std::function<void()>& write) {
    Relate_FORMA1->Open();
    Relate_LAST->Open();
    write();
    Relate_LAST->Close();
    Relate_FORMA1->Close();
  }
  // A certificate numbered `number` with every printed field filled.
  static void addFilledCertificate(int number) {
    core::clearRecord(&FRM, data::Forma1Record::layout());
    FRM.NOMSV = number;
    for (const report::ReportLayout* l : {&layouts::kForma1Front, &layouts::kForma1Back, &layouts::kForma1StubBack})
      for (const report::ReportControl& c : l->bands[0].controls)
        if (std::string_view(c.use).starts_with("?FRM:"))
          if (const core::FieldDesc* f = data::Forma1Record::layout().find(std::string(c.use).substr(5)))
            ui::Var::field(&FRM, *f).setText(filledValue(c));
    ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
  }
  // Replaces the layout record in force (the first one) by `edit` of itself.
  static void editLayout(const std::function<void(data::LastRecord&)>& edit) {
    Access_LAST->Set(data::LAS_K1);
    ASSERT_EQ(Access_LAST->Next(), services::Benign);
    edit(LAS);
    ASSERT_EQ(Access_LAST->Update(), services::Benign);
  }

  // Starts `procedure` as the register does and, once its preview is shown, copies
  // its pages and plays `user` there (by default: leave without printing). Returns
  // when the printout has ended. With `user` given, a printout that shows no preview
  // fails the test.
  static PrintRun run(const char* procedure, const std::function<void(QWidget&)>& user = {}) {
    PrintRun result;
    bool ended = false;
    threads::start(
        [&] {
          services::callProcedure(procedure);
          result.response = threads::ThreadContext::current().GlobalResponse;
          ended = true;
        },
        25000);
    waitFor(
        [&] {
          return ended || (report::PrintPreviewClass::shown() && report::PrintPreviewClass::shown()->isVisible());
        },
        std::string(procedure) + " to show its preview or end", 10000);
    if (QWidget* preview = ended ? nullptr : report::PrintPreviewClass::shown()) {
      if (report::PrintPreviewClass::shownDocument()) result.previewed = *report::PrintPreviewClass::shownDocument();
      if (user)
        user(*preview);
      else
        command(*preview, "exit");
    } else if (user) {
      ADD_FAILURE() << procedure << " showed no preview: the user's steps never ran";
    }
    waitFor([&] { return ended; }, std::string(procedure) + " to end", 60000);
    return result;
  }
  // Triggers a command of the preview as its tool button does.
  static void command(QWidget& preview, const char* name) {
    QAction* a = preview.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }

 private:
  testing_support::KeptPrinter printer_;
};

using testing_support::PdfWord;
using testing_support::pdfWords;

}  // namespace printing::testing
