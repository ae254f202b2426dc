#pragma once
// The text of an INI file, kept line by line, so that a rewrite changes only what was
// written: other sections, comments and unreadable lines keep their place and bytes.
// Section and entry names compare without regard to case (Cyrillic included) and to
// surrounding blanks; the first of duplicate sections or entries is the one used.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class IniDocument {
 public:
  // Never fails: lines that are neither a section header, an entry nor a comment are
  // kept but not read. A line that is not UTF-8 is read as Windows-1251, and is
  // written back as UTF-8.
  static IniDocument parse(std::string_view bytes);
  std::string serialize() const;

  // Whether a name or a value can be stored so that it reads back the same.
  static bool validSection(std::string_view name);
  static bool validEntry(std::string_view name);
  static bool validValue(std::string_view value);

  bool hasSection(std::string_view section) const { return findSection(section) != nullptr; }
  std::optional<std::string> value(std::string_view section, std::string_view entry) const;
  // Writes an entry, creating its section and the entry as needed. The names and the
  // value must be valid.
  void set(std::string_view section, std::string_view entry, std::string_view value);
  // Each returns whether anything was removed.
  bool removeEntry(std::string_view section, std::string_view entry);
  bool removeSection(std::string_view section);

  std::vector<std::string> sectionNames() const;
  std::vector<std::string> entryNames(std::string_view section) const;

 private:
  struct Line {
    std::string text;  // as in the file, without its line end
    bool isEntry = false;
    std::string name, folded, value;  // set for entries only
  };
  struct Section {
    std::string header;  // empty for the lines before the first header
    bool readable = false;
    std::string name, folded;
    std::vector<Line> lines;
  };

  Section* findSection(std::string_view name);
  const Section* findSection(std::string_view name) const;

  std::vector<Section> sections_;  // the first holds the lines before any header
};

}  // namespace services
