#pragma once
// Support for the tests of the period and query reports and the inventories:
// certificates, counterparties and animals written into the test's data files, the
// reports run as their starters run them, and the texts of a previewed page by name.

#include <QStringList>

#include "printing/report_procedures.h"
#include "tests/printing/printout_fixture.h"
#include "tests/register/browse_forma1_fixture.h"

namespace printing::testing {

// A certificate with the fields the reports print.
struct Listed {
  int number;
  core::Date issued;
  const char* recipient = "ООО \"Нива\"";
  const char* status = "Выдано";
  const char* z2 = "Калининский район";
  const char* z3 = "ГБУ \"Калининская СББЖ\"";
  const char* z4 = "отдел ветсанэкспертизы";
  const char* description = "";                   // OPIS
  const char* issuerTitle = "Ветеринарный врач";  // F49
  const char* issuer = "Петров П.П.";
  const char* receiver = "Сидоров С.С.";
  const char* goods = "коровы";      // F4
  const char* goodsMore = "нетели";  // F5
  const char* quantity = "12";       // F6
  const char* from = "д. Медное";    // F7
  const char* to = "г. Тверь";       // F32
};

// An animal of a certificate's inventory.
struct Animal {
  int certificate;
  int line;
  const char* name;
  const char* invent = "";
  const char* sex = "";
  const char* breed = "";
  const char* age = "";
  const char* note = "";
};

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

using reg::browse_testing::addCounterparty;

inline void add(const Listed& c) {
  core::clearRecord(&FRM, data::Forma1Record::layout());
  FRM.NOMSV = c.number;
  FRM.DATAVV = c.issued;
  const std::pair<core::TextRef, const char*> texts[] = {
      {FRM.F2.ref(), c.recipient},    {FRM.COMMENT.ref(), c.status},
      {FRM.Z2.ref(), c.z2},           {FRM.Z3.ref(), c.z3},
      {FRM.Z4.ref(), c.z4},           {FRM.F50.ref(), c.issuer},
      {FRM.F49.ref(), c.issuerTitle}, {FRM.OPIS.ref(), c.description},
      {FRM.F48.ref(), c.receiver},    {FRM.F4.ref(), c.goods},
      {FRM.F5.ref(), c.goodsMore},    {FRM.F6.ref(), c.quantity},
      {FRM.F7.ref(), c.from},         {FRM.F32.ref(), c.to}};
  for (const auto& [field, text] : texts) field.assign(text);
  ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
}

inline void add(const Animal& a) {
  core::clearRecord(&ANI, data::AnimRecord::layout());
  ANI.NFORM = a.certificate;
  ANI.NPP = a.line;
  const std::pair<core::TextRef, const char*> texts[] = {{ANI.KICHKA.ref(), a.name}, {ANI.INVENT.ref(), a.invent},
                                                         {ANI.POL.ref(), a.sex},     {ANI.PORODA.ref(), a.breed},
                                                         {ANI.VOSRAST.ref(), a.age}, {ANI.PRIM.ref(), a.note}};
  for (const auto& [field, text] : texts) field.assign(text);
  ASSERT_EQ(Access_ANIM->Insert(), services::Benign);
}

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
