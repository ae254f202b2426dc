#pragma once
// Texts kept whole in the boxes the layouts give them, whatever font the box shows them
// in (the focus highlight's bold, a form's print font) and however long they grow:
// - a check box or radio button whose caption is wider than its box, and an entry
//   showing a number wider than its box (a count of three digits and a sign), show it in
//   a smaller size of their font; an entry does so only while nobody types in it;
// - a window of its own is wide enough for its title;
// - an entry lower than its font keeps its text's baseline where the letters below it
//   (р, у, д) still show, giving up the empty room above the capitals instead; an entry
//   too low even for that is placed taller, upward from its bottom edge (window_geometry).
// Internal to Window.

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui::detail {

// `given` at the largest size, down to half of it, at which `text` takes no more than
// `room` pixels across.
QFont fittedFont(const QFont& given, const QString& text, int room);

// The width a window of its own needs for the window manager to show its whole title
// beside its icon and buttons. The manager's font and buttons are not known here: the
// style's title bar gives their measure, with room to spare.
int titleBarWidth(const QString& title);

// The program's line of text. Given the focus back by the program (after a question, a
// dialog, another window) with the text it had when the user left it, it has its caret
// where the user left it, though the text was shown anew meanwhile (an entry not in
// use shows its text from the beginning).
class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(QWidget* parent);
  // Whether a text wider than the entry takes a smaller size (numbers).
  void setShrinksToFit(bool on);
  // The least height at which the capitals and the letters below the line (and the
  // frame above them) show whole in the entry's font.
  int heightForText() const;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void fit();

  QFont given_;
  bool shrinks_ = false;
  bool fitting_ = false;
  QString leftText_;  // the text and the caret the user last had
  int leftCaret_ = -1;
};

// A check box or radio button whose caption keeps whole in its box.
template <typename Button, QStyle::SubElement Contents>
class FittedButton final : public Button {
 public:
  FittedButton(const QString& text, QWidget* parent) : Button(text, parent), given_(this->font()) {}
  void setCaption(const QString& text) {
    this->setText(text);
    fit();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange && !fitting_) {
      given_ = this->font();
      fit();
    }
    Button::changeEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    Button::resizeEvent(event);
    fit();
  }

 private:
  void fit() {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const int room = this->style()->subElementRect(Contents, &option, this).width();
    const QFont font = fittedFont(given_, this->text(), room);
    if (font == this->font()) return;
    fitting_ = true;
    this->setFont(font);
    fitting_ = false;
  }

  QFont given_;
  bool fitting_ = false;
};

using CheckBox = FittedButton<QCheckBox, QStyle::SE_CheckBoxContents>;
using RadioButton = FittedButton<QRadioButton, QStyle::SE_RadioButtonContents>;

}  // namespace ui::detail
