#pragma once
// Journals that no transaction needs any more, left beside a data file by a program
// killed while it wrote, which would otherwise stay for good and pile up: the journal
// of a transaction killed before the journal's header was written (the engine never
// reads such a journal, nor removes it), and the super-journal of a commit across
// several files that no file's journal needs any more (the engine removes one only
// with the last journal that points to it). They are removed when the file is opened
// for writing, under the file's write lock taken through the engine, once the engine
// has rolled back what a hot journal holds: no station writes the file meanwhile, and
// a journal the engine still needs is never touched.

#include <string>

namespace files {

// For the data file at `path` (absolute), opened for writing. Costs a look into the
// folder when nothing is left there.
void removeJournalLeftovers(const std::string& path);

}  // namespace files
