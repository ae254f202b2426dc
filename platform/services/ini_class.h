#pragma once
// The INI manager: named entries in sections of a profile file, with the semantics of
// the Windows private-profile functions (names compare without regard to case;
// writing creates the section and the entry; entries and whole sections can be
// removed). The file is UTF-8 text. One object serves the whole process.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ini_document.h"

namespace services {

// Where a profile file named without a directory is kept, our stand-in for the
// Windows directory: the per-user generic configuration directory plus the
// application name set on QCoreApplication (~/.config/Kestrow on Linux). The
// organisation name plays no part. Tests point it at a temporary directory; an empty
// path restores the default.
void setProfileDirectory(std::string path);
std::string profileDirectory();

class INIClass {
 public:
  // Opens the manager on `fileName`; a name without a directory is kept in the
  // profile directory. Kind 0, a private-profile file, is the only kind; the extra
  // value is not used. Nothing is read or written yet; a missing file reads as empty.
  void Init(std::string_view fileName, int kind = 0, int extra = 0);
  // Writes the bookkeeping entry "Sectors" of the section "__Dont_Touch_Me__" (the
  // number of the file's other sections) and closes the manager.
  void Kill();
  // The file's full path; empty before Init and after Kill.
  const std::string& path() const { return path_; }

  // The entry's value, or nothing when the section or the entry is missing.
  std::optional<std::string> TryFetch(std::string_view section, std::string_view entry);
  std::string FetchString(std::string_view section, std::string_view entry, std::string_view defaultValue = {});
  // A decimal integer, optionally signed and surrounded by blanks; anything else,
  // a missing entry included, gives the default.
  int FetchInt(std::string_view section, std::string_view entry, int defaultValue);

  // The writers return false when nothing could be stored: the manager is not open,
  // a name or the value cannot be written as a line of the file (empty name, a line
  // break, "=" in an entry name, text that is not UTF-8), the existing file cannot be
  // read (it is then left alone) or the file cannot be written.
  bool Update(std::string_view section, std::string_view entry, std::string_view value);
  bool RemoveEntry(std::string_view section, std::string_view entry);
  bool RemoveSection(std::string_view section);

  std::vector<std::string> SectionNames();
  std::vector<std::string> EntryNames(std::string_view section);

  // Holds the process-wide INI lock for a scope, so that one window's entries are
  // stored or fetched without another's in between. The file is read once at the
  // start of the outermost scope and written, when changed, once at its end (or at
  // commit), so a window's six entries cost one rewrite. Program threads are fibers
  // on one OS thread and switch only when one waits: nothing inside the scope may
  // wait (no message box, no event loop), or another fiber could enter the lock.
  class Transaction {
   public:
    explicit Transaction(INIClass& ini);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Writes the changes made so far when this is the outermost scope; true when they
    // are on disk (or left to an enclosing scope, or there were none).
    bool commit();

   private:
    INIClass& ini_;
  };

 private:
  // Runs `change` on the document inside a scope and writes the result.
  template <typename Change>
  bool write(Change change);
  void load();
  bool save();

  std::string path_;
  int depth_ = 0;          // nesting of the open scopes
  IniDocument document_;   // the file's text while a scope is open
  bool readable_ = false;  // the file was read, or is missing
  bool dirty_ = false;     // changed since read or written
};

}  // namespace services
