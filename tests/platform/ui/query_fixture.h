#pragma once
// Shared pieces of the query tests: a few query items, and a fixture
// that works in a fresh temporary directory with its own Kestrow.INI, an error
// reporter and scripted message boxes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "platform/services/error_class.h"
#include "platform/services/ini_class.h"
#include "platform/ui/query_dialog.h"
#include "platform/ui/query_list.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/test_folder.h"

namespace ui::testing {

struct ItemLayout {
  const char* expression;
  const char* title;
  const char* picture;
};

// The fixture's own query items on its test record: a number, a text, a date offered
// three ways (on its own, as the lower and as the upper bound), and a second text.
inline constexpr ItemLayout kQueryItems[] = {
    {"UPPER(FRM:nomsv)", "Номер", "@n_10b"},
    {"UPPER(FRM:opis)", "Описание", "@s25"},
    {"UPPER(FRM:datavv)", "Дата выдачи", "@d6.b"},
    {"UPPER(FRM:datavv)", "Дата выдачи [с]", "@d6.b"},
    {"UPPER(FRM:datavv)", "Дата выдачи [по]", "@d6.b"},
    {"UPPER(FRM:f2)", "Кому выдано", "@s72"},
};
// Rows of the items above.
enum Row : int { kNumber = 0, kDescription = 1, kIssued = 2, kIssuedFrom = 3, kIssuedTo = 4, kRecipient = 5 };

inline void addQueryItems(QueryClass& query) {
  for (const ItemLayout& item : kQueryItems)
    ASSERT_TRUE(query.AddItem(item.expression, item.title, item.picture, true));
}

// A query of the family "BrowseForma_1" on a Kestrow.INI of its own.
class QueryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ini.Init("Kestrow.INI");
    addQueryItems(query);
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
