#pragma once
// The icons and the parts they share. Every icon is drawn on a grid of 16 by 16
// units and rendered at 32 by 32 pixels (two pixels a unit). Fills keep to whole
// units and one-unit outlines to half units, so the icon stays sharp when Qt shows
// it at 16 by 16.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace pictures {

struct IconDrawing {
  const char* name;  // the file name the windows use, e.g. "WAVCRFIRST.ICO"
  void (*draw)(QPainter&);
};

std::vector<IconDrawing> frameIcons();   // the frame, the about window, dialogs
std::vector<IconDrawing> recordIcons();  // navigation and record buttons
std::vector<IconDrawing> allIcons();

QImage drawIcon(const IconDrawing& icon);

// One palette for all icons.
namespace ink {
inline const QColor outline(70, 82, 96);
inline const QColor paper(255, 255, 255);
inline const QColor paperShade(228, 234, 241);
inline const QColor textLine(150, 164, 182);
inline const QColor blue(46, 112, 196);
inline const QColor blueDark(24, 72, 140);
inline const QColor green(46, 157, 75);
inline const QColor greenDark(26, 104, 50);
inline const QColor red(214, 58, 46);
inline const QColor redDark(150, 34, 26);
inline const QColor gold(242, 182, 50);
inline const QColor goldDark(170, 116, 14);
}  // namespace ink

// A vertical gradient brush from the lighter colour at top to the given one.
QBrush shaded(const QColor& colour, const QRectF& area);

// A sheet of paper with its top right corner folded and text lines on it.
void sheet(QPainter& p, const QRectF& area);
// A list of records: a blue header row and ruled rows.
void table(QPainter& p, const QRectF& area);

// Round badges drawn over the lower right part of an icon.
void plusBadge(QPainter& p, QPointF centre);
void minusBadge(QPainter& p, QPointF centre);
void crossBadge(QPainter& p, QPointF centre);
void recallBadge(QPainter& p, QPointF centre);
// A pencil whose point is at `tip`, lying from lower left to upper right.
void pencil(QPainter& p, QPointF tip, double length);

}  // namespace pictures
