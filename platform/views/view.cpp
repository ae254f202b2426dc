// A view's settings, its open, and the delivery of a row into the record buffers.
#include "platform/views/view.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/text.h"
#include "platform/files/record_sql.h"
#include "platform/views/expression_reads.h"
#include "platform/views/link_value.h"
#include "platform/views/view_plan.h"

namespace views {

namespace {

// Rows of more bytes than this are a large read.
constexpr std::size_t kLargeRead = std::size_t(8) << 20;

std::size_t keyOn(const files::RecordFile& file, const core::FieldDesc& field) {
  for (std::size_t k = 0; k < file.keyCount(); ++k)
    if (file.keyField(k).offset == field.offset && file.keyField(k).size == field.size) return k;
  return files::RecordFile::kNoKey;
}

std::string keyColumn(const files::RecordFile& file, std::size_t key) {
  const std::vector<const core::FieldDesc*> unused;
  return files::RecordSql(file.layout(), unused, file.desc().keys).keyColumn(key);
}

}  // namespace

View::View(files::RecordFile& file, const expr::Context& context) : file_(file), context_(context) {}
View::~View() = default;

void View::setKey(const files::KeyDesc* key) { key_ = key; }
void View::setOrder(std::string_view terms) { order_ = terms; }
void View::setRange(const core::FieldDesc& field, const core::FieldDesc& linked, const void* linkedRecord) {
  range_ = Range{field, linked, linkedRecord};
}
void View::clearRange() { range_.reset(); }
void View::setFilter(std::string_view text) { filter_ = text; }
void View::setJoin(files::RecordFile& related, const files::KeyDesc& relatedKey, const core::FieldDesc& link) {
  join_ = Join{&related, &relatedKey, link};
}
void View::setFields(std::vector<const core::FieldDesc*> fields) { fields_ = std::move(fields); }

void View::close() {
  const bool large = plan_ && plan_->projection && plan_->projection->bytes() > kLargeRead;
  plan_.reset();
  delivered_ = {};
  // The allocator keeps freed memory for reuse; a large read's goes back to the system.
#ifdef __GLIBC__
  if (large) malloc_trim(0);
#endif
}

OpenResult View::open() {
  close();
  lastRead_ = {};
  OpenResult result;
  std::size_t key = files::RecordFile::kNoKey;
  if (!file_.isOpen()) {
    result.file = files::FileError::of(files::FileNotOpen);
  } else if (key_ && (key = file_.keyIndex(*key_)) == files::RecordFile::kNoKey) {
    result.file = files::FileError::of(files::InvalidKeyFile);
  }
  if (result.file) return result;
  plan_ = std::make_unique<Plan>();
  Plan& p = *plan_;
  const std::optional<std::vector<FieldTerm>> fieldOrder = compile(result);
  std::vector<bool> wanted = fieldsWanted();
  planQuery(key, fieldOrder ? *fieldOrder : std::vector<FieldTerm>{}, !result.expression, wanted);
  p.projection = std::make_unique<Projection>(file_.layout(), fields_, wanted);
  p.query.fields = p.projection->columns();
  p.query.table = '"' + file_.schema() + "\".records";
  result.file = readAll();
  if (result.file) {
    close();
    lastRead_ = {};
  } else {
    lastRead_.servesOthers = !result.expression && !range_ && !join_;
    lastRead_.key = key_;
    lastRead_.order = order_;
    lastRead_.filter = filter_;
    lastRead_.rows = p.count();
  }
  return result;
}

bool View::takesEveryRecord() const { return !key_ && !range_ && blank(filter_) && !join_; }

// Compiles the order and the filter; a failure is given back and leaves the filter
// out. Gives the order's terms when they are all fields the database can order by;
// otherwise the plan computes them.
std::optional<std::vector<FieldTerm>> View::compile(OpenResult& result) {
  Plan& p = *plan_;
  expr::Order order = expr::compileOrder(order_, context_);
  if (!order.ok()) result.expression = order.error;
  if (!blank(filter_)) {
    expr::Expression filter = expr::Expression::compile(filter_, context_);
    if (filter.ok())
      p.filter = std::move(filter);
    else if (!result.expression)
      result.expression = filter.error();
  }
  if (result.expression) p.filter.reset();
  if (!order.ok()) return std::vector<FieldTerm>{};
  std::optional<std::vector<FieldTerm>> fields = fieldTerms(order_, context_, {&file_.layout(), file_.buffer()});
  if (!fields) p.computed = std::move(order.terms);
  if (join_) {
    const BufferRef joined{&join_->file->layout(), join_->file->buffer()};
    p.joinFirst = (p.filter && readsRecord(filter_, context_, joined)) ||
                  (!p.computed.empty() && readsRecord(order_, context_, joined));
  }
  return fields;
}

// The fields to read: the consumer's and those the filter, computed terms and join
// use; none (the whole record) when the consumer named none.
std::vector<bool> View::fieldsWanted() const {
  const Plan& p = *plan_;
  std::vector<bool> wanted(file_.layout().count, false);
  if (fields_.empty()) return wanted;
  const BufferRef primary{&file_.layout(), file_.buffer()};
  for (const core::FieldDesc* f : fields_) want(wanted, file_.layout(), *f);
  if (p.filter) markFieldsRead(filter_, context_, primary, wanted);
  if (!p.computed.empty()) markFieldsRead(order_, context_, primary, wanted);
  if (join_) want(wanted, file_.layout(), join_->link);
  return wanted;
}

// The query: the key, the range (unless left out), the field terms, the position last.
void View::planQuery(std::size_t key, const std::vector<FieldTerm>& fieldOrder, bool withRange,
                     std::vector<bool>& wanted) {
  Plan& p = *plan_;
  if (key != files::RecordFile::kNoKey) {
    p.hasKey = true;
    p.query.conditions.push_back(keyColumn(file_, key) + " IS NOT NULL");
    p.query.order.push_back({keyColumn(file_, key), false, false});
  }
  if (range_ && withRange) {
    const core::FieldDesc& field = range_->field;
    p.matchesNothing = !keyValueAs(range_->linkedRecord, range_->linked, field, p.rangeValue);
    // A text wider than the linked one is compared cut to the linked width.
    const bool cut = core::isText(field) && core::isText(range_->linked) &&
                     core::textWidth(range_->linked) < core::textWidth(field) && !p.rangeValue.null;
    p.rangeWidth = cut ? core::textWidth(range_->linked) : core::textWidth(field);
    const std::size_t rangeKey = keyOn(file_, field);
    if (rangeKey != files::RecordFile::kNoKey) {
      p.rangeKeyField = &file_.keyField(rangeKey);
      const std::string column = keyColumn(file_, rangeKey);
      if (cut) p.rangePrefixEnd = files::keyPrefixEnd(p.rangeValue.bytes);
      p.query.conditions.push_back(p.rangeValue.null ? column + " IS NULL"
                                   : cut             ? column + ">=?1 AND " + column + "<?2"
                                                     : column + "=?1");
    }
    if (rangeKey == files::RecordFile::kNoKey || cut) {
      p.rangeCheckedField = &field;
      if (!fields_.empty()) want(wanted, file_.layout(), field);
    }
  }
  for (const FieldTerm& t : fieldOrder) {
    const bool text = t.field->type == core::FieldType::kText;
    p.query.order.push_back({std::string("\"") + t.field->name + '"', t.descending, text});
    p.textOrder |= text;
  }
  p.query.order.push_back({"rowid", false, false});
}

View::Images View::images() const {
  if (!plan_) return {};
  return {plan_->projection->fields(), plan_->projection->store()};
}

const char* View::deliveredImage() const {
  return plan_ && plan_->cursor >= 0 ? plan_->projection->image(plan_->sequence[std::size_t(plan_->cursor)]) : nullptr;
}

void View::deliver(std::size_t row) {
  Plan& p = *plan_;
  p.projection->toRecord(row, file_.buffer());
  delivered_ = p.positions[row];
  // A record read in part must not be written back over the whole one: the file
  // keeps a position only for a whole record.
  file_.setPosition(p.projection->wholeRecord() ? delivered_ : files::RecordFile::Position{});
  if (join_) joinRelated();
}

void View::joinRelated() {
  files::RecordFile& related = *join_->file;
  const std::size_t key = related.keyIndex(*join_->key);
  files::KeyValue value;
  std::vector<files::RecordFile::Position> found;
  if (key != files::RecordFile::kNoKey && keyValueAs(file_.buffer(), join_->link, related.keyField(key), value) &&
      !related.positionsWithKey(key, value, found) && !found.empty() && !related.getAt(found.front().rowid))
    return;
  core::clearRecord(related.buffer(), related.layout());
  related.setPosition({});
}

files::FileError View::fetch(std::int64_t rowid) {
  if (files::FileError e = file_.getAt(rowid)) return e;
  delivered_ = file_.position();
  if (join_) joinRelated();
  return {};
}

}  // namespace views
