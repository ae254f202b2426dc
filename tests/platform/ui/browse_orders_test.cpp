// Browse lists: locators typed into the list, the toolbar's buttons, filters per order,
// a filter that does not compile, loading page by page, and the column auto-sizer.

#include <QHeaderView>
#include <QTableView>

#include "platform/ui/column_autosize.h"
#include "platform/ui/keys.h"
#include "tests/platform/ui/browse_fixture.h"
#include "tests/support/double_click.h"

namespace ui::browsetest {
namespace {

using Names = std::vector<std::string>;

std::string name(const core::Text<20>& t) { return std::string(t.view()); }

void typeInto(Screen& s, const char* list, const QString& text) {
  s.view(list)->setFocus();
  typeText(s.view(list), text);
  s.manager.pump();
}

TEST_F(BrowseTest, LocatorsFindRowsByTypedTextWhateverTheLetterCase) {
  onMainThread([] {
    Data d;
    for (const char* n : {"Альфа", "Бета", "борис", "Вега", "вишня"}) d.addParty(0, n);
    for (const auto& [num, n] :
         std::vector<std::pair<int, const char*>>{{1, "Альфа"}, {2, "борис"}, {3, "Вега"}, {4, "Бета"}})
      d.addCert(num, n);
    Screen s(d);
    // Incremental: the text grows; the highlight goes to the first name at or after it.
    typeInto(s, "?PARTIES", QStringLiteral("БО"));
    EXPECT_EQ(name(d.party.NAME), "борис");
    typeInto(s, "?PARTIES", QStringLiteral("т"));  // "БОТ": after борис, before Вега
    EXPECT_EQ(name(d.party.NAME), "Вега");
    QTest::keyClick(s.view("?PARTIES"), Qt::Key_Backspace);
    s.manager.pump();
    EXPECT_EQ(name(d.party.NAME), "борис");
    // A move by other means forgets the text.
    QTest::keyClick(s.view("?PARTIES"), Qt::Key_Home);
    s.manager.pump();
    typeInto(s, "?PARTIES", QStringLiteral("ви"));
    EXPECT_EQ(name(d.party.NAME), "вишня");

    // Order 3 has no locator: typing moves nothing.
    ASSERT_EQ(s.certList.SetSort(3, false), 1);
    s.manager.pump();
    const long before = s.certList.CurrentRow();
    typeInto(s, "?CERTS", QStringLiteral("в"));
    EXPECT_EQ(s.certList.CurrentRow(), before);
    ASSERT_EQ(s.certList.SetSort(2, true), 1);  // by number, step locator on the number
    s.manager.pump();
    typeInto(s, "?CERTS", QStringLiteral("3"));
    EXPECT_EQ(int(d.cert.NUM.toInt()), 3);
  });
}

TEST_F(BrowseTest, StepLocatorMovesToTheFirstRowStartingWithTheLetter) {
  onMainThread([] {
    Data d;
    d.addParty(1, "Бета");
    for (const auto& [num, big] : std::vector<std::pair<int, const char*>>{{1, "a"}, {2, "b"}})
      d.addCert(num, "Бета", 0, big);
    Screen s(d);
    StepLocatorClass step;
    step.Init(0, d.cert.NAME, true, s.certList);
    EXPECT_EQ(step.TakeKey(U'б', s.certList.Q()), 0);
    EXPECT_EQ(step.TakeKey(U'Б', s.certList.Q()), 0);
    EXPECT_EQ(step.TakeKey(U'в', s.certList.Q()), -1);
    step.NoCase = false;
    EXPECT_EQ(step.TakeKey(U'б', s.certList.Q()), -1);
  });
}

TEST_F(BrowseTest, ToolbarButtonsMoveTheHighlightAndPressTheListsButtons) {
  onMainThread([] {
    Data d;
    for (int i = 0; i < 40; ++i) d.addParty(i, "Имя " + std::to_string(100 + i));
    Screen s(d);
    s.window.select(s.ctl("?PARTIES"));
    s.manager.pump();
    auto press = [&](int button) {
      s.window.post(EventKind::Accepted, button);
      s.manager.pump();
      return name(d.party.NAME);
    };
    EXPECT_EQ(press(toolbar::Bottom), "Имя 139");
    EXPECT_EQ(press(toolbar::Up), "Имя 138");
    EXPECT_EQ(press(toolbar::Top), "Имя 100");
    EXPECT_EQ(press(toolbar::Down), "Имя 101");
    const int page = s.partyList.List().pageRows();
    EXPECT_EQ(press(toolbar::PageDown), "Имя " + std::to_string(101 + page));
    EXPECT_EQ(press(toolbar::PageUp), "Имя 101");
    press(toolbar::Insert);
    press(toolbar::Change);
    EXPECT_EQ(s.manager.runs, (std::vector<std::pair<int, ProcedureRequest>>{{3, InsertRecord}, {3, ChangeRecord}}));
    press(toolbar::History);  // does not apply to a list
    EXPECT_EQ(s.manager.runs.size(), 2u);
  });
}

TEST_F(BrowseTest, AFilterBelongsToItsOrderAndOneThatDoesNotCompileIsReported) {
  onMainThread([&] {
    Data d;
    d.addParty(1, "Бета");
    for (int n : {1, 2, 3, 4}) d.addCert(n, "Бета");
    Screen s(d);
    s.certList.SetSort(2, false);
    s.certList.SetFilter("CRT:NUM > 2");
    s.certList.ResetSort(true);
    s.manager.pump();
    EXPECT_EQ(s.column(s.certList, 0), (Names{"3", "4"}));
    s.certList.SetSort(3, false);
    s.manager.pump();
    EXPECT_EQ(s.certList.Records(), 4u);
    s.certList.SetSort(2, false);
    s.manager.pump();
    EXPECT_EQ(s.column(s.certList, 0), (Names{"3", "4"}));

    EXPECT_TRUE(shown.empty());
    s.certList.SetFilter("CRT:NUM >");
    s.certList.ResetSort(true);
    s.manager.pump();
    EXPECT_EQ(shown, (std::vector<std::string>{"View Open Error"}));
    EXPECT_EQ(s.column(s.certList, 0), (Names{"1", "2", "3", "4"}));
  });
}

TEST_F(BrowseTest, APageByPageListReadsMoreAsTheUserGoesOn) {
  onMainThread([] {
    Data d;
    d.addParty(1, "Бета");
    for (int n = 1; n <= 300; ++n) d.addCert(n, "Бета");
    Screen s(d, false);
    s.certList.SetSort(2, false);
    s.manager.pump();
    EXPECT_LT(s.certList.Records(), 300u);
    EXPECT_FALSE(s.certList.LoadedWholly());
    s.view("?CERTS")->setFocus();
    QTest::keyClick(s.view("?CERTS"), Qt::Key_End);
    s.manager.pump();
    EXPECT_EQ(s.certList.Records(), 300u);
    EXPECT_EQ(int(d.cert.NUM.toInt()), 300);
  });
}

TEST_F(BrowseTest, ADoubleClickOnTheHeaderFitsTheColumnAndEndsTheEvent) {
  onMainThread([] {
    Data d;
    d.addParty(1, "Очень длинное наименование");
    Screen s(d);
    AutoSizeColumnClassType sizer;
    sizer.Init(s.window);
    sizer.AddListBox(s.ctl("?PARTIES"), s.partyRows);
    QTableView* v = s.view("?PARTIES");
    v->setColumnWidth(0, 20);
    QHeaderView* h = v->horizontalHeader();
    testing_support::doubleClick(h->viewport(), QPoint(10, h->height() / 2));
    const Event onHeader(EventKind::AlertKey, s.ctl("?PARTIES"), key::MouseLeft2);
    EXPECT_TRUE(sizer.TakeEvents(onHeader));
    const int fitted = v->columnWidth(0);
    EXPECT_GE(fitted, s.partyList.List().cellWidth(0, 0));
    EXPECT_GT(fitted, 20);

    testing_support::doubleClick(v->viewport(), QPoint(5, 5));
    EXPECT_FALSE(sizer.TakeEvents(onHeader));  // on a row: the change button's
    EXPECT_FALSE(sizer.TakeEvents(Event(EventKind::AlertKey, s.ctl("?CERTS"), key::MouseLeft2)));
    s.manager.pump();
  });
}

}  // namespace
}  // namespace ui::browsetest
