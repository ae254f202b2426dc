#include "platform/report/process.h"

#include <QRegularExpression>
#include <QString>
#include <utility>

#include "platform/ui/window.h"

namespace report {

namespace {
constexpr int kBadExpression = 801;

// Opens `file` at its first use: 0, or the code of the error that kept it shut.
int useFile(files::FileManager& file) {
  if (file.UseFile() == services::Benign) return 0;
  return file.GetError() ? file.GetError() : files::FileNotOpen;
}
}  // namespace

ProcessClass::ProcessClass() = default;
ProcessClass::~ProcessClass() = default;

void ProcessClass::initCommon(files::RelationManager& primary, ui::Window& progress, int percentText,
                              std::uint8_t& percentage) {
  primary_ = &primary;
  progress_ = &progress;
  percentText_ = percentText;
  percentage_ = &percentage;
  real_ = nullptr;
  string_ = nullptr;
  estimate_ = 0;
  RecordsProcessed = 0;
  percent_ = -1;
  files::RecordFile& file = primary.Me->File();
  context_.addRecord(file.layout(), file.buffer());
  view_ = std::make_unique<views::View>(file, context_);
}

void ProcessClass::Init(files::RelationManager& primary, ui::Window& progress, int percentText,
                        std::uint8_t& percentage, StepRealClass& stepper, ui::Var valueField) {
  initCommon(primary, progress, percentText, percentage);
  real_ = &stepper;
  value_ = valueField;
}

void ProcessClass::Init(files::RelationManager& primary, ui::Window& progress, int percentText,
                        std::uint8_t& percentage, StepStringClass& stepper, ui::Var valueField) {
  initCommon(primary, progress, percentText, percentage);
  string_ = &stepper;
  value_ = valueField;
}

void ProcessClass::Init(files::RelationManager& primary, ui::Window& progress, int percentText,
                        std::uint8_t& percentage, std::int64_t recordEstimate) {
  initCommon(primary, progress, percentText, percentage);
  estimate_ = recordEstimate;
}

void ProcessClass::Kill() {
  firstRead_.reset();
  if (view_) view_->close();
  view_.reset();
}

void ProcessClass::BindField(std::string_view name, const core::FieldDesc& desc, const void* base) {
  context_.bind(name, desc, base);
  bound_.push_back({std::string(name), desc, base});
}

// "name = PRE:FIELD" (either way round, any letter case) with a bound name and the
// order key's field: the same records as the filter, found through the key instead of
// testing every record of the file.
bool ProcessClass::filterAsRange() {
  static const QRegularExpression equality(QStringLiteral(R"re(^\s*([A-Za-z_][\w:]*)\s*=\s*([A-Za-z_][\w:]*)\s*$)re"));
  const QRegularExpressionMatch m = equality.match(QString::fromStdString(filter_));
  if (!key_ || !m.hasMatch()) return false;
  const files::RecordFile& file = primary_->Me->File();
  const std::string prefix = std::string(file.layout().prefix) + ":";
  for (const auto& [name, field] : {std::pair{m.captured(1), m.captured(2)}, std::pair{m.captured(2), m.captured(1)}}) {
    const std::string f = field.toUpper().toStdString();
    if (!f.starts_with(prefix) || f.substr(prefix.size()) != key_->field) continue;
    for (const Bound& b : bound_)
      if (QString::fromStdString(b.name).compare(name, Qt::CaseInsensitive) == 0) {
        view_->setRange(*file.layout().find(key_->field), b.desc, b.base);
        view_->setFilter({});
        return true;
      }
  }
  return false;
}
void ProcessClass::SetFields(std::vector<const core::FieldDesc*> fields) { fields_ = std::move(fields); }
void ProcessClass::AddSortOrder(const files::KeyDesc* key) { key_ = key; }
void ProcessClass::AppendOrder(std::string_view terms) { order_ = terms; }
void ProcessClass::SetFilter(std::string_view text) { filter_ = text; }
void ProcessClass::SetJoin(files::RelationManager& related, const files::KeyDesc& relatedKey,
                           const core::FieldDesc& link) {
  files::RecordFile& file = related.Me->File();
  context_.addRecord(file.layout(), file.buffer());
  join_ = Join{&related, &relatedKey, link};
}

int ProcessClass::Reset() {
  firstRead_.reset();
  if (!view_) return files::FileNotOpen;
  if (const int e = useFile(*primary_->Me)) return e;
  view_->setKey(key_);
  view_->setOrder(order_);
  view_->clearRange();
  view_->setFilter(filter_);
  filterAsRange();
  view_->setFields(fields_);
  if (join_) {
    // The related file opens at its first use; the join is its first use.
    if (const int e = useFile(*join_->related->Me)) return e;
    view_->setJoin(join_->related->Me->File(), *join_->key, join_->link);
  }
  const auto open = [this]() -> int {
    const views::OpenResult result = view_->open();
    // A file that cannot be read is a failed read (damage told as such), not a filter left out.
    if (result.file) return primary_->Me->Throw(services::MessageId::ReadFailed, result.file), result.file.code;
    if (result.expression) {
      services::ErrorClass& errors = primary_->Me->Errors();
      errors.SetError(kBadExpression, result.expression->message());
      errors.Throw(services::MessageId::ViewOpenFailed);
    }
    return 0;
  };
  if (const int e = open()) return e;
  if (real_ || string_) {
    // The limits: the value field of the last and of the first record of the view. The
    // view is read once more for the first, which stays in the buffer for the first Next.
    std::string firstText, lastText;
    double first = 0, last = 0;
    if (!view_->previous()) lastText = value_.textValue(), last = double(value_.scaled());
    view_->close();
    if (const int e = open()) return e;
    firstRead_ = view_->next();
    if (!*firstRead_) firstText = value_.textValue(), first = double(value_.scaled());
    if (real_) real_->SetLimit(first, last);
    if (string_) string_->SetLimit(firstText, lastText);
  } else if (estimate_ == 0) {
    estimate_ = primary_->Me->Records();
  }
  RecordsProcessed = 0;
  percent_ = -1;
  return 0;
}

int ProcessClass::Next() {
  if (!view_) return files::FileNotOpen;
  const files::FileError e = firstRead_ ? *std::exchange(firstRead_, std::nullopt) : view_->next();
  if (e) return e.code;
  ++RecordsProcessed;
  showPercentile();
  return 0;
}

int ProcessClass::currentPercentile() const {
  if (real_) return real_->GetPercentile(double(value_.scaled()));
  if (string_) return string_->GetPercentile(value_.textValue());
  if (estimate_ <= 0) return 50;
  return std::clamp(int(RecordsProcessed * 100 / estimate_), 1, 100);
}

void ProcessClass::showPercentile() {
  const int pct = currentPercentile();
  if (pct == percent_) return;
  percent_ = pct;
  if (percentage_) *percentage_ = std::uint8_t(pct);
  if (progress_) {
    progress_->display();
    if (percentText_) progress_->setText(percentText_, QString::number(pct) + QString::fromUtf8("% сформировано"));
  }
}

}  // namespace report
