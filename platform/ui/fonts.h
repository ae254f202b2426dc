#pragma once
// Fonts, colours and dialog units of the window platform. Face names of the original
// Windows fonts map to installed, metric-compatible ones; a style value carries the
// weight and the italic, underline and strike-out flags; colours are COLORREF values.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string_view>

#include "platform/ui/window_layout.h"

namespace ui {

// The installed face for a face name: "Arial CYR" and "Arial" → "Liberation Sans",
// "Times New Roman CYR" and "Times New Roman" → "Liberation Serif", "MS Sans Serif" →
// "Liberation Sans", "Courier New" → "Liberation Mono"; a name ending in " Cyr" (as the
// layout editor stores a chosen face) is the face without it; other names unchanged.
QString mapFontFace(const QString& face);

// A font with every part set.
struct Font {
  QString face;  // as the layout or the program names it
  int size = 8;  // points
  int style = fontstyle::Normal;
  std::int32_t color = kNoColor;
  int charset = 0;

  friend bool operator==(const Font&, const Font&) = default;
};

// `design` with its empty parts taken from `base`.
Font resolveFont(const FontLayout& design, const Font& base);
QFont toQFont(const Font& font);

QColor toQColor(std::int32_t colorref);  // invalid for kNoColor
std::int32_t toColorRef(const QColor& color);

// Dialog units of a font: horizontally a quarter of its average character width,
// vertically an eighth of its height, as Windows computes them.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int baseWidth() const { return baseX_; }
  int baseHeight() const { return baseY_; }

  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  int toUnitsX(int pixels) const;
  int toUnitsY(int pixels) const;
  QRect toPixels(const Rect& r) const;

 private:
  int baseX_;
  int baseY_;
};

}  // namespace ui
