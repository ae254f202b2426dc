#include "platform/ui/browse.h"

#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/qt_text.h"
#include "platform/core/utf8.h"
#include "platform/ui/browse_order.h"
#include "platform/ui/browse_target.h"
#include "platform/ui/keys.h"

namespace ui {

namespace {

// The error code the reporter shows for an order or filter that does not compile.
constexpr int kBadExpression = 801;

[[noreturn]] void misdeclared(const char* what, const char* file) {
  std::fprintf(stderr, "a browse of %s names %s\n", file, what);
  std::abort();
}

}  // namespace

BrowseClass::BrowseClass() = default;
BrowseClass::~BrowseClass() = default;

void BrowseClass::Init(int listControl, views::View& view, RowQueue& queue, files::RelationManager& relation,
                       WindowManager& window) {
  list_ = listControl;
  view_ = &view;
  queue_ = &queue;
  relation_ = &relation;
  window_ = &window;
  box_ = &ListBox::attach(window.window(), listControl, queue);
  box_->canFetchMore = [this] { return opened_ && !loadedAll_; };
  box_->fetchMore = [this] { fetchMore(Fill::Page); };
  handler_ = window.window().registerHandler(EventKind::NewSelection, [this](const Event& e) {
    if (e.control == list_) UpdateBuffer();
  });
  target_ = std::make_unique<Target>(*this);
  window.AddItem(*this);
}

void BrowseClass::Kill() {
  if (handler_) window_->window().unregisterHandler(handler_);
  handler_ = 0;
  view_->close();
  opened_ = false;
}

// ---- Fields ----

const core::FieldDesc& BrowseClass::RecordField(const void* address) const {
  const files::RecordFile& file = relation_->Me->File();
  const auto offset = static_cast<const char*>(address) - static_cast<const char*>(file.buffer());
  const core::RecordLayout& layout = file.layout();
  for (std::size_t i = 0; i < layout.count; ++i)
    if (layout.fields[i].offset == offset) return layout.fields[i];
  misdeclared("a field that is not of its record", file.desc().name);
}

void BrowseClass::addField(const void* recordField, std::string_view queueField) {
  const core::FieldDesc& f = RecordField(recordField);
  const int column = queue_->columnOf(queueField);
  if (column < 0) misdeclared("a queue field its row queue lacks", relation_->Me->File().desc().name);
  queue_->bind(column, f);
  fields_.push_back({&f, column});
}

int BrowseClass::ColumnOf(const core::FieldDesc& recordField) const {
  for (const FieldPair& p : fields_)
    if (p.record->offset == recordField.offset) return p.column;
  return -1;
}

// ---- Orders ----

int BrowseClass::AddSortOrder(const files::KeyDesc* key) {
  orders_.push_back({});
  orders_.back().key = key;
  return int(orders_.size());
}

BrowseClass::Order& BrowseClass::defining() {
  if (orders_.empty()) AddSortOrder();
  return orders_.back();
}

void BrowseClass::addRange(const void* field, files::RelationManager& own, files::RelationManager& related) {
  const core::FieldDesc& f = RecordField(field);
  const core::FieldDesc* linked = own.LinkedField(related, f);
  if (!linked) misdeclared("a range on a field no relation links", relation_->Me->File().desc().name);
  defining().range = Order::Range{&f, linked, &related};
}

void BrowseClass::AppendOrder(std::string_view terms) {
  std::string& t = defining().terms;
  if (!t.empty() && !terms.empty()) t += ',';
  t += terms;
}

void BrowseClass::AddLocator(LocatorClass& locator) { defining().locator = &locator; }

void BrowseClass::SetFilter(std::string_view text) {
  (current_ ? orders_[std::size_t(current_ - 1)] : defining()).filter = text;
}

// The related record's value of the range's linked field, as its bytes.
std::optional<std::string> BrowseClass::rangeValue(const Order& order) const {
  if (!order.range) return std::nullopt;
  const auto* record = static_cast<const char*>(order.range->related->Me->File().buffer());
  return std::string(record + order.range->linked->offset, order.range->linked->size);
}

int BrowseClass::SetSort(int order, bool force) {
  if (order < 1 || order > Orders()) return 0;
  const std::optional<std::string> range = rangeValue(orders_[std::size_t(order - 1)]);
  // Nothing changed: no refill. A list whose view failed to open is tried again only
  // when forced or changed, never on every reset (each refill announces a new
  // selection, which resets the window again).
  if (!force && order == current_ && range == appliedRange_) return 0;
  const bool sameRows = order == current_ && range == appliedRange_;
  const long row = CurrentRow();
  std::optional<std::int64_t> keep;
  if (row >= 0) keep = queue_->position(std::size_t(row));
  current_ = order;
  refill(keep, sameRows ? std::max(row, 0L) : 0);
  return 1;
}

int BrowseClass::Orders() const { return int(orders_.size()); }

int BrowseClass::ResetSort(bool force) { return SetSort(current_ ? current_ : 1, force); }

void BrowseClass::Reset(bool force) {
  if (!askRefilled_) ResetSort(force);
}

// ---- Reading ----

void BrowseClass::setUpView(const Order& order) {
  view_->setKey(order.key);
  view_->setOrder(order.terms);
  if (order.range)
    view_->setRange(*order.range->field, *order.range->linked, order.range->related->Me->File().buffer());
  else
    view_->clearRange();
  view_->setFilter(order.filter);
  std::vector<const core::FieldDesc*> wanted;  // in column order: the view's images then serve the queue
  for (const core::FieldDesc* f : queue_->recordFields())
    if (f) wanted.push_back(f);
  view_->setFields(std::move(wanted));
}

void BrowseClass::openView() {
  // A file opened through a relation is opened physically at its first use: this one.
  if (relation_->Me->UseFile() != services::Benign) {
    opened_ = false;
    return;
  }
  const views::OpenResult result = view_->open();
  opened_ = !result.file;
  // A file that cannot be read is a failed read (damage told as such), not a filter
  // left out.
  if (result.file) {
    relation_->Me->Throw(services::MessageId::ReadFailed, result.file);
  } else if (result.expression) {
    services::ErrorClass& errors = relation_->Me->Errors();
    errors.SetError(kBadExpression, result.expression->message());
    errors.Throw(services::MessageId::ViewOpenFailed);
  }
}

// The queue shows the view's own row images, without a copy, when they hold the
// queue's fields first, in its column order.
void BrowseClass::shareViewImages() {
  sharesImages_ = false;
  if (!opened_) return;
  const views::View::Images images = view_->images();
  std::size_t n = 0;
  for (const core::FieldDesc* f : queue_->recordFields()) {
    if (!f) continue;
    if (n == images.fields.size() || images.fields[n] != f) return;
    ++n;
  }
  queue_->keep(images.store);
  sharesImages_ = true;
}

// The rows loaded serve a new order or filter that shows them (or some of them) in
// another order when the view can order them without reading the file again.
bool BrowseClass::reorderLoaded() {
  if (!opened_ || !loadedAll_ || sortedLoaded_) return false;
  std::vector<std::int64_t> rowids(queue_->Records());
  for (std::size_t row = 0; row < rowids.size(); ++row) {
    if (!queue_->image(row)) return false;  // a row an override left unfilled
    rowids[row] = queue_->position(row);
  }
  const std::optional<std::vector<std::uint32_t>> rows =
      view_->orderHeldRows({rowids, queue_->recordFields(), [this](std::size_t row) { return queue_->image(row); }});
  if (!rows) return false;
  queue_->reorder(*rows);
  return true;
}

void BrowseClass::refill(std::optional<std::int64_t> keep, long fallbackRow) {
  const Order& order = orders_[std::size_t(current_ - 1)];
  setUpView(order);
  const bool reordered = reorderLoaded();
  sortedLoaded_ = false;
  if (!reordered) {
    // The rows shown go before the view reads the new ones: the two are never held at
    // once. The list shows none meanwhile (a message shown while reading paints it).
    queue_->Free();
    box_->emptied();
    openView();
    loadedAll_ = !opened_;
    shareViewImages();
  }
  appliedRange_ = rangeValue(order);
  for (Order& o : orders_)
    if (o.locator) o.locator->Reset();
  Fetch(Fill::Page);  // rows re-ordered are all loaded: this lets an override look at them again
  long row = keep ? queue_->rowOf(*keep) : -1;
  while (keep && row < 0 && !loadedAll_) {
    Fetch(Fill::Page);
    row = queue_->rowOf(*keep);
  }
  if (row < 0 && !queue_->empty()) row = std::min(fallbackRow, long(queue_->Records()) - 1);
  box_->reload(row);
  UpdateBuffer();
  enableButtons();
}

void BrowseClass::Fetch(Fill fill) {
  if (!opened_ || loadedAll_) return;
  const bool everything = FileLoaded || fill == Fill::Rest;
  const std::size_t wanted = everything ? std::numeric_limits<std::size_t>::max() : std::size_t(box_->pageRows()) + 1;
  if (everything) queue_->reserve(view_->rows());
  for (std::size_t n = 0; n < wanted; ++n) {
    if (const files::FileError e = view_->next()) {
      loadedAll_ = true;
      // The end of the list is no error; anything else is said, not taken for the end.
      if (e.code != files::RecordNotAvailable) relation_->Me->Throw(services::MessageId::ReadFailed, e);
      view_->close();  // every row is in the queue now: the view's copy goes
      break;
    }
    SetQueueRecord(queue_->add(view_->position().rowid));
  }
}

void BrowseClass::SetQueueRecord(std::size_t row) {
  if (sharesImages_)
    queue_->share(row, view_->deliveredImage());
  else
    queue_->fromRecord(row, relation_->Me->File().buffer());
}

// Reads further rows of a list loaded page by page and shows them; reading moves the
// record buffer, which then goes back to the highlighted row.
void BrowseClass::fetchMore(Fill fill) {
  if (!opened_ || loadedAll_) return;
  const std::size_t first = queue_->Records();
  Fetch(fill);
  box_->appended(first);
  UpdateBuffer();
}

void BrowseClass::UpdateBuffer() {
  files::RecordFile& file = relation_->Me->File();
  const long row = CurrentRow();
  if (row < 0) {
    core::clearRecord(file.buffer(), file.layout());
    return;
  }
  if (const files::FileError e = view_->fetch(queue_->position(std::size_t(row)))) {
    // Gone since the list was read: the row's own fields. A failed read is said.
    if (e.code != files::RecordNotAvailable) relation_->Me->Throw(services::MessageId::ReadFailed, e);
    core::clearRecord(file.buffer(), file.layout());
    queue_->toRecord(std::size_t(row), file.buffer());
  }
}

long BrowseClass::CurrentRow() const { return queue_->empty() ? -1 : box_->current(); }

void BrowseClass::SelectRow(long row) {
  if (row >= long(queue_->Records()) && !loadedAll_) fetchMore(Fill::Rest);
  box_->select(row);
}

int BrowseClass::CurrentColumn() const { return box_->currentColumn() + 1; }

bool BrowseClass::SortLoaded(std::string_view sortList) {
  const long row = CurrentRow();
  const std::int64_t keep = row >= 0 ? queue_->position(std::size_t(row)) : 0;
  if (!queue_->sort(sortList)) return false;
  sortedLoaded_ = true;
  box_->reload(row >= 0 ? queue_->rowOf(keep) : -1);
  return true;
}

// ---- Events ----

void BrowseClass::SetAlerts() {
  Window& w = window_->window();
  if (InsertControl) w.alert(key::Insert, list_);
  if (DeleteControl) w.alert(key::Delete, list_);
  if (ChangeControl) {
    w.alert(key::CtrlEnter, list_);
    w.alert(key::MouseLeft2, list_);
  }
  if (InsertControl || ChangeControl || DeleteControl || PrintControl || QueryControl) w.alert(key::MouseRight, list_);
}

void BrowseClass::takeTyped() {
  if (current_ == 0) return;
  LocatorClass* locator = orders_[std::size_t(current_ - 1)].locator;
  const std::string typed = core::fromQString(box_->takeTyped());
  if (!locator || typed.empty()) return;
  if (!loadedAll_) fetchMore(Fill::Rest);  // a locator searches every row
  long row = -1;
  for (std::size_t i = 0; i < typed.size();) {
    const long found = locator->TakeKey(core::decodeUtf8(typed, i), *queue_);
    if (found >= 0) row = found;
  }
  if (row >= 0) {
    located_ = row;
    box_->select(row);
  }
}

services::Level BrowseClass::TakeEvent(const Event& e) {
  if (e.kind == EventKind::Accepted && e.control != 0) return takeAccepted(e.control);
  if (e.control != list_) return services::Benign;
  switch (e.kind) {
    case EventKind::NewSelection: {
      const long row = CurrentRow();
      if (row != located_ && current_)
        if (LocatorClass* l = orders_[std::size_t(current_ - 1)].locator) l->Reset();
      located_ = -1;
      window_->Reset(false);  // lists ranged on this one follow it
      return services::Benign;
    }
    case EventKind::Locate: takeTyped(); return services::Benign;
    case EventKind::ScrollTop: SelectRow(0); return services::Benign;
    case EventKind::ScrollBottom:
      fetchMore(Fill::Rest);
      SelectRow(long(queue_->Records()) - 1);
      return services::Benign;
    case EventKind::AlertKey: return takeKey(e.key);
    default: return services::Benign;
  }
}

services::Level BrowseClass::takeKey(int code) {
  switch (code) {
    case key::Insert: press(InsertControl); break;
    case key::Delete: press(DeleteControl); break;
    case key::CtrlEnter: press(ChangeControl); break;
    case key::MouseLeft2:
      if (box_->lastZone() != ListZone::Rows) return services::Benign;
      press(ChangeControl);
      break;
    case key::MouseRight: popup(); break;
    default: return services::Benign;
  }
  return services::Handled;
}

// A button is pressed only while it is there and enabled.
bool BrowseClass::enabled(int control) const {
  return control != 0 && window_->window().has(control) && !window_->window().get(control, Prop::Disable);
}

void BrowseClass::press(int button) {
  if (enabled(button)) window_->window().post(EventKind::Accepted, button);
}

void BrowseClass::enableButtons() {
  for (const int control : {ChangeControl, DeleteControl, PrintControl})
    if (control && window_->window().has(control)) window_->window().set(control, Prop::Disable, queue_->empty());
  if (ToolbarClass* toolbar = window_->toolbar()) toolbar->DisplayButtons();
}

}  // namespace ui
