#pragma once
// Browse lists: a list control showing the records of one file through a view, in one
// of several orders, each with its key, appended sort terms, range, filter and
// locator, with the buttons that insert, change, delete and print its records.
//
//   RowQueue q{kColumns};                       // row_queue.h, columns from list_format.h
//   BRW.Init(window.control("?LIST"), view, q, relation, manager);
//   BRW.AddSortOrder(&KEY_K2);                  // order 1, the order being defined
//   BRW.AddRange(rec.F2, relOwn, relRelated);   // rec.F2 = linked field of related record
//   BRW.AppendOrder("-FRM:datavv");
//   BRW.AddLocator(locator); locator.Init(0, rec.F2, true, BRW);
//   BRW.AddField(rec.NOMSV, "FRM:NOMSV");       // record field -> queue field
//   BRW.FileLoaded = true;                      // whole result at once; else page by page
//   BRW.InsertControl = ...; ChangeControl, DeleteControl, PrintControl, AskProcedure,
//   PrintProcedure; Query + QueryControl (query_list.h); AddToolbarTarget(toolbar)
//   manager.AddItem(BRW);                       // done by Init: receives every event
//
// - SetSort(order, force): makes the order current; refills (and announces a new
//   selection) when the order or its range value changed, or with force. Returns 1
//   when it refilled. ResetSort(force) (virtual; the window's Reset calls it) re-applies
//   the current order.
// - SetFilter(text): the filter of the order being defined or, once the list runs, of
//   the current order only. A filter that does not compile raises ViewOpenFailed and
//   the list shows the order unfiltered.
// - The highlighted row's full record is in the file's record buffer (UpdateBuffer,
//   fetched by position; cleared when the list is empty) before the window's
//   TakeFieldEvent sees the list's NewSelection. A move of the highlight resets the
//   window (Reset(false)), so lists ranged on this one refill.
// - Fetch(fill) and SetQueueRecord(row) are virtual: overrides colour rows (look()).
//   The base SetQueueRecord fills the row with the fields of the record the view
//   delivered last, as read; the record buffer holds them too.
// - Buttons: an accepted insert/change/delete button calls the window's Update, then
//   Ask(request): insert primes the record (file's PrimeRecord, then the range field
//   from the related record), then window.Run(AskProcedure, request); the list is
//   refilled keeping the record (or the row index) highlighted, and the window's other
//   lists read again (the form may have changed their files through the relations
//   while the ranges they follow stayed the same). Print: UpdateBuffer,
//   window.Run(PrintProcedure, Print). Change, delete and print are enabled only with rows.
//   Insert, Delete, Ctrl+Enter and a double click on a row press the insert, delete
//   and change buttons while enabled; a right click opens the pop-up menu ("Добавить",
//   "Изменить", "Удалить", "Печать", "Запрос" and the saved queries).
//   An accepted QueryControl opens Query's dialog (or applies the saved query chosen on
//   the pop-up menu); its filter becomes the current order's and ResetSort(true) runs.
// - SortLoaded("-FRM:nomsv"): re-orders the loaded rows without a refill; rows keep
//   their colours. CurrentColumn(): the list's current column (1 …), set by clicks.
// - A new order keeps the highlighted record when it is in the new rows; a changed
//   range starts on the first row. Locators search every row (a page-by-page list
//   reads the rest first). The toolbar target: AddToolbarTarget(toolbar).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/relation_manager.h"
#include "platform/ui/list_box.h"
#include "platform/ui/locator.h"
#include "platform/ui/row_queue.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_manager.h"
#include "platform/views/view.h"

namespace ui {

class QueryListClass;

// How much a fetch reads: the next page (everything for a list loaded wholly), or
// every row left.
enum class Fill : std::uint8_t { Page, Rest };

// An item of the list's pop-up menu.
struct PopupItem {
  std::string text;  // UTF-8
  bool enabled = true;
};

class BrowseClass : public WindowComponent {
 public:
  BrowseClass();
  ~BrowseClass() override;
  BrowseClass(const BrowseClass&) = delete;
  BrowseClass& operator=(const BrowseClass&) = delete;

  // Attaches the list to the window (AddItem) and the queue to the list.
  void Init(int listControl, views::View& view, RowQueue& queue, files::RelationManager& relation,
            WindowManager& window);

  // ---- Orders (each call acts on the order being defined: the last one added) ----
  int AddSortOrder(const files::KeyDesc* key = nullptr);
  template <typename Field>
  void AddRange(const Field& field, files::RelationManager& own, files::RelationManager& related) {
    addRange(&field, own, related);
  }
  void AppendOrder(std::string_view terms);  // UTF-8
  void AddLocator(LocatorClass& locator);
  void SetFilter(std::string_view text);  // UTF-8; blank: none
  template <typename Field>
  void AddField(const Field& recordField, std::string_view queueField) {
    addField(&recordField, queueField);
  }

  virtual int SetSort(int order, bool force);
  virtual int ResetSort(bool force);
  int CurrentOrder() const { return current_; }  // 0 before the first SetSort
  int Orders() const;

  // ---- Rows ----
  virtual void Fetch(Fill fill);
  virtual void SetQueueRecord(std::size_t row);
  void UpdateBuffer();
  std::size_t Records() const { return queue_->Records(); }
  long CurrentRow() const;  // from 0; -1 when empty
  void SelectRow(long row);
  int CurrentColumn() const;  // from 1
  bool SortLoaded(std::string_view sortList);
  bool LoadedWholly() const { return loadedAll_; }

  // ---- Buttons and procedures ----
  virtual ProcedureResponse Ask(ProcedureRequest request);
  void AddToolbarTarget(ToolbarClass& toolbar);
  std::vector<PopupItem> PopupItems() const;
  void TakePopup(std::size_t item);  // acts as the item chosen

  // ---- WindowComponent ----
  services::Level TakeEvent(const Event& event) override;
  void Reset(bool force) override;
  void SetAlerts() override;
  void Update() override { UpdateBuffer(); }
  void Kill() override;

  bool FileLoaded = false;
  int AskProcedure = 0;
  int InsertControl = 0;
  int ChangeControl = 0;
  int DeleteControl = 0;
  int PrintControl = 0;
  int PrintProcedure = 0;
  QueryListClass* Query = nullptr;
  int QueryControl = 0;

  int ListControl() const { return list_; }
  RowQueue& Q() const { return *queue_; }
  ListBox& List() const { return *box_; }
  WindowManager& Manager() const { return *window_; }
  files::RelationManager& Relation() const { return *relation_; }
  // The queue column that shows a field of the file's record; -1 when none.
  int ColumnOf(const core::FieldDesc& recordField) const;
  const core::FieldDesc& RecordField(const void* address) const;

 private:
  struct Order;
  struct FieldPair {
    const core::FieldDesc* record;
    int column;
  };
  class Target;
  struct Choice;  // an item of the pop-up menu with what it does

  void addRange(const void* field, files::RelationManager& own, files::RelationManager& related);
  void addField(const void* recordField, std::string_view queueField);
  Order& defining();
  std::optional<std::string> rangeValue(const Order& order) const;
  void setUpView(const Order& order);
  void openView();
  void shareViewImages();
  bool reorderLoaded();
  void refill(std::optional<std::int64_t> keep, long fallbackRow);
  void fetchMore(Fill fill);
  bool primeRecord();  // false: no record to insert
  void enableButtons();
  bool enabled(int control) const;
  void press(int button);
  services::Level takeAccepted(int control);
  services::Level takeKey(int code);
  void takeTyped();
  void takeQuery();
  std::vector<Choice> choices() const;
  void popup();
  void moveBy(long rows);

  views::View* view_ = nullptr;
  RowQueue* queue_ = nullptr;
  files::RelationManager* relation_ = nullptr;
  WindowManager* window_ = nullptr;
  ListBox* box_ = nullptr;
  int list_ = 0;
  std::vector<Order> orders_;
  std::vector<FieldPair> fields_;
  int current_ = 0;
  bool opened_ = false;        // the view is open for the current order
  bool loadedAll_ = false;     // every row of the view is in the queue
  bool sortedLoaded_ = false;  // the rows loaded were re-ordered since (SortLoaded)
  bool sharesImages_ = false;  // the queue shows the view's own row images
  bool askRefilled_ = false;   // Ask has refilled the list and resets the window's others
  std::optional<std::string> appliedRange_;
  int handler_ = 0;
  long located_ = -1;       // the row a locator moved to last
  std::string quickQuery_;  // a saved query chosen on the pop-up menu
  std::unique_ptr<Target> target_;
};

}  // namespace ui
