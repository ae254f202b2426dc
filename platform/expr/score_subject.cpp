#include "platform/expr/score_subject.h"

#include "platform/expr/program.h"

namespace expr {

ScoreSubject::ScoreSubject(const detail::Program& program, std::uint32_t subject, const void* record, std::size_t size)
    : image_(static_cast<const char*>(record), static_cast<const char*>(record) + size),
      program_(std::make_unique<detail::Program>(program)) {
  program_->root = subject;
  program_->providers.clear();  // a subject reads none
  readFrom(record);
}

ScoreSubject::ScoreSubject(const ScoreSubject& other)
    : image_(other.image_), program_(std::make_unique<detail::Program>(*other.program_)) {
  readFrom(other.image_.data());
}

ScoreSubject::~ScoreSubject() = default;

// The fields that were read at `record` are read from the image.
void ScoreSubject::readFrom(const void* record) {
  for (detail::Node& n : program_->nodes)
    if (n.op == detail::Op::kField && n.base == record) n.base = image_.data();
}

std::string_view ScoreSubject::evaluate(NumberChars& room) { return textOf(program_->evaluate(program_->root), room); }

}  // namespace expr
