// The two animal inventories on their page model: the animals of the certificate in
// NFORM by line number, the header once, rows continued on the next page without it,
// the issuer's lines after the last row, the columns of each inventory.

#include "tests/printing/report_fixture.h"

namespace printing::testing {
namespace {

class Inventory : public ListingReportTest {
 protected:
  void SetUp() override {
    ListingReportTest::SetUp();
    data::NFORM = 5;
    data::DATAV = day(3, 5);
    data::F49 = "Ветеринарный врач";
    data::F50 = "Петров П.П.";
  }
};

TEST_F(Inventory, RowsComeByLineNumberUnderTheHeaderAndTheIssuerFollows) {
  onRegisterThread([&] {
    withAllFiles([] {
      add({.certificate = 5, .line = 3, .name = "Зорька", .invent = "RU-3"});
      add({.certificate = 5, .line = 1, .name = "Буренка", .invent = "RU-1"});
      add({.certificate = 6, .line = 1, .name = "Чужая", .invent = "RU-9"});
      add({.certificate = 5, .line = 2, .name = "Пеструшка", .invent = "RU-2"});
      add({.certificate = 5, .line = 0, .name = "Безномерная"});
    });
    const PrintRun r = run("Opis_t");
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 1u);
    const report::Page& page = r.previewed->pages[0];
    EXPECT_EQ(texts(page, "?ANI:KICHKA"), QStringList({u("Безномерная"), u("Буренка"), u("Пеструшка"), u("Зорька")}));
    EXPECT_EQ(texts(page, "?ANI:NPP"), QStringList({"1", "2", "3"})) << "no line number: an empty cell";
    EXPECT_EQ(texts(page, "?ANI:INVENT"), QStringList({"RU-1", "RU-2", "RU-3"}));
    // The header: the process's authority lines, the title, number and date.
    EXPECT_EQ(texts(page, "?Z1"), QStringList({u("Тверская область")}));
    EXPECT_EQ(texts(page, "?Z4:2"), QStringList({u("ветлечебница")}));
    EXPECT_EQ(texts(page, "?REPORTTITLE:6"), QStringList({u("Опись животных (товарные),")}));
    EXPECT_EQ(texts(page, "?NFORM:2"), QStringList({"5"}));
    EXPECT_EQ(texts(page, "?DATAV:2"), QStringList({"5.03.2024"}));
    EXPECT_EQ(texts(page, "?F49"), QStringList({u("Ветеринарный врач")}));
    // The header 20 mm from the top; the first row under its 67 mm; the issuer's lines
    // under the last of the four rows.
    EXPECT_DOUBLE_EQ(page.text("?Z1")->box.y, 20.0);
    EXPECT_DOUBLE_EQ(page.text("?ANI:KICHKA")->box.y, 88.0);
    EXPECT_DOUBLE_EQ(page.text("?F49")->box.y, 20 + 67 + 4 * 6 + 6.0);
    // Neither the breeding columns nor the note.
    EXPECT_EQ(texts(page, "?ANI:POL"), QStringList());
    EXPECT_EQ(texts(page, "?HEADERTITLE:9"), QStringList());
  });
}

TEST_F(Inventory, RowsThatDoNotFitGoOnWithoutTheHeaderAndTheIssuerOnlyAfterTheLast) {
  const std::string longTitle = std::string(36, 'T') + "XYZ";
  onRegisterThread([&] {
    withAllFiles([] {
      for (int n = 1; n <= 40; ++n) add({.certificate = 5, .line = n, .name = "Зорька"});
    });
    data::F49 = longTitle;
    const PrintRun r = run("Opis_t");
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 2u);
    const report::Page& first = r.previewed->pages[0];
    const report::Page& second = r.previewed->pages[1];
    EXPECT_EQ(texts(first, "?ANI:NPP").size(), 32) << "(260 - 67) / 6 rows under the header";
    EXPECT_EQ(texts(second, "?ANI:NPP").first(), "33");
    EXPECT_EQ(texts(second, "?ANI:NPP").size(), 8);
    EXPECT_DOUBLE_EQ(second.text("?ANI:NPP")->box.y, 21.0) << "the rows start at the top";
    for (const char* use : {"?Z1", "?REPORTTITLE:6", "?NFORM:2", "?HEADERTITLE:6"})
      EXPECT_EQ(texts(second, use), QStringList()) << use;
    EXPECT_EQ(texts(first, "?F49"), QStringList());
    EXPECT_EQ(texts(second, "?F49"), QStringList({QString(36, 'T')})) << "cut after 36 characters";
  });
}

TEST_F(Inventory, TheBreedingInventoryAddsSexBreedAndAgeButNoNote) {
  onRegisterThread([&] {
    withAllFiles([] {
      add({.certificate = 5,
           .line = 1,
           .name = "Буян",
           .invent = "RU-7",
           .sex = "бык",
           .breed = "голштинская",
           .age = "2 года",
           .note = "примечание"});
    });
    data::DATAV = 0;
    const PrintRun r = run("Opis_p");
    ASSERT_TRUE(r.previewed);
    const report::Page& page = r.previewed->pages.at(0);
    EXPECT_EQ(texts(page, "?REPORTTITLE:6"), QStringList({u("Опись животных (племенные),")}));
    EXPECT_EQ(texts(page, "?ANI:POL"), QStringList({u("бык")}));
    EXPECT_EQ(texts(page, "?ANI:PORODA"), QStringList({u("голштинская")}));
    EXPECT_EQ(texts(page, "?ANI:VOSRAST"), QStringList({u("2 года")}));
    EXPECT_EQ(texts(page, "?DATAV:2"), QStringList()) << "a date of 0 leaves the date empty";
    EXPECT_EQ(texts(page, "?Z1:2"), QStringList({u("Тверская область")}));
    for (const report::PlacedText& t : page.texts) EXPECT_NE(t.text.trimmed(), u("примечание"));
    EXPECT_EQ(page.text("?ANI:KICHKA")->box.x, 38.0);
  });
}

TEST_F(Inventory, ACertificateWithoutAnimalsShowsMessage25AndNoPage) {
  onRegisterThread([&] {
    withAllFiles([] { add({.certificate = 6, .line = 1, .name = "Чужая"}); });
    for (const char* procedure : {"Opis_t", "Opis_p"}) {
      const std::size_t before = messages.shown().size();
      const PrintRun r = run(procedure);
      EXPECT_EQ(r.response, threads::ProcedureResponse::Cancelled) << procedure;
      EXPECT_FALSE(r.previewed) << procedure;
      ASSERT_EQ(messages.shown().size(), before + 1) << procedure;
      EXPECT_EQ(messages.shown().back().caption, "Нет записей.");
    }
  });
}

}  // namespace
}  // namespace printing::testing
