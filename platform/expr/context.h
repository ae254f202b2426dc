#pragma once
// The names an expression may use: record fields of the buffers registered here
// ("FRM:NOMSV", any letter case) and bound names ("nform", "FuzzyQuery12"), each bound
// to a variable described like a record field or to a function that gives its value.
// Names are resolved when an expression is compiled; the variables and buffers are
// read when it is evaluated, so they must outlive the compiled expression.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field.h"
#include "platform/expr/value.h"

namespace expr {

// Gives the value of a bound name at evaluation time. A text it returns must stay
// valid until the evaluation that asked for it has ended.
using ValueProvider = std::function<Value()>;

class Context {
 public:
  // Fields named with the layout's prefix are read from `buffer`: the record buffer of
  // the thread that owns the view.
  void addRecord(const core::RecordLayout& layout, const void* buffer);
  // Binds `name` (letters in any case) to the variable at `base` described by `desc`
  // (its offset counts from `base`), such as a process-wide value. A name bound again
  // takes the new binding.
  void bind(std::string_view name, const core::FieldDesc& desc, const void* base);
  void bind(std::string_view name, ValueProvider provider);

  // What a name stands for; used by the compiler.
  struct Resolved {
    const core::FieldDesc* field = nullptr;  // a field or bound variable, read at base
    const void* base = nullptr;
    const ValueProvider* provider = nullptr;  // or a provider
  };
  // Bound names first; then a name with a prefix ("FRM:NOMSV") among the records.
  // Both empty when the name is unknown.
  Resolved resolve(std::string_view name) const;

 private:
  struct Binding {
    std::string name;
    core::FieldDesc desc{};
    const void* base = nullptr;
    ValueProvider provider;
  };
  struct Record {
    const core::RecordLayout* layout;
    const void* buffer;
  };
  Binding& slot(std::string_view name);

  std::vector<Binding> bindings_;
  std::vector<Record> records_;
};

}  // namespace expr
