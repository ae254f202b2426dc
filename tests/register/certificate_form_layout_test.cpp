// The form's layout against the blank: every entry of a certificate field once, on its
// side's picture, none covering another, every caption inside the picture; with
// KESTROW_SHOTS set to a folder, pictures of both sides of a filled certificate are
// saved there (form_front.png, form_back.png) for a look.

#include <QDir>
#include <QPixmap>
#include <map>
#include <set>

#include "platform/core/date.h"
#include "tests/register/certificate_form_fixture.h"

namespace reg::forma1_testing {
namespace {

using ui::ControlKind;
using ui::ControlLayout;
using ui::Rect;

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(CertificateFormLayout, EveryFieldHasOneEntryOnItsSideOfTheBlankAndNoneCoversAnother) {
  const std::map<std::string, Rect> pictures{{"?TAB:1", {9, 26, 496, 577}}, {"?TAB:2", {11, 24, 493, 579}}};
  std::set<std::string> fields;
  std::map<std::string, std::vector<std::pair<std::string, Rect>>> entriesBySide;
  for (const ControlLayout& c : layouts::updateForma1().controls) {
    const std::string use = c.use;
    if (!use.starts_with("?FRM:")) continue;
    EXPECT_TRUE(fields.insert(use).second) << use;
    EXPECT_NE(data::Forma1Record::layout().find(use.substr(5)), nullptr) << use;
    ASSERT_TRUE(pictures.count(c.parent)) << use;
    EXPECT_TRUE(inside(c.at, pictures.at(c.parent))) << use;
    for (const auto& [other, at] : entriesBySide[c.parent]) EXPECT_FALSE(overlap(c.at, at)) << use << " " << other;
    entriesBySide[c.parent].emplace_back(use, c.at);
  }
  EXPECT_EQ(fields.size(), 105u);  // every field but Z2, Z4 and F10
  for (const char* none : {"?FRM:Z2", "?FRM:Z4", "?FRM:F10"}) EXPECT_FALSE(fields.count(none)) << none;
}

// A certificate with every line filled, as a user would fill it.
void fillCertificate(data::Forma1Record& r) {
  const core::RecordLayout& layout = data::Forma1Record::layout();
  const std::string sample = "Образец заполнения строки бланка: ветеринарный сертификат Таможенного союза форма 1";
  for (std::size_t n = 1; n <= layout.count; ++n) {
    const core::FieldDesc& f = layout.field(n);
    if (f.type == core::FieldType::kText) core::textAt(&r, f).assign(sample);
  }
  r.NOMSV = 1234;
  r.DATAVV = core::dateFromYmd(2013, 1, 5);
  r.DAY = 5;
  r.GOD = 13;
  r.MES = "сентября";
  r.COMMENT = "Выдано";
  r.OPIS = "коров";
  r.F2 = "ООО \"Агрофирма Нива\" Калининского района Тверской области";
  for (core::Text<17>* test : {&r.F171, &r.F181, &r.F191, &r.F201, &r.F211, &r.F221})
    *test = std::to_string(core::dateFromYmd(2013, 1, 4));
  for (core::Text<2>* number :
       {&r.F231, &r.F233, &r.F241, &r.F243, &r.F251, &r.F253, &r.F261, &r.F263, &r.F271, &r.F273, &r.F281, &r.F283,
        &r.F291, &r.F293, &r.F301, &r.F303, &r.F311, &r.F313, &r.F35})
    *number = "12";
  for (core::Text<18>* name : {&r.F232, &r.F242, &r.F252, &r.F262, &r.F272, &r.F282, &r.F292, &r.F302, &r.F312})
    *name = "сентября";
  r.F351 = "декабря";
  r.F352 = "2012";
}

using CertificateFormPictures = CertificateFormTest;

TEST_F(CertificateFormPictures, BothSidesOfAFilledCertificateShowEveryLine) {
  const QString folder = qEnvironmentVariable("KESTROW_SHOTS");
  data::VS_SIM = 84;
  data::KOL_SIM = 31;
  runForm(
      ui::ChangeRecord,
      [] {
        data::Forma1Record r;
        fillCertificate(r);
        insertCertificate(r);
      },
      [&](ui::Window& form) {
        EXPECT_EQ(shown(form, "?FRM:F171"), "04.01.2013");
        EXPECT_EQ(shown(form, "?FRM:F232"), "сентября");
        EXPECT_EQ(shown(form, "?FRM:F351"), "декабря");
        for (const auto& [tab, file] : {std::pair{"?TAB:1", "form_front.png"}, {"?TAB:2", "form_back.png"}}) {
          form.select(form.control(tab));
          formIdle(form);
          const QPixmap shot = form.host()->grab();
          EXPECT_FALSE(shot.isNull());
          if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(shot.save(QDir(folder).filePath(file)));
          }
        }
      });
}

}  // namespace
}  // namespace reg::forma1_testing
