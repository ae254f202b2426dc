#pragma once
// A report pass over a view: the records of the primary relation's file in an order,
// through a filter, read one by one into the thread's record buffer, with the
// percentage of the pass written to the progress window. A report procedure derives
// its process from ProcessClass and overrides TakeRecord, its step for each record.
//
// Set-up: BindField for the names the filter uses, SetFields for the fields the report
// reads, AddSortOrder / AppendOrder / SetFilter, then one of the Init forms.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/context.h"
#include "platform/files/relation_manager.h"
#include "platform/report/step.h"
#include "platform/ui/variable.h"
#include "platform/views/view.h"

namespace ui {
class Window;
}

namespace report {

class ProcessClass {
 public:
  ProcessClass();
  virtual ~ProcessClass();
  ProcessClass(const ProcessClass&) = delete;
  ProcessClass& operator=(const ProcessClass&) = delete;

  // With an estimator over a value field: the percentage follows the value.
  void Init(files::RelationManager& primary, ui::Window& progress, int percentText, std::uint8_t& percentage,
            StepRealClass& stepper, ui::Var valueField);
  void Init(files::RelationManager& primary, ui::Window& progress, int percentText, std::uint8_t& percentage,
            StepStringClass& stepper, ui::Var valueField);
  // With a record estimate (0: the file's record count): the percentage follows the
  // records read.
  void Init(files::RelationManager& primary, ui::Window& progress, int percentText, std::uint8_t& percentage,
            std::int64_t recordEstimate);
  void Kill();

  // Names the filter may use besides the record's fields. A filter that only compares
  // the order key's field with one of them ("nform=FRM:nomsv") is read through the key.
  void BindField(std::string_view name, const core::FieldDesc& desc, const void* base);
  // The fields of the primary file the report reads (none: the whole record).
  void SetFields(std::vector<const core::FieldDesc*> fields);
  void AddSortOrder(const files::KeyDesc* key);
  void AppendOrder(std::string_view terms);
  void SetFilter(std::string_view text);
  // An outer join: with each record, the record of `related` whose `relatedKey` equals
  // the record's `link` field comes into that file's buffer (cleared when there is
  // none), and the filter may name its fields.
  void SetJoin(files::RelationManager& related, const files::KeyDesc& relatedKey, const core::FieldDesc& link);

  // Opens the view before its first record; with an estimator, reads the limits from
  // the first and last records (the first is then the one the first Next gives). 0, or
  // a file error's code (the error is reported).
  int Reset();
  // Reads the next record into the buffer and updates the percentage. 0;
  // RecordNotAvailable at the end of the view; another code for a read error.
  int Next();
  // The report's step for the record in the buffer; 0 goes on.
  virtual services::Level TakeRecord() { return services::Benign; }

  std::int64_t RecordsProcessed = 0;

 private:
  void initCommon(files::RelationManager& primary, ui::Window& progress, int percentText, std::uint8_t& percentage);
  int currentPercentile() const;
  void showPercentile();
  bool filterAsRange();

  expr::Context context_;
  std::unique_ptr<views::View> view_;
  files::RelationManager* primary_ = nullptr;
  ui::Window* progress_ = nullptr;
  int percentText_ = 0;
  std::uint8_t* percentage_ = nullptr;
  StepRealClass* real_ = nullptr;
  StepStringClass* string_ = nullptr;
  ui::Var value_;
  std::int64_t estimate_ = 0;
  int percent_ = -1;
  const files::KeyDesc* key_ = nullptr;
  std::string order_, filter_;
  std::vector<const core::FieldDesc*> fields_;
  struct Bound {
    std::string name;
    core::FieldDesc desc;
    const void* base;
  };
  std::vector<Bound> bound_;
  struct Join {
    files::RelationManager* related;
    const files::KeyDesc* key;
    core::FieldDesc link;
  };
  std::optional<Join> join_;
  std::optional<files::FileError> firstRead_;  // the first record, read by Reset for the limits
};

}  // namespace report
