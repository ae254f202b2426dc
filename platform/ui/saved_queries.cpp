#include "platform/ui/saved_queries.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/services/ini_document.h"

namespace ui {

namespace {

constexpr std::string_view kSeparator = "$";
constexpr std::string_view kSuffix = "$$Query";
constexpr std::string_view kCount = "Count";

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::string trimmed(std::string_view name) { return qstr(name).trimmed().toStdString(); }

std::string entry(std::string_view kind, std::size_t number) { return std::string(kind) + std::to_string(number); }

}  // namespace

SavedQueries::SavedQueries(services::INIClass& ini, std::string family) : ini_(ini), family_(std::move(family)) {}

bool SavedQueries::validName(std::string_view name) {
  return services::IniDocument::validSection(name) && !trimmed(name).empty();
}

std::string SavedQueries::section(std::string_view name) const {
  return family_ + std::string(kSeparator) + trimmed(name) + std::string(kSuffix);
}

std::vector<std::string> SavedQueries::names() {
  const QString prefix = qstr(family_) + qstr(kSeparator);
  const QString suffix = qstr(kSuffix);
  QStringList found;
  for (const std::string& s : ini_.SectionNames()) {
    const QString name = qstr(s);
    if (name.size() > prefix.size() + suffix.size() && name.startsWith(prefix, Qt::CaseInsensitive) &&
        name.endsWith(suffix, Qt::CaseInsensitive))
      found << name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
  }
  std::sort(found.begin(), found.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  std::vector<std::string> out;
  for (const QString& name : found) out.push_back(name.toStdString());
  return out;
}

bool SavedQueries::exists(std::string_view name) {
  if (!validName(name)) return false;
  const QString wanted = qstr(trimmed(name));
  const std::vector<std::string> all = names();
  return std::any_of(all.begin(), all.end(),
                     [&](const std::string& n) { return qstr(n).compare(wanted, Qt::CaseInsensitive) == 0; });
}

std::optional<std::vector<SavedCondition>> SavedQueries::load(std::string_view name) {
  if (!exists(name)) return std::nullopt;
  services::INIClass::Transaction scope(ini_);
  const std::string s = section(name);
  std::vector<SavedCondition> conditions;
  const int count = ini_.FetchInt(s, kCount, 0);
  for (std::size_t n = 1; int(n) <= count; ++n) {
    std::optional<std::string> field = ini_.TryFetch(s, entry("Field", n));
    if (!field) break;  // a damaged section: what stands before the gap
    conditions.push_back(
        {std::move(*field), ini_.FetchString(s, entry("Operator", n)), ini_.FetchString(s, entry("Value", n))});
  }
  return conditions;
}

bool SavedQueries::save(std::string_view name, const std::vector<SavedCondition>& conditions) {
  if (!validName(name)) return false;
  for (const SavedCondition& c : conditions)
    if (!services::IniDocument::validValue(c.field) || !services::IniDocument::validValue(c.op) ||
        !services::IniDocument::validValue(c.value))
      return false;
  services::INIClass::Transaction scope(ini_);
  const std::string s = section(name);
  ini_.RemoveSection(s);
  bool stored = ini_.Update(s, kCount, std::to_string(conditions.size()));
  for (std::size_t n = 1; n <= conditions.size(); ++n) {
    const SavedCondition& c = conditions[n - 1];
    stored = ini_.Update(s, entry("Field", n), c.field) && ini_.Update(s, entry("Operator", n), c.op) &&
             ini_.Update(s, entry("Value", n), c.value) && stored;
  }
  return scope.commit() && stored;
}

bool SavedQueries::remove(std::string_view name) {
  if (!exists(name)) return false;
  return ini_.RemoveSection(section(name));
}

}  // namespace ui
