#pragma once
// A view: the records of one file in an order, within a range, through a filter, with
// an optional outer join to a second file, delivered one by one into the thread's
// record buffers. The register's lists and the report passes read through it.
//
// - Order: a key of the file (records whose key value is empty are not met, as when
//   the file is read in that key's order) and/or appended sort terms ("-FRM:datavv",
//   "200-FuzzyMatch(FuzzyQuery12,FRM:nomsv&' '&FRM:f2)"); ties in record order.
// - Range: a field equal to a linked field of another record buffer, whose value is
//   taken when the view opens; texts compare case-folded without trailing blanks,
//   numbers by value.
// - Filter: an expression over the record buffers and bound names of the context.
// - Join: for each record, the record of a second file whose key value equals a field
//   of the record goes into that file's buffer; without one, that buffer is cleared
//   and the record still comes.
// - Fields: only the fields a consumer needs (plus those that the order, range and
//   filter read) are read and copied into the buffer; the record's position lets the
//   consumer fetch the whole record later.
//
// The database orders and ranges what it can (keys, field terms); filters and
// computed terms are evaluated row by row. No read stays open between calls: rows
// come in batches, each read to its end, so other threads' and programs' writes never
// wait on a view. A batch read already is not read again unless the view's own
// connection wrote since; an order that no index gives is sorted once at open and its
// rows are then read by position, batch by batch.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/context.h"
#include "platform/expr/expression.h"
#include "platform/files/record_file.h"
#include "platform/views/expression_reads.h"

namespace views {

// What became of an open. A filter or order that did not compile is given back for the
// caller to report (message 43); the view is then open without its filter, its range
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

  // Batches: records are read as they are asked for. Whole: every record is read at
  // open, for lists that show them all. Views with computed sort terms always read
  // every record at open.
  enum class Reading { Batches, Whole };
  // Compiles the order and filter, takes the range value, and stands before the first
  // record.
  OpenResult open(Reading reading = Reading::Batches);
  void close();

  // The next or previous record into the buffers, from the record delivered last; from
  // a fresh open, next() gives the first and previous() the last. RecordNotAvailable
  // at either end.
  files::FileError next() { return step(+1); }
  files::FileError previous() { return step(-1); }
  // The position of the record delivered last.
  files::RecordFile::Position position() const { return delivered_; }
  // The whole record at a position into the buffer (with its joined record), as a list
  // does for its highlighted row.
  files::FileError fetch(std::int64_t rowid);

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
  struct RowKey;

  std::optional<std::vector<FieldTerm>> compile(OpenResult& result);
  std::vector<bool> fieldsWanted() const;
  void planQuery(std::size_t key, const std::vector<FieldTerm>& fieldOrder, bool withRange, std::vector<bool>& wanted);

  files::FileError step(int direction);
  files::FileError stepInBatches(int direction);
  files::FileError fill(int direction);
  files::FileError readAll();
  files::FileError takeSnapshot();
  files::FileError fillFromSnapshot(int direction);
  files::FileError scan(int direction, const RowKey* after, int limit, int& read);
  void accept(sqlite3_stmt* stmt);
  bool passes();
  void sortByComputedTerms();
  void deliver(std::size_t row);
  void joinRelated();
  files::FileError sameConnection();
  files::FileError prepared(files::Statement*& out, bool forward, bool afterRow, bool limited);

  files::RecordFile& file_;
  const expr::Context& context_;
  const files::KeyDesc* key_ = nullptr;
  std::string order_;
  std::string filter_;
  std::optional<Range> range_;
  std::optional<Join> join_;
  std::vector<const core::FieldDesc*> fields_;

  std::unique_ptr<Plan> plan_;
  files::RecordFile::Position delivered_;
};

}  // namespace views
