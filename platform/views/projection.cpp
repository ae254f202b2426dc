#include "platform/views/projection.h"

#include <algorithm>
#include <cstring>

namespace views {

Projection::Projection(const core::RecordLayout& layout, const std::vector<bool>& wanted) : layout_(layout) {
  const bool all = std::none_of(wanted.begin(), wanted.end(), [](bool w) { return w; });
  std::size_t at = 0;
  for (std::size_t i = 0; i < layout.count; ++i) {
    if (!all && !wanted[i]) continue;
    const core::FieldDesc& f = layout.fields[i];
    fields_.push_back(&f);
    core::FieldDesc packed = f;
    packed.offset = std::uint16_t(at);
    imageFields_.push_back(packed);
    if (!runs_.empty() && runs_.back().recordOffset + runs_.back().size == f.offset)
      runs_.back().size += f.size;
    else
      runs_.push_back({f.offset, at, f.size});
    at += f.size;
  }
  image_ = {layout.prefix, at, imageFields_.data(), imageFields_.size()};
}

std::vector<std::string> Projection::columns() const {
  std::vector<std::string> names;
  for (const core::FieldDesc* f : fields_) names.push_back(std::string("\"") + f->name + '"');
  return names;
}

void Projection::toRecord(const char* image, void* record) const {
  for (const Run& r : runs_) std::memcpy(static_cast<char*>(record) + r.recordOffset, image + r.imageOffset, r.size);
}

}  // namespace views
