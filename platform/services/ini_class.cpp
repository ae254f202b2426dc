#include "platform/services/ini_class.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <charconv>
#include <mutex>

namespace services {

namespace {

std::string& profileDirectoryOverride() {
  static std::string directory;
  return directory;
}

// One lock for every INI access of the process. Recursive, so that an operation
// called inside a window's scope simply nests.
std::recursive_mutex& iniLock() {
  static std::recursive_mutex lock;
  return lock;
}

constexpr std::string_view bookkeepingSection = "__Dont_Touch_Me__";

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::optional<int> parseInt(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void setProfileDirectory(std::string path) { profileDirectoryOverride() = std::move(path); }

std::string profileDirectory() {
  if (!profileDirectoryOverride().empty()) return profileDirectoryOverride();
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QCoreApplication::applicationName())
      .toStdString();
}

void INIClass::Init(std::string_view fileName, int /*kind*/, int /*extra*/) {
  const QString name = qstr(fileName);
  const bool bare = QFileInfo(name).fileName() == name;
  path_ = (bare ? QDir(qstr(profileDirectory())).filePath(name) : name).toStdString();
}

INIClass::Transaction::Transaction(INIClass& ini) : ini_(ini) {
  iniLock().lock();
  if (ini_.depth_++ == 0) ini_.load();
}

INIClass::Transaction::~Transaction() {
  commit();
  if (--ini_.depth_ == 0) ini_.document_ = IniDocument();
  iniLock().unlock();
}

bool INIClass::Transaction::commit() { return ini_.depth_ > 1 || !ini_.dirty_ || ini_.save(); }

void INIClass::load() {
  document_ = IniDocument();
  readable_ = false;
  dirty_ = false;
  if (path_.empty()) return;
  QFile file(qstr(path_));
  if (!file.exists()) {
    readable_ = true;
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return;
  document_ = IniDocument::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  readable_ = true;
}

// The whole file goes to a temporary file that then replaces the old one, so a crash
// leaves either the old file or the new one, never half of it.
bool INIClass::save() {
  if (path_.empty() || !readable_) return false;
  const QString path = qstr(path_);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::string text = document_.serialize();
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return false;
  if (!file.commit()) return false;
  dirty_ = false;
  return true;
}

template <typename Change>
bool INIClass::write(Change change) {
  Transaction scope(*this);
  if (path_.empty() || !readable_) return false;
  if (change(document_)) dirty_ = true;
  return scope.commit();
}

void INIClass::Kill() {
  if (path_.empty()) return;
  write([](IniDocument& doc) {
    const auto others = doc.sectionNames().size() - (doc.hasSection(bookkeepingSection) ? 1 : 0);
    doc.set(bookkeepingSection, "Sectors", std::to_string(others));
    return true;
  });
  path_.clear();
}

std::optional<std::string> INIClass::TryFetch(std::string_view section, std::string_view entry) {
  Transaction scope(*this);
  return document_.value(section, entry);
}

std::string INIClass::FetchString(std::string_view section, std::string_view entry, std::string_view defaultValue) {
  return TryFetch(section, entry).value_or(std::string(defaultValue));
}

int INIClass::FetchInt(std::string_view section, std::string_view entry, int defaultValue) {
  const auto text = TryFetch(section, entry);
  return text ? parseInt(*text).value_or(defaultValue) : defaultValue;
}

bool INIClass::Update(std::string_view section, std::string_view entry, std::string_view value) {
  if (!IniDocument::validSection(section) || !IniDocument::validEntry(entry) || !IniDocument::validValue(value))
    return false;
  return write([&](IniDocument& doc) {
    doc.set(section, entry, value);
    return true;
  });
}

bool INIClass::RemoveEntry(std::string_view section, std::string_view entry) {
  return write([&](IniDocument& doc) { return doc.removeEntry(section, entry); });
}

bool INIClass::RemoveSection(std::string_view section) {
  return write([&](IniDocument& doc) { return doc.removeSection(section); });
}

std::vector<std::string> INIClass::SectionNames() {
  Transaction scope(*this);
  return document_.sectionNames();
}

std::vector<std::string> INIClass::EntryNames(std::string_view section) {
  Transaction scope(*this);
  return document_.entryNames(section);
}

}  // namespace services
