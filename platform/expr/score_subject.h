#pragma once
// The subject of a fuzzy score (the text of "FuzzyMatch(query, subject)"), worked out
// over a record image of its own instead of the record buffer the expression was
// compiled against, so that another thread may fill that image and work the subject
// out while the buffer's thread reads on. Each copy has an image and working space of
// its own; a copy is made from the original before the threads start.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/expr/value.h"

namespace expr {

namespace detail {
struct Program;
}

class ScoreSubject {
 public:
  // Over an image of the `size` bytes at `record`, whose fields the subject reads.
  ScoreSubject(const detail::Program& program, std::uint32_t subject, const void* record, std::size_t size);
  ScoreSubject(const ScoreSubject& other);
  ScoreSubject& operator=(const ScoreSubject&) = delete;
  ~ScoreSubject();

  // The image to fill with a record's fields; it starts as a copy of the record.
  void* record() { return image_.data(); }
  // The subject for the image's fields; a number is formatted into `room`. Valid until
  // the next call.
  std::string_view evaluate(NumberChars& room);

 private:
  void readFrom(const void* record);

  std::vector<char> image_;
  std::unique_ptr<detail::Program> program_;
};

}  // namespace expr
