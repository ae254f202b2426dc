#include "unit_grid.h"

#include <cmath>

namespace pictures {
namespace {

// The platform's MulDiv: halves rounded away from zero.
double snapped(double units, double scale) { return std::round(units * scale); }

}  // namespace

UnitGrid::UnitGrid(const UnitBox& picture) : picture_(picture) {}

QSize UnitGrid::size() const {
  return {static_cast<int>(snapped(picture_.width, scaleX())), static_cast<int>(snapped(picture_.height, scaleY()))};
}

double UnitGrid::x(double units) const { return snapped(units, scaleX()) - snapped(picture_.x, scaleX()); }

double UnitGrid::y(double units) const { return snapped(units, scaleY()) - snapped(picture_.y, scaleY()); }

QRectF UnitGrid::rect(const UnitBox& box) const {
  return {x(box.x), y(box.y), snapped(box.width, scaleX()), snapped(box.height, scaleY())};
}

}  // namespace pictures
