#include "files_fixture.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files/damaged_files.h"
#include "platform/files/fault_injection.h"

namespace filetest {

KESTROW_RECORD_LAYOUT(Item, "ITM", FILETEST_ITEM_FIELDS)
KESTROW_RECORD_LAYOUT(Component, "CMP", FILETEST_COMPONENT_FIELDS)

const files::KeyDesc ITM_K1{"K1", "NUM"};
const files::KeyDesc ITM_K2{"K2", "NAME"};
const files::KeyDesc CMP_K1{"K1", "OWNER"};
namespace {
const files::KeyDesc* const itemKeys[] = {&ITM_K1, &ITM_K2};
const files::KeyDesc* const componentKeys[] = {&CMP_K1};
}  // namespace
const files::FileDesc ITEMS{"ITEMS", &Item::layout, itemKeys};
const files::FileDesc COMPONENTS{"COMPONENTS", &Component::layout, componentKeys};

Station::Station(files::RelationMode deleteMode, bool open) {
  items.Init(itemFile, errors);
  items.SetName("items");
  items.AddKey(ITM_K1, "itm:k1", true);
  items.AddKey(ITM_K2, "itm:k2");
  components.Init(componentFile, errors);
  components.SetName("components");
  components.AddKey(CMP_K1, "cmp:k1");
  relItems.Init(items, 1);
  relItems.AddRelation(relComponents, files::RI_Cascade, deleteMode, CMP_K1);
  relItems.AddRelationLink(item.NUM, component.OWNER);
  relComponents.Init(components, 1);
  relComponents.AddRelation(relItems);
  if (open) relItems.Open();
}

Station::~Station() {
  relItems.Close();
  relComponents.Kill();
  relItems.Kill();
  components.Kill();
  items.Kill();
}

void Station::addItem(int num, const char* name, std::vector<const char*> componentLabels) {
  core::clearRecord(&item, Item::layout());
  item.NUM = num;
  item.NAME = std::string(name);
  ASSERT_EQ(items.TryInsert(), services::Benign);
  for (const char* label : componentLabels) {
    core::clearRecord(&component, Component::layout());
    component.OWNER = num;
    component.LABEL = std::string(label);
    ASSERT_EQ(components.TryInsert(), services::Benign);
  }
}

bool Station::findItem(int num) {
  item.NUM = num;
  return items.TryFetch(ITM_K1) == services::Benign;
}

std::vector<std::string> Station::namesInOrder(const files::KeyDesc& key) {
  std::vector<std::string> names;
  items.Set(key);
  while (items.TryNext() == services::Benign) names.push_back(item.NAME.str());
  return names;
}

std::vector<int> Station::componentOwnersInOrder() {
  std::vector<int> owners;
  components.Set(CMP_K1);
  while (components.TryNext() == services::Benign) owners.push_back(int(component.OWNER.toInt()));
  return owners;
}

std::vector<std::string> tableRows(const std::string& path, const std::string& columns) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "SELECT " + columns + " FROM records ORDER BY rowid";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const auto* text = sqlite3_column_text(stmt, c);
        row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      rows.push_back(row);
    }
  } else {
    rows.push_back(std::string("error: ") + sqlite3_errmsg(db));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void FilesTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  files::FaultInjection::instance() = {};
  files::forgetFileChecks();
  services::setMessageDisplay([this](const services::MessageRequest& m) {
    shown.push_back(m.caption);
    shownLines.push_back(m.lines);
    for (files::Connection* c : watched) messageInTransaction |= c->inTransaction();
    if (m.caption == "Halt") ++halts;
    if (answers.empty() || m.buttons == services::Ok) return m.defaultButton;
    const services::Button b = answers.front();
    answers.pop_front();
    return b;
  });
  services::setHaltHandler([] {});
  previousHooks_ =
      files::setPageCheckHooks({nullptr, [this](std::string_view file, const std::function<bool()>& finished) {
                                  waitedFor.emplace_back(file);
                                  while (!finished()) std::this_thread::yield();
                                }});
}

void FilesTest::TearDown() {
  files::forgetFileChecks();
  files::setPageCheckHooks(previousHooks_);
  services::setMessageDisplay({});
  services::setHaltHandler({});
  files::FaultInjection::instance() = {};
}

}  // namespace filetest
