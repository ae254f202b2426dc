#pragma once
// Shared pieces of the query tests: the register's eleven query items, and a fixture
// that works in a fresh temporary directory with its own Kestrow.INI, an error
// reporter and scripted message boxes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "platform/services/error_class.h"
#include "platform/services/ini_class.h"
#include "tests/support/scripted_messages.h"
#include "platform/ui/query_dialog.h"
#include "platform/ui/query_list.h"
#include "tests/support/test_folder.h"

namespace ui::testing {

struct ItemLayout {
  const char* expression;
  const char* title;
  const char* picture;
};

inline constexpr ItemLayout kRegisterItems[] = {
    {"UPPER(FRM:nomsv)", "№ формы", "@n_10b"},
    {"UPPER(FRM:opis)", "Описание", "@s25"},
    {"UPPER(FRM:datavv)", "Дата выдачи", "@d6.b"},
    {"UPPER(FRM:datavv)", "Дата выдачи [с]", "@d6.b"},
    {"UPPER(FRM:datavv)", "Дата выдачи [по]", "@d6.b"},
    {"UPPER(FRM:f2)", "Кому выдано", "@s72"},
    {"UPPER(FRM:f4)", "Вид живот.[био.объект][1]", "@s27"},
    {"UPPER(FRM:f5)", "Вид живот.[био.объект][2]", "@s26"},
    {"UPPER(FRM:f6)", "Отправитель[1]", "@s25"},
    {"UPPER(FRM:f7)", "Отправитель[2]", "@s61"},
    {"UPPER(FRM:f8)", "Отправитель[3]", "@s84"},
};
// Rows of the items above.
enum Row : int { kNumber = 0, kDescription = 1, kIssued = 2, kIssuedFrom = 3, kIssuedTo = 4, kRecipient = 5 };

inline void addRegisterItems(QueryClass& query) {
  for (const ItemLayout& item : kRegisterItems) ASSERT_TRUE(query.AddItem(item.expression, item.title, item.picture, true));
}

// A query of the family "BrowseForma_1" on a Kestrow.INI of its own.
class QueryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ini.Init("Kestrow.INI");
    addRegisterItems(query);
    query.Init(visual, ini, "BrowseForma_1", errors);
  }
  std::string iniText() const {
    QFile f(temp.path() + "/Kestrow.INI");
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }

  testing_support::TestFolder temp;
  services::INIClass ini;
  services::ErrorClass errors;
  testing_support::ScriptedMessages messages;
  QueryListVisual visual;
  QueryListClass query;
};

}  // namespace ui::testing
