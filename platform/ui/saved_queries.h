#pragma once
// Named queries of a query family kept in the INI file: one section per query, named
// family + "$" + query name + "$$Query", holding the number of conditions and, for
// each, its column's title, its operator and the value as typed:
//
//   [BrowseForma_1$Коровы за март$$Query]
//   Count=1
//   Field1=Описание
//   Operator1=Contains
//   Value1=корова
//
// Names compare without regard to letter case, as the INI file's sections do.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ini_class.h"

namespace ui {

struct SavedCondition {
  std::string field;  // the column's title
  std::string op;     // the operator's name ("Contains", "NOT =", …)
  std::string value;  // as typed
  friend bool operator==(const SavedCondition&, const SavedCondition&) = default;
};

class SavedQueries {
 public:
  SavedQueries(services::INIClass& ini, std::string family);

  // A name a query can be saved under: not blank, on one line.
  static bool validName(std::string_view name);

  // The family's saved queries, in the order of their names (letter case ignored).
  std::vector<std::string> names();
  bool exists(std::string_view name);
  // The saved conditions; nullopt when no such query is saved.
  std::optional<std::vector<SavedCondition>> load(std::string_view name);
  // Replaces the query of that name; false when nothing could be stored (an invalid
  // name, a value on more than one line, or the file cannot be written).
  bool save(std::string_view name, const std::vector<SavedCondition>& conditions);
  // False when no such query was saved or the file cannot be written.
  bool remove(std::string_view name);

 private:
  std::string section(std::string_view name) const;

  services::INIClass& ini_;
  std::string family_;
};

}  // namespace ui
