#pragma once
// Support for the record-file tests: a small item record with its components, a "station"
// (one connection with its file instances and managers, as one program thread or one
// program instance has), a fresh temporary directory per test, and a recorder of the
// messages shown.

#include <gtest/gtest.h>

#include <QDir>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/codepage.h"
#include "platform/files/page_checks.h"
#include "platform/files/relation_manager.h"
#include "tests/support/test_folder.h"

namespace filetest {

using Dec3_0 = core::Decimal<3, 0>;
using Dec4_0 = core::Decimal<4, 0>;
using Dec4_2 = core::Decimal<4, 2>;
#define FILETEST_ITEM_FIELDS(X) X(NUM, Dec3_0) X(NAME, core::Text<20>) X(PRICE, Dec4_2) X(DAY, core::DateField)
KESTROW_RECORD_STRUCT(Item, FILETEST_ITEM_FIELDS)
#define FILETEST_COMPONENT_FIELDS(X) X(OWNER, Dec4_0) X(LABEL, core::Text<10>)
KESTROW_RECORD_STRUCT(Component, FILETEST_COMPONENT_FIELDS)

extern const files::KeyDesc ITM_K1;       // NUM, numbered automatically
extern const files::KeyDesc ITM_K2;       // NAME
extern const files::KeyDesc CMP_K1;       // OWNER
extern const files::FileDesc ITEMS;       // "ITEMS" -> ITEMS.DAT
extern const files::FileDesc COMPONENTS;  // "COMPONENTS" -> COMPONENTS.DAT

// One program instance (or thread) on the files: its connection, buffers and managers.
// Items own components by number: updates cascade; deletes act by `deleteMode`.
struct Station {
  // Opens the items through their relations unless told not to.
  explicit Station(files::RelationMode deleteMode = files::RI_Cascade, bool open = true);
  ~Station();

  // Adds an item (and its components) directly, without numbering.
  void addItem(int num, const char* name, std::vector<const char*> components = {});
  // Reads the first item with this number into the buffer; false when there is none.
  bool findItem(int num);
  std::vector<std::string> namesInOrder(const files::KeyDesc& key);
  std::vector<int> componentOwnersInOrder();

  files::Connection connection;
  Item item;
  Component component;
  files::RecordFile itemFile{connection, ITEMS, &item};
  files::RecordFile componentFile{connection, COMPONENTS, &component};
  services::ErrorClass errors;
  files::FileManager items;
  files::FileManager components;
  files::RelationManager relItems;
  files::RelationManager relComponents;
};

// Every row of a file's table as text, in record order, read with SQLite directly.
std::vector<std::string> tableRows(const std::string& path, const std::string& columns);
std::string fileBytes(const std::string& path);

// A fresh current directory, a message recorder with scripted answers, no faults; the
// checks of the files' pages start when a write needs them, and those writes are noted.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The files (by their names in messages) whose checks a write waited for.
  std::vector<std::string> waitedFor;

  // Captions of the messages shown so far, in order.
  std::vector<std::string> shown;
  std::vector<std::vector<std::string>> shownLines;
  // Answers to give to the next questions; the default button when empty.
  std::deque<services::Button> answers;
  // Whether a transaction was open on any watched connection while a message showed.
  std::vector<files::Connection*> watched;
  bool messageInTransaction = false;
  int halts = 0;

 private:
  testing_support::TestFolder dir_;
  files::PageCheckHooks previousHooks_;
};

}  // namespace filetest
