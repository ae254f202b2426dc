#pragma once
// What a filter or order text reads: which fields of a record buffer it names, and
// whether an order consists of plain fields of the view's file only (which the
// database can order by) or has terms that the view must compute row by row.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/field.h"
#include "platform/expr/context.h"

namespace views {

// A record buffer as the context knows it.
struct BufferRef {
  const core::RecordLayout* layout;
  const void* buffer;
};

// Sets fields[i] for every field i (numbered from 0) of `record` that `text` names,
// as the context resolves the names. A text that cannot be read marks nothing (it does
// not compile either).
void markFieldsRead(std::string_view text, const expr::Context& context, BufferRef record, std::vector<bool>& fields);
// Whether `text` names any field of `record`.
bool readsRecord(std::string_view text, const expr::Context& context, BufferRef record);

// Whether every name in `text` is a field of `record` or a function it calls: its
// value then follows from the record alone.
bool readsOnlyRecord(std::string_view text, const expr::Context& context, BufferRef record);

struct FieldTerm {
  const core::FieldDesc* field;
  bool descending;
};
// The terms of an order text when each is a field of `record` with an optional sign;
// nothing when some term is an expression or names anything else. A blank text has
// no terms.
std::optional<std::vector<FieldTerm>> fieldTerms(std::string_view order, const expr::Context& context,
                                                 BufferRef record);

}  // namespace views
