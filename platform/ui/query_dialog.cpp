#include "platform/ui/query_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "platform/services/error_class.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/modal_wait.h"
#include "platform/ui/query_list.h"

namespace ui {

namespace {

using Button = QueryListVisual::Button;
using GridAction = QueryListVisual::GridAction;

constexpr int kFieldColumn = 0, kOperatorColumn = 1, kValueColumn = 2;
const QString kCaption = QStringLiteral("Запрос по обрацу");

QString qstr(const std::string& s) { return QString::fromStdString(s); }

services::Button say(QStringList lines, services::Icon icon = services::Icon::Exclamation,
                     services::Buttons buttons = services::Ok, services::Button defaultButton = services::Ok) {
  services::MessageRequest request{kCaption.toStdString(), {}, icon, buttons, defaultButton};
  for (const QString& line : lines) request.lines.push_back(line.toStdString());
  return services::showMessage(request);
}

bool confirm(const QString& question) {
  return say({question}, services::Icon::Question, services::Yes | services::No, services::Yes) == services::Yes;
}

// Values are typed through the item's picture: no more characters than it shows.
class ValueDelegate : public QStyledItemDelegate {
 public:
  ValueDelegate(const QueryClass& query, QObject* parent) : QStyledItemDelegate(parent), query_(query) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QueryItem& item = query_.items().at(std::size_t(index.row()));
    if (line && item.forceEditPicture) line->setMaxLength(item.format.width());
    if (line && item.format.kind() == core::Picture::Kind::kDate)
      line->setPlaceholderText(QStringLiteral("дд.мм.гггг"));
    return editor;
  }

 private:
  const QueryClass& query_;
};

}  // namespace

class QueryListVisual::Dialog : public QDialog {
 public:
  explicit Dialog(QueryListClass& query) : query_(query) {
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(600, 470);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(buildGrid(), QStringLiteral("Настройки запроса"));
    tabs_->addTab(buildSaved(), QStringLiteral("Сохранить запрос"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeButton(Button::Clear, QStringLiteral("Очистить")));
    bottom->addStretch(1);
    bottom->addWidget(makeButton(Button::Yes, QStringLiteral("Да")));
    bottom->addWidget(makeButton(Button::Cancel, QStringLiteral("Отмена")));
    button(Button::Yes)->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(bottom);

    setRows(query_.conditions());
    refreshSaved();
  }

  // Escape and the close box cancel; the asking thread closes the dialog.
  void done(int) override { pending.push_back(Button::Cancel); }

  // Handles a button on the asking thread: the dialog's answer, or nullopt while it
  // stays open.
  std::optional<bool> handle(Button b) {
    switch (b) {
      case Button::Yes: {
        const QueryConditions conditions = rows();
        if (report(query_.check(conditions))) return std::nullopt;
        query_.setConditions(conditions);
        return true;
      }
      case Button::Cancel: return false;
      case Button::Save: save(); break;
      case Button::Delete: remove(); break;
      case Button::Load: load(); break;
      case Button::Clear: break;  // done at once on the press
    }
    return std::nullopt;
  }

  QueryConditions rows() const {
    QueryConditions conditions;
    for (int row = 0; row < grid_->rowCount(); ++row)
      conditions.push_back({queryOperators()[std::size_t(operatorBox(row)->currentIndex())],
                            grid_->item(row, kValueColumn)->text().toStdString()});
    return conditions;
  }

  void setRow(int row, const QueryCondition& condition) {
    const auto ops = queryOperators();
    operatorBox(row)->setCurrentIndex(int(std::find(ops.begin(), ops.end(), condition.op) - ops.begin()));
    grid_->item(row, kValueColumn)->setText(qstr(condition.value));
  }

  bool gridAction(int row, GridAction action) {
    if (row < 0 || row >= grid_->rowCount() || !actionEnabled(row, action)) return false;
    grid_->setCurrentCell(row, kValueColumn);
    if (action == GridAction::Remove)
      setRow(row, query_.blankCondition(row));
    else
      grid_->editItem(grid_->item(row, kValueColumn));
    return true;
  }

  QStringList savedShown() const {
    QStringList names;
    for (int i = 0; i < saved_->topLevelItemCount(); ++i) names << saved_->topLevelItem(i)->text(0);
    return names;
  }

  bool selectSaved(const QString& name) {
    for (int i = 0; i < saved_->topLevelItemCount(); ++i)
      if (saved_->topLevelItem(i)->text(0).compare(name, Qt::CaseInsensitive) == 0) {
        saved_->setCurrentItem(saved_->topLevelItem(i));
        return true;
      }
    return false;
  }

  QPushButton* button(Button b) const { return buttons_[std::size_t(b)]; }

  QTabWidget* tabs_ = nullptr;
  QLineEdit* name_ = nullptr;
  std::deque<Button> pending;  // pressed, not yet handled
  bool handling = false;

 private:
  QWidget* buildGrid() {
    grid_ = new QTableWidget(int(query_.items().size()), 3);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Поле"), QStringLiteral("Оператор"), QStringLiteral("Значение")});
    grid_->verticalHeader()->hide();
    grid_->setAlternatingRowColors(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->setItemDelegateForColumn(kValueColumn, new ValueDelegate(query_, grid_));
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionResizeMode(kFieldColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kOperatorColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    for (int row = 0; row < grid_->rowCount(); ++row) {
      auto* field = new QTableWidgetItem(qstr(query_.items()[std::size_t(row)].title));
      field->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      grid_->setItem(row, kFieldColumn, field);
      auto* box = new QComboBox;
      for (QueryOperator op : queryOperators()) box->addItem(qstr(std::string(operatorName(op))));
      grid_->setCellWidget(row, kOperatorColumn, box);
      grid_->setItem(row, kValueColumn, new QTableWidgetItem);
    }
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
      const int row = grid_->rowAt(at.y());
      if (row < 0) return;
      auto* menu = new QMenu(grid_);
      menu->setAttribute(Qt::WA_DeleteOnClose);
      for (const auto& [action, text] : kGridActions) {
        QAction* item = menu->addAction(QString::fromUtf8(text));
        item->setEnabled(actionEnabled(row, action));
        QObject::connect(item, &QAction::triggered, this, [this, row, action = action] { gridAction(row, action); });
      }
      menu->popup(grid_->viewport()->mapToGlobal(at));  // not exec: no nested event loop
    });
    return grid_;
  }

  QWidget* buildSaved() {
    auto* page = new QWidget;
    saved_ = new QTreeWidget;
    saved_->setHeaderLabels({QStringLiteral("Запрос")});
    saved_->setRootIsDecorated(false);
    saved_->setSelectionMode(QAbstractItemView::SingleSelection);
    name_ = new QLineEdit;
    auto* label = new QLabel(QStringLiteral("Имя запроса:"));
    label->setBuddy(name_);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(label);
    nameRow->addWidget(name_, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(makeButton(Button::Save, QStringLiteral("Сохранить")));
    buttonRow->addWidget(makeButton(Button::Delete, QStringLiteral("Удалить")));
    buttonRow->addWidget(makeButton(Button::Load, QStringLiteral("Загрузить")));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(saved_, 1);
    layout->addLayout(nameRow);
    layout->addLayout(buttonRow);

    QObject::connect(saved_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (item) name_->setText(item->text(0));
      enableSavedButtons();
    });
    QObject::connect(saved_, &QTreeWidget::itemDoubleClicked, this, [this] { button(Button::Load)->click(); });
    QObject::connect(name_, &QLineEdit::textChanged, this, [this] { enableSavedButtons(); });
    return page;
  }

  QPushButton* makeButton(Button b, const QString& text) {
    auto* pushButton = new QPushButton(text);
    pushButton->setAutoDefault(false);
    buttons_[std::size_t(b)] = pushButton;
    QObject::connect(pushButton, &QPushButton::clicked, this, [this, b] {
      if (b == Button::Clear)
        setRows(query_.blankConditions());
      else
        pending.push_back(b);
    });
    return pushButton;
  }

  QComboBox* operatorBox(int row) const { return static_cast<QComboBox*>(grid_->cellWidget(row, kOperatorColumn)); }

  bool rowHasValue(int row) const { return rows()[std::size_t(row)].hasValue(); }
  bool actionEnabled(int row, GridAction action) const { return rowHasValue(row) == (action != GridAction::Add); }

  void setRows(const QueryConditions& conditions) {
    for (int row = 0; row < grid_->rowCount() && std::size_t(row) < conditions.size(); ++row)
      setRow(row, conditions[std::size_t(row)]);
  }

  QString selectedName() const { return saved_->currentItem() ? saved_->currentItem()->text(0) : QString(); }

  void enableSavedButtons() {
    const bool chosen = saved_->currentItem() != nullptr;
    button(Button::Save)->setEnabled(SavedQueries::validName(name_->text().toStdString()));
    button(Button::Delete)->setEnabled(chosen);
    button(Button::Load)->setEnabled(chosen);
  }

  void refreshSaved(const QString& select = {}) {
    saved_->clear();
    for (const std::string& name : query_.savedQueries()) saved_->addTopLevelItem(new QTreeWidgetItem({qstr(name)}));
    if (!select.isEmpty()) selectSaved(select);
    enableSavedButtons();
  }

  // Shows what keeps the grid's conditions from being a query and puts the cursor on
  // the value at fault; false when there is nothing to show.
  bool report(const QueryProblem& problem) {
    if (!problem) return false;
    const int row = problem.item;
    const QString title = row >= 0 ? qstr(query_.items()[std::size_t(row)].title) : QString();
    QStringList lines;
    if (problem.kind == QueryProblem::Kind::TooLong) {
      lines << QStringLiteral("Условие запроса длиннее %1 знаков.").arg(QueryClass::kMaxFilterLength);
      if (row >= 0) lines << QStringLiteral("Сократите значение поля «%1».").arg(title);
    } else {
      lines << QStringLiteral("Значение поля «%1» не подходит: «%2».")
                   .arg(title, grid_->item(row, kValueColumn)->text().trimmed());
      const auto kind = query_.items()[std::size_t(row)].format.kind();
      lines << (kind == core::Picture::Kind::kDate ? QStringLiteral("Дата вводится как дд.мм.гггг.")
                                                   : QStringLiteral("Введите число."));
    }
    say(lines);
    tabs_->setCurrentIndex(0);
    if (row >= 0) grid_->setCurrentCell(row, kValueColumn);
    return true;
  }

  void save() {
    const QString name = name_->text().trimmed();
    const QueryConditions conditions = rows();
    if (report(query_.check(conditions))) return;
    if (query_.hasSavedQuery(name.toStdString()) &&
        !confirm(QStringLiteral("Запрос «%1» уже сохранён. Заменить его?").arg(name)))
      return;
    if (!query_.saveQuery(name.toStdString(), conditions))
      say({QStringLiteral("Запрос «%1» не удалось сохранить.").arg(name)});
    refreshSaved(name);
  }

  void remove() {
    const QString name = selectedName();
    if (name.isEmpty() || !confirm(QStringLiteral("Удалить запрос «%1»?").arg(name))) return;
    if (!query_.deleteQuery(name.toStdString())) say({QStringLiteral("Запрос «%1» не удалось удалить.").arg(name)});
    name_->clear();
    refreshSaved();
  }

  void load() {
    const QString name = selectedName();
    const std::optional<QueryConditions> conditions = query_.loadQuery(name.toStdString());
    if (!conditions) {
      refreshSaved();  // deleted meanwhile, by another window
      return;
    }
    setRows(*conditions);
    tabs_->setCurrentIndex(0);
  }

  static constexpr std::array<std::pair<GridAction, const char*>, 3> kGridActions{{
      {GridAction::Add, "Добавить"},
      {GridAction::Change, "Изменить"},
      {GridAction::Remove, "Удалить"},
  }};

  QueryListClass& query_;
  QTableWidget* grid_ = nullptr;
  QTreeWidget* saved_ = nullptr;
  std::array<QPushButton*, 6> buttons_{};
};

QueryListVisual::QueryListVisual() = default;
QueryListVisual::~QueryListVisual() = default;

bool QueryListVisual::Ask(QueryListClass& query) {
  if (dialog_) return false;  // already open for this query
  dialog_ = std::make_unique<Dialog>(query);
  std::optional<bool> answer;
  {
    ThreadModal modal(*dialog_);
    while (!answer) {
      threads::waitUntil([this] { return !dialog_->pending.empty(); });
      const Button pressed = dialog_->pending.front();
      dialog_->pending.pop_front();
      dialog_->handling = true;
      answer = dialog_->handle(pressed);
      dialog_->handling = false;
    }
  }
  dialog_.reset();
  return *answer;
}

bool QueryListVisual::isOpen() const { return dialog_ != nullptr; }

bool QueryListVisual::idle() const { return dialog_ && dialog_->pending.empty() && !dialog_->handling; }

QWidget* QueryListVisual::window() const { return dialog_.get(); }

int QueryListVisual::currentTab() const { return dialog_ ? dialog_->tabs_->currentIndex() : -1; }

QueryConditions QueryListVisual::rows() const { return dialog_ ? dialog_->rows() : QueryConditions{}; }

void QueryListVisual::setRow(int item, const QueryCondition& condition) {
  if (dialog_) dialog_->setRow(item, condition);
}

bool QueryListVisual::gridAction(int item, GridAction action) { return dialog_ && dialog_->gridAction(item, action); }

QStringList QueryListVisual::savedShown() const { return dialog_ ? dialog_->savedShown() : QStringList{}; }

bool QueryListVisual::selectSaved(const QString& name) { return dialog_ && dialog_->selectSaved(name); }

void QueryListVisual::setQueryName(const QString& name) {
  if (dialog_) dialog_->name_->setText(name);
}

bool QueryListVisual::press(Button button) {
  if (!dialog_ || !dialog_->button(button)->isEnabled()) return false;
  dialog_->button(button)->click();
  return true;
}

}  // namespace ui
