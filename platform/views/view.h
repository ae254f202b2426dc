#pragma once
// A view: the records of one file in an order, within a range, through a filter, with
// an optional outer join to a second file, delivered one by one into the thread's
// record buffers. The register's lists and the report passes read through it.
//
// - Order: a key of the file (records whose key value is empty are not met, as when
//   the file is read in that key's order) and/or appended sort terms ("-FRM:datavv",
//   "200-FuzzyMatch(FuzzyQuery12,FRM:nomsv&' '&FRM:f2)"); ties in record order.
// - Range: a field equal to a linked field of another record buffer, whose value is
//   taken when the view opens; texts compare case-folded without trailing blanks, on
//   the width of the narrower of the two (link_value.h), numbers by value.
// - Filter: an expression over the record buffers and bound names of the context.
// - Join: for each record, the record of a second file whose key value equals a field
//   of the record (a text cut to the key's width) goes into that file's buffer;
//   without one, that buffer is cleared and the record still comes.
// - Fields: only the fields a consumer needs (plus those that the order, range and
//   filter read) are read and copied into the buffer; the record's position lets the
//   consumer fetch the whole record later.
//
// The database orders and ranges what it can (keys, field terms); filters and
// computed terms are evaluated row by row, a fuzzy score over the row's fields on the
// shared thread pool while the read goes on (term_values.h). Every row of the view is read at open, in
// one read transaction over all the files it reads: the view is one snapshot of them,
// so a change another station commits meanwhile (a rename across many records) is seen
// wholly or not at all. The read is quick and holds no lock afterwards, so a writer
// waits at most for that read. A row the view's own connection changed since the open
// is read again when it is delivered (and passed over when gone or filtered out now).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/packed_rows.h"
#include "platform/expr/context.h"
#include "platform/expr/expression.h"
#include "platform/files/record_file.h"
#include "platform/views/expression_reads.h"

namespace views {

// What became of an open. A filter or order that did not compile is given back for the
// caller to report (ViewOpenFailed); the view is then open without its filter, its range
// and the order that failed.
struct OpenResult {
  files::FileError file;
  std::optional<expr::CompileError> expression;
  bool ok() const { return !file && !expression; }
};

class View {
 public:
  View(files::RecordFile& file, const expr::Context& context);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Settings; each takes effect at the next open().
  void setKey(const files::KeyDesc* key);  // none: every record
  void setOrder(std::string_view terms);   // appended sort terms
  void setRange(const core::FieldDesc& field, const core::FieldDesc& linked, const void* linkedRecord);
  void clearRange();
  void setFilter(std::string_view text);  // blank: none
  void setJoin(files::RecordFile& related, const files::KeyDesc& relatedKey, const core::FieldDesc& link);
  // The fields the consumer reads (of the view's file); none: the whole record.
  void setFields(std::vector<const core::FieldDesc*> fields);

  // Compiles the order and filter, takes the range value, reads the rows and stands
  // before the first one.
  OpenResult open();
  // Lets the rows go; fetch() still works.
  void close();

  // The next or previous record into the buffers, from the record delivered last; from
  // a fresh open, next() gives the first and previous() the last. RecordNotAvailable
  // at either end.
  files::FileError next() { return step(+1); }
  files::FileError previous() { return step(-1); }
  // The number of rows read at open.
  std::size_t rows() const;
  // The position of the record delivered last.
  files::RecordFile::Position position() const { return delivered_; }
  // The rows as the open view holds them: packed images (core::PackedRows) of
  // `fields` (while the view is open), the consumer's fields first in the order it
  // named them; an image stays where it is while `store` is kept, after the view
  // closes too.
  struct Images {
    std::span<const core::FieldDesc* const> fields;
    std::shared_ptr<const core::PackedRows> store;
  };
  Images images() const;
  // The image of the record delivered last; null when none.
  const char* deliveredImage() const;
  // The whole record at a position into the buffer (with its joined record), as a list
  // does for its highlighted row.
  files::FileError fetch(std::int64_t rowid);

  // Rows a consumer holds: their record positions, and their fields as packed images
  // (core::PackedRows) of `fields` (a null field: one the images leave out), row i's
  // image given by image(i).
  struct HeldRows {
    std::span<const std::int64_t> rowids;
    std::span<const core::FieldDesc* const> fields;
    std::function<const char*(std::size_t)> image;
  };
  // Orders rows that a consumer holds, which are every row the last open read (or the
  // last call gave) in the order delivered, as open() would with the current settings,
  // without reading the file again, while the file is unchanged since that read, by
  // this connection or another. It serves settings without range or join that
  // - take every record, ordered by computed terms (or in record order), when the rows
  //   held are every record too; or
  // - keep the key and an order by fields of the rows held, and add a filter (or keep
  //   theirs when it reads the record alone).
  // The order and filter read only fields the consumer holds. Gives the row numbers
  // in the new order (rows filtered out left out); nothing when open() must read
  // instead.
  std::optional<std::vector<std::uint32_t>> orderHeldRows(const HeldRows& held);

 private:
  // Field descriptions are copied: a linked variable may be described on the spot.
  struct Range {
    core::FieldDesc field;
    core::FieldDesc linked;
    const void* linkedRecord;
  };
  struct Join {
    files::RecordFile* file;
    const files::KeyDesc* key;
    core::FieldDesc link;
  };
  struct Plan;
  // What the last open read (or the last call of orderHeldRows gave): rows that
  // another order or filter may serve (no range or join), with the settings they
  // were read by, how many, and the file's versions then (another connection's
  // commits, this connection's changes).
  struct LastRead {
    bool servesOthers = false;
    const files::KeyDesc* key = nullptr;
    std::string order;
    std::string filter;
    std::size_t rows = 0;
    std::int64_t version = -1;
    std::int64_t changes = -1;
  };

  std::optional<std::vector<FieldTerm>> compile(OpenResult& result);
  std::vector<bool> fieldsWanted() const;
  void planQuery(std::size_t key, const std::vector<FieldTerm>& fieldOrder, bool withRange, std::vector<bool>& wanted);

  files::FileError step(int direction);
  files::FileError readAll();
  files::FileError scan();
  bool accept(sqlite3_stmt* stmt, std::size_t at, bool fillBuffers);
  bool passes();
  void sortByComputedTerms();
  files::FileError readAgain(std::size_t row, bool& kept);
  bool takesEveryRecord() const;
  bool holdsWhatItReads(std::string_view text) const;
  bool unchangedSinceRead();
  std::optional<std::vector<std::uint32_t>> sortHeldRows(const HeldRows& held);
  std::optional<std::vector<std::uint32_t>> filterHeldRows(const HeldRows& held);
  void deliver(std::size_t row);
  void joinRelated();

  files::RecordFile& file_;
  const expr::Context& context_;
  const files::KeyDesc* key_ = nullptr;
  std::string order_;
  std::string filter_;
  std::optional<Range> range_;
  std::optional<Join> join_;
  std::vector<const core::FieldDesc*> fields_;

  std::unique_ptr<Plan> plan_;
  LastRead lastRead_;
  files::RecordFile::Position delivered_;
};

}  // namespace views
