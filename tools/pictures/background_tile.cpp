#include "background_tile.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace pictures {
namespace {

constexpr int kSize = 128;
constexpr int kRowPitch = 16;  // divides kSize, so the rows repeat vertically too

// One wave across the tile: whole periods only, so it meets itself at the edges.
QPainterPath wave(double baseline, double amplitude, int periods, double phase) {
  QPainterPath path;
  for (double x = -2; x <= kSize + 2; x += 0.5) {
    const double y = baseline + amplitude * std::sin(2 * std::numbers::pi * periods * x / kSize + phase);
    if (x == -2)
      path.moveTo(x, y);
    else
      path.lineTo(x, y);
  }
  return path;
}

// A small fixed hash gives every pixel a grain of its own; the same on every run.
int grain(int x, int y) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) % 5) - 2;
}

}  // namespace

QImage backgroundTile() {
  QImage tile(kSize, kSize, QImage::Format_RGB32);
  tile.fill(QColor(238, 238, 246));
  {
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPen warp(QColor(220, 221, 238), 0.9);
    const QPen weft(QColor(225, 231, 236), 0.9);
    for (int row = -1; row <= kSize / kRowPitch; ++row) {
      const double y = row * kRowPitch;
      painter.setPen(warp);
      painter.drawPath(wave(y, 5.0, 2, 0));
      painter.drawPath(wave(y + kRowPitch / 2.0, 5.0, 2, std::numbers::pi));
      painter.setPen(weft);
      painter.drawPath(wave(y + kRowPitch / 4.0, 3.0, 4, std::numbers::pi / 2));
    }
  }
  for (int y = 0; y < kSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const int g = grain(x, y);
      line[x] = qRgb(qRed(line[x]) + g, qGreen(line[x]) + g, qBlue(line[x]) + g);
    }
  }
  return tile;
}

}  // namespace pictures
