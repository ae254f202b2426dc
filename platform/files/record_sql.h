#pragma once
// The SQL of a data file's table: one row per record with its position (rowid), its
// version (raised by every change), one column per field and one column per key,
// each key with a partial index that leaves out empty key values.
//
// Selected rows always have the columns: rowid, version, key value, then the fields.
//
// A file whose lists' fields are declared (stored first) also has list indexes: one
// per key and one over every record, each holding the position, the version and the
// lists' fields after its key. A list is then read from its index alone, a small
// fraction of the pages of the long rows. They sit beside the key indexes, which stay
// as they were. Such a file also keeps its count of records: a table of one row that
// two triggers keep equal to it, whatever program writes the file, so that counting
// reads one page instead of an index over every record (from a cold disk, hundreds of
// scattered pages).

#include <span>
#include <string>
#include <vector>

#include "platform/files/file_desc.h"

namespace files {

class RecordSql {
 public:
  RecordSql(const core::RecordLayout& layout, const std::vector<const core::FieldDesc*>& keyFields,
            std::span<const KeyDesc* const> keys, std::span<const char* const> storedFirst = {})
      : layout_(layout), keyFields_(keyFields), keys_(keys), storedFirst_(storedFirst) {}

  void setSchema(const std::string& schema) { schema_ = '"' + schema + '"'; }

  static constexpr int kFirstField = 3;  // column of the first field in a selected row

  std::string createTable() const;
  std::string createIndex(std::size_t key) const;
  std::string dropIndex(std::size_t key) const;
  std::string addKeyColumn(std::size_t key) const;
  std::string keyColumn(std::size_t key) const;
  std::string indexName(std::size_t key) const { return keys_[key]->name; }
  // The list indexes: one per key (numbered as the keys), then the one over every
  // record; none when the file declares no lists' fields.
  std::size_t listIndexCount() const { return storedFirst_.empty() ? 0 : keys_.size() + 1; }
  std::string listIndexName(std::size_t index) const;
  std::string createListIndex(std::size_t index) const;

  // Parameters: the fields, then the key values.
  std::string insert() const;
  // Parameters: the fields, the key values, then rowid and version.
  std::string update() const;
  // Parameters: rowid, version.
  std::string erase() const;
  // Parameter: rowid.
  std::string selectById() const;
  std::string versionOf() const;  // parameter: rowid; column: version
  // The kept count (above): whether the file keeps one; the names of its table and
  // triggers; the statements that make them, with the count as it is now.
  bool keepsCount() const { return !storedFirst_.empty(); }
  static constexpr const char* kCountParts[] = {"records_count", "records_count_in", "records_count_out"};
  std::string createCount() const;
  // The number of records, from the kept count when `kept`.
  std::string count(bool kept) const;
  // A number that changes whenever another connection commits a change to the file.
  std::string dataVersion() const { return "PRAGMA " + schema_ + ".data_version"; }
  std::string selectAll() const;  // every row in record order
  std::string setKeys() const;    // parameters: the key values, then rowid

  // Reading in key order. `after`: with parameters key value and rowid to read past;
  // otherwise from the start (or the end). Last parameter: the number of rows.
  std::string readInKeyOrder(std::size_t key, bool forward, bool after) const;
  // Parameter: a key value; the first record with it.
  std::string selectByKey(std::size_t key) const;
  // Parameter: a key value; rowid and version of every record with it.
  std::string positionsWithKey(std::size_t key) const;
  // Parameters: a key value and keyPrefixEnd of it; rowid and version of every record
  // whose key value begins with it.
  std::string positionsWithKeyPrefix(std::size_t key) const;
  // The last key value in key order.
  std::string lastKeyValue(std::size_t key) const;

 private:
  std::string table() const { return schema_ + ".records"; }
  std::string fieldList() const;
  // The fields in the order of a new table's columns.
  std::vector<const core::FieldDesc*> storageOrder() const;
  std::string selectColumns(const std::string& keyExpr) const;

  const core::RecordLayout& layout_;
  const std::vector<const core::FieldDesc*>& keyFields_;
  std::span<const KeyDesc* const> keys_;
  std::span<const char* const> storedFirst_;
  std::string schema_;
};

}  // namespace files
