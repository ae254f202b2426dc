#include "platform/services/ini_document.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>

#include "platform/core/codepage.h"

namespace services {

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isUtf8(std::string_view s) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString decoded = decoder(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
  return !decoder.hasError();
}

std::string fold(std::string_view name) {
  const std::string_view t = trim(name);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toCaseFolded().toStdString();
}

bool isQuoted(std::string_view v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

// A value read back loses its surrounding blanks and one pair of surrounding quotes,
// so a value that has either is written inside quotes.
std::string encodeValue(std::string_view value) {
  const bool guard = isQuoted(value) || trim(value).size() != value.size();
  return guard ? "\"" + std::string(value) + "\"" : std::string(value);
}

std::string decodeValue(std::string_view raw) {
  const std::string_view t = trim(raw);
  return std::string(isQuoted(t) ? t.substr(1, t.size() - 2) : t);
}

bool isSingleLine(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

bool IniDocument::validSection(std::string_view name) {
  return !trim(name).empty() && isSingleLine(name) && isUtf8(name);
}

bool IniDocument::validEntry(std::string_view name) {
  const std::string_view t = trim(name);
  return !t.empty() && t.front() != '[' && t.front() != ';' && name.find('=') == std::string_view::npos &&
         isSingleLine(name) && isUtf8(name);
}

bool IniDocument::validValue(std::string_view value) { return isSingleLine(value) && isUtf8(value); }

IniDocument IniDocument::parse(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  IniDocument doc;
  doc.sections_.emplace_back();
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    std::string_view text = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    // A line that is not UTF-8 was written in Windows-1251, as older installations
    // wrote it; every byte of that code page has its character, so nothing is lost.
    const std::string decoded = isUtf8(text) ? std::string(text) : core::cp1251ToUtf8(text);
    text = decoded;

    const std::string_view t = trim(text);
    if (t.starts_with('[')) {
      Section section;
      section.header = text;
      const auto close = t.rfind(']');
      if (close != std::string_view::npos) {
        section.name = trim(t.substr(1, close - 1));
        section.folded = fold(section.name);
        section.readable = !section.name.empty();
      }
      doc.sections_.push_back(std::move(section));
      continue;
    }
    Line line;
    line.text = text;
    const auto eq = t.find('=');
    if (!t.starts_with(';') && eq != std::string_view::npos && !trim(t.substr(0, eq)).empty()) {
      line.isEntry = true;
      line.name = trim(t.substr(0, eq));
      line.folded = fold(line.name);
      line.value = decodeValue(t.substr(eq + 1));
    }
    doc.sections_.back().lines.push_back(std::move(line));
  }
  return doc;
}

std::string IniDocument::serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    if (!section.header.empty()) out += section.header + '\n';
    for (const Line& line : section.lines) out += line.text + '\n';
  }
  return out;
}

IniDocument::Section* IniDocument::findSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniDocument::Section* IniDocument::findSection(std::string_view name) const {
  const std::string folded = fold(name);
  auto it = std::find_if(sections_.begin(), sections_.end(),
                         [&](const Section& s) { return s.readable && s.folded == folded; });
  return it == sections_.end() ? nullptr : &*it;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view entry) const {
  const Section* s = findSection(section);
  if (!s) return std::nullopt;
  const std::string folded = fold(entry);
  auto it =
      std::find_if(s->lines.begin(), s->lines.end(), [&](const Line& l) { return l.isEntry && l.folded == folded; });
  if (it == s->lines.end()) return std::nullopt;
  return it->value;
}

void IniDocument::set(std::string_view section, std::string_view entry, std::string_view value) {
  Section* s = findSection(section);
  if (!s) {
    const std::string name(trim(section));
    s = &sections_.emplace_back(Section{"[" + name + "]", true, name, fold(name), {}});
  }
  const std::string folded = fold(entry);
  auto it =
      std::find_if(s->lines.begin(), s->lines.end(), [&](const Line& l) { return l.isEntry && l.folded == folded; });
  if (it != s->lines.end()) {
    it->value = value;
    it->text = it->name + "=" + encodeValue(value);
    return;
  }
  // A new entry goes after the section's last entry, ahead of trailing comments and blanks.
  auto lastEntry = std::find_if(s->lines.rbegin(), s->lines.rend(), [](const Line& l) { return l.isEntry; });
  const std::string name(trim(entry));
  s->lines.insert(lastEntry.base(), Line{name + "=" + encodeValue(value), true, name, folded, std::string(value)});
}

bool IniDocument::removeEntry(std::string_view section, std::string_view entry) {
  Section* s = findSection(section);
  if (!s) return false;
  const std::string folded = fold(entry);
  return std::erase_if(s->lines, [&](const Line& l) { return l.isEntry && l.folded == folded; }) > 0;
}

bool IniDocument::removeSection(std::string_view section) {
  const std::string folded = fold(section);
  return std::erase_if(sections_, [&](const Section& s) { return s.readable && s.folded == folded; }) > 0;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> names, seen;
  for (const Section& s : sections_) {
    if (!s.readable || std::find(seen.begin(), seen.end(), s.folded) != seen.end()) continue;
    seen.push_back(s.folded);
    names.push_back(s.name);
  }
  return names;
}

std::vector<std::string> IniDocument::entryNames(std::string_view section) const {
  std::vector<std::string> names, seen;
  if (const Section* s = findSection(section)) {
    for (const Line& l : s->lines) {
      if (!l.isEntry || std::find(seen.begin(), seen.end(), l.folded) != seen.end()) continue;
      seen.push_back(l.folded);
      names.push_back(l.name);
    }
  }
  return names;
}

}  // namespace services
