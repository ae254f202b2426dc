#pragma once
// A line of text fitted into the room it may take on a paint device. A text that fits
// where its box's alignment puts it is drawn as it is. One that does not is drawn in
// its room, from its box's left edge to the room's right edge, aligned there as in its
// box: narrower when it is wider than the room (its font's horizontal stretch reduced
// as far as needed, down to kMinimumStretch) and, past that, cut after the last
// character that fits.

#include <QFont>
#include <QString>

#include "platform/report/report_layout.h"

class QPaintDevice;

namespace report {

// Per cent of the font's own width: a text is drawn no narrower, for it to stay readable.
inline constexpr int kMinimumStretch = 60;

struct FittedText {
  bool asDesigned = true;  // fits: drawn in its box as designed
  QFont font;              // otherwise: the font, stretched,
  QString text;            // the text, perhaps cut,
  double left = 0;         // drawn from here (device units)
};

// `left` and `width` (0: the text's own) of the text's box and its `room` (the right
// edge it may reach) are in units of `device`.
FittedText fitText(const QFont& font, const QString& text, Align align, double left, double width, double room,
                   const QPaintDevice& device);

}  // namespace report
