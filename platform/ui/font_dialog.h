#pragma once
// The font dialog: face, style, size, strike-out, underline, colour and character set,
// asked with a title and the font to open on. The asking program thread waits without
// blocking any other (modal_wait.h).
//
// The font travels in the encodings the program stores: size in whole points (tenths
// dropped), colour as COLORREF, style as the weight plus the italic, underline and
// strike-out bits (fontstyle), character set as the Windows number (0 Western, 204
// Cyrillic …). The dialog opens on exactly the font it is given: the installed face of
// its name (mapFontFace: "Arial Cyr" opens on Arial's face), the installed style
// nearest its weight and slant, its size; an empty face, a size of 0 or a style of 0
// preselects nothing. What the user leaves untouched comes back exactly as it was
// given, so OK on an untouched dialog changes nothing; OK needs a face and a size.

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace ui {

struct FontChoice {
  QString face;
  std::int32_t size = 0;
  std::int32_t color = 0;
  std::int32_t style = 0;
  std::int32_t charset = 0;

  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

class FontDialog {
 public:
  FontDialog();
  ~FontDialog();
  FontDialog(const FontDialog&) = delete;
  FontDialog& operator=(const FontDialog&) = delete;

  // Shows the dialog titled `title` on `font` and waits for the user. On OK writes the
  // choice into `font` and answers true; on Cancel or closing leaves `font` as it was.
  bool Ask(const QString& title, FontChoice& font);

  // Driving the open dialog as its controls do (tests).
  bool isOpen() const;
  QWidget* window() const;
  // What the dialog's controls show now: the selected face (empty when none), the
  // size typed or chosen (0 when none), the style of the selected style and effects.
  FontChoice shown() const;
  void choose(const FontChoice& font);  // picks `font` in the controls and presses OK
  void confirm();                       // as the OK button
  void cancel();                        // as the Cancel button

 private:
  class Chooser;
  std::unique_ptr<Chooser> chooser_;  // while Ask waits
};

}  // namespace ui
