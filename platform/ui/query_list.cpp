#include "platform/ui/query_list.h"

#include "platform/ui/query_dialog.h"

namespace ui {

void QueryListClass::Init(QueryListVisual& visual, services::INIClass& ini, std::string_view family,
                          services::ErrorClass& errors) {
  visual_ = &visual;
  errors_ = &errors;
  saved_.emplace(ini, std::string(family));
}

bool QueryListClass::Ask() { return visual_ && visual_->Ask(*this); }

std::vector<std::string> QueryListClass::savedQueries() {
  return saved_ ? saved_->names() : std::vector<std::string>{};
}

bool QueryListClass::hasSavedQuery(std::string_view name) { return saved_ && saved_->exists(name); }

std::optional<QueryConditions> QueryListClass::loadQuery(std::string_view name) {
  if (!saved_) return std::nullopt;
  const std::optional<std::vector<SavedCondition>> stored = saved_->load(name);
  if (!stored) return std::nullopt;
  // Every condition is taken only when the query stays valid with it, so a damaged
  // or outdated section never yields a filter that does not compile or is too long.
  QueryConditions conditions = blankConditions();
  std::vector<std::string> dropped;
  for (const SavedCondition& c : *stored) {
    const int item = findItem(c.field);
    const std::optional<QueryOperator> op = operatorNamed(c.op);
    QueryConditions with = conditions;
    if (item >= 0 && op) with[std::size_t(item)] = {*op, c.value};
    if (item < 0 || !op || check(with)) {
      dropped.push_back(c.field);
      continue;
    }
    conditions = std::move(with);
  }
  for (const std::string& field : dropped) {
    errors_->SetField(field);
    errors_->Throw(services::MessageId::UnsupportedQueryColumn);
  }
  return conditions;
}

bool QueryListClass::saveQuery(std::string_view name, const QueryConditions& conditions) {
  if (!saved_ || conditions.size() != items().size() || check(conditions)) return false;
  std::vector<SavedCondition> stored;
  for (std::size_t i = 0; i < conditions.size(); ++i)
    if (conditions[i].hasValue())
      stored.push_back({items()[i].title, std::string(operatorName(conditions[i].op)), conditions[i].value});
  return saved_->save(name, stored);
}

bool QueryListClass::deleteQuery(std::string_view name) { return saved_ && saved_->remove(name); }

bool QueryListClass::applySaved(std::string_view name) {
  const std::optional<QueryConditions> conditions = loadQuery(name);
  return conditions && setConditions(*conditions);
}

}  // namespace ui
