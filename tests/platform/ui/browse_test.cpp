// Browse lists: loading in key order, ranges chained to another list's highlight, the
// record buffer following the highlight, the buttons and keys that call the forms,
// priming for insert, the pop-up menu, sorting the loaded rows, filters per order.

#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/core/qt_text.h"
#include "platform/files/damaged_files.h"
#include "platform/ui/keys.h"
#include "tests/platform/ui/browse_fixture.h"
#include "tests/support/failing_device.h"
#include "tests/support/double_click.h"

namespace ui::browsetest {
namespace {

using Names = std::vector<std::string>;
constexpr int kNameColumn = 2;

std::string name(const core::Text<20>& t) { return std::string(t.view()); }

void fill(Data& d) {
  d.addParty(1, "Вега");
  d.addParty(2, "альфа");
  d.addParty(3, "Бета");
  d.addCert(30, "альфа", 100, "первый");
  d.addCert(10, "альфа", 300, "второй");
  d.addCert(20, "Бета", 200, "третий");
}

void key(Screen& s, const char* list, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  s.view(list)->setFocus();
  QTest::keyClick(s.view(list), k, mods);
  s.manager.pump();
}

QPoint cellCentre(QTableView* v, int row, int column) { return v->visualRect(v->model()->index(row, column)).center(); }

TEST_F(BrowseTest, ListsLoadInKeyOrderAndTheRangeFollowsTheHighlightOfTheOtherList) {
  onMainThread([] {
    Data d;
    fill(d);
    Screen s(d);
    EXPECT_EQ(s.column(s.partyList, 0), (Names{"альфа", "Бета", "Вега"}));  // letter case ignored
    EXPECT_EQ(name(d.party.NAME), "альфа");
    EXPECT_EQ(s.column(s.certList, 0), (Names{"30", "10"}));  // range: the counterparty's, by name then position
    EXPECT_EQ(int(d.cert.NUM.toInt()), 30);
    EXPECT_EQ(std::string(d.cert.BIG.view()), "первый");  // the full record, not just what is shown

    key(s, "?PARTIES", Qt::Key_Down);
    EXPECT_EQ(name(d.party.NAME), "Бета");
    EXPECT_EQ(s.column(s.certList, 0), (Names{"20"}));
    EXPECT_EQ(int(d.cert.NUM.toInt()), 20);

    key(s, "?PARTIES", Qt::Key_Down);  // Вега has no certificates
    EXPECT_TRUE(s.certList.Q().empty());
    EXPECT_TRUE(d.cert.NAME.blank());  // cleared with the list
  });
}

TEST_F(BrowseTest, TheWindowSeesAListsMoveWithTheBufferAlreadyOnTheNewRow) {
  onMainThread([] {
    Data d;
    fill(d);
    Screen s(d);
    ASSERT_TRUE(s.certList.SetSort(2, false));
    s.manager.pump();
    EXPECT_EQ(int(d.cert.NUM.toInt()), 30);  // a new order keeps the highlighted record
    s.certList.SelectRow(0);
    s.manager.pump();
    s.manager.fieldEvents.clear();
    s.manager.certAtFieldEvent.clear();
    key(s, "?CERTS", Qt::Key_Down);
    EXPECT_EQ(int(d.cert.NUM.toInt()), 20);
    bool sawMove = false;
    for (std::size_t i = 0; i < s.manager.fieldEvents.size(); ++i)
      if (s.manager.fieldEvents[i].kind == EventKind::NewSelection &&
          s.manager.fieldEvents[i].control == s.ctl("?CERTS")) {
        sawMove = true;
        EXPECT_EQ(s.manager.certAtFieldEvent[i], "Бета");
      }
    EXPECT_TRUE(sawMove);
    const auto scrolls = only(s.manager.fieldEvents, EventKind::ScrollDown);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].control, s.ctl("?CERTS"));
  });
}

TEST_F(BrowseTest, InsertPrimesTheRangeFieldAndTheDefaultsAndHighlightsTheNewRecord) {
  onMainThread([] {
    Data d;
    fill(d);
    Screen s(d);
    key(s, "?PARTIES", Qt::Key_Down);  // Бета
    std::string primedName, primedNote;
    s.manager.form = [&](int, ProcedureRequest) {
      primedName = name(d.cert.NAME);
      primedNote = std::string(d.cert.NOTE.view());
      d.cert.NUM = 25;
      EXPECT_EQ(d.certs.Insert(), services::Benign);
      return RequestCompleted;
    };
    key(s, "?CERTS", Qt::Key_Insert);
    ASSERT_EQ(s.manager.runs, (std::vector<std::pair<int, ProcedureRequest>>{{kForm, InsertRecord}}));
    EXPECT_EQ(primedName, "Бета");
    EXPECT_EQ(primedNote, "Выдано");
    EXPECT_EQ(s.column(s.certList, 0), (Names{"20", "25"}));
    EXPECT_EQ(s.certList.CurrentRow(), 1);
    EXPECT_EQ(int(d.cert.NUM.toInt()), 25);
  });
}

// The fixed number column is a view of its own laid over the list. After End, in a
// list loaded wholly or page by page, it shows the list's rows at the list's heights,
// so the highlighted number stands in its own row and not in another.
TEST_F(BrowseTest, TheFixedColumnShowsTheListsRowsAfterEnd) {
  for (const bool wholly : {true, false}) {
    onMainThread([wholly] {
      Data d;
      d.addParty(1, "альфа");
      for (int n = 1; n <= 300; ++n) d.addCert(n, "альфа");
      Screen s(d, wholly);
      s.certList.SetSort(2, true);
      s.manager.pump();
      key(s, "?CERTS", Qt::Key_End);
      QCoreApplication::processEvents();
      QTableView* list = s.view("?CERTS");
      auto* fixed = list->findChild<QTableView*>(QString(), Qt::FindDirectChildrenOnly);
      ASSERT_NE(fixed, nullptr);
      const QModelIndex current = list->currentIndex();
      EXPECT_EQ(s.column(s.certList, 0).at(std::size_t(current.row())), "300") << wholly;
      EXPECT_EQ(fixed->verticalScrollBar()->value(), list->verticalScrollBar()->value()) << wholly;
      EXPECT_EQ(fixed->visualRect(current).top(), list->visualRect(current).top()) << wholly;
      EXPECT_EQ(fixed->rowAt(list->visualRect(current).center().y()), current.row()) << wholly;
    });
  }
}

TEST_F(BrowseTest, ChangeDeleteAndPrintAreEnabledOnlyWhileTheListHasRows) {
  onMainThread([] {
    Data d;
    fill(d);
    Screen s(d);
    for (const char* b : {"?CHANGE", "?DELETE", "?PRINT"}) EXPECT_FALSE(s.disabled(b)) << b;
    key(s, "?PARTIES", Qt::Key_End);  // Вега: no certificates
    EXPECT_EQ(name(d.party.NAME), "Вега");
    for (const char* b : {"?CHANGE", "?DELETE", "?PRINT"}) EXPECT_TRUE(s.disabled(b)) << b;
    EXPECT_FALSE(s.disabled("?INSERT"));
    // Keys and a double click press nothing that is disabled.
    key(s, "?CERTS", Qt::Key_Delete);
    key(s, "?CERTS", Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(s.manager.runs.empty());
    key(s, "?PARTIES", Qt::Key_Home);
    for (const char* b : {"?CHANGE", "?DELETE", "?PRINT"}) EXPECT_FALSE(s.disabled(b)) << b;
  });
}

TEST_F(BrowseTest, KeysAndDoubleClickPressTheirButtonsAndReachRun) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> act;
    std::vector<std::pair<int, ProcedureRequest>> runs;
  };
  const std::vector<Case> cases = {
      {"Insert", [](Screen& s) { key(s, "?CERTS", Qt::Key_Insert); }, {{kForm, InsertRecord}}},
      {"Delete", [](Screen& s) { key(s, "?CERTS", Qt::Key_Delete); }, {{kForm, DeleteRecord}}},
      {"Ctrl+Enter", [](Screen& s) { key(s, "?CERTS", Qt::Key_Return, Qt::ControlModifier); }, {{kForm, ChangeRecord}}},
      {"double click on a row",
       [](Screen& s) {
         QTableView* v = s.view("?CERTS");
         testing_support::doubleClick(v->viewport(), cellCentre(v, 0, 2));
         s.manager.pump();
       },
       {{kForm, ChangeRecord}}},
      {"double click on the header",
       [](Screen& s) {
         QTableView* v = s.view("?CERTS");
         QHeaderView* h = v->horizontalHeader();
         testing_support::doubleClick(h->viewport(), QPoint(h->sectionViewportPosition(2) + 10, h->height() / 2));
         s.manager.pump();
       },
       {}},
      {"double click on a scroll bar's arrow after a click on a row",
       [](Screen& s) {
         QTableView* v = s.view("?CERTS");
         v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
         QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(v, 0, 2));
         QScrollBar* bar = v->horizontalScrollBar();
         testing_support::doubleClick(bar, QPoint(bar->height() / 2, bar->height() / 2));
         s.manager.pump();
       },
       {}},
      {"print button",
       [](Screen& s) {
         s.window.post(EventKind::Accepted, s.ctl("?PRINT"));
         s.manager.pump();
       },
       {{kPrint, ProcedureRequest::Print}}},
      {"party Insert", [](Screen& s) { key(s, "?PARTIES", Qt::Key_Insert); }, {{3, InsertRecord}}},
  };
  for (const Case& c : cases)
    onMainThread([&] {
      Data d;
      fill(d);
      Screen s(d);
      c.act(s);
      EXPECT_EQ(s.manager.runs, c.runs) << c.what;
    });
}

TEST_F(BrowseTest, DeleteThroughTheFormRefillsOnTheRowThatTookItsPlace) {
  onMainThread([] {
    Data d;
    fill(d);
    Screen s(d);
    ASSERT_EQ(s.certList.SetSort(2, false), 1);
    s.manager.pump();
    s.certList.SelectRow(1);
    s.manager.pump();
    ASSERT_EQ(int(d.cert.NUM.toInt()), 20);
    s.manager.form = [&](int, ProcedureRequest request) {
      EXPECT_EQ(request, DeleteRecord);
      EXPECT_EQ(int(d.cert.NUM.toInt()), 20);  // the highlighted record, read again by Update
      EXPECT_EQ(d.relCerts.Delete(false), services::Benign);
      return RequestCompleted;
    };
    key(s, "?CERTS", Qt::Key_Delete);
    EXPECT_EQ(s.column(s.certList, 0), (Names{"10", "30"}));
    EXPECT_EQ(s.certList.CurrentRow(), 1);
    EXPECT_EQ(int(d.cert.NUM.toInt()), 30);
  });
}

TEST_F(BrowseTest, PopupItemsFollowTheButtonsAndAChoicePressesItsButton) {
  onMainThread([] {
    Data d;
    fill(d);
    Screen s(d);
    auto texts = [&] {
      std::vector<std::pair<std::string, bool>> out;
      for (const PopupItem& i : s.certList.PopupItems()) out.emplace_back(i.text, i.enabled);
      return out;
    };
    using Items = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(texts(), (Items{{"Добавить", true}, {"Изменить", true}, {"Удалить", true}, {"Печать", true}}));
    s.certList.TakePopup(1);
    s.manager.pump();
    EXPECT_EQ(s.manager.runs, (std::vector<std::pair<int, ProcedureRequest>>{{kForm, ChangeRecord}}));

    key(s, "?PARTIES", Qt::Key_End);
    EXPECT_EQ(texts(), (Items{{"Добавить", true}, {"Изменить", false}, {"Удалить", false}, {"Печать", false}}));
    s.certList.TakePopup(1);  // disabled: nothing
    s.manager.pump();
    EXPECT_EQ(s.manager.runs.size(), 1u);

    // A right click opens the menu itself.
    QTableView* v = s.view("?CERTS");
    QTest::mouseClick(v->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    s.manager.pump();
    QMenu* menu = v->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Добавить"));
    EXPECT_FALSE(menu->actions()[2]->isEnabled());
    menu->close();
  });
}

TEST_F(BrowseTest, CtrlClickSortsTheLoadedRowsWithoutRefillAndRowsKeepTheirColours) {
  onMainThread([] {
    Data d;
    fill(d);
    d.addCert(40, "Вега", 50);
    Screen s(d);
    s.window.alert(key::CtrlMouseLeft, s.ctl("?CERTS"));
    ASSERT_EQ(s.certList.SetSort(2, false), 1);
    s.manager.pump();
    ASSERT_EQ(s.column(s.certList, 0), (Names{"10", "20", "30", "40"}));
    s.certList.SelectRow(0);
    s.manager.pump();
    const int fetches = s.certList.fetches;
    auto backgroundOf = [&](int num) {
      for (std::size_t row = 0; row < s.certList.Records(); ++row)
        if (s.column(s.certList, 0)[row] == std::to_string(num)) return s.certList.Q().look(row, 2).background;
      return -2;
    };
    const int colour10 = backgroundOf(10), colour20 = backgroundOf(20);
    ASSERT_NE(colour10, colour20);

    // Ctrl+click on the date column: the window sees the alert key with that column current.
    QTableView* v = s.view("?CERTS");
    s.manager.fieldEvents.clear();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(v, 0, 1));
    s.manager.pump();
    const auto alerts = only(s.manager.fieldEvents, EventKind::AlertKey);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].key, key::CtrlMouseLeft);
    EXPECT_EQ(s.certList.CurrentColumn(), 2);

    ASSERT_TRUE(s.certList.SortLoaded("+CRT:DAY"));
    s.manager.pump();
    EXPECT_EQ(s.column(s.certList, 0), (Names{"40", "30", "20", "10"}));
    EXPECT_EQ(s.certList.fetches, fetches);  // not read again
    EXPECT_EQ(backgroundOf(10), colour10);
    EXPECT_EQ(backgroundOf(20), colour20);
    EXPECT_EQ(s.certList.Q().look(0, 0).style, 1);
    EXPECT_EQ(int(d.cert.NUM.toInt()), 10);  // the highlight stays on its record
    EXPECT_EQ(s.certList.CurrentRow(), 3);
    EXPECT_FALSE(s.certList.SortLoaded("+CRT:BIG"));  // not a field of the queue
    // A refill brings the order back.
    s.certList.ResetSort(true);
    s.manager.pump();
    EXPECT_EQ(s.column(s.certList, 0), (Names{"10", "20", "30", "40"}));
  });
}

}  // namespace
}  // namespace ui::browsetest

namespace ui::browsetest {
namespace {

// Bytes in the middle of a data file overwritten, as a failing disk or another program
// leaves it; the file's change counter moves too, so every reader reads it anew.
void damageMiddle(const char* path) {
  QFile file(QString::fromUtf8(path));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const qint64 size = file.size();
  ASSERT_GT(size, 3 * 4096);
  file.seek(24);
  file.write(QByteArray("\x7f\x7f\x7f\x7f", 4));
  file.seek(size / 3);
  file.write(QByteArray(int(size / 3), '\xA5'));
}

// A file damaged in its middle is told as damaged; a device that fails to read it gives
// a read error, and the file is not taken for a damaged one.
TEST_F(BrowseTest, AFailedReadIsSaidAndNotTakenForTheEndOfTheList) {
  struct Case {
    const char* what;
    bool damaged;
    const char* said;
  };
  for (const Case& c : {Case{"damaged", true, "File Damaged"}, Case{"unreadable", false, "Record Retrieval Error"}}) {
    SCOPED_TRACE(c.what);
    shown.clear();
    files::forgetFileChecks();
    QFile::remove("CERTS.DAT");
    onMainThread([&] {
      {
        Data written;
        files::Transaction many(written.connection);
        ASSERT_FALSE(many.start());
        written.addParty(1, "альфа");
        for (int n = 1; n <= 3000; ++n) written.addCert(n, "альфа", 0, std::string(30, 'x'));
        ASSERT_FALSE(many.commit());
      }
      Data d;
      Screen s(d, false);  // read page by page, as a long list is
      ASSERT_LT(s.certList.Q().Records(), 3000u);
      d.addCert(3001, "альфа");  // a change: the list reads its rows again as it goes on
      std::optional<testing_support::FailingDevice> failing;
      if (c.damaged)
        damageMiddle("CERTS.DAT");
      else
        failing.emplace("CERTS.DAT");
      s.certList.SelectRow(2999);  // the user goes to the end
      EXPECT_LT(s.certList.Q().Records(), 3000u);
      ASSERT_FALSE(shown.empty()) << "the list looked complete";
      EXPECT_EQ(std::count(shown.begin(), shown.end(), c.said), long(shown.size())) << shown.front();
      EXPECT_TRUE(!c.damaged || shown.size() == 1u) << "damage is told once";
      EXPECT_EQ(files::isDamaged(std::filesystem::absolute("CERTS.DAT").string()), c.damaged);
    });
  }
}

}  // namespace
}  // namespace ui::browsetest
