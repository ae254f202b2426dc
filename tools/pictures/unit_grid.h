#pragma once
// Dialog units of the windows that show the blank's pictures ("Arial CYR" 8, drawn
// with Liberation Sans 8: average character 6 pixels, height 12 pixels), turned into
// pixels of a picture the way the window platform places controls, so a line drawn
// under an entry's box lands on the pixel row right below the entry.

#include <QRectF>
#include <QSize>

namespace pictures {

// A rectangle in dialog units of the window (not of the picture).
struct UnitBox {
  double x, y, width, height;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

class UnitGrid {
 public:
  static constexpr int kBaseX = 6;   // pixels per 4 horizontal units
  static constexpr int kBaseY = 12;  // pixels per 8 vertical units

  // `picture` is where the picture control lies on its window.
  explicit UnitGrid(const UnitBox& picture);

  QSize size() const;
  // Pixel edge, in picture coordinates, of the window position `units`.
  double x(double units) const;
  double y(double units) const;
  // The pixels a control with box `box` covers, in picture coordinates.
  QRectF rect(const UnitBox& box) const;
  // Pixels per unit, for sizes that need not snap to the platform's rounding.
  static constexpr double scaleX() { return kBaseX / 4.0; }
  static constexpr double scaleY() { return kBaseY / 8.0; }

 private:
  UnitBox picture_;
};

}  // namespace pictures
