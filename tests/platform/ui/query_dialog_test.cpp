// The query dialog "Запрос по обрацу": its texts, the grid as a working copy that only
// "Да" makes the query, the grid's pop-up items, and saving, loading and deleting
// named queries through it. Each dialog is asked on a program thread of its own and
// driven from the main one, as a user would.

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "tests/platform/ui/query_fixture.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

using Op = QueryOperator;
using Button = QueryListVisual::Button;
using GridAction = QueryListVisual::GridAction;

class QueryDialog : public QueryFixture {
 protected:
  // Asks the query on a thread of its own; `drive` runs on the main thread once the
  // dialog is open. Returns what Ask answered.
  bool askAndDrive(const std::function<void()>& drive) {
    bool answer = false;
    onMainThread([&] {
      bool done = false;
      threads::start(
          [&] {
            answer = query.Ask();
            done = true;
          },
          0);
      ASSERT_TRUE(waitFor([&] { return visual.idle(); }, "the query dialog to wait for the user"));
      drive();
      ASSERT_TRUE(waitFor([&] { return done; }, "the query dialog to close"));
    });
    EXPECT_FALSE(visual.isOpen());
    return answer;
  }
  // Lets the dialog handle what was pressed.
  void settle() {
    waitFor([&] { return visual.idle() || !visual.isOpen(); }, "the query dialog to handle the input");
  }
  QueryConditions with(std::initializer_list<std::pair<int, QueryCondition>> set) const {
    QueryConditions c = query.blankConditions();
    for (const auto& [row, condition] : set) c[std::size_t(row)] = condition;
    return c;
  }
  QTableWidget* grid() const { return visual.window()->findChild<QTableWidget*>(); }
  QPushButton* buttonNamed(const QString& text) const {
    for (QPushButton* b : visual.window()->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
};

TEST_F(QueryDialog, ShowsItsTextsTheItemsAndTheQuerySoFar) {
  ASSERT_TRUE(query.setCondition(kDescription, Op::Begins, "кор"));
  const QueryConditions before = query.conditions();
  EXPECT_FALSE(askAndDrive([&] {
    QWidget* dialog = visual.window();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Запрос по обрацу"));
    auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Настройки запроса"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Сохранить запрос"));

    QTableWidget* table = grid();
    ASSERT_EQ(table->rowCount(), int(std::size(kQueryItems)));
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Поле"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Оператор"));
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Значение"));
    for (int row = 0; row < table->rowCount(); ++row) {
      EXPECT_EQ(table->item(row, 0)->text(), QString::fromUtf8(kQueryItems[row].title));
      auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, 1));
      ASSERT_NE(box, nullptr);
      QStringList offered;
      for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
      EXPECT_EQ(offered, QStringList({"Contains", "Begins", "NOT =", "=", "<=", ">="}));
    }
    EXPECT_EQ(visual.rows(), before);
    EXPECT_EQ(table->item(kDescription, 2)->text(), QStringLiteral("кор"));

    for (const char* text : {"Да", "Отмена", "Очистить", "Сохранить", "Удалить", "Загрузить"})
      EXPECT_NE(buttonNamed(QString::fromUtf8(text)), nullptr) << text;
    EXPECT_TRUE(buttonNamed(QStringLiteral("Да"))->isDefault());
    auto* saved = dialog->findChild<QTreeWidget*>();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->headerItem()->text(0), QStringLiteral("Запрос"));
    bool nameLabel = false;
    for (QLabel* label : dialog->findChildren<QLabel*>()) nameLabel |= label->text() == QStringLiteral("Имя запроса:");
    EXPECT_TRUE(nameLabel);
    visual.press(Button::Cancel);
  }));
  EXPECT_EQ(query.conditions(), before);
}

// "Да" makes the grid the query; every way of leaving without it keeps the query.
TEST_F(QueryDialog, OnlyYesMakesTheGridTheQuery) {
  struct Case {
    const char* how;
    std::function<void(QueryListVisual&)> leave;
    bool confirmed;
  };
  const Case cases[] = {
      {"Да", [](QueryListVisual& v) { v.press(Button::Yes); }, true},
      {"Отмена", [](QueryListVisual& v) { v.press(Button::Cancel); }, false},
      {"Escape", [](QueryListVisual& v) { QTest::keyClick(v.window(), Qt::Key_Escape); }, false},
      {"close box", [](QueryListVisual& v) { v.window()->close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(query.setCondition(kNumber, Op::Equal, "5"));
    const std::string before = query.GetFilter();
    EXPECT_EQ(askAndDrive([&] {
                visual.setRow(kNumber, {Op::Equal, ""});
                visual.setRow(kDescription, {Op::Begins, "кор"});
                visual.setRow(kIssuedTo, {Op::LessOrEqual, "28.02.2013"});
                c.leave(visual);
              }),
              c.confirmed);
    EXPECT_EQ(query.GetFilter(),
              c.confirmed ? "SUB(UPPER(FRM:OPIS),1,3) = 'КОР' AND (UPPER(FRM:DATAVV) <= 77494)" : before);
  }
}

TEST_F(QueryDialog, AValueThatIsNoValueOfItsPictureKeepsTheDialogOpen) {
  EXPECT_TRUE(askAndDrive([&] {
    visual.setRow(kIssuedFrom, {Op::GreaterOrEqual, "31.02.2013"});
    visual.press(Button::Yes);
    settle();
    ASSERT_TRUE(visual.isOpen());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, "Запрос по обрацу");
    EXPECT_EQ(messages.shown()[0].lines,
              (std::vector<std::string>{"Значение поля «Дата выдачи [с]» не подходит: «31.02.2013».",
                                        "Дата вводится как дд.мм.гггг."}));
    EXPECT_EQ(grid()->currentRow(), kIssuedFrom);
    visual.setRow(kIssuedFrom, {Op::GreaterOrEqual, "28.02.2013"});
    visual.press(Button::Yes);
  }));
  EXPECT_EQ(query.GetFilter(), "(UPPER(FRM:DATAVV) >= 77494)");
}

TEST_F(QueryDialog, ClearEmptiesEveryRow) {
  ASSERT_TRUE(query.setCondition(kRecipient, Op::Contains, "ромашка"));
  EXPECT_TRUE(askAndDrive([&] {
    visual.setRow(kNumber, {Op::GreaterOrEqual, "10"});
    EXPECT_TRUE(visual.press(Button::Clear));
    EXPECT_EQ(visual.rows(), query.blankConditions());
    visual.press(Button::Yes);
  }));
  EXPECT_EQ(query.GetFilter(), "");
}

TEST_F(QueryDialog, GridPopupItemsFollowTheRow) {
  askAndDrive([&] {
    EXPECT_FALSE(visual.gridAction(kDescription, GridAction::Change));
    EXPECT_FALSE(visual.gridAction(kDescription, GridAction::Remove));
    EXPECT_TRUE(visual.gridAction(kDescription, GridAction::Add));  // starts typing the value
    EXPECT_EQ(grid()->currentRow(), kDescription);
    visual.setRow(kDescription, {Op::Equal, "овцы"});
    EXPECT_FALSE(visual.gridAction(kDescription, GridAction::Add));
    EXPECT_TRUE(visual.gridAction(kDescription, GridAction::Change));

    // The menu itself, as a right click on the row opens it.
    QTableWidget* table = grid();
    const QPoint at = table->visualItemRect(table->item(kDescription, 0)).center();
    emit table->customContextMenuRequested(at);
    auto* menu = table->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QList<bool> enabled;
    for (QAction* a : menu->actions()) {
      texts << a->text();
      enabled << a->isEnabled();
    }
    EXPECT_EQ(texts, QStringList({"Добавить", "Изменить", "Удалить"}));
    EXPECT_EQ(enabled, QList<bool>({false, true, true}));
    menu->actions()[2]->trigger();
    menu->close();
    EXPECT_EQ(visual.rows()[kDescription], query.blankCondition(kDescription));
    visual.press(Button::Cancel);
  });
}

TEST_F(QueryDialog, SavesLoadsAndDeletesNamedQueries) {
  const QueryConditions march =
      with({{kDescription, {Op::Contains, "корова"}}, {kIssuedFrom, {Op::GreaterOrEqual, "01.03.2013"}}});
  const QueryConditions april = with({{kIssuedFrom, {Op::GreaterOrEqual, "01.04.2013"}}});
  EXPECT_FALSE(askAndDrive([&] {
    EXPECT_FALSE(visual.press(Button::Load));  // nothing chosen yet
    EXPECT_FALSE(visual.press(Button::Delete));
    visual.setQueryName("   ");
    EXPECT_FALSE(visual.press(Button::Save));  // no name

    for (int row = 0; row < int(march.size()); ++row) visual.setRow(row, march[std::size_t(row)]);
    visual.setQueryName("Коровы за март");
    EXPECT_TRUE(visual.press(Button::Save));
    settle();
    EXPECT_EQ(visual.savedShown(), QStringList{"Коровы за март"});
    EXPECT_EQ(query.loadQuery("Коровы за март"), march);

    // Saving again under that name asks first.
    for (int row = 0; row < int(april.size()); ++row) visual.setRow(row, april[std::size_t(row)]);
    messages.answer(services::No);
    visual.press(Button::Save);
    settle();
    EXPECT_EQ(messages.shown().back().lines,
              std::vector<std::string>{"Запрос «Коровы за март» уже сохранён. Заменить его?"});
    EXPECT_EQ(query.loadQuery("Коровы за март"), march);
    messages.answer(services::Yes);
    visual.press(Button::Save);
    settle();
    EXPECT_EQ(query.loadQuery("Коровы за март"), april);

    // Loading fills the grid and shows it.
    query.saveQuery("Коровы за март", march);
    visual.press(Button::Clear);
    ASSERT_TRUE(visual.selectSaved("коровы за март"));
    EXPECT_TRUE(visual.press(Button::Load));
    settle();
    EXPECT_EQ(visual.rows(), march);
    EXPECT_EQ(visual.currentTab(), 0);

    // Deleting asks too.
    messages.answer(services::No);
    visual.press(Button::Delete);
    settle();
    EXPECT_EQ(visual.savedShown(), QStringList{"Коровы за март"});
    messages.answer(services::Yes);
    visual.press(Button::Delete);
    settle();
    EXPECT_TRUE(visual.savedShown().isEmpty());
    visual.press(Button::Cancel);
  }));
  EXPECT_TRUE(query.savedQueries().empty());
  EXPECT_EQ(query.conditions(), query.blankConditions());  // a load is not confirmed until "Да"
}

TEST_F(QueryDialog, LoadingAQueryWithAColumnNoLongerOfferedReportsMessage44) {
  const std::string s = "BrowseForma_1$Старый$$Query";
  for (const auto& [entry, value] :
       std::initializer_list<std::pair<const char*, const char*>>{{"Count", "2"},
                                                                  {"Field1", "Порода"},
                                                                  {"Operator1", "="},
                                                                  {"Value1", "Голштинская"},
                                                                  {"Field2", "Кому выдано"},
                                                                  {"Operator2", "Begins"},
                                                                  {"Value2", "ООО"}})
    ASSERT_TRUE(ini.Update(s, entry, value));
  EXPECT_TRUE(askAndDrive([&] {
    ASSERT_TRUE(visual.selectSaved("Старый"));
    visual.press(Button::Load);
    settle();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, "Unsupported QBE Column");
    EXPECT_EQ(messages.shown()[0].lines[0],
              "The saved QBE column, Порода is not supported. It will be dropped from the query.");
    EXPECT_EQ(visual.rows(), with({{kRecipient, {Op::Begins, "ООО"}}}));
    visual.press(Button::Yes);
  }));
  EXPECT_EQ(query.GetFilter(), "SUB(UPPER(FRM:F2),1,3) = 'ООО'");
}

}  // namespace
}  // namespace ui::testing
