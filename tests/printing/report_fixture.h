#pragma once
// Support for the tests of the period and query reports and the inventories:
// certificates, counterparties and animals written into the test's data files, the
// reports run as their starters run them, and the texts of a previewed page by name.

#include <QStringList>

#include "printing/report_procedures.h"
#include "tests/printing/printout_fixture.h"
#include "tests/register/certificate_register_fixture.h"
#include "tests/support/seed_records.h"

namespace printing::testing {

// The certificates and animals of the reports' tests, under the names they had here.
using Listed = testing_support::Certificate;
using testing_support::Animal;

// The issuing authority's four lines, as the setting gives them.
inline void setAuthority() {
  const char* authority[] = {"Тверская область", "Калининский район", "ГБУ \"Калининская СББЖ\"", "ветлечебница"};
  core::Text<60>* lines[] = {&data::Z1, &data::Z2, &data::Z3, &data::Z4};
  for (int i = 0; i < 4; ++i) *lines[i] = authority[i];
}

// On a program thread: every file open while `write` runs, in one transaction.
inline void withAllFiles(const std::function<void()>& write) {
  Relate_FORMA1->Open();
  Relate_ANIM->Open();
  Relate_KAGENT->Open();
  {
    files::Transaction t(data::threadData().connection);
    ASSERT_FALSE(t.start());
    write();
    ASSERT_FALSE(t.commit());
  }
  Relate_KAGENT->Close();
  Relate_ANIM->Close();
  Relate_FORMA1->Close();
}

using testing_support::addCounterparty;
inline void add(const Listed& c) { testing_support::addCertificate(c); }
inline void add(const Animal& a) { testing_support::addAnimal(a); }

class ListingReportTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    registerReportProcedures();
    setAuthority();
  }
};

// The texts a page shows for a control, in the order they were placed, without the
// blanks a picture pads with.
inline QStringList texts(const report::Page& page, std::string_view use) {
  QStringList out;
  for (const report::PlacedText& t : page.texts)
    if (t.use == use) out << t.text.trimmed();
  return out;
}
// The same over every page of a document.
inline QStringList texts(const report::Document& d, std::string_view use) {
  QStringList out;
  for (const report::Page& p : d.pages) out << texts(p, use);
  return out;
}
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A day of 2024.
inline core::Date day(int month, int dayOfMonth) { return core::dateFromYmd(2024, month, dayOfMonth); }

}  // namespace printing::testing
