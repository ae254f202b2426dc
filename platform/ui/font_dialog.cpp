#include "platform/ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>
#include <span>
#include <vector>

#include "platform/ui/fonts.h"
#include "platform/ui/installed_fonts.h"
#include "platform/ui/modal_wait.h"

namespace ui {

namespace {

struct Named {
  std::int32_t value;
  const char* name;
};

// The sixteen colours the Windows font dialog offers.
constexpr Named kColors[] = {
    {rgb(0, 0, 0), "Чёрный"},           {rgb(128, 0, 0), "Бордовый"},     {rgb(0, 128, 0), "Зелёный"},
    {rgb(128, 128, 0), "Оливковый"},    {rgb(0, 0, 128), "Тёмно-синий"},  {rgb(128, 0, 128), "Фиолетовый"},
    {rgb(0, 128, 128), "Сине-зелёный"}, {rgb(128, 128, 128), "Серый"},    {rgb(192, 192, 192), "Серебристый"},
    {rgb(255, 0, 0), "Красный"},        {rgb(0, 255, 0), "Ярко-зелёный"}, {rgb(255, 255, 0), "Жёлтый"},
    {rgb(0, 0, 255), "Синий"},          {rgb(255, 0, 255), "Розовый"},    {rgb(0, 255, 255), "Голубой"},
    {rgb(255, 255, 255), "Белый"},
};

// The scripts, by their Windows character-set number.
constexpr Named kCharsets[] = {
    {0, "Западный"},    {204, "Кириллица"}, {238, "Центральноевропейский"},
    {161, "Греческий"}, {162, "Турецкий"},  {186, "Балтийский"},
    {177, "Иврит"},     {178, "Арабский"},  {163, "Вьетнамский"},
    {2, "Символ"},
};

// The sizes offered in the list; any other can be typed.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

constexpr int kEffects = fontstyle::Underline | fontstyle::Strikeout;

// A size as typed: up to three digits of whole points, then tenths after a point or a
// comma, which are dropped ("10.5" and "10,5" are 10). The entry refuses any other key.
const QRegularExpression& sizePattern() {
  static const QRegularExpression pattern(QStringLiteral("^ *([0-9]{0,3})(?:[.,][0-9]?)? *$"));
  return pattern;
}

// The size typed, in whole points; 0 when there is none.
int typedSize(const QString& typed) { return sizePattern().match(typed).captured(1).toInt(); }

// What the dialog says while OK waits.
constexpr const char* kChooseFace = "Выберите шрифт в списке";
constexpr const char* kSizeTaken = "Размер: число от 1 до 999";

void fill(QComboBox& box, std::span<const Named> items) {
  for (const Named& item : items) box.addItem(QString::fromUtf8(item.name), item.value);
}

// Selects the item of `value`; a value the list lacks is added, so it comes back unchanged.
void select(QComboBox& box, std::int32_t value) {
  int index = box.findData(value);
  if (index < 0) {
    box.addItem(QStringLiteral("%1").arg(value), value);
    index = box.count() - 1;
  }
  box.setCurrentIndex(index);
}

// Makes the row of `list` whose text is `text` (case ignored) the selected one; none
// when no row has it.
void selectRow(QListWidget& list, const QString& text) {
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->text().compare(text, Qt::CaseInsensitive) == 0) {
      list.setCurrentRow(i);
      list.scrollToItem(list.item(i));
      return;
    }
  list.setCurrentRow(-1);
  list.clearSelection();
}

QString selectedText(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

}  // namespace

// The face, style and size lists with their entries above them, the effects with the
// colour, the sample, the script, and the OK and Отмена buttons.
class FontDialog::Chooser : public AnsweredDialog {
 public:
  Chooser(const QString& title, const FontChoice& font) : AnsweredDialog(title), given_(font) {
    faceEdit_ = new QLineEdit(this);
    faces_ = list("faces");
    faces_->addItems(installedFamilies());
    styleEdit_ = new QLineEdit(this);
    styleEdit_->setReadOnly(true);
    styles_ = list("styles");
    sizeEdit_ = new QLineEdit(this);
    sizeEdit_->setValidator(new QRegularExpressionValidator(sizePattern(), sizeEdit_));
    sizes_ = list("sizes");
    for (const int size : kSizes) sizes_->addItem(QString::number(size));
    strikeout_ = new QCheckBox(QStringLiteral("Зачёркнутый"), this);
    strikeout_->setObjectName(QStringLiteral("strikeout"));
    underline_ = new QCheckBox(QStringLiteral("Подчёркнутый"), this);
    underline_->setObjectName(QStringLiteral("underline"));
    colors_ = new QComboBox(this);
    colors_->setObjectName(QStringLiteral("colors"));
    fill(*colors_, kColors);
    charsets_ = new QComboBox(this);
    charsets_->setObjectName(QStringLiteral("charsets"));
    fill(*charsets_, kCharsets);
    sample_ = new QLabel(QStringLiteral("АаБбЯя AaBbYyZz"), this);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(200, 48);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("hint"));
    QPalette warning = hint_->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    hint_->setPalette(warning);
    layOut();

    present(font, false);
    opened_ = shown();
    connectControls();
    refresh();
  }

  // What the controls show.
  FontChoice shown() const {
    FontChoice f;
    f.face = selectedText(*faces_);
    f.size = typedSize(sizeEdit_->text());
    const int row = styles_->currentRow();
    if (row >= 0 && styles_->currentItem()->isSelected() && row < int(styleRows_.size()))
      f.style = styleRows_[std::size_t(row)].weight | (styleRows_[std::size_t(row)].italic ? fontstyle::Italic : 0);
    if (underline_->isChecked()) f.style |= fontstyle::Underline;
    if (strikeout_->isChecked()) f.style |= fontstyle::Strikeout;
    f.color = colors_->currentData().toInt();
    f.charset = charsets_->currentData().toInt();
    return f;
  }

  // The answer: each part the user changed as the controls show it, every other part
  // exactly as it was given.
  FontChoice choice() const {
    const FontChoice now = shown();
    const FontChoice& opened = opened_.value_or(now);
    FontChoice f = given_;
    if (now.face != opened.face) f.face = now.face;
    if (now.size != opened.size) f.size = now.size;
    if (now.style != opened.style) {
      const bool styleChosen = (now.style & ~kEffects) != (opened.style & ~kEffects);
      f.style = (styleChosen ? now.style & ~kEffects : given_.style & ~kEffects) | (now.style & kEffects);
    }
    f.color = now.color;
    f.charset = now.charset;
    return f;
  }

  // Sets the controls to `font` (as a user picking it, when `picked`).
  void present(const FontChoice& font, bool picked) {
    {
      const QSignalBlocker blockFaces(faces_);
      const QString face = mapFontFace(font.face);
      selectRow(*faces_, face);
      faceEdit_->setText(faces_->currentItem() && faces_->currentItem()->isSelected() ? faces_->currentItem()->text()
                                                                                      : font.face.trimmed());
    }
    fillStyles(font.style & ~kEffects);
    sizeEdit_->setText(font.size > 0 ? QString::number(font.size) : QString());
    selectRow(*sizes_, sizeEdit_->text());
    underline_->setChecked(font.style & fontstyle::Underline);
    strikeout_->setChecked(font.style & fontstyle::Strikeout);
    select(*colors_, font.color);
    select(*charsets_, font.charset);
    if (picked) refresh();
  }

 private:
  QListWidget* list(const char* name) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
  }

  void layOut() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Шрифт:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Начертание:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Размер:"), this), 0, 2);
    grid->addWidget(faceEdit_, 1, 0);
    grid->addWidget(styleEdit_, 1, 1);
    grid->addWidget(sizeEdit_, 1, 2);
    grid->addWidget(faces_, 2, 0);
    grid->addWidget(styles_, 2, 1);
    grid->addWidget(sizes_, 2, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);

    auto* effects = new QGroupBox(QStringLiteral("Видоизменение"), this);
    auto* effectsLayout = new QFormLayout(effects);
    effectsLayout->addRow(strikeout_);
    effectsLayout->addRow(underline_);
    effectsLayout->addRow(QStringLiteral("Цвет:"), colors_);
    auto* sample = new QGroupBox(QStringLiteral("Образец"), this);
    auto* sampleLayout = new QFormLayout(sample);
    sampleLayout->addRow(sample_);
    sampleLayout->addRow(QStringLiteral("Набор символов:"), charsets_);
    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sample);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(lower);
    layout->addWidget(hint_);
    layout->addWidget(buttons());
  }

  void connectControls() {
    connect(faces_, &QListWidget::itemSelectionChanged, this, [this] {
      faceEdit_->setText(selectedText(*faces_));
      fillStyles(shown().style & ~kEffects);
      refresh();
    });
    // Typing a face selects the first that begins so.
    connect(faceEdit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
      const QSignalBlocker block(faces_);
      const QList<QListWidgetItem*> found = faces_->findItems(typed, Qt::MatchStartsWith);
      if (typed.isEmpty() || found.isEmpty()) {
        faces_->setCurrentRow(-1);
        faces_->clearSelection();
      } else {
        faces_->setCurrentItem(found.first());
        faces_->scrollToItem(found.first());
      }
      fillStyles(shown().style & ~kEffects);
      refresh();
    });
    connect(styles_, &QListWidget::itemSelectionChanged, this, [this] { refresh(); });
    connect(sizes_, &QListWidget::itemSelectionChanged, this, [this] {
      if (const QString size = selectedText(*sizes_); !size.isEmpty()) sizeEdit_->setText(size);
      refresh();
    });
    connect(sizeEdit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
      const QSignalBlocker block(sizes_);
      selectRow(*sizes_, QString::number(typedSize(typed)));
      refresh();
    });
    connect(sizeEdit_, &QLineEdit::inputRejected, this, [this] { hint_->setText(QString::fromUtf8(kSizeTaken)); });
    for (QCheckBox* box : {strikeout_, underline_}) connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
    for (QComboBox* box : {colors_, charsets_})
      connect(box, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  }

  // The styles of the selected face, the one nearest `style` selected; none selected
  // while the dialog opens on a style of 0.
  void fillStyles(int style) {
    const QSignalBlocker block(styles_);
    styles_->clear();
    styleRows_ = installedStyles(selectedText(*faces_));
    for (const InstalledStyle& s : styleRows_) styles_->addItem(s.name);
    const bool preselect = opened_.has_value() || style != 0;
    if (const int best = bestStyle(styleRows_, style); preselect && best >= 0) styles_->setCurrentRow(best);
  }

  // The style entry, the sample in the font as chosen, and OK only with a face and a
  // size; while OK waits, the dialog says what for.
  void refresh() {
    styleEdit_->setText(selectedText(*styles_));
    const FontChoice f = shown();
    QFont font = QFontDatabase::font(f.face, selectedText(*styles_), f.size > 0 ? f.size : 10);
    font.setUnderline(f.style & fontstyle::Underline);
    font.setStrikeOut(f.style & fontstyle::Strikeout);
    sample_->setFont(font);
    QPalette palette = sample_->palette();
    if (const QColor color = toQColor(f.color); color.isValid()) palette.setColor(QPalette::WindowText, color);
    sample_->setPalette(palette);
    const FontChoice answer = choice();
    const bool face = !answer.face.trimmed().isEmpty(), size = answer.size > 0;
    okButton()->setEnabled(face && size);
    hint_->setText(!face ? QString::fromUtf8(kChooseFace) : !size ? QString::fromUtf8(kSizeTaken) : QString());
  }

  const FontChoice given_;
  std::optional<FontChoice> opened_;  // what the controls showed when the dialog opened
  std::vector<InstalledStyle> styleRows_;
  QLineEdit* faceEdit_;
  QListWidget* faces_;
  QLineEdit* styleEdit_;
  QListWidget* styles_;
  QLineEdit* sizeEdit_;
  QListWidget* sizes_;
  QCheckBox* strikeout_;
  QCheckBox* underline_;
  QComboBox* colors_;
  QComboBox* charsets_;
  QLabel* sample_;
  QLabel* hint_;
};

FontDialog::FontDialog() = default;
FontDialog::~FontDialog() = default;

bool FontDialog::Ask(const QString& title, FontChoice& font) {
  if (chooser_) return false;  // already open
  chooser_ = std::make_unique<Chooser>(title, font);
  const bool chosen = chooser_->ask();
  if (chosen) font = chooser_->choice();
  chooser_.reset();
  return chosen;
}

bool FontDialog::isOpen() const { return chooser_ && !chooser_->answered(); }

QWidget* FontDialog::window() const { return chooser_.get(); }

FontChoice FontDialog::shown() const { return chooser_ ? chooser_->shown() : FontChoice{}; }

void FontDialog::choose(const FontChoice& font) {
  if (!isOpen()) return;
  chooser_->present(font, true);
  confirm();
}

void FontDialog::confirm() {
  if (isOpen()) chooser_->okButton()->click();
}

void FontDialog::cancel() {
  if (isOpen()) chooser_->reject();
}

}  // namespace ui
