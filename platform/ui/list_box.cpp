#include "platform/ui/list_box.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "platform/core/qt_text.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_model.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

constexpr const char* kName = "kestrow-list-box";

QTableView* tableOf(const Window& window, int control) { return qobject_cast<QTableView*>(window.widget(control)); }

// The header section a point names; near a section's border, the section left of it
// (the one a drag of that border would size).
int sectionAt(const QHeaderView& header, int x) {
  const int section = header.logicalIndexAt(x);
  if (section < 0) return header.logicalIndexAt(x - 4);
  const int left = header.sectionViewportPosition(section);
  if (x - left < 4 && section > 0) return header.logicalIndexAt(left - 1);
  return section;
}

// Scroll events of the navigation keys.
EventKind scrollOf(int key, bool& moves) {
  moves = false;
  switch (key) {
    case Qt::Key_Up: return EventKind::ScrollUp;
    case Qt::Key_Down: return EventKind::ScrollDown;
    case Qt::Key_PageUp: return EventKind::PageUp;
    case Qt::Key_PageDown: return EventKind::PageDown;
    case Qt::Key_Home: moves = true; return EventKind::ScrollTop;
    case Qt::Key_End: moves = true; return EventKind::ScrollBottom;
    default: return EventKind::Timer;
  }
}

}  // namespace

ListBox& ListBox::attach(Window& window, int control, RowQueue& queue) {
  if (ListBox* box = find(window, control)) {
    box->queue_ = &queue;
    box->applyColumns();
    box->reload(-1);
    return *box;
  }
  return *new ListBox(window, control, queue);
}

ListBox* ListBox::find(const Window& window, int control) {
  QTableView* view = tableOf(window, control);
  return view ? view->findChild<ListBox*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
}

ListBox::ListBox(Window& window, int control, RowQueue& queue)
    : QObject(tableOf(window, control)),
      window_(window),
      control_(control),
      queue_(&queue),
      view_(tableOf(window, control)),
      model_(new Model(*this)) {
  setObjectName(QLatin1String(kName));
  view_->setModel(model_);
  view_->setItemDelegate(new CellPainter(*this));
  view_->setShowGrid(false);
  view_->setWordWrap(false);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->horizontalHeader()->setStyle(new HeaderStyle(*this));
  view_->horizontalHeader()->setStretchLastSection(false);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setMinimumSectionSize(1);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  setLook(look_);

  QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
    if (now.isValid()) column_ = now.column();
    if (quiet_ == 0) post(int(EventKind::NewSelection));
  });
  QObject::connect(view_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: post(int(EventKind::ScrollUp)); break;
      case QAbstractSlider::SliderSingleStepAdd: post(int(EventKind::ScrollDown)); break;
      case QAbstractSlider::SliderPageStepSub: post(int(EventKind::PageUp)); break;
      case QAbstractSlider::SliderPageStepAdd: post(int(EventKind::PageDown)); break;
      case QAbstractSlider::SliderToMinimum: post(int(EventKind::ScrollTop)); break;
      case QAbstractSlider::SliderToMaximum: post(int(EventKind::ScrollBottom)); break;
      default: break;
    }
  });
  QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeFixed(); });
  // Installed after the window's own filter, so this one sees the input first.
  for (QObject* o :
       {static_cast<QObject*>(view_), static_cast<QObject*>(view_->viewport()),
        static_cast<QObject*>(view_->horizontalHeader()), static_cast<QObject*>(view_->horizontalHeader()->viewport()),
        static_cast<QObject*>(view_->horizontalScrollBar()), static_cast<QObject*>(view_->verticalScrollBar())})
    o->installEventFilter(this);
  applyColumns();
}

ListBox::~ListBox() = default;

void ListBox::post(int kind) const { window_.post(EventKind(kind), control_); }

// ---- Look ----

void ListBox::setLook(const ListLook& look) {
  look_ = look;
  const auto behaviour = look.selectColumn ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows;
  view_->setSelectionBehavior(behaviour);
  if (fixed_) fixed_->setSelectionBehavior(behaviour);
  setLineHeight(look.lineHeight);
}

void ListBox::setLineHeight(int dialogUnits) {
  look_.lineHeight = dialogUnits;
  const int pixels =
      dialogUnits > 0 ? window_.units().toPixelsY(dialogUnits) : QFontMetrics(view_->font()).height() + 2;
  for (QTableView* v : {view_, fixed_})
    if (v) v->verticalHeader()->setDefaultSectionSize(pixels);
}

void ListBox::setStyle(int number, const ListStyle& style) {
  styles_[number] = style;
  fonts_.clear();
  view_->viewport()->update();
}

const ListStyle* ListBox::style(int number) const {
  const auto it = styles_.find(number);
  return it == styles_.end() ? nullptr : &it->second;
}

const QFont& ListBox::fontOf(int style) const {
  auto it = fonts_.find(style);
  if (it != fonts_.end()) return it->second;
  const ListStyle* st = style ? this->style(style) : nullptr;
  QFont font = st ? toQFont(resolveFont(st->font, window_.font(control_))) : view_->font();
  return fonts_.emplace(style, font).first->second;
}

void ListBox::applyColumns() {
  QHeaderView* header = view_->horizontalHeader();
  const auto columns = queue_->columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    header->setSectionResizeMode(int(i), columns[i].resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    header->resizeSection(int(i), window_.units().toPixelsX(columns[i].width));
  }
  buildFixed();
}

int ListBox::columnWidth(int column) const { return view_->columnWidth(column); }

void ListBox::setColumnWidth(int column, int pixels) { view_->setColumnWidth(column, pixels); }

int ListBox::cellWidth(std::size_t row, int column) const {
  const ListColumn& c = queue_->columns()[std::size_t(column)];
  const int style = c.style ? queue_->look(row, column).style : 0;
  const QString text = core::toQString(queue_->text(row, column)).trimmed();
  return QFontMetrics(fontOf(style)).horizontalAdvance(text) + window_.units().toPixelsX(c.indent) + 6;
}

int ListBox::headerWidth(int column) const {
  const ListColumn& c = queue_->columns()[std::size_t(column)];
  if (!c.header) return 0;
  return QFontMetrics(view_->horizontalHeader()->font()).horizontalAdvance(QString::fromUtf8(c.header)) +
         window_.units().toPixelsX(c.headerIndent) + 12;
}

// ---- Fixed columns: a second view over the same model and selection, laid over the
// leading fixed columns, that does not scroll sideways.

void ListBox::buildFixed() {
  const auto columns = queue_->columns();
  const bool any = !columns.empty() && columns.front().fixed;
  if (!any) {
    delete fixed_;
    fixed_ = nullptr;
    return;
  }
  if (!fixed_) {
    fixed_ = new QTableView(view_);
    fixed_->setModel(model_);
    fixed_->setSelectionModel(view_->selectionModel());
    fixed_->setItemDelegate(view_->itemDelegate());
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setFrameShape(QFrame::NoFrame);
    fixed_->setShowGrid(false);
    fixed_->setWordWrap(false);
    fixed_->verticalHeader()->hide();
    fixed_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_->verticalHeader()->setMinimumSectionSize(1);
    fixed_->horizontalHeader()->setStyle(view_->horizontalHeader()->style());
    fixed_->horizontalHeader()->setStretchLastSection(false);
    fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(fixed_->verticalScrollBar(), &QAbstractSlider::valueChanged, view_->verticalScrollBar(),
                     &QAbstractSlider::setValue);
    QObject::connect(view_->verticalScrollBar(), &QAbstractSlider::valueChanged, fixed_->verticalScrollBar(),
                     &QAbstractSlider::setValue);
    fixed_->viewport()->installEventFilter(this);
    fixed_->horizontalHeader()->viewport()->installEventFilter(this);
    view_->viewport()->stackUnder(fixed_);
    fixed_->show();
  }
  setLook(look_);
  placeFixed();
}

void ListBox::placeFixed() {
  if (!fixed_) return;
  const auto columns = queue_->columns();
  int width = 0;
  bool lead = true;  // the fixed columns at the start of the list
  for (std::size_t i = 0; i < columns.size(); ++i) {
    lead = lead && columns[i].fixed;
    fixed_->setColumnHidden(int(i), !lead);
    if (lead) {
      fixed_->setColumnWidth(int(i), view_->columnWidth(int(i)));
      width += view_->columnWidth(int(i));
    }
  }
  const int frame = view_->frameWidth();
  fixed_->horizontalHeader()->setFixedHeight(view_->horizontalHeader()->height());
  fixed_->setGeometry(frame, frame, width, view_->viewport()->height() + view_->horizontalHeader()->height());
}

// ---- Rows ----

void ListBox::reload(long row) {
  ++quiet_;
  model_->reload();
  if (row >= 0 && std::size_t(row) < queue_->Records())
    view_->setCurrentIndex(model_->index(int(row), std::min(column_, model_->columnCount() - 1)));
  --quiet_;
  if (current() >= 0) view_->scrollTo(view_->currentIndex());
  post(int(EventKind::NewSelection));
}

void ListBox::emptied() {
  ++quiet_;
  model_->reload();
  --quiet_;
}

void ListBox::appended(std::size_t) { model_->appended(); }

long ListBox::current() const {
  const QModelIndex i = view_->currentIndex();
  return i.isValid() ? long(i.row()) : -1;
}

void ListBox::select(long row) {
  if (queue_->empty()) return;
  row = std::clamp(row, 0L, long(queue_->Records()) - 1);
  if (std::size_t(model_->rowCount()) < queue_->Records()) model_->appended();
  view_->setCurrentIndex(model_->index(int(row), std::min(column_, model_->columnCount() - 1)));
  view_->scrollTo(view_->currentIndex());
}

int ListBox::pageRows() const {
  const int height = view_->verticalHeader()->defaultSectionSize();
  return std::max(1, view_->viewport()->height() / std::max(1, height));
}

QString ListBox::takeTyped() {
  QString typed;
  typed.swap(typed_);
  return typed;
}

// ---- Input ----

void ListBox::mouseAt(QObject* watched, const QPoint& at) {
  const bool header = watched == view_->horizontalHeader()->viewport() || watched == view_->horizontalHeader() ||
                      (fixed_ && watched == fixed_->horizontalHeader()->viewport());
  if (header) {
    zone_ = ListZone::Header;
    zoneColumn_ =
        sectionAt(*view_->horizontalHeader(), at.x() - (fixed_ && watched == fixed_->horizontalHeader()->viewport()
                                                            ? view_->horizontalHeader()->offset()
                                                            : 0));
  } else if (watched == view_->viewport() || (fixed_ && watched == fixed_->viewport())) {
    zone_ = ListZone::Rows;
    zoneColumn_ = (fixed_ && watched == fixed_->viewport()) ? fixed_->columnAt(at.x()) : view_->columnAt(at.x());
  } else {
    zone_ = ListZone::Other;  // a scroll bar or the list's frame
    zoneColumn_ = -1;
  }
  if (zoneColumn_ >= 0) column_ = zoneColumn_;
}

bool ListBox::keyPressed(const QKeyEvent& key) {
  if (window_.alerted(key::fromKeyEvent(key), control_) || window_.alerted(key::fromKeyEvent(key))) return false;
  bool moves = false;
  const EventKind scroll = scrollOf(key.key(), moves);
  if (scroll != EventKind::Timer) {
    post(int(scroll));
    return moves;  // Home and End are the browse's: it may read further rows first
  }
  if (key.key() == Qt::Key_Backspace) {
    typed_ += QLatin1Char('\b');
    post(int(EventKind::Locate));
    return true;
  }
  const QString text = key.text();
  if (text.isEmpty() || text.front() < QLatin1Char(' ') || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  typed_ += text;
  post(int(EventKind::Locate));
  return true;
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: return watched == view_ && keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      mouseAt(watched, mouse.position().toPoint());
      // The window does not watch the fixed columns' view: its alert keys are raised here.
      const bool overlay =
          fixed_ && (watched == fixed_->viewport() || watched == fixed_->horizontalHeader()->viewport());
      if (overlay) {
        const int code = key::fromMouseEvent(mouse);
        if (code && window_.alerted(code, control_)) {
          window_.post(EventKind::AlertKey, control_, code);
          return true;
        }
        view_->setFocus(Qt::MouseFocusReason);
      }
      return false;
    }
    case QEvent::Resize:
      // The list's rows area shrinks without the list when a scroll bar appears: the
      // overlay takes the new height, so that both end their rows at the same line.
      if (watched == view_ || watched == view_->viewport()) placeFixed();
      return false;
    default: return false;
  }
}

}  // namespace ui
