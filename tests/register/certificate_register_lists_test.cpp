// The register's lists: the window as designed, the five orders of the certificate
// list and the rule that picks one, the ranges that chain the three lists, the row
// colours and the record count.

#include <sqlite3.h>

#include "tests/register/certificate_register_fixture.h"

namespace reg::browse_testing {
namespace {

using Strings = std::vector<std::string>;

// Three counterparties; Альфа has three certificates, Борисов one, Восход none; one
// certificate was issued to someone no longer on the list, one is a spoilt blank.
void standardData() {
  addCounterparty("ООО Альфа");
  addCounterparty("ИП Борисов");
  addCounterparty("СПК Восход");
  addCertificate({.number = 1003, .issued = day(3, 5), .recipient = "ООО Альфа", .description = "коровы"});
  addCertificate({.number = 1001, .issued = day(1, 10), .recipient = "ООО Альфа", .description = "овцы"});
  addCertificate({.number = 1002,
                  .issued = day(2, 20),
                  .recipient = "ИП Борисов",
                  .status = "Испорчено",
                  .description = "лошадь"});
  addCertificate(
      {.number = 1005, .issued = day(4, 1), .recipient = "ООО Альфа", .status = "Образец", .description = "козы"});
  addCertificate({.number = 1004, .issued = day(3, 15), .recipient = "ЗАО Прежний", .description = "свиньи"});
  addAnimal({.certificate = 1001, .name = "Зорька", .invent = "INV-7"});
  addAnimal({.certificate = 1001, .name = "Майка", .invent = "INV-8"});
  addAnimal({.certificate = 1003, .name = "Буренка", .invent = "INV-1"});
}

class RegisterListsTest : public RegisterTest {};

TEST_F(RegisterListsTest, OpensAsDesignedWithTheFirstCounterpartysCertificates) {
  withRegister(standardData, [](RegisterDriver& r) {
    ui::Window& w = r.window();
    EXPECT_EQ(w.caption(), QStringLiteral("Ф о р м а  №1 [Таможенный союз]"));
    EXPECT_EQ(w.color(), 0xCDD3D8);
    EXPECT_EQ(r.column("?LIST:2", 0), (Strings{"ИП Борисов", "ООО Альфа", "СПК Восход"}));
    // Tab 1: the highlighted counterparty's certificates, in the order of the key.
    EXPECT_EQ(r.column("?BROWSE:1", 3), (Strings{"ИП Борисов"}));
    EXPECT_EQ(r.numbers(), (Strings{"1002"}));
    EXPECT_EQ(w.get(r.control("?TAB1"), ui::Prop::Color), 0xFFDDDD);
    EXPECT_EQ(w.get(r.control("?TAB2"), ui::Prop::Color), 0xBBC4CA);
    EXPECT_EQ(w.get(r.control("?TAB3"), ui::Prop::Color), 0xBBC4CA);
    EXPECT_FALSE(r.disabled("?INSERT:3"));
  });
}

TEST_F(RegisterListsTest, TheRangesChainCounterpartyCertificatesAndAnimals) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.key("?LIST:2", Qt::Key_Down);                             // ООО Альфа
    EXPECT_EQ(r.numbers(), (Strings{"1003", "1001", "1005"}));  // by recipient, then as added
    EXPECT_EQ(r.column("?LIST", 1), (Strings{"Буренка"}));      // of 1003, highlighted first
    r.key("?BROWSE:1", Qt::Key_Down);                           // 1001
    EXPECT_EQ(r.column("?LIST", 1), (Strings{"Зорька", "Майка"}));
    EXPECT_EQ(r.column("?LIST", 2), (Strings{"1001", "1001"}));
    r.key("?BROWSE:1", Qt::Key_Down);  // 1005: no animals
    EXPECT_TRUE(r.column("?LIST", 0).empty());
    EXPECT_TRUE(r.disabled("?CHANGE"));
    EXPECT_TRUE(r.disabled("?DELETE"));
    r.key("?LIST:2", Qt::Key_Down);  // СПК Восход: no certificates, so no animals
    EXPECT_TRUE(r.numbers().empty());
    EXPECT_TRUE(r.column("?LIST", 0).empty());
    EXPECT_TRUE(r.disabled("?CHANGE:3"));
    EXPECT_TRUE(r.disabled("?PRINT:2"));
  });
}

TEST_F(RegisterListsTest, EachTabShowsItsOrder) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.chooseTab(2);  // all, by number
    EXPECT_EQ(r.numbers(), (Strings{"1001", "1002", "1003", "1004", "1005"}));
    EXPECT_EQ(r.window().get(r.control("?TAB2"), ui::Prop::Color), 0xFFDDDD);
    EXPECT_EQ(r.window().get(r.control("?TAB1"), ui::Prop::Color), 0xBBC4CA);
    r.chooseTab(3);  // all, by recipient
    EXPECT_EQ(r.column("?BROWSE:1", 3), (Strings{"ЗАО Прежний", "ИП Борисов", "ООО Альфа", "ООО Альфа", "ООО Альфа"}));
    r.chooseTab(1);
    EXPECT_EQ(r.numbers(), (Strings{"1002"}));
  });
}

// The recipient key leaves out blank recipients, so tab 1 has nothing to show; the
// other tabs show every certificate, and a new one would get no recipient.
TEST_F(RegisterListsTest, TabOneWithoutCounterpartiesIsEmptyAndInsertsWithoutRecipient) {
  withRegister(
      [] {
        addCertificate({.number = 7, .issued = day(1, 1), .recipient = "", .description = "без получателя"});
        addCertificate({.number = 8, .issued = day(1, 2), .recipient = "ООО Альфа", .description = "с получателем"});
      },
      [](RegisterDriver& r) {
        EXPECT_TRUE(r.numbers().empty());
        EXPECT_TRUE(r.disabled("?CHANGE:3"));
        r.press("?INSERT:3");
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].recipient, "");
        r.chooseTab(2);
        EXPECT_EQ(r.numbers(), (Strings{"7", "8"}));
      });
}

// A recipient of 84 characters is listed under the counterparty whose name (80) it
// begins with, as the query report groups it; one that differs within the 80 is not.
TEST_F(RegisterListsTest, TabOneListsARecipientLongerThanTheNameUnderItsCounterparty) {
  static const std::string name = "ООО " + std::string(76, 'W');
  static const std::string longer = name + "ШШШШ", other = "ООО " + std::string(75, 'W') + "ЖШШШШ";
  withRegister(
      [] {
        addCounterparty(name.c_str());
        addCertificate({.number = 1, .issued = day(1, 1), .recipient = longer.c_str(), .description = "длинный"});
        addCertificate({.number = 2, .issued = day(1, 2), .recipient = name.c_str(), .description = "ровно"});
        addCertificate({.number = 3, .issued = day(1, 3), .recipient = other.c_str(), .description = "другой"});
      },
      [](RegisterDriver& r) {
        EXPECT_EQ(r.column("?LIST:2", 0), (Strings{name}));
        EXPECT_EQ(r.numbers(), (Strings{"2", "1"}));
        r.chooseTab(3);  // all, by recipient
        EXPECT_EQ(r.numbers(), (Strings{"2", "1", "3"}));
      });
}

TEST_F(RegisterListsTest, InsertIsOfferedOnTabOneOnlyAndPrimesTheRecipient) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.key("?LIST:2", Qt::Key_Down);  // ООО Альфа
    for (const int tab : {2, 3}) {
      r.chooseTab(tab);
      EXPECT_TRUE(r.disabled("?INSERT:3")) << tab;
    }
    r.chooseTab(1);
    ASSERT_FALSE(r.disabled("?INSERT:3"));
    r.press("?INSERT:3");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].procedure, "UpdateForma_1");
    EXPECT_EQ(calls()[0].request, ui::InsertRecord);
    EXPECT_EQ(calls()[0].recipient, "ООО Альфа");
    // The search order has no counterparty range: a certificate added there has no recipient.
    r.search(QStringLiteral("коровы"));
    r.press("?INSERT:3");
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[1].recipient, "");
  });
}

TEST_F(RegisterListsTest, TheFormsAreCalledOnTheRegistersThreadByListWithTheirRequests) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.key("?LIST:2", Qt::Key_Down);  // ООО Альфа: 1003 with an animal
    for (const char* button : {"?CHANGE:3", "?DELETE:3", "?CHANGE", "?INSERT:2", "?CHANGE:2", "?PRINT", "?PRINT:2"})
      r.press(button);
    const std::vector<std::pair<std::string, ui::ProcedureRequest>> expected = {
        {"UpdateForma_1", ui::ChangeRecord},    {"UpdateForma_1", ui::DeleteRecord},
        {"UpdateAnim1", ui::ChangeRecord},      {"UpdateAgent", ui::InsertRecord},
        {"UpdateAgent", ui::ChangeRecord},      {"Opis_t", ui::ProcedureRequest::Print},
        {"Opis_p", ui::ProcedureRequest::Print}};
    ASSERT_EQ(calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(calls()[i].procedure, expected[i].first) << i;
      EXPECT_EQ(calls()[i].request, expected[i].second) << i;
      EXPECT_EQ(calls()[i].thread, calls()[0].thread) << i;
    }
  });
}

TEST_F(RegisterListsTest, OpenedToViewItCallsNoFormAndAnswersCancelled) {
  const ui::ProcedureResponse response = withRegister(
      standardData,
      [](RegisterDriver& r) {
        EXPECT_TRUE(r.disabled("?CHANGE:3"));
        r.press("?CHANGE:3");
        r.key("?BROWSE:1", Qt::Key_Insert);
        EXPECT_TRUE(calls().empty());
      },
      ui::ViewRecord);
  EXPECT_EQ(response, ui::RequestCancelled);
}

TEST_F(RegisterListsTest, CertificateRowsAreStripedAndShowTheirNumberInStyleOne) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.chooseTab(2);
    const ui::RowQueue& q = r.list("?BROWSE:1").queue();
    ASSERT_EQ(q.Records(), 5u);
    for (std::size_t row = 0; row < q.Records(); ++row)
      for (int column = 0; column < 7; ++column) {
        const ui::CellLook& look = q.look(row, column);
        EXPECT_EQ(look.background, row % 2 == 0 ? 0xDCEBEF : ui::kNoColor) << row << "/" << column;
        EXPECT_EQ(look.text, ui::kNoColor);
        EXPECT_EQ(look.selectedText, ui::kNoColor);
        EXPECT_EQ(look.selectedBackground, ui::kNoColor);
        EXPECT_EQ(look.style, column == 0 ? 1 : 0);
      }
    const ui::RowQueue& animals = r.list("?LIST").queue();
    for (std::size_t row = 0; row < animals.Records(); ++row) EXPECT_EQ(animals.look(row, 0).background, ui::kNoColor);
  });
}

TEST_F(RegisterListsTest, TheCountIsEveryCertificateWhateverTabFilterOrStatus) {
  withRegister(standardData, [](RegisterDriver& r) {
    EXPECT_EQ(data::KOL_FORM.toInt(), 5);
    EXPECT_EQ(r.window().text(r.control("?KOL_FORM")).trimmed(), QStringLiteral("5"));
    r.key("?LIST:2", Qt::Key_Down);
    r.key("?LIST:2", Qt::Key_Down);  // no certificates on this tab
    EXPECT_TRUE(r.numbers().empty());
    EXPECT_EQ(data::KOL_FORM.toInt(), 5);
  });
}

// Moving the highlight in any list reads only the rows it shows, whatever the size of
// the file: no list event reads the whole certificate file, as counting the
// certificates for "всего выдано:" on every event would.
TEST_F(RegisterListsTest, NoListEventReadsTheWholeCertificateFile) {
  withRegister(
      [] {
        standardData();
        addCertificates(5000, 2000, "ЗАО Прежний");
      },
      [](RegisterDriver& r) {
        const std::int64_t whole = filePages("FORMA1.DAT");
        ASSERT_GT(whole, 100);
        EXPECT_EQ(data::KOL_FORM.toInt(), 5005);
        const std::pair<const char*, int> moves[] = {
            {"?LIST:2", 1}, {"?BROWSE:1", 1}, {"?BROWSE:1", 2}, {"?LIST:2", 2}};
        for (const auto& [list, tab] : moves) {
          if (tab != r.window().get(r.control("?CURRENTTAB"), ui::Prop::Selected)) r.chooseTab(tab);
          const std::int64_t before = r.pagesRead();
          r.key(list, Qt::Key_Down);
          EXPECT_LT(r.pagesRead() - before, whole / 4) << list << " on tab " << tab;
        }
        EXPECT_EQ(data::KOL_FORM.toInt(), 5005);
      });
}

// A second search over every certificate orders the rows the list holds in the same
// order as a search that reads them; it reads the file again only after another
// station changed it. A read of every row reads at least the pages of every record's
// version; the highlighted certificate and its animals take a few pages more on any move.
TEST_F(RegisterListsTest, ASearchAgainReadsTheFileOnlyWhenItChanged) {
  withRegister(
      [] {
        standardData();
        addCertificates(3000, 2000, "ЗАО Прежний");
      },
      [](RegisterDriver& r) {
        const std::int64_t whole = filePages("FORMA1.DAT");
        r.search(QStringLiteral("1003 коровы"));
        EXPECT_EQ(r.numbers().front(), "1003");
        std::int64_t before = r.pagesRead();
        r.search(QStringLiteral("свиньи Прежний"));
        EXPECT_LT(r.pagesRead() - before, whole / 2) << "the rows held are ordered again";
        const Strings reordered = r.numbers();
        EXPECT_EQ(reordered.front(), "1004");
        // The same search from a list of one counterparty's certificates reads them all.
        r.press("?FUZZYCLEAR");
        r.chooseTab(1);
        before = r.pagesRead();
        r.search(QStringLiteral("свиньи Прежний"));
        EXPECT_GT(r.pagesRead() - before, whole / 2);
        EXPECT_EQ(r.numbers(), reordered);

        describeElsewhere(1002, "свиньи");
        before = r.pagesRead();
        r.search(QStringLiteral("свиньи Борисов"));
        EXPECT_GT(r.pagesRead() - before, whole / 2) << "changed since: read again";
        EXPECT_EQ(r.numbers().front(), "1002");
        EXPECT_EQ(r.column("?BROWSE:1", 2).front(), "свиньи");
      });
}

}  // namespace
}  // namespace reg::browse_testing
