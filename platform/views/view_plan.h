#pragma once
// The inside of an open view: what open() worked out from the settings, and the rows
// read at open. Internal to the view.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/order.h"
#include "platform/views/projection.h"
#include "platform/views/view.h"
#include "platform/views/view_sql.h"

namespace views {

inline bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Marks a field of the layout; a field of another record is not of it.
inline void want(std::vector<bool>& wanted, const core::RecordLayout& layout, const core::FieldDesc& f) {
  if (const core::FieldDesc* own = layout.find(f)) wanted[std::size_t(own - layout.fields)] = true;
}

// A computed sort term's value for one row: a number, or a text held apart (one per
// row of every certificate adds up: a score takes sixteen bytes).
struct TermValue {
  double number = 0;
  std::unique_ptr<const std::string> text;
  static TermValue ofText(std::string_view t) { return {0, std::make_unique<const std::string>(t)}; }
  bool isText() const { return text != nullptr; }
  expr::Value value() const { return text ? expr::Value::text(*text) : expr::Value::number(number); }
};

struct View::Plan {
  ViewQuery query;
  std::unique_ptr<Projection> projection;
  bool textOrder = false;  // the order needs the program's text order

  // Range: nothing can match; or a key column's value (?1), or the values beginning
  // with it (?1 up to ?2) when the field is a text wider than the linked one; and a
  // field checked per row, cut to the linked field's width, where the key alone
  // cannot tell.
  bool matchesNothing = false;
  files::KeyValue rangeValue;
  const core::FieldDesc* rangeKeyField = nullptr;
  std::optional<std::string> rangePrefixEnd;
  const core::FieldDesc* rangeCheckedField = nullptr;
  std::size_t rangeWidth = 0;

  std::optional<expr::Expression> filter;
  std::vector<expr::OrderTerm> computed;  // every appended term, when one is an expression
  bool joinFirst = false;                 // the filter or a term reads the joined record
  bool checksRows() const { return rangeCheckedField || filter; }
  bool hasKey = false;

  // The rows read: positions (their fields are in the projection), and for computed
  // terms the key groups, term values and the order of delivery.
  std::vector<files::RecordFile::Position> positions;
  std::vector<std::size_t> groupStarts;
  ColumnValue lastGroup;
  std::vector<TermValue> termValues;
  std::vector<std::uint32_t> sequence;
  std::size_t count() const { return positions.size(); }

  // Where reading stands: the row delivered last (index into the sequence), and the
  // connection's count of its own changes when the rows were read.
  long cursor = -1;
  std::int64_t changes = -1;
  files::Statement rowAt;  // a row read again after a change on the view's connection
};

}  // namespace views
