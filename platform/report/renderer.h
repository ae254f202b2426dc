#pragma once
// Paints a page of the page model on any QPainter device (the preview, a printer, a
// PDF) in millimetres from the device's top-left corner: positions through the
// device's resolution, fonts in points, so 1 mm of the model is 1 mm on the page when
// the device's origin is the paper's corner (a printer in full-page mode without
// margins). Every text is one line; one that does not fit its room is narrowed and,
// past a floor, cut (report/text_fit.h). The room ends at the printable area of the
// printer the page is painted for, wherever the page model lets a text reach.

class QPaintDevice;
class QPainter;
class QSizeF;

namespace report {

struct Page;

// `printableRight`: the right edge of the printer's printable area, millimetres from
// the paper's left edge (printer.h).
void paintPage(QPainter& painter, const Page& page, double printableRight);

// The pixels of `device` in a millimetre: across (width) and down (height).
QSizeF pixelsPerMm(const QPaintDevice& device);

}  // namespace report
