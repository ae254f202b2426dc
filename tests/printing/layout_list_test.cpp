// The layout list: its rows in key order, the change button, and the editor it opens.

#include <QAbstractItemModel>
#include <QTableView>

#include "platform/ui/list_box.h"
#include "tests/printing/layout_fixture.h"

namespace printing::testing {
namespace {

using LayoutList = LayoutProceduresTest;

// The rows of the list as shown, cells joined with "|".
std::vector<std::string> rows(const ui::Window& w) {
  std::vector<std::string> out;
  const QAbstractItemModel& m = *ui::ListBox::find(w, w.control("?BROWSE:1"))->view()->model();
  for (int r = 0; r < m.rowCount(); ++r)
    out.push_back(
        (m.data(m.index(r, 0)).toString().trimmed() + "|" + m.data(m.index(r, 1)).toString().trimmed()).toStdString());
  return out;
}

TEST_F(LayoutList, AnEmptyFileShowsNoRowAndTheChangeButtonDisabled) {
  onRegisterThread([&] {
    const auto result = call("BrowseNastr", ui::ProcedureRequest::None, layouts::kBrowseNastr, [&](FormDriver& user) {
      EXPECT_EQ(user.window().caption(), "Содержание настройки");
      EXPECT_TRUE(rows(user.window()).empty());
      EXPECT_FALSE(user.window().widget(user.control("?CHANGE:3"))->isEnabled());
      user.press("?CHANGE:3");
      EXPECT_EQ(openWindow(layouts::updateNastr()), nullptr);
      user.window().post(ui::EventKind::CloseWindow);
    });
    EXPECT_TRUE(result.shown);
  });
}

TEST_F(LayoutList, ShowsTheLayoutsInKeyOrderAndNoneNumberedNought) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(7, "Седьмая"), sampleLayout(0, "Нулевая"), sampleLayout(2, "Вторая")});
    call("BrowseNastr", ui::ProcedureRequest::None, layouts::kBrowseNastr, [&](FormDriver& user) {
      EXPECT_EQ(rows(user.window()), (std::vector<std::string>{"Вторая|2", "Седьмая|7"}));
      EXPECT_TRUE(user.window().widget(user.control("?CHANGE:3"))->isEnabled());
      user.window().post(ui::EventKind::CloseWindow);
    });
  });
}

TEST_F(LayoutList, TheEditorOpenedFromAnyRowEditsTheFirstLayout) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(7, "Седьмая"), sampleLayout(2, "Вторая")});
    call("BrowseNastr", ui::ProcedureRequest::None, layouts::kBrowseNastr, [&](FormDriver& list) {
      const int listThread = list.window().threadNumber();
      ui::ListBox::find(list.window(), list.control("?BROWSE:1"))->select(1);  // "Седьмая"
      list.settle();
      list.window().post(ui::EventKind::Accepted, list.control("?CHANGE:3"));
      ASSERT_TRUE(waitFor([] { return openWindow(layouts::updateNastr()) != nullptr; })) << "no editor";
      FormDriver editor(*openWindow(layouts::updateNastr()), listThread);
      editor.settle();
      EXPECT_EQ(editor.window().caption(), "Изменить настройку");
      EXPECT_EQ(editor.shown("?LAS:NAME"), "Вторая");
      editor.type("?LAS:NAME", "Первая");
      editor.press("?OK");
      ASSERT_TRUE(waitFor([] { return openWindow(layouts::updateNastr()) == nullptr; })) << "the editor stayed";
      list.settle();
      EXPECT_EQ(rows(list.window()), (std::vector<std::string>{"Первая|2", "Седьмая|7"}));
      list.window().post(ui::EventKind::CloseWindow);
    });
  });
}

}  // namespace
}  // namespace printing::testing
