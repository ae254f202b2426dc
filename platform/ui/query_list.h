#pragma once
// The query of a browse list: a QueryClass whose conditions the user sets in the
// query dialog (QueryListVisual), with named queries saved in the INI file per family
// (saved_queries.h). A saved query that names a column the query no longer offers, or
// holds a condition it cannot use, reports UnsupportedQueryColumn ("Unsupported QBE
// Column") with the column's title and drops that condition.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/error_class.h"
#include "platform/services/ini_class.h"
#include "platform/ui/query_class.h"
#include "platform/ui/saved_queries.h"

namespace ui {

class QueryListVisual;

class QueryListClass : public QueryClass {
 public:
  // `family` names the query's saved queries ("BrowseForma_1"); the visual, the INI
  // manager and the error reporter must outlive the query.
  void Init(QueryListVisual& visual, services::INIClass& ini, std::string_view family, services::ErrorClass& errors);

  // The browse list also offers the saved queries on its pop-up menu.
  bool QkSupport = false;

  // Opens the query dialog and waits for it; true when the user confirmed with "Да",
  // and the dialog's conditions are then the query's.
  bool Ask();

  // Saved queries of the family, by name (UTF-8).
  std::vector<std::string> savedQueries();
  bool hasSavedQuery(std::string_view name);
  // The saved query's conditions for this query's items (UnsupportedQueryColumn for
  // each one dropped); nullopt when no such query is saved.
  std::optional<QueryConditions> loadQuery(std::string_view name);
  // Saves the conditions that have a value; false when the conditions are no valid
  // query (check) or nothing could be stored.
  bool saveQuery(std::string_view name, const QueryConditions& conditions);
  bool deleteQuery(std::string_view name);
  // Makes a saved query the query's without the dialog (a quick query of the pop-up
  // menu); false when no such query is saved.
  bool applySaved(std::string_view name);

 private:
  QueryListVisual* visual_ = nullptr;
  services::ErrorClass* errors_ = nullptr;
  std::optional<SavedQueries> saved_;
};

}  // namespace ui
