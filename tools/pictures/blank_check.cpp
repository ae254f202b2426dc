// Lays the controls of the certificate form and of the layout editor over the drawn
// pictures of the blank, each placed by the window platform's dialog units, writes
// the result as PNG files and reports every entry that does not sit on a line of its
// picture and every editor spin box that leaves its cell or overlaps another control.
// Usage: kestrow_blank_check <folder of pictures> <output folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "blank_layout.h"
#include "calibration_layout.h"
#include "platform/ui/fonts.h"
#include "platform/ui/jpeg_image.h"

namespace {

using pictures::UnitBox;

struct Canvas {
  ui::DialogUnits units;
  QImage image;
};

ui::Rect dialogRect(const UnitBox& b) {
  return {static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.width), static_cast<int>(b.height)};
}

Canvas window(int width, int height, const QColor& background) {
  const ui::DialogUnits units(ui::toQFont(ui::Font{QStringLiteral("Arial CYR"), 8}));
  Canvas c{units, QImage(units.toPixelsX(width), units.toPixelsY(height), QImage::Format_RGB32)};
  c.image.fill(background);
  return c;
}

// The picture scaled into its control's rectangle, as the window's image control does.
bool placePicture(Canvas& c, const QDir& folder, const char* name, const UnitBox& at) {
  QFile file(folder.filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", name);
    return false;
  }
  const QImage picture = ui::decodeJpeg(file.readAll());
  const QRect r = c.units.toPixels(dialogRect(at));
  std::printf("%s: %dx%d pixels into %dx%d, %lld bytes\n", name, picture.width(), picture.height(), r.width(),
              r.height(), static_cast<long long>(file.size()));
  QPainter(&c.image).drawImage(r, picture.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return !picture.isNull();
}

double rowGrey(const QImage& image, int row, int left, int right) {
  double sum = 0;
  for (int x = left; x < right; ++x) sum += qGray(image.pixel(x, row));
  return sum / std::max(1, right - left);
}

// An entry sits on its line when the pixel row right below its box is clearly
// darker than the paper, along the whole entry.
int checkLines(const Canvas& c, const std::vector<UnitBox>& entries, const char* side) {
  int faults = 0;
  for (const UnitBox& e : entries) {
    const QRect r = c.units.toPixels(dialogRect(e));
    const double below = rowGrey(c.image, r.y() + r.height(), r.x() + 1, r.x() + r.width() - 1);
    if (below > 215) {
      std::printf("%s: entry at (%g,%g) w%g has no line below it (grey %.0f)\n", side, e.x, e.y, e.width, below);
      ++faults;
    }
  }
  return faults;
}

// A framed entry has a frame line within three pixels above and below its box.
int checkFrames(const Canvas& c, const std::vector<UnitBox>& entries) {
  int faults = 0;
  for (const UnitBox& e : entries) {
    const QRect r = c.units.toPixels(dialogRect(e));
    double above = 255, below = 255;
    for (int d = 1; d <= 3; ++d) {
      above = std::min(above, rowGrey(c.image, r.y() - d, r.x(), r.x() + r.width()));
      below = std::min(below, rowGrey(c.image, r.y() + r.height() - 1 + d, r.x(), r.x() + r.width()));
    }
    if (above > 200 || below > 200) {
      std::printf("back: date entry at (%g,%g) w%g is not framed\n", e.x, e.y, e.width);
      ++faults;
    }
  }
  return faults;
}

void drawControls(Canvas& c, const std::vector<UnitBox>& boxes, const QColor& fill, const QColor& edge) {
  QPainter p(&c.image);
  for (const UnitBox& b : boxes) {
    const QRect r = c.units.toPixels(dialogRect(b));
    if (fill.alpha() > 0) p.fillRect(r, fill);
    p.setPen(edge);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

bool save(const Canvas& c, const QDir& out, const char* name) {
  const bool ok = c.image.save(out.filePath(QString::fromLatin1(name)), "PNG");
  if (!ok) std::fprintf(stderr, "cannot write %s\n", name);
  return ok;
}

const QColor kEntry(255, 219, 219, 215);
const QColor kEntryEdge(200, 40, 40);
const QColor kOther(200, 255, 200, 200);
const QColor kOtherEdge(40, 120, 40);
const QColor kGroupEdge(40, 40, 200);

int formFront(const QDir& in, const QDir& out) {
  Canvas c = window(516, 615, QColor(221, 221, 255));
  if (!placePicture(c, in, "s1_1_n_n.jpg", pictures::blank::kFrontPicture) ||
      !placePicture(c, in, "2.jpg", pictures::blank::kShiftStrip))
    return 1;
  std::vector<UnitBox> lines(pictures::blank::frontLines().begin(), pictures::blank::frontLines().end());
  const std::vector<UnitBox> table = pictures::blank::testEntries();
  int faults = checkLines(c, lines, "front") + checkLines(c, table, "front table");
  lines.insert(lines.end(), table.begin(), table.end());
  drawControls(c, lines, kEntry, kEntryEdge);
  std::vector<UnitBox> others{{398, 91, 98, 10}, {399, 105, 97, 9}, {239, 146, 14, 12}, {17, 241, 19, 11},
                              {39, 241, 19, 11}, {359, 45, 19, 14}, {384, 45, 19, 14},  {429, 45, 19, 14},
                              {454, 45, 19, 14}, {298, 3, 36, 10},  {441, 3, 36, 10}};
  for (const double y : pictures::blank::testRows()) others.push_back({234, y - 1, 14, 12});
  drawControls(c, others, kOther, kOtherEdge);
  drawControls(c, {{46, 63, 251, 61}, {317, 81, 182, 39}, {63, 134, 209, 26}, {353, 41, 125, 23}}, QColor(0, 0, 0, 0),
               kGroupEdge);
  return save(c, out, "form_front.png") ? faults : faults + 1;
}

int formBack(const QDir& in, const QDir& out) {
  Canvas c = window(516, 615, QColor(221, 221, 255));
  if (!placePicture(c, in, "s1_1_k.jpg", pictures::blank::kBackPicture)) return 1;
  const std::vector<UnitBox> lines = pictures::blank::backLines();
  std::vector<UnitBox> dates;
  for (const auto& d : pictures::blank::backDateFrames()) dates.push_back(d.entry);
  const int faults = checkLines(c, lines, "back") + checkFrames(c, dates);
  drawControls(c, lines, kEntry, kEntryEdge);
  drawControls(c, dates, kEntry, kEntryEdge);
  drawControls(c, {{17, 241, 19, 11}, {39, 241, 19, 11}}, kOther, kOtherEdge);
  return save(c, out, "form_back.png") ? faults : faults + 1;
}

bool inside(const UnitBox& inner, const UnitBox& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}
bool overlap(const UnitBox& a, const UnitBox& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Draws the editor's tab with its spin boxes where the editor's window puts them,
// lists where each goes, and reports every spin box that leaves its item's cell or
// meets another control, and every item of the picture without spin boxes or the
// other way round.
int editor(const QDir& in, const QDir& out, const pictures::calibration::Side& side, const char* picture,
           const std::vector<UnitBox>& fixed, const char* name, bool front) {
  Canvas c = window(431, 467, QColor(212, 208, 200));
  if (!placePicture(c, in, picture, side.picture)) return 1;
  std::vector<UnitBox> spins;
  int faults = 0;
  std::vector<int> drawn;
  for (const auto& item : side.items) {
    drawn.push_back(item.pair);
    const layouts::nastr::SpinPair* pair = pictures::calibration::spinsOf(item.pair);
    if (!pair) {
      std::printf("%s pair %d: drawn, but the editor has no spin boxes for it\n", name, item.pair);
      ++faults;
      continue;
    }
    const auto [x, y] = pictures::calibration::spinBoxes(*pair);
    std::printf("%s pair %3d: X spin at (%g, %g), Y spin at (%g, %g), %g x %g\n", name, item.pair, x.x, x.y, y.x, y.y,
                x.width, x.height);
    for (const UnitBox& s : {x, y}) {
      if (!inside(s, item.cell) || !inside(s, side.picture)) {
        std::printf("%s pair %d: spin box at (%g,%g) leaves its cell\n", name, item.pair, s.x, s.y);
        ++faults;
      }
      for (const UnitBox& other : spins)
        if (overlap(s, other)) {
          std::printf("%s pair %d: spin box at (%g,%g) overlaps another\n", name, item.pair, s.x, s.y);
          ++faults;
        }
      for (const UnitBox& other : fixed)
        if (overlap(s, other)) {
          std::printf("%s pair %d: spin box at (%g,%g) overlaps a control at (%g,%g)\n", name, item.pair, s.x, s.y,
                      other.x, other.y);
          ++faults;
        }
      spins.push_back(s);
    }
  }
  for (const layouts::nastr::SpinPair& p : layouts::nastr::spinPairs())
    if ((p.pair <= layouts::nastr::kFrontPairs) == front &&
        std::find(drawn.begin(), drawn.end(), p.pair) == drawn.end()) {
      std::printf("%s pair %d: the editor has spin boxes for it, but the picture no line\n", name, p.pair);
      ++faults;
    }
  drawControls(c, spins, QColor(255, 255, 255, 235), QColor(90, 90, 90));
  drawControls(c, fixed, kOther, kOtherEdge);
  return save(c, out, name) ? faults : faults + 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder of pictures> <output folder>\n", argv[0]);
    return 2;
  }
  const QDir in(QString::fromLocal8Bit(argv[1]));
  QDir out(QString::fromLocal8Bit(argv[2]));
  out.mkpath(QStringLiteral("."));
  // The first tab's own controls: name, buttons, font group with its sample lines.
  const std::vector<UnitBox> firstTab{{301, 26, 117, 10}, {261, 40, 54, 12}, {318, 40, 54, 12}, {375, 40, 16, 12},
                                      {29, 47, 177, 14},  {303, 60, 116, 8}, {337, 71, 76, 12}, {337, 85, 36, 9},
                                      {31, 62, 172, 8},   {31, 72, 172, 8},  {31, 82, 172, 8}};
  const int faults =
      formFront(in, out) + formBack(in, out) +
      editor(in, out, pictures::calibration::front(), "s1_nstr.jpg", firstTab, "editor_front.png", true) +
      editor(in, out, pictures::calibration::back(), "Forma_1_2.jpg", {}, "editor_back.png", false);
  std::printf("%d fault(s)\n", faults);
  return faults == 0 ? 0 : 1;
}
