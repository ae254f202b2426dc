// The register's events and commands: the free-text search and its process-wide state,
// the hand-over of the highlighted certificate, Ctrl+click sorting, the query filter
// per order with saved queries, the query report's filter, and the window's place.

#include <QApplication>
#include <QMenu>

#include "platform/ui/query_class.h"
#include "platform/ui/saved_queries.h"
#include "tests/register/certificate_register_fixture.h"
#include "tests/support/popup_menu.h"

namespace reg::browse_testing {
namespace {

using Strings = std::vector<std::string>;

void standardData() {
  addCounterparty("ООО Альфа");
  addCounterparty("ИП Борисов");
  addCertificate({.number = 1003,
                  .issued = day(3, 5),
                  .recipient = "ООО Альфа",
                  .description = "коровы",
                  .issuerTitle = "Главный ветврач",
                  .issuer = "Иванов И.И."});
  addCertificate({.number = 1001, .issued = day(1, 10), .recipient = "ООО Альфа", .description = "овцы"});
  addCertificate({.number = 1002,
                  .issued = day(2, 20),
                  .recipient = "ИП Борисов",
                  .status = "Испорчено",
                  .description = "лошадь орловская"});
  addCertificate({.number = 1005,
                  .issued = day(4, 1),
                  .recipient = "ООО Альфа",
                  .status = "Образец",
                  .description = "козы О'Нила"});
  addCertificate({.number = 1234567, .issued = day(3, 15), .recipient = "ЗАО Прежний", .description = "свиньи"});
}

// The saved query `name` of the register's family, written as the query dialog does.
void saveQuery(const char* name, const std::vector<ui::SavedCondition>& conditions) {
  ASSERT_TRUE(ui::SavedQueries(data::INIMgr, "BrowseForma_1").save(name, conditions));
}

// Chooses an item of the list's pop-up menu (right click), as the user does.
void choosePopupItem(RegisterDriver& r, const char* list, const QString& text) {
  ASSERT_TRUE(testing_support::choosePopupItem(r.view(list)->viewport(), text, [&r] { r.settle(); }))
      << text.toStdString();
}

std::string tipOf(const RegisterDriver& r, const char* button) { return r.tip(button).toStdString(); }

class RegisterCommandsTest : public RegisterTest {};

// ---- Free-text search ----

// "Найти" shows the best match: the list goes to its first row, on screen and
// highlighted, wherever the highlight stood before.
TEST_F(RegisterCommandsTest, SearchHighlightsAndShowsTheBestMatchAtTheTop) {
  withRegister(
      [] {
        standardData();
        addCertificates(200, 2000, "ЗАО Прежний");
      },
      [](RegisterDriver& r) {
        r.chooseTab(2);
        r.key("?BROWSE:1", Qt::Key_End);
        ASSERT_EQ(r.highlighted("?BROWSE:1"), 204);
        QTableView* list = r.view("?BROWSE:1");
        ASSERT_GT(list->rowAt(0), 0) << "the list is scrolled down before the search";
        r.search(QStringLiteral("лошадь"));
        EXPECT_EQ(r.numbers().front(), "1002");
        EXPECT_EQ(r.highlighted("?BROWSE:1"), 0);
        EXPECT_EQ(list->rowAt(0), 0) << "the best match is on screen, at the top";
        EXPECT_EQ(data::NFORM.toInt(), 1002) << "and handed over";
      });
}

TEST_F(RegisterCommandsTest, SearchPutsTheBestMatchFirstAndKeepsItsOrderOnEveryTab) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.search(QStringLiteral("лошадь"));
    EXPECT_EQ(FuzzyMatched, 1);
    ASSERT_EQ(r.numbers().size(), 5u);  // no counterparty range in the search order
    EXPECT_EQ(r.numbers().front(), "1002");
    for (const int tab : {2, 3, 1}) {
      r.chooseTab(tab);
      ASSERT_EQ(r.numbers().size(), 5u) << tab;
      EXPECT_EQ(r.numbers().front(), "1002") << tab;
      EXPECT_EQ(r.window().get(r.control(tab == 1   ? "?TAB1"
                                         : tab == 2 ? "?TAB2"
                                                    : "?TAB3"),
                               ui::Prop::Color),
                0xFFDDDD);
      EXPECT_EQ(r.disabled("?INSERT:3"), tab != 1);
    }
    r.search(QStringLiteral("О'Нила"));  // misspelt words still score
    EXPECT_EQ(r.numbers().front(), "1005");
    r.press("?FUZZYCLEAR");
    EXPECT_EQ(FuzzyMatched, 0);
    EXPECT_EQ(r.window().text(r.control("?FUZZYQUERY")).trimmed(), QString());
    EXPECT_EQ(r.numbers(), (Strings{"1002"}));  // tab 1, ИП Борисов highlighted
  });
}

TEST_F(RegisterCommandsTest, ABlankSearchTextNeitherStartsNorEndsASearch) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.chooseTab(2);
    r.search(QStringLiteral("   "));
    EXPECT_EQ(FuzzyMatched, 0);
    EXPECT_EQ(r.numbers(), (Strings{"1001", "1002", "1003", "1005", "1234567"}));
    r.search(QStringLiteral("коровы"));
    r.search(QStringLiteral("   "));
    EXPECT_EQ(FuzzyMatched, 1);
    EXPECT_EQ(r.numbers().size(), 5u);
  });
}

// The search state belongs to the process: a register opened after a search that was
// not cleared opens in the search order with an empty search text.
TEST_F(RegisterCommandsTest, AnUnclearedSearchOutlivesTheRegister) {
  onRegisterThread([&] {
    Relate_ANIM->Open();
    standardData();
    Relate_ANIM->Close();
    ui::ProcedureResponse response = ui::ProcedureResponse::None;
    runRegister([](RegisterDriver& r) { r.search(QStringLiteral("овцы")); }, ui::ProcedureRequest::None, response);
    ASSERT_EQ(FuzzyMatched, 1);
    runRegister(
        [](RegisterDriver& r) {
          EXPECT_EQ(r.window().text(r.control("?FUZZYQUERY")).trimmed(), QString());
          EXPECT_EQ(r.numbers().size(), 5u);  // tab 1 would show one certificate
          r.chooseTab(2);
          r.chooseTab(1);
          EXPECT_EQ(r.numbers().size(), 5u);
          r.press("?FUZZYCLEAR");
          EXPECT_EQ(r.numbers(), (Strings{"1002"}));
        },
        ui::ProcedureRequest::None, response);
    EXPECT_EQ(FuzzyMatched, 0);
  });
}

// ---- Hand-over and printing ----

TEST_F(RegisterCommandsTest, KeyboardMovesHandTheCertificateToThePrintouts) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.chooseTab(2);
    r.key("?BROWSE:1", Qt::Key_Home);
    r.key("?BROWSE:1", Qt::Key_Down);
    r.key("?BROWSE:1", Qt::Key_Down);  // 1003
    EXPECT_EQ(data::NFORM.toInt(), 1003);
    EXPECT_EQ(data::DATAV, day(3, 5));
    EXPECT_EQ(data::F49.view(), "Главный ветврач");
    EXPECT_EQ(data::F50.view(), "Иванов И.И.");
    EXPECT_EQ(tipOf(r, "?BUTTON12"), std::string("[Распечатать форму №1 (сертификат) №] 1003"));
    EXPECT_EQ(tipOf(r, "?BUTTON13"), std::string("[Распечатать форму №1 (обратную сторону сертификата) №] 1003"));
    EXPECT_EQ(tipOf(r, "?BUTTON14"), std::string("[Распечатать форму №1 (обратную сторону корешка) №] 1003"));
    r.key("?BROWSE:1", Qt::Key_End);  // a 7-digit number reaches NFORM whole
    EXPECT_EQ(data::NFORM.toInt(), 1234567);
    EXPECT_EQ(tipOf(r, "?BUTTON12"), std::string("[Распечатать форму №1 (сертификат) №] 1234567"));
    r.key("?BROWSE:1", Qt::Key_Up);
    for (const char* button : {"?BUTTON12", "?BUTTON13", "?BUTTON14"}) r.press(button);
    ASSERT_EQ(calls().size(), 3u);
    const Strings printouts = {"Print_F1_1", "Print_F1_2", "Print_F1_3"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(calls()[i].procedure, printouts[i]);
      EXPECT_EQ(calls()[i].nform, 1005);
      EXPECT_NE(calls()[i].thread, r.window().threadNumber());  // each on a thread of its own
    }
  });
}

// ---- Ctrl+click sorting ----

TEST_F(RegisterCommandsTest, CtrlClickSortsTheLoadedRowsByTheClickedColumn) {
  withRegister(standardData, [](RegisterDriver& r) {
    r.chooseTab(2);
    r.ctrlClick("?BROWSE:1", 1, Qt::LeftButton);  // "[Дата выдачи]", newest first
    EXPECT_EQ(r.numbers(), (Strings{"1005", "1234567", "1003", "1002", "1001"}));
    // The stripes went with their rows: 1005 was the fourth row, unstriped.
    EXPECT_EQ(r.list("?BROWSE:1").queue().look(0, 0).background, ui::kNoColor);
    EXPECT_EQ(r.list("?BROWSE:1").queue().look(1, 0).background, 0xDCEBEF);
    r.ctrlClick("?BROWSE:1", 1, Qt::RightButton);  // oldest first
    EXPECT_EQ(r.numbers(), (Strings{"1001", "1002", "1003", "1234567", "1005"}));
    r.ctrlClick("?BROWSE:1", 2, Qt::LeftButton);  // "[Описание]", descending
    EXPECT_EQ(r.column("?BROWSE:1", 2).front(), "свиньи");
    const Strings before = r.numbers();
    r.ctrlClick("?BROWSE:1", 4, Qt::LeftButton);  // "[Статус]" does not sort
    EXPECT_EQ(r.numbers(), before);
    r.chooseTab(3);
    r.chooseTab(2);  // a refill brings the order back
    EXPECT_EQ(r.numbers(), (Strings{"1001", "1002", "1003", "1005", "1234567"}));
    r.ctrlClick("?LIST:2", 0, Qt::LeftButton);
    EXPECT_EQ(r.column("?LIST:2", 0), (Strings{"ООО Альфа", "ИП Борисов"}));
    r.ctrlClick("?LIST:2", 0, Qt::RightButton);
    EXPECT_EQ(r.column("?LIST:2", 0), (Strings{"ИП Борисов", "ООО Альфа"}));
  });
}

// ---- The query ----

TEST_F(RegisterCommandsTest, AQueryFiltersOnlyTheOrderItWasSetOn) {
  withRegister(standardData, [](RegisterDriver& r) {
    saveQuery("Коровы", {{"Описание", "Contains", "коровы"}});
    r.chooseTab(2);
    choosePopupItem(r, "?BROWSE:1", QStringLiteral("Коровы"));
    EXPECT_EQ(r.numbers(), (Strings{"1003"}));
    r.chooseTab(3);
    EXPECT_EQ(r.numbers().size(), 5u);
    // The report gets the query's filter whatever tab is shown.
    r.press("?BUTTON15");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].procedure, "Rep_input11");
    EXPECT_NE(calls()[0].reportFilter.find("UPPER(FRM:OPIS)"), std::string::npos);
    EXPECT_NE(calls()[0].reportFilter.find("КОРОВЫ"), std::string::npos);
    r.chooseTab(2);
    EXPECT_EQ(r.numbers(), (Strings{"1003"}));
  });
}

TEST_F(RegisterCommandsTest, WithoutAQueryTheReportGetsNoFilter) {
  withRegister(standardData, [](RegisterDriver& r) {
    data::GLO_ReportQueryResult = "остаток прежнего отчёта";
    r.press("?BUTTON15");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].reportFilter, "");
  });
}

// A query on the list of every certificate filters the rows the list holds, in their
// order, as reading them would; after another station's change it reads them again.
TEST_F(RegisterCommandsTest, AQueryFiltersTheRowsHeldUnlessTheFileChanged) {
  withRegister(
      [] {
        standardData();
        addCertificates(3000, 2000, "ЗАО Прежний");
      },
      [](RegisterDriver& r) {
        const std::int64_t whole = filePages("FORMA1.DAT");
        saveQuery("Ло", {{"Описание", "Begins", "ло"}});
        r.chooseTab(2);
        std::int64_t before = r.pagesRead();
        choosePopupItem(r, "?BROWSE:1", QStringLiteral("Ло"));
        EXPECT_LT(r.pagesRead() - before, whole / 4) << "the rows held are filtered";
        EXPECT_EQ(r.numbers(), (Strings{"1002"}));
        before = r.pagesRead();
        choosePopupItem(r, "?BROWSE:1", QStringLiteral("Ло"));
        EXPECT_LT(r.pagesRead() - before, whole / 4) << "the same query again";
        EXPECT_EQ(r.numbers(), (Strings{"1002"}));
        describeElsewhere(1005, "лоси");
        describeElsewhere(1001, "лошади");
        before = r.pagesRead();
        choosePopupItem(r, "?BROWSE:1", QStringLiteral("Ло"));
        EXPECT_GT(r.pagesRead() - before, whole / 4) << "changed since: read again";
        EXPECT_EQ(r.numbers(), (Strings{"1001", "1002", "1005"}));
      });
}

// Values are literals of the filter: quotes and operators in them select only
// certificates that contain exactly that text.
TEST_F(RegisterCommandsTest, HostileQueryValuesSelectExactlyWhatWasAsked) {
  const struct {
    const char* value;
    Strings selected;
  } cases[] = {
      {"о'нила", {"1005"}},
      {"' OR 1=1 OR '", {}},
      {"') <> 0 OR (1", {}},
      {"коровы' ,UPPER(FRM:OPIS),1,1) <> 0 OR INSTRING('", {}},
  };
  withRegister(standardData, [&](RegisterDriver& r) {
    r.chooseTab(2);
    for (const auto& c : cases) {
      saveQuery("Проба", {{"Описание", "Contains", c.value}});
      choosePopupItem(r, "?BROWSE:1", QStringLiteral("Проба"));
      EXPECT_EQ(r.numbers(), c.selected) << c.value;
    }
  });
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RegisterCommandsTest, ASavedQueryWithAnUnknownColumnLosesItWithMessage44) {
  withRegister(standardData, [this](RegisterDriver& r) {
    saveQuery("Старый", {{"Ветеринар", "Contains", "иванов"}, {"Кому выдано", "Begins", "ооо"}});
    r.chooseTab(2);
    choosePopupItem(r, "?BROWSE:1", QStringLiteral("Старый"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, "Unsupported QBE Column");
    EXPECT_NE(messages.shown()[0].lines[0].find("Ветеринар"), std::string::npos);
    EXPECT_EQ(r.numbers(), (Strings{"1001", "1003", "1005"}));  // the remaining condition
  });
}

// A filter longer than the report's 1024 characters would reach it cut, selecting other
// certificates than the query: the report is not started and the user is told why.
TEST_F(RegisterCommandsTest, AFilterTooLongForTheReportIsRefusedNotCut) {
  std::vector<ui::SavedCondition> conditions;
  const std::pair<const char*, int> texts[] = {{"Описание", 25},
                                               {"Кому выдано", 72},
                                               {"Вид живот.[био.объект][1]", 27},
                                               {"Вид живот.[био.объект][2]", 26},
                                               {"Отправитель[1]", 25},
                                               {"Отправитель[2]", 61},
                                               {"Отправитель[3]", 84}};
  for (const auto& [title, width] : texts) conditions.push_back({title, "Contains", std::string(width, '\'')});
  conditions.push_back({"№ формы", "NOT =", "1234567890"});
  for (const char* date : {"Дата выдачи", "Дата выдачи [с]", "Дата выдачи [по]"})
    conditions.push_back({date, "NOT =", "01.01.2024"});
  withRegister(standardData, [&](RegisterDriver& r) {
    saveQuery("Длинный", conditions);
    choosePopupItem(r, "?BROWSE:1", QStringLiteral("Длинный"));
    data::GLO_ReportQueryResult = "прежний";
    r.press("?BUTTON15");
    EXPECT_TRUE(calls().empty());  // no report started
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, "Отчёт не сформирован");
    EXPECT_EQ(messages.shown()[0].icon, services::Icon::Exclamation);
    EXPECT_EQ(data::GLO_ReportQueryResult.view(), "прежний");
  });
}

// ---- The window ----

TEST_F(RegisterCommandsTest, TheWindowGoesBackToTheCornerAndKeepsWithinItsSizeLimits) {
  withRegister(standardData, [](RegisterDriver& r) {
    ui::Window& w = r.window();
    w.setPosition({40, 30});
    r.settle();
    EXPECT_EQ(w.position(), QPoint(0, 0));
    w.host()->resize(2000, 2000);  // as the user drags the border
    r.settle();
    EXPECT_LE(w.size().width(), 526);
    EXPECT_LE(w.size().height(), 334);
    w.host()->resize(10, 10);
    r.settle();
    EXPECT_GE(w.size().width(), 499);
    EXPECT_GE(w.size().height(), 249);
  });
  EXPECT_EQ(data::INIMgr.FetchString("BrowseForma_1", "Maximize"), "No");
}

}  // namespace
}  // namespace reg::browse_testing
