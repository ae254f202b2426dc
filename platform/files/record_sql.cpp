#include "platform/files/record_sql.h"

#include <algorithm>

#include "platform/files/record_codec.h"

namespace files {

namespace {
std::string quote(const char* name) { return std::string("\"") + name + '"'; }
std::string params(int first, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += (i ? ",?" : "?") + std::to_string(first + int(i));
  return s;
}
}  // namespace

std::string RecordSql::keyColumn(std::size_t key) const { return std::string("key_") + keys_[key]->name; }

std::string RecordSql::fieldList() const {
  std::string s;
  for (std::size_t i = 0; i < layout_.count; ++i) s += (i ? "," : "") + quote(layout_.fields[i].name);
  return s;
}

std::vector<const core::FieldDesc*> RecordSql::storageOrder() const {
  std::vector<const core::FieldDesc*> order;
  for (const char* name : storedFirst_) order.push_back(layout_.find(name));
  for (std::size_t i = 0; i < layout_.count; ++i)
    if (std::find(order.begin(), order.end(), &layout_.fields[i]) == order.end()) order.push_back(&layout_.fields[i]);
  return order;
}

std::string RecordSql::createTable() const {
  std::string s = "CREATE TABLE IF NOT EXISTS " + table() +
                  "(_id INTEGER PRIMARY KEY AUTOINCREMENT, _ver INTEGER NOT NULL DEFAULT 0";
  for (const core::FieldDesc* f : storageOrder()) s += "," + quote(f->name) + " " + sqlTypeOf(*f);
  for (std::size_t k = 0; k < keys_.size(); ++k)
    s += "," + keyColumn(k) + (keyFields_[k]->type == core::FieldType::kText ? " BLOB" : " INTEGER");
  return s + ")";
}

std::string RecordSql::addKeyColumn(std::size_t key) const {
  return "ALTER TABLE " + table() + " ADD COLUMN " + keyColumn(key) +
         (keyFields_[key]->type == core::FieldType::kText ? " BLOB" : " INTEGER");
}

std::string RecordSql::createIndex(std::size_t key) const {
  return "CREATE INDEX IF NOT EXISTS " + schema_ + "." + quote(keys_[key]->name) + " ON records(" + keyColumn(key) +
         ") WHERE " + keyColumn(key) + " IS NOT NULL";
}

std::string RecordSql::listIndexName(std::size_t index) const {
  return index < keys_.size() ? std::string(keys_[index]->name) + "_list" : "_list";
}

std::string RecordSql::createListIndex(std::size_t index) const {
  const bool keyed = index < keys_.size();
  std::string s = "CREATE INDEX IF NOT EXISTS " + schema_ + "." + quote(listIndexName(index).c_str()) + " ON records(";
  if (keyed) s += keyColumn(index) + ",";
  s += "_id,_ver";
  for (const char* name : storedFirst_) s += "," + quote(name);
  s += ")";
  return keyed ? s + " WHERE " + keyColumn(index) + " IS NOT NULL" : s;
}

std::string RecordSql::dropIndex(std::size_t key) const {
  return "DROP INDEX IF EXISTS " + schema_ + "." + quote(keys_[key]->name);
}

std::string RecordSql::insert() const {
  std::string keys;
  for (std::size_t k = 0; k < keys_.size(); ++k) keys += "," + keyColumn(k);
  return "INSERT INTO " + table() + "(" + fieldList() + keys + ") VALUES(" + params(1, layout_.count + keys_.size()) +
         ")";
}

std::string RecordSql::update() const {
  std::string s = "UPDATE " + table() + " SET ";
  int p = 1;
  for (std::size_t i = 0; i < layout_.count; ++i) s += quote(layout_.fields[i].name) + "=?" + std::to_string(p++) + ",";
  for (std::size_t k = 0; k < keys_.size(); ++k) s += keyColumn(k) + "=?" + std::to_string(p++) + ",";
  return s + "_ver=_ver+1 WHERE rowid=?" + std::to_string(p) + " AND _ver=?" + std::to_string(p + 1);
}

std::string RecordSql::setKeys() const {
  std::string s = "UPDATE " + table() + " SET ";
  int p = 1;
  for (std::size_t k = 0; k < keys_.size(); ++k) s += (k ? "," : "") + keyColumn(k) + "=?" + std::to_string(p++);
  return s + " WHERE rowid=?" + std::to_string(p);
}

std::string RecordSql::erase() const { return "DELETE FROM " + table() + " WHERE rowid=?1 AND _ver=?2"; }

std::string RecordSql::selectColumns(const std::string& keyExpr) const {
  return "SELECT rowid,_ver," + keyExpr + "," + fieldList() + " FROM " + table();
}

std::string RecordSql::selectById() const { return selectColumns("NULL") + " WHERE rowid=?1"; }
std::string RecordSql::versionOf() const { return "SELECT _ver FROM " + table() + " WHERE rowid=?1"; }
std::string RecordSql::createCount() const {
  const auto [counts, in, out] = kCountParts;
  const std::string t = schema_ + "." + counts;
  // Unqualified names in a trigger are those of its own file.
  return std::string("CREATE TABLE IF NOT EXISTS ") + t + "(n INTEGER NOT NULL);" + "DELETE FROM " + t +
         ";INSERT INTO " + t + " SELECT count(*) FROM " + table() + ";CREATE TRIGGER IF NOT EXISTS " + schema_ +
         "." + in + " AFTER INSERT ON records BEGIN UPDATE " + counts + " SET n=n+1; END;" +
         "CREATE TRIGGER IF NOT EXISTS " + schema_ + "." + out + " AFTER DELETE ON records BEGIN UPDATE " + counts +
         " SET n=n-1; END";
}

std::string RecordSql::count(bool kept) const {
  return kept ? "SELECT n FROM " + schema_ + "." + kCountParts[0] : "SELECT count(*) FROM " + table();
}
std::string RecordSql::selectAll() const { return selectColumns("NULL") + " ORDER BY rowid"; }

std::string RecordSql::readInKeyOrder(std::size_t key, bool forward, bool after) const {
  const std::string k = keyColumn(key);
  std::string s = selectColumns(k) + " WHERE " + k + " IS NOT NULL";
  if (after) s += " AND (" + k + ",rowid)" + (forward ? ">" : "<") + "(?1,?2)";
  s += forward ? " ORDER BY " + k + ",rowid" : " ORDER BY " + k + " DESC,rowid DESC";
  return s + " LIMIT ?" + std::string(after ? "3" : "1");
}

std::string RecordSql::selectByKey(std::size_t key) const {
  return selectColumns("NULL") + " WHERE " + keyColumn(key) + "=?1 ORDER BY rowid LIMIT 1";
}

std::string RecordSql::positionsWithKey(std::size_t key) const {
  return "SELECT rowid,_ver FROM " + table() + " WHERE " + keyColumn(key) + "=?1 ORDER BY rowid";
}

std::string RecordSql::positionsWithKeyPrefix(std::size_t key) const {
  const std::string k = keyColumn(key);
  return "SELECT rowid,_ver FROM " + table() + " WHERE " + k + ">=?1 AND " + k + "<?2 ORDER BY rowid";
}

std::string RecordSql::lastKeyValue(std::size_t key) const {
  const std::string k = keyColumn(key);
  return "SELECT " + k + " FROM " + table() + " WHERE " + k + " IS NOT NULL ORDER BY " + k + " DESC,rowid DESC LIMIT 1";
}

}  // namespace files
