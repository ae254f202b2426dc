#pragma once
// The protective print shared by all pictures of the blank: a light paper tint with
// fine crossing waves, an optional rosette in the middle and a guilloche border, in
// the greens of the official blank.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace pictures {

namespace ink {
inline const QColor kPaper(248, 250, 244);
inline const QColor kOrnament(52, 128, 100);        // border rules
inline const QColor kOrnamentLight(132, 186, 164);  // border waves and corner rosettes
inline const QColor kRule(158, 164, 168);           // lines on which entries are written
inline const QColor kGrid(128, 140, 146);           // tables and frames of the blank
inline const QColor kPrint(0, 64, 64);              // pre-printed text of the blank
}  // namespace ink

struct PaperStyle {
  double borderInset;  // pixels from the picture's edge to the border's outer rule
  double borderBand;   // pixels between the border's outer and inner rules
  bool rosette;        // a faint rosette in the middle of the sheet
};

QImage securityPaper(QSize size, const PaperStyle& style);

// A closed rosette (an epitrochoid) of the given outer radius with `petals` loops;
// `loop` above 1 makes each petal a loop, below 1 a plain wave.
void drawRosette(QPainter& painter, QPointF centre, double radius, int petals, double loop, const QPen& pen);

}  // namespace pictures
