#pragma once
// Locators of a browse order: the user types into the list (no entry control) and the
// highlight moves to a row found by the locator's field among the rows loaded.
//
//   StepLocatorClass         each character moves to the first row whose field starts
//                            with it
//   IncrementalLocatorClass  characters accumulate into a search text (Backspace takes
//                            the last one off); the highlight moves to the first row
//                            whose field is at or after the text in the list's order;
//                            the text is forgotten when the highlight moves otherwise
//
// With NoCase, letters of either case (Cyrillic too) are the same.

#include <string>
#include <string_view>

#include "platform/core/field.h"

namespace ui {

class BrowseClass;
class RowQueue;

class LocatorClass {
 public:
  virtual ~LocatorClass() = default;

  // `field` is a field of the browse file's record buffer that the browse shows
  // (AddField); `control` is 0: the user types into the list.
  template <typename Field>
  void Init(int control, const Field& field, bool noCase, BrowseClass& browse) {
    init(control, &field, noCase, browse);
  }

  // The row of `queue` to highlight after the character `typed` ('\b' is Backspace);
  // -1 to stay.
  virtual long TakeKey(char32_t typed, const RowQueue& queue) = 0;
  // The search text is forgotten (a move of the highlight by other means, a refill).
  virtual void Reset() {}

  int Control = 0;
  bool NoCase = true;
  const core::FieldDesc* Field = nullptr;  // of the browse file's record
  BrowseClass* Browse = nullptr;

 protected:
  // The queue column showing the field; -1 when the browse does not show it.
  int column() const;
  // The field's value in a row as text (UTF-8, no trailing blanks), with NoCase
  // in the case-insensitive order's form.
  std::string valueAt(const RowQueue& queue, std::size_t row, int column) const;
  std::string comparable(std::string_view text) const;

 private:
  void init(int control, const void* field, bool noCase, BrowseClass& browse);
};

class StepLocatorClass : public LocatorClass {
 public:
  long TakeKey(char32_t typed, const RowQueue& queue) override;
};

class IncrementalLocatorClass : public LocatorClass {
 public:
  long TakeKey(char32_t typed, const RowQueue& queue) override;
  void Reset() override { text_.clear(); }
  const std::string& text() const { return text_; }  // UTF-8

 private:
  std::string text_;
};

}  // namespace ui
