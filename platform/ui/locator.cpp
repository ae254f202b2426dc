#include "platform/ui/locator.h"

#include <charconv>

#include "platform/core/casefold.h"
#include "platform/core/utf8.h"
#include "platform/ui/browse.h"

namespace ui {

void LocatorClass::init(int control, const void* field, bool noCase, BrowseClass& browse) {
  Control = control;
  NoCase = noCase;
  Browse = &browse;
  Field = &browse.RecordField(field);
}

int LocatorClass::column() const { return Browse && Field ? Browse->ColumnOf(*Field) : -1; }

std::string LocatorClass::valueAt(const RowQueue& queue, std::size_t row, int column) const {
  const core::FieldDesc& f = queue.field(column);
  if (core::isText(f)) return comparable(queue.textAt(row, column));
  std::int64_t whole = queue.scaledAt(row, column);
  for (int i = 0; i < f.places; ++i) whole /= 10;
  return std::to_string(whole);
}

std::string LocatorClass::comparable(std::string_view text) const {
  return NoCase ? core::upper(core::trimRight(text)) : std::string(core::trimRight(text));
}

long StepLocatorClass::TakeKey(char32_t typed, const RowQueue& queue) {
  const int col = column();
  if (col < 0 || typed == '\b') return -1;
  std::string character;
  core::appendUtf8(character, typed);
  const std::string wanted = comparable(character);
  for (std::size_t row = 0; row < queue.Records(); ++row)
    if (valueAt(queue, row, col).starts_with(wanted)) return long(row);
  return -1;
}

long IncrementalLocatorClass::TakeKey(char32_t typed, const RowQueue& queue) {
  const int col = column();
  if (col < 0) return -1;
  if (typed == '\b') {
    if (text_.empty()) return -1;
    const std::vector<std::size_t> starts = core::characterOffsets(text_);
    text_.resize(starts[starts.size() - 2]);  // the last character goes
    if (text_.empty()) return -1;
  } else {
    core::appendUtf8(text_, typed);
  }
  if (queue.empty()) return -1;
  const bool number = !core::isText(queue.field(col));
  std::int64_t wantedNumber = 0;
  if (number) {
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), wantedNumber);
    if (error != std::errc() || end != text_.data() + text_.size()) return -1;
  }
  const std::string wanted = comparable(text_);
  for (std::size_t row = 0; row < queue.Records(); ++row) {
    const std::string value = valueAt(queue, row, col);
    const bool atOrAfter = number ? std::stoll(value) >= wantedNumber
                                  : (NoCase ? core::compareIgnoreCase(value, wanted) >= 0 : value >= wanted);
    if (atOrAfter) return long(row);
  }
  return long(queue.Records()) - 1;
}

}  // namespace ui
