#include "platform/ui/control_widgets.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValidator>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/core/qt_text.h"
#include "platform/ui/fitted_text.h"
#include "platform/ui/picture_input.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/spin_box.h"
#include "platform/ui/window_widgets.h"

namespace ui::detail {

QString utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }

namespace {

Qt::Alignment alignmentOf(unsigned flags) {
  if (flags & flag::Right) return Qt::AlignRight | Qt::AlignVCenter;
  if (flags & flag::Center) return Qt::AlignHCenter | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

QString shown(const Var& var, const std::optional<core::Picture>& picture) {
  return core::toQString(var.display(picture));
}

// A widget control whose caption is the widget's text, or a group box's title.
template <typename W>
class Captioned : public ControlWidget {
 public:
  explicit Captioned(W* w) : w_(w) {}
  QWidget* widget() const override { return w_; }
  void setText(const QString& text) override {
    if constexpr (std::is_base_of_v<QGroupBox, W>)
      w_->setTitle(text);
    else
      w_->setText(text);
  }
  QString text() const override {
    if constexpr (std::is_base_of_v<QGroupBox, W>)
      return w_->title();
    else
      return w_->text();
  }

 protected:
  W* w_;
};

// Prompts and strings; a string with a use variable shows it. Turned text is painted.
class Label final : public Captioned<QLabel> {
 public:
  Label(const ControlLayout& design, QWidget* parent) : Captioned(new TurnedLabel(design.angle, parent)) {
    w_->setAlignment(alignmentOf(design.flags));
    w_->setText(utf8(design.text));
  }
  void show(const Var& var, const std::optional<core::Picture>& picture) override {
    if (var.bound()) w_->setText(shown(var, picture));
  }

 private:
  class TurnedLabel final : public QLabel {
   public:
    TurnedLabel(int angle, QWidget* parent) : QLabel(parent), angle_(angle) {}

   protected:
    void paintEvent(QPaintEvent* event) override {
      if (angle_ % 360 == 0) return QLabel::paintEvent(event);
      QPainter p(this);
      p.setFont(font());
      p.setPen(palette().color(QPalette::WindowText));
      const bool down = angle_ % 360 == 270;  // reads top to bottom
      p.translate(down ? width() : 0, down ? 0 : height());
      p.rotate(down ? 90 : -90);
      p.drawText(QRect(0, 0, height(), width()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

   private:
    int angle_;
  };
};

// The line edit of an immediate entry: it reports every key it takes and every click
// in it, whether the text changes or not, so that a form can follow the keys. A key
// the entry refused gave no character and is not reported.
class ImmediateLineEdit final : public LineEdit {
 public:
  ImmediateLineEdit(QWidget* parent, InputSink sink) : LineEdit(parent), sink_(std::move(sink)) {
    QObject::connect(this, &QLineEdit::inputRejected, this, [this] { refused_ = true; });
  }
  bool inKey() const { return inKey_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    inKey_ = true;
    refused_ = false;
    LineEdit::keyPressEvent(event);
    inKey_ = false;
    if (event->isAccepted() && !refused_) sink_(Input::Changed);
  }
  void mousePressEvent(QMouseEvent* event) override {
    LineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) sink_(Input::Changed);
  }

 private:
  InputSink sink_;
  bool inKey_ = false;
  bool refused_ = false;
};

class Entry final : public Captioned<LineEdit> {
 public:
  Entry(const ControlLayout& design, QWidget* parent, InputSink sink)
      : Captioned(design.flags & flag::Immediate ? new ImmediateLineEdit(parent, sink) : new LineEdit(parent)) {
    w_->setAlignment(alignmentOf(design.flags));
    if (design.flags & flag::Flat) w_->setFrame(false);
    if (const auto picture = core::Picture::parse(design.picture)) {
      typedLength_ = 2 * std::max(1, picture->width());  // room for characters of two units each
      w_->setMaxLength(typedLength_);
      validator_ = new PictureValidator(*picture, w_);
      w_->setValidator(validator_);
      // A number wider than its picture is shown whole (picture.h): in a smaller size.
      w_->setShrinksToFit(picture->kind() != core::Picture::Kind::kText);
    }
    auto* immediate = dynamic_cast<ImmediateLineEdit*>(w_);
    QObject::connect(w_, &QLineEdit::textEdited, w_, [this, immediate, sink] {
      modified_ = true;
      // A key reports itself; text from elsewhere (a paste from the menu) reports here.
      if (immediate && !immediate->inKey()) sink(Input::Changed);
    });
    QObject::connect(w_, &QLineEdit::returnPressed, w_, [this, sink] {
      if (modified_) sink(Input::Done);
    });
    QObject::connect(w_, &QLineEdit::inputRejected, w_, [sink] { sink(Input::Refused); });
  }
  void show(const Var& var, const std::optional<core::Picture>& picture) override {
    if (!var.bound()) return;
    // The picture limits what the user types; a value is shown whole, a number that
    // does not fit its picture wider than it (Qt would hold set text to the limits too).
    const QString text = shown(var, picture);
    w_->setValidator(nullptr);
    w_->setMaxLength(std::max(typedLength_, int(text.size())));
    w_->setText(text);
    w_->setValidator(validator_);
    // A text wider than the entry shows its beginning, except where the user types.
    if (!w_->hasFocus()) w_->setCursorPosition(0);
    modified_ = false;
  }
  bool take(const Var& var, const std::optional<core::Picture>& picture) override {
    if (!var.accept(core::fromQString(w_->text()), picture)) return false;
    show(var, picture);
    modified_ = false;
    return true;
  }
  bool modified() const override { return modified_; }
  void selectAll() override { w_->selectAll(); }
  int heightForText() const override { return w_->heightForText(); }
  void setReadOnly(bool on) override { w_->setReadOnly(on); }

 private:
  PictureValidator* validator_ = nullptr;
  int typedLength_ = 32767;  // QLineEdit's own limit
  bool modified_ = false;
};

// The values a number picture can show: "n-6.1" from -999.9 to 9999.9.
std::pair<double, double> pictureRange(const std::optional<core::Picture>& picture) {
  if (!picture || picture->width() <= 0) return {0, 0};
  const int places = picture->places();
  const int digits = picture->width() - (places > 0 ? places + 1 : 0);  // before the point
  const double unit = std::pow(10.0, -places);
  const double high = std::pow(10.0, digits) - unit;
  const double low = picture->isSigned() ? -(std::pow(10.0, std::max(0, digits - 1)) - unit) : 0;
  return {low, high};
}

class Spin final : public ControlWidget {
 public:
  Spin(const ControlLayout& design, QWidget* parent, InputSink sink)
      : w_(design.flags & flag::Across ? new AcrossSpinBox(parent) : new SpinBox(parent)) {
    const auto picture = core::Picture::parse(design.picture);
    decimals_ = picture ? picture->places() : 0;
    w_->setDecimals(decimals_);
    if (design.rangeLow == 0 && design.rangeHigh == 0) {
      const auto [low, high] = pictureRange(picture);
      w_->setAllowed(low, high);
    } else {
      w_->setAllowed(design.rangeLow, design.rangeHigh);
    }
    if (design.flags & flag::Flat) w_->setFrame(false);
    w_->setSingleStep(design.step);
    w_->setAlignment(alignmentOf(design.flags));
    QObject::connect(w_, &QDoubleSpinBox::valueChanged, w_, [this, sink] {
      if (showing_) return;
      modified_ = true;
      sink(Input::Changed);
    });
    QObject::connect(w_, &QDoubleSpinBox::editingFinished, w_, [this, sink] {
      if (modified_) sink(Input::Done);
    });
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString& text) override { w_->setValue(text.toDouble()); }
  QString text() const override { return w_->text(); }
  // The variable's value as it is: outside the box's range, or with more decimals
  // than its picture shows, too.
  void show(const Var& var, const std::optional<core::Picture>&) override {
    if (!var.bound()) return;
    const std::int64_t scaled = var.scaled();
    const int places = var.places();
    const bool finer = places > decimals_ && scaled % core::pow10(places - decimals_) != 0;
    showing_ = true;
    w_->showValue(double(scaled) / double(core::pow10(places)), finer ? places : decimals_);
    showing_ = false;
    modified_ = false;
  }
  bool take(const Var& var, const std::optional<core::Picture>& picture) override {
    w_->interpretText();
    var.setScaled(std::llround(w_->value() * double(core::pow10(var.places()))));
    show(var, picture);
    return true;
  }
  bool modified() const override { return modified_; }
  int heightForText() const override { return w_->heightForText(); }
  void setReadOnly(bool on) override { w_->setReadOnly(on); }

 private:
  SpinBox* w_;
  int decimals_ = 0;  // the picture's
  bool showing_ = false;
  bool modified_ = false;
};

// The value a check box or radio button stands for: its own value, else "1".
QString trueValueOf(const ControlLayout& design) { return *design.value ? utf8(design.value) : QStringLiteral("1"); }

class Check final : public Captioned<CheckBox> {
 public:
  Check(const ControlLayout& design, QWidget* parent, InputSink sink)
      : Captioned(new CheckBox(utf8(design.text), parent)), trueValue_(trueValueOf(design)) {
    QObject::connect(w_, &QCheckBox::clicked, w_, [sink] { sink(Input::Done); });
  }
  void setText(const QString& text) override { w_->setCaption(text); }
  void show(const Var& var, const std::optional<core::Picture>&) override {
    if (!var.bound()) return;
    w_->setChecked(var.isText() ? core::toQString(var.textValue()) == trueValue_ : var.scaled() != 0);
  }
  bool take(const Var& var, const std::optional<core::Picture>&) override {
    if (!var.bound()) return true;
    if (var.isText())
      var.setText(w_->isChecked() ? core::fromQString(trueValue_) : std::string());
    else
      var.setScaled(w_->isChecked() ? 1 : 0);
    return true;
  }
  void setReadOnly(bool on) override { w_->setAttribute(Qt::WA_TransparentForMouseEvents, on); }

 private:
  QString trueValue_;
};

// An option: the box around its radio buttons; its variable holds the chosen radio's
// value (a text variable) or its position, from 1 (a number variable).
class Option final : public Captioned<QGroupBox> {
 public:
  Option(const ControlLayout& design, QWidget* parent, InputSink sink)
      : Captioned(new QGroupBox(utf8(design.text), parent)), group_(new QButtonGroup(w_)) {
    if (!(design.flags & flag::Boxed)) w_->setStyleSheet(QStringLiteral("QGroupBox{border:none}"));
    QObject::connect(group_, &QButtonGroup::buttonClicked, w_, [sink] { sink(Input::Done); });
  }
  void addRadio(QRadioButton* radio, const QString& value) {
    group_->addButton(radio, int(values_.size()) + 1);
    values_.push_back(value);
  }
  void show(const Var& var, const std::optional<core::Picture>&) override {
    if (!var.bound()) return;
    const int id = var.isText() ? idOf(core::toQString(var.textValue())) : int(var.scaled());
    if (auto* b = group_->button(id)) return b->setChecked(true);
    group_->setExclusive(false);
    for (auto* b : group_->buttons()) b->setChecked(false);
    group_->setExclusive(true);
  }
  bool take(const Var& var, const std::optional<core::Picture>&) override {
    const int id = group_->checkedId();
    if (!var.bound() || id <= 0) return true;
    if (var.isText())
      var.setText(core::fromQString(values_[std::size_t(id - 1)]));
    else
      var.setScaled(id);
    return true;
  }
  int choice() const override { return std::max(0, group_->checkedId()); }

 private:
  int idOf(const QString& value) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
      if (values_[i].trimmed() == value.trimmed()) return int(i) + 1;
    return -1;
  }
  QButtonGroup* group_;
  std::vector<QString> values_;
};

class Radio final : public Captioned<RadioButton> {
 public:
  Radio(const ControlLayout& design, QWidget* parent, ControlWidget* container)
      : Captioned(new RadioButton(utf8(design.text), parent)) {
    auto* option = dynamic_cast<Option*>(container);
    if (!option) throw std::invalid_argument(std::string("radio outside an option: ") + design.use);
    option->addRadio(w_, *design.value ? utf8(design.value) : utf8(design.text));
  }
  void setText(const QString& text) override { w_->setCaption(text); }
};

// Drop lists (not editable) and combos (editable); items from the layout.
class DropDown final : public ControlWidget {
 public:
  DropDown(const ControlLayout& design, QWidget* parent, InputSink sink) : w_(new QComboBox(parent)) {
    w_->setEditable(design.kind == ControlKind::Combo);
    if (design.drop > 0) w_->setMaxVisibleItems(design.drop);
    if (*design.from) w_->addItems(utf8(design.from).split(QLatin1Char('|')));
    QObject::connect(w_, &QComboBox::activated, w_, [this, sink] {
      modified_ = true;
      sink(Input::Changed);
      sink(Input::Done);
    });
    if (w_->lineEdit()) QObject::connect(w_->lineEdit(), &QLineEdit::textEdited, w_, [this] { modified_ = true; });
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString& text) override {
    // The choice follows the text: none for a text that is no choice (a blank one too),
    // so that Down steps to the first choice.
    w_->setCurrentIndex(indexOf(text));
    if (w_->isEditable()) w_->setEditText(text);
  }
  QString text() const override { return w_->currentText(); }
  void show(const Var& var, const std::optional<core::Picture>& picture) override {
    if (!var.bound()) return;
    setText(shown(var, picture));
    modified_ = false;
  }
  bool take(const Var& var, const std::optional<core::Picture>& picture) override {
    if (!var.accept(core::fromQString(w_->currentText()), picture)) return false;
    show(var, picture);
    modified_ = false;
    return true;
  }
  bool modified() const override { return modified_; }
  void setReadOnly(bool on) override {
    if (w_->lineEdit()) w_->lineEdit()->setReadOnly(on);
    w_->setAttribute(Qt::WA_TransparentForMouseEvents, on);
  }
  int choice() const override { return w_->currentIndex() + 1; }
  void setChoice(int n) override { w_->setCurrentIndex(n - 1); }

 private:
  int indexOf(const QString& text) const {
    const QString t = text.trimmed();
    for (int i = 0; i < w_->count(); ++i)
      if (w_->itemText(i).trimmed() == t) return i;
    return -1;
  }
  QComboBox* w_;
  bool modified_ = false;
};

// A list without a drop-down part; the browse lists give it a model.
class ListView final : public ControlWidget {
 public:
  explicit ListView(QWidget* parent) : w_(new QTableView(parent)) {
    w_->setSelectionBehavior(QAbstractItemView::SelectRows);
    w_->setSelectionMode(QAbstractItemView::SingleSelection);
    w_->verticalHeader()->hide();
    // Tab leaves the list for the window's next control; the arrows move in it.
    w_->setTabKeyNavigation(false);
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString&) override {}
  QString text() const override { return {}; }
  int choice() const override { return w_->currentIndex().isValid() ? w_->currentIndex().row() + 1 : 0; }
  void setChoice(int n) override {
    if (w_->model()) w_->setCurrentIndex(w_->model()->index(n - 1, 0));
  }

 private:
  QTableView* w_;
};

// A tab bar that paints each tab on its own background colour (a tab's Color).
class ColoredTabBar final : public QTabBar {
 public:
  using QTabBar::QTabBar;
  void setTabBackground(int index, const QColor& color) {
    backgrounds_[index] = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    const auto draw = [&](int i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      painter.drawControl(QStyle::CE_TabBarTabShape, option);
      if (const auto it = backgrounds_.find(i); it != backgrounds_.end() && it->second.isValid())
        painter.fillRect(option.rect.adjusted(2, 2, -2, -1), it->second);  // inside the tab's outline
      painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    };
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i) && i != currentIndex()) draw(i);
    if (currentIndex() >= 0) draw(currentIndex());  // the chosen tab overlaps its neighbours
  }

 private:
  std::map<int, QColor> backgrounds_;
};

// A sheet whose pages show the window's ground, its colour and wallpaper, inside the
// pane's frame.
class SheetWidget final : public QTabWidget {
 public:
  explicit SheetWidget(QWidget* parent) : QTabWidget(parent), bar_(new ColoredTabBar(this)) { setTabBar(bar_); }
  ColoredTabBar* bar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QTabWidget::paintEvent(event);
    const auto* ground = dynamic_cast<const ClientArea*>(parentWidget());
    if (!ground) return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QRect page = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    QPainter p(this);
    ground->paintGround(p, page.translated(pos()), page.topLeft());
  }

 private:
  ColoredTabBar* bar_;
};

class Sheet final : public ControlWidget {
 public:
  Sheet(QWidget* parent, InputSink sink) : w_(new SheetWidget(parent)) {
    QObject::connect(w_, &QTabWidget::currentChanged, w_, [this, sink] {
      if (!building_) sink(Input::Changed);
    });
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString&) override {}
  QString text() const override { return w_->tabText(w_->currentIndex()); }
  int choice() const override { return w_->currentIndex() + 1; }
  void setChoice(int n) override { w_->setCurrentIndex(n - 1); }
  int addTab(const QString& text) {
    building_ = true;
    const int i = w_->addTab(new QWidget, text);
    building_ = false;
    return i;
  }
  SheetWidget* tabs() const { return w_; }

 private:
  SheetWidget* w_;
  bool building_ = false;
};

class Tab final : public ControlWidget {
 public:
  Tab(const ControlLayout& design, ControlWidget* container) : sheet_(dynamic_cast<Sheet*>(container)) {
    if (!sheet_) throw std::invalid_argument(std::string("tab outside a sheet: ") + design.use);
    index_ = sheet_->addTab(utf8(design.text));
  }
  QWidget* widget() const override { return nullptr; }
  void setText(const QString& text) override { sheet_->tabs()->setTabText(index_, text); }
  QString text() const override { return sheet_->tabs()->tabText(index_); }
  void setVisible(bool on) override { sheet_->tabs()->setTabVisible(index_, on); }
  void setEnabled(bool on) override { sheet_->tabs()->setTabEnabled(index_, on); }
  void setTip(const QString& tip) override { sheet_->tabs()->setTabToolTip(index_, tip); }
  void setBackground(const QColor& color) override { sheet_->tabs()->bar()->setTabBackground(index_, color); }
  int index() const { return index_; }

 private:
  Sheet* sheet_;
  int index_;
};

class Group final : public Captioned<QGroupBox> {
 public:
  Group(const ControlLayout& design, QWidget* parent) : Captioned(new QGroupBox(utf8(design.text), parent)) {
    if (!(design.flags & flag::Boxed)) w_->setStyleSheet(QStringLiteral("QGroupBox{border:none}"));
    w_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

class Region final : public ControlWidget {
 public:
  Region(const ControlLayout& design, QWidget* parent) : w_(new QFrame(parent)) {
    const int edge = design.bevel.outer != 0 ? design.bevel.outer : design.bevel.inner;
    if (edge != 0) {
      w_->setFrameShape(QFrame::Panel);
      w_->setFrameShadow(edge > 0 ? QFrame::Raised : QFrame::Sunken);
      w_->setLineWidth(std::max(1, std::abs(design.bevel.outer) + std::abs(design.bevel.inner)));
    }
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString&) override {}
  QString text() const override { return {}; }

 private:
  QFrame* w_;
};

// An image shows the picture named by its text; an empty name shows nothing.
class Image final : public ControlWidget {
 public:
  Image(const ControlLayout& design, QWidget* parent) : w_(new QLabel(parent)) {
    w_->setScaledContents(design.at.width > 0 && design.at.height > 0);
    setText(utf8(design.icon));
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString& name) override {
    name_ = name;
    w_->setPixmap(name.isEmpty() ? QPixmap() : pictures().pixmap(name));
  }
  QString text() const override { return name_; }

 private:
  QLabel* w_;
  QString name_;
};

class Button final : public ControlWidget {
 public:
  Button(const ControlLayout& design, QWidget* parent, InputSink sink) {
    QAbstractButton* b;
    if (design.flags & flag::Flat) {
      auto* tool = new FlatButton(parent);
      tool->setToolButtonStyle(*design.text && *design.icon ? Qt::ToolButtonTextBesideIcon
                               : *design.icon               ? Qt::ToolButtonIconOnly
                                                            : Qt::ToolButtonTextOnly);
      b = tool;
    } else {
      b = new QPushButton(parent);
    }
    b->setText(utf8(design.text));
    if (*design.icon) b->setIcon(pictures().icon(utf8(design.icon)));
    QObject::connect(b, &QAbstractButton::clicked, b, [sink] { sink(Input::Pressed); });
    w_ = b;
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString& text) override { w_->setText(text); }
  QString text() const override { return w_->text(); }

 private:
  QAbstractButton* w_;
};

class Progress final : public ControlWidget {
 public:
  Progress(const ControlLayout& design, QWidget* parent) : w_(new QProgressBar(parent)) {
    w_->setRange(int(design.rangeLow), design.rangeHigh > design.rangeLow ? int(design.rangeHigh) : 100);
    w_->setValue(w_->minimum());
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString&) override {}
  QString text() const override { return {}; }
  void show(const Var& var, const std::optional<core::Picture>&) override {
    if (var.bound()) w_->setValue(int(var.scaled()));
  }
  int choice() const override { return w_->value(); }
  void setChoice(int n) override { w_->setValue(n); }
  void setRange(int low, int high) override { w_->setRange(low, high); }

 private:
  QProgressBar* w_;
};

class TextBox final : public ControlWidget {
 public:
  TextBox(QWidget* parent) : w_(new QPlainTextEdit(parent)) {
    QObject::connect(w_, &QPlainTextEdit::textChanged, w_, [this] {
      if (!showing_) modified_ = true;
    });
  }
  QWidget* widget() const override { return w_; }
  void setText(const QString& text) override {
    showing_ = true;
    w_->setPlainText(text);
    showing_ = false;
  }
  QString text() const override { return w_->toPlainText(); }
  void show(const Var& var, const std::optional<core::Picture>&) override {
    if (!var.bound()) return;
    setText(core::toQString(var.textValue()));
    modified_ = false;
  }
  bool take(const Var& var, const std::optional<core::Picture>&) override {
    var.setText(core::fromQString(w_->toPlainText()));
    modified_ = false;
    return true;
  }
  bool modified() const override { return modified_; }
  void setReadOnly(bool on) override { w_->setReadOnly(on); }

 private:
  QPlainTextEdit* w_;
  bool showing_ = false;
  bool modified_ = false;
};

// Menu bars, menus, items and separators live in Qt's menu classes, not as placed widgets.
class MenuBar final : public ControlWidget {
 public:
  explicit MenuBar(QWidget* parent) : bar_(new QMenuBar(parent)) {}
  QWidget* widget() const override { return nullptr; }
  void setText(const QString&) override {}
  QString text() const override { return {}; }
  void setVisible(bool on) override { bar_->setVisible(on); }
  void setEnabled(bool on) override { bar_->setEnabled(on); }
  void setTip(const QString&) override {}
  QMenuBar* bar() const { return bar_; }

 private:
  QMenuBar* bar_;
};

class ActionControl : public ControlWidget {
 public:
  QWidget* widget() const override { return nullptr; }
  void setText(const QString& text) override { action_->setText(text); }
  QString text() const override { return action_->text(); }
  void setVisible(bool on) override { action_->setVisible(on); }
  void setEnabled(bool on) override { action_->setEnabled(on); }
  void setTip(const QString& tip) override { action_->setToolTip(tip); }
  QAction* action() const { return action_; }

 protected:
  QAction* action_ = nullptr;
};

class Menu;
// The menu bar or menu a menu entry is added to.
struct MenuParent {
  QMenuBar* bar = nullptr;
  QMenu* menu = nullptr;
};
MenuParent menuParentOf(const ControlLayout& design, ControlWidget* container);

class Menu final : public ActionControl {
 public:
  Menu(const ControlLayout& design, ControlWidget* container) {
    const MenuParent p = menuParentOf(design, container);
    menu_ = p.bar ? p.bar->addMenu(utf8(design.text)) : p.menu->addMenu(utf8(design.text));
    // A menu bar shows a title's icon in place of its text, so only submenus get theirs.
    if (*design.icon && p.menu) menu_->setIcon(pictures().icon(utf8(design.icon)));
    action_ = menu_->menuAction();
  }
  QMenu* menu() const { return menu_; }

 private:
  QMenu* menu_;
};

MenuParent menuParentOf(const ControlLayout& design, ControlWidget* container) {
  if (auto* b = dynamic_cast<MenuBar*>(container)) return {b->bar(), nullptr};
  if (auto* m = dynamic_cast<Menu*>(container)) return {nullptr, m->menu()};
  throw std::invalid_argument(std::string("menu entry outside a menu: ") + design.use + " " + design.text);
}

class Item final : public ActionControl {
 public:
  Item(const ControlLayout& design, ControlWidget* container, InputSink sink) {
    const MenuParent p = menuParentOf(design, container);
    if (design.kind == ControlKind::Separator) {
      action_ = p.bar ? p.bar->addSeparator() : p.menu->addSeparator();
      return;
    }
    action_ = p.bar ? p.bar->addAction(utf8(design.text)) : p.menu->addAction(utf8(design.text));
    if (*design.icon) action_->setIcon(pictures().icon(utf8(design.icon)));
    QObject::connect(action_, &QAction::triggered, action_, [sink] { sink(Input::Pressed); });
  }
};

// The toolbar strip; its controls are placed inside it.
class ToolbarStrip final : public ControlWidget {
 public:
  explicit ToolbarStrip(QWidget* parent) : w_(new QWidget(parent)) {}
  QWidget* widget() const override { return w_; }
  void setText(const QString&) override {}
  QString text() const override { return {}; }

 private:
  QWidget* w_;
};

}  // namespace

void ControlWidget::setVisible(bool on) {
  if (widget()) widget()->setVisible(on);
}
void ControlWidget::setEnabled(bool on) {
  if (widget()) widget()->setEnabled(on);
}
void ControlWidget::setTip(const QString& tip) {
  if (widget()) widget()->setToolTip(tip);
}

std::unique_ptr<ControlWidget> makeControl(const ControlLayout& design, const Placement& where, InputSink sink) {
  QWidget* parent = where.parent;
  switch (design.kind) {
    case ControlKind::Prompt:
    case ControlKind::String: return std::make_unique<Label>(design, parent);
    case ControlKind::Entry: return std::make_unique<Entry>(design, parent, std::move(sink));
    case ControlKind::Spin: return std::make_unique<Spin>(design, parent, std::move(sink));
    case ControlKind::Check: return std::make_unique<Check>(design, parent, std::move(sink));
    case ControlKind::Option: return std::make_unique<Option>(design, parent, std::move(sink));
    case ControlKind::Radio: return std::make_unique<Radio>(design, parent, where.container);
    case ControlKind::List:
      if (design.drop <= 0) return std::make_unique<ListView>(parent);
      [[fallthrough]];
    case ControlKind::Combo: return std::make_unique<DropDown>(design, parent, std::move(sink));
    case ControlKind::Sheet: return std::make_unique<Sheet>(parent, std::move(sink));
    case ControlKind::Tab: return std::make_unique<Tab>(design, where.container);
    case ControlKind::Group: return std::make_unique<Group>(design, parent);
    case ControlKind::Region: return std::make_unique<Region>(design, parent);
    case ControlKind::Image: return std::make_unique<Image>(design, parent);
    case ControlKind::Button: return std::make_unique<Button>(design, parent, std::move(sink));
    case ControlKind::Progress: return std::make_unique<Progress>(design, parent);
    case ControlKind::TextBox: return std::make_unique<TextBox>(parent);
    case ControlKind::MenuBar: return std::make_unique<MenuBar>(parent);
    case ControlKind::Menu: return std::make_unique<Menu>(design, where.container);
    case ControlKind::Item:
    case ControlKind::Separator: return std::make_unique<Item>(design, where.container, std::move(sink));
    case ControlKind::Toolbar: return std::make_unique<ToolbarStrip>(parent);
  }
  throw std::invalid_argument("unknown control kind");
}

QWidget* menuBarWidget(ControlWidget* menuBar) {
  auto* b = dynamic_cast<MenuBar*>(menuBar);
  return b ? b->bar() : nullptr;
}

QAction* actionOf(ControlWidget* item) {
  auto* a = dynamic_cast<ActionControl*>(item);
  return a ? a->action() : nullptr;
}

int tabIndexOf(ControlWidget* tab) {
  auto* t = dynamic_cast<Tab*>(tab);
  return t ? t->index() : -1;
}

}  // namespace ui::detail
