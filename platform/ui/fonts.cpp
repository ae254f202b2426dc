#include "platform/ui/fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {

// MulDiv of Windows: a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long q = p >= 0 ? (p + c / 2) / c : (p - c / 2) / c;
  return static_cast<int>(q);
}

QFont::Weight weightOf(int style) {
  const int w = style & fontstyle::WeightMask;
  return static_cast<QFont::Weight>(w == 0 ? fontstyle::Normal : std::clamp(w, 1, 1000));
}

}  // namespace

QString mapFontFace(const QString& face) {
  static const std::array<std::pair<const char*, const char*>, 6> faces{{
      {"Arial CYR", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Times New Roman CYR", "Liberation Serif"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
  }};
  QString name = face.trimmed();
  for (const auto& [from, to] : faces)
    if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) return QString::fromLatin1(to);
  // A face chosen in the font dialog is stored with " Cyr" appended: the face itself.
  if (name.endsWith(QLatin1String(" Cyr"), Qt::CaseInsensitive)) return mapFontFace(name.chopped(4));
  return name;
}

Font resolveFont(const FontLayout& design, const Font& base) {
  Font f = base;
  if (design.face && *design.face) f.face = QString::fromUtf8(design.face);
  if (design.size > 0) f.size = design.size;
  if (design.style != 0) f.style = design.style;
  if (design.color != kNoColor) f.color = design.color;
  if (design.charset != 0) f.charset = design.charset;
  return f;
}

QFont toQFont(const Font& font) {
  QFont q(mapFontFace(font.face));
  q.setPointSize(font.size > 0 ? font.size : 8);
  q.setWeight(weightOf(font.style));
  q.setItalic(font.style & fontstyle::Italic);
  q.setUnderline(font.style & fontstyle::Underline);
  q.setStrikeOut(font.style & fontstyle::Strikeout);
  return q;
}

QColor toQColor(std::int32_t colorref) {
  if (colorref == kNoColor) return {};
  return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

std::int32_t toColorRef(const QColor& color) {
  if (!color.isValid()) return kNoColor;
  return rgb(color.red(), color.green(), color.blue());
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics m(font);
  // Windows averages the widths of the 52 Latin letters, rounding to the nearest pixel.
  const int letters = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = std::max(1, (letters / 26 + 1) / 2);
  baseY_ = std::max(1, m.height());
}

int DialogUnits::toPixelsX(int units) const { return mulDiv(units, baseX_, 4); }
int DialogUnits::toPixelsY(int units) const { return mulDiv(units, baseY_, 8); }
int DialogUnits::toUnitsX(int pixels) const { return mulDiv(pixels, 4, baseX_); }
int DialogUnits::toUnitsY(int pixels) const { return mulDiv(pixels, 8, baseY_); }

// The far edges are converted too, so controls that touch in the design touch on the
// screen, never overlapping by a pixel of rounding.
QRect DialogUnits::toPixels(const Rect& r) const {
  const int x = toPixelsX(r.x), y = toPixelsY(r.y);
  return {x, y, toPixelsX(r.x + r.width) - x, toPixelsY(r.y + r.height) - y};
}

}  // namespace ui
