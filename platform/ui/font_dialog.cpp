#include "platform/ui/font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <span>

#include "platform/ui/fonts.h"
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

std::int32_t styleOf(const QFont& font) {
  std::int32_t style = std::int32_t(font.weight()) & fontstyle::WeightMask;
  if (font.italic()) style |= fontstyle::Italic;
  if (font.underline()) style |= fontstyle::Underline;
  if (font.strikeOut()) style |= fontstyle::Strikeout;
  return style;
}

bool preselects(const FontChoice& font) { return !font.face.trimmed().isEmpty() || font.size > 0 || font.style != 0; }

// `base` with the parts of `font` that preselect something.
QFont preselected(QFont base, const FontChoice& font) {
  base.setStyleName(QString());  // the style comes from the bits below, not the dialog's last name
  if (!font.face.trimmed().isEmpty()) base.setFamily(mapFontFace(font.face));
  if (font.size > 0) base.setPointSize(font.size);
  if (font.style != 0) {
    base.setWeight(
        QFont::Weight((font.style & fontstyle::WeightMask) ? font.style & fontstyle::WeightMask : fontstyle::Normal));
    base.setItalic(font.style & fontstyle::Italic);
    base.setUnderline(font.style & fontstyle::Underline);
    base.setStrikeOut(font.style & fontstyle::Strikeout);
  }
  return base;
}

}  // namespace

// Qt's font dialog, embedded without buttons of its own, with the colour and script
// lists below it and the OK and Отмена buttons.
class FontDialog::Chooser : public AnsweredDialog {
 public:
  Chooser(const QString& title, const FontChoice& font) : AnsweredDialog(title) {
    fonts = new QFontDialog(this);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    if (preselects(font)) fonts->setCurrentFont(preselected(fonts->currentFont(), font));
    colors = new QComboBox(this);
    fill(*colors, kColors);
    select(*colors, font.color);
    charsets = new QComboBox(this);
    fill(*charsets, kCharsets);
    select(*charsets, font.charset);
    // Escape (or Enter) inside the embedded dialog answers the whole dialog.
    connect(fonts, &QDialog::finished, this, &QDialog::done);

    auto* lists = new QFormLayout;
    lists->addRow(QStringLiteral("Цвет:"), colors);
    lists->addRow(QStringLiteral("Набор символов:"), charsets);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts);
    layout->addLayout(lists);
    layout->addWidget(buttons());
    fonts->show();
  }

  FontChoice choice() const {
    const QFont f = fonts->currentFont();
    return {.face = f.family(),
            .size = std::int32_t(std::floor(f.pointSizeF())),
            .color = colors->currentData().toInt(),
            .style = styleOf(f),
            .charset = charsets->currentData().toInt()};
  }

  void present(const FontChoice& font) {
    fonts->setCurrentFont(preselected(fonts->currentFont(), font));
    select(*colors, font.color);
    select(*charsets, font.charset);
  }

  QFontDialog* fonts = nullptr;
  QComboBox* colors = nullptr;
  QComboBox* charsets = nullptr;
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

FontChoice FontDialog::shown() const { return chooser_ ? chooser_->choice() : FontChoice{}; }

void FontDialog::choose(const FontChoice& font) {
  if (!isOpen()) return;
  chooser_->present(font);
  chooser_->okButton()->click();
}

void FontDialog::cancel() {
  if (isOpen()) chooser_->reject();
}

}  // namespace ui
