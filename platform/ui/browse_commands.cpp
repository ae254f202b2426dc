// The browse's commands: its buttons and the forms they call, the query, the pop-up
// menu and the toolbar's buttons.

#include <QCursor>
#include <QMenu>
#include <QTableView>

#include "platform/ui/browse.h"
#include "platform/ui/browse_order.h"
#include "platform/ui/browse_target.h"
#include "platform/ui/keys.h"
#include "platform/ui/query_list.h"

namespace ui {

namespace {

// Copies a value between fields of two records by value: texts as text, numbers as
// numbers whatever their places; across kinds through the number's plain digits.
void copyValue(const void* from, const core::FieldDesc& source, void* to, const core::FieldDesc& target) {
  const bool sourceText = source.type == core::FieldType::kText;
  const bool targetText = target.type == core::FieldType::kText;
  if (sourceText && targetText) {
    core::textAt(to, target).assign(core::textOf(from, source));
    return;
  }
  if (!sourceText && !targetText) {
    std::int64_t v = core::scaledOf(from, source);
    for (int p = source.places; p < target.places; ++p) v *= 10;
    for (int p = target.places; p < source.places; ++p) v /= 10;
    core::setScaled(to, target, v);
    return;
  }
  if (targetText) {
    std::int64_t v = core::scaledOf(from, source);
    for (int p = 0; p < source.places; ++p) v /= 10;
    core::textAt(to, target).assign(std::to_string(v));
    return;
  }
  const std::string digits(core::textOf(from, source));
  char* end = nullptr;
  std::int64_t v = std::strtoll(digits.c_str(), &end, 10);
  if (end == digits.c_str()) v = 0;
  for (int p = 0; p < target.places; ++p) v *= 10;
  core::setScaled(to, target, v);
}

}  // namespace

struct BrowseClass::Choice {
  std::string text;
  bool enabled;
  int control;        // the button it presses
  std::string query;  // or the saved query it applies
};

// ---- Buttons ----

services::Level BrowseClass::takeAccepted(int control) {
  if (control == InsertControl || control == ChangeControl || control == DeleteControl) {
    window_->Update();
    Ask(control == InsertControl ? InsertRecord : control == ChangeControl ? ChangeRecord : DeleteRecord);
    return services::Benign;
  }
  if (control == PrintControl) {
    UpdateBuffer();
    window_->Run(PrintProcedure, ProcedureRequest::Print);
    return services::Benign;
  }
  if (control == QueryControl && Query) takeQuery();
  return services::Benign;
}

// Clears the record, gives it the file's defaults (and automatic number), then the
// value of the current order's range from the related record, so a new record always
// falls within the list it was added to.
bool BrowseClass::primeRecord() {
  // No automatic number reserved (the user gave up after AutoNumberFailed): no insert.
  if (relation_->Me->PrimeRecord() != services::Benign) return false;
  if (current_ == 0) return true;
  const Order& order = orders_[std::size_t(current_ - 1)];
  if (!order.range) return true;
  copyValue(order.range->related->Me->File().buffer(), *order.range->linked, relation_->Me->File().buffer(),
            *order.range->field);
  return true;
}

ProcedureResponse BrowseClass::Ask(ProcedureRequest request) {
  const long row = CurrentRow();
  if (request != InsertRecord && row < 0) return RequestCancelled;
  std::optional<std::int64_t> keep;
  if (row >= 0) keep = queue_->position(std::size_t(row));
  if (request == InsertRecord && !primeRecord()) return RequestCancelled;
  const ProcedureResponse response = window_->Run(AskProcedure, request);
  if (response == RequestCompleted) {
    if (request == InsertRecord) keep = relation_->Me->File().position().rowid;
    if (request == DeleteRecord) keep.reset();  // the row that took its place
  }
  if (current_ == 0) current_ = 1;
  refill(keep, std::max(row, 0L));
  // A form's change can reach the other lists through the relations (a certificate
  // deleted with its animals, a counterparty renamed in its certificates) while the
  // ranges they follow stay the same: every list of the window reads again.
  askRefilled_ = true;
  window_->Reset(true);
  askRefilled_ = false;
  return response;
}

// ---- Query ----

void BrowseClass::takeQuery() {
  std::string saved;
  saved.swap(quickQuery_);
  if (!(saved.empty() ? Query->Ask() : Query->applySaved(saved))) return;
  SetFilter(Query->GetFilter());
  ResetSort(true);
}

// ---- Pop-up menu ----

std::vector<BrowseClass::Choice> BrowseClass::choices() const {
  std::vector<Choice> out;
  const std::pair<int, const char*> buttons[] = {
      {InsertControl, "Добавить"}, {ChangeControl, "Изменить"}, {DeleteControl, "Удалить"}, {PrintControl, "Печать"}};
  for (const auto& [control, text] : buttons)
    if (control) out.push_back({text, enabled(control), control, {}});
  if (Query && QueryControl) {
    out.push_back({"Запрос", enabled(QueryControl), QueryControl, {}});
    if (Query->QkSupport)
      for (const std::string& name : Query->savedQueries())
        out.push_back({name, enabled(QueryControl), QueryControl, name});
  }
  return out;
}

std::vector<PopupItem> BrowseClass::PopupItems() const {
  std::vector<PopupItem> items;
  for (const Choice& c : choices()) items.push_back({c.text, c.enabled});
  return items;
}

void BrowseClass::TakePopup(std::size_t item) {
  const std::vector<Choice> all = choices();
  if (item >= all.size() || !all[item].enabled) return;
  quickQuery_ = all[item].query;
  window_->window().post(EventKind::Accepted, all[item].control);
}

// Shown without a nested event loop: a choice posts its button's Accepted event.
void BrowseClass::popup() {
  const std::vector<PopupItem> items = PopupItems();
  if (items.empty()) return;
  auto* menu = new QMenu(box_->view());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (std::size_t i = 0; i < items.size(); ++i) {
    QAction* action = menu->addAction(QString::fromUtf8(items[i].text));
    action->setEnabled(items[i].enabled);
    QObject::connect(action, &QAction::triggered, menu, [this, i] { TakePopup(i); });
  }
  menu->popup(QCursor::pos());
}

// ---- Toolbar ----

void BrowseClass::AddToolbarTarget(ToolbarClass& toolbar) { toolbar.AddTarget(*target_); }

void BrowseClass::moveBy(long rows) {
  const long row = std::max(CurrentRow(), 0L) + rows;
  SelectRow(std::max(row, 0L));
}

bool BrowseClass::Target::TakeToolbar(int button) {
  BrowseClass& b = browse_;
  const long page = b.List().pageRows();
  switch (button) {
    case toolbar::Top: b.SelectRow(0); return true;
    case toolbar::PageUp: b.moveBy(-page); return true;
    case toolbar::Up: b.moveBy(-1); return true;
    case toolbar::Down: b.moveBy(1); return true;
    case toolbar::PageDown: b.moveBy(page); return true;
    case toolbar::Bottom:
      b.fetchMore(Fill::Rest);
      b.SelectRow(long(b.Records()) - 1);
      return true;
    case toolbar::Locate:
      if (b.Query && b.QueryControl)
        b.press(b.QueryControl);
      else
        b.Manager().window().select(b.ListControl());
      return true;
    case toolbar::Insert: b.press(b.InsertControl); return true;
    case toolbar::Change: b.press(b.ChangeControl); return true;
    case toolbar::Delete: b.press(b.DeleteControl); return true;
    case toolbar::Help: b.Manager().window().post(EventKind::AlertKey, 0, key::F12); return true;
    default: return false;
  }
}

std::vector<int> BrowseClass::Target::Buttons() const {
  const BrowseClass& b = browse_;
  std::vector<int> on{toolbar::Locate, toolbar::Help};
  if (b.Records() > 0)
    on.insert(on.end(),
              {toolbar::Top, toolbar::PageUp, toolbar::Up, toolbar::Down, toolbar::PageDown, toolbar::Bottom});
  for (const auto& [control, button] :
       {std::pair{b.InsertControl, toolbar::Insert}, std::pair{b.ChangeControl, toolbar::Change},
        std::pair{b.DeleteControl, toolbar::Delete}})
    if (b.enabled(control)) on.push_back(button);
  return on;
}

}  // namespace ui
