#include "platform/expr/context.h"

#include "platform/core/casefold.h"

namespace expr {

void Context::addRecord(const core::RecordLayout& layout, const void* buffer) { records_.push_back({&layout, buffer}); }

Context::Binding& Context::slot(std::string_view name) {
  for (Binding& b : bindings_)
    if (core::equalsIgnoreCase(b.name, name)) return b = Binding{std::string(name), {}, nullptr, {}};
  return bindings_.emplace_back(Binding{std::string(name), {}, nullptr, {}});
}

void Context::bind(std::string_view name, const core::FieldDesc& desc, const void* base) {
  Binding& b = slot(name);
  b.desc = desc;
  b.base = base;
}

void Context::bind(std::string_view name, ValueProvider provider) { slot(name).provider = std::move(provider); }

Context::Resolved Context::resolve(std::string_view name) const {
  for (const Binding& b : bindings_) {
    if (!core::equalsIgnoreCase(b.name, name)) continue;
    if (b.provider) return {nullptr, nullptr, &b.provider};
    return {&b.desc, b.base, nullptr};
  }
  if (name.find(':') == std::string_view::npos) return {};
  for (const Record& r : records_)
    if (const core::FieldDesc* f = r.layout->find(name)) return {f, r.buffer, nullptr};
  return {};
}

}  // namespace expr
