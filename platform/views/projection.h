#pragma once
// The fields of a record that a view reads: decoded from the database into a compact
// image that holds only them, and copied from that image into the record buffer,
// where every other field keeps its value.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/field.h"

namespace views {

class Projection {
 public:
  // `wanted[i]`: field i (from 0) is read. Nothing wanted reads every field.
  Projection(const core::RecordLayout& layout, const std::vector<bool>& wanted);
  Projection(const Projection&) = delete;
  Projection& operator=(const Projection&) = delete;

  bool wholeRecord() const { return fields_.size() == layout_.count; }
  // The fields read, placed one after another as in the image: what the database
  // columns are decoded by.
  const core::RecordLayout& imageLayout() const { return image_; }
  std::size_t imageSize() const { return image_.size; }
  // The quoted column names of the fields read, in image order.
  std::vector<std::string> columns() const;
  // Copies the fields read from an image into the record.
  void toRecord(const char* image, void* record) const;

 private:
  struct Run {  // adjacent fields, copied at once
    std::size_t recordOffset;
    std::size_t imageOffset;
    std::size_t size;
  };
  const core::RecordLayout& layout_;
  std::vector<const core::FieldDesc*> fields_;
  std::vector<core::FieldDesc> imageFields_;
  core::RecordLayout image_{};
  std::vector<Run> runs_;
};

}  // namespace views
