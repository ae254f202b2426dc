#include "platform/report/text_room.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "platform/report/page_model.h"

namespace report {

namespace {

// An item this little to the right of a text's start begins where the text does.
constexpr double kBeside = 0.05;

struct Span {
  double top, bottom;
  double height() const { return bottom - top; }
};

double overlap(Span a, Span b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

// What a text may run into: another text (`text` its index) or a vertical stroke,
// from `left` across `span`.
struct Obstacle {
  double left;
  Span span;
  std::size_t text;
  static constexpr std::size_t kRule = std::size_t(-1);
};

// The page's texts and vertical strokes (rules and boxes' sides), in the order of their
// tops; `lines` are the texts' lines.
std::vector<Obstacle> obstaclesOf(const Page& page, const std::vector<Span>& lines) {
  std::vector<Obstacle> all;
  for (std::size_t i = 0; i < page.texts.size(); ++i) all.push_back({page.texts[i].box.x, lines[i], i});
  for (const PlacedLine& l : page.lines)
    if (std::abs(l.x1 - l.x2) < 1e-9)
      all.push_back({l.x1 - l.penWidth / 2, {std::min(l.y1, l.y2), std::max(l.y1, l.y2)}, Obstacle::kRule});
  for (const PlacedBox& b : page.boxes) {
    const Span sides{b.box.y, b.box.y + b.box.height};
    all.push_back({b.box.x - b.penWidth / 2, sides, Obstacle::kRule});
    all.push_back({b.box.x + b.box.width - b.penWidth / 2, sides, Obstacle::kRule});
  }
  std::sort(all.begin(), all.end(), [](const Obstacle& a, const Obstacle& b) { return a.span.top < b.span.top; });
  return all;
}

}  // namespace

// Font heights are measured once per font at a printer's resolution.
double TextRooms::lineHeight(const ui::Font& font) {
  for (const auto& [f, height] : heights_)
    if (f == font) return height;
  constexpr int kDotsPerMetre = 47244;  // 1200 dots an inch
  QImage ruler(1, 1, QImage::Format_Mono);
  ruler.setDotsPerMeterX(kDotsPerMetre);
  ruler.setDotsPerMeterY(kDotsPerMetre);
  const QFontMetricsF m(ui::toQFont(font), &ruler);
  const double height = (m.ascent() + m.descent()) * 25.4 / ruler.logicalDpiY();
  heights_.emplace_back(font, height);
  return height;
}

// Only the obstacles whose tops lie within the tallest one's height above a line can
// reach into it: the search walks those alone.
void TextRooms::set(Page& page, double rightEdge) {
  std::vector<Span> lines;
  lines.reserve(page.texts.size());
  for (const PlacedText& t : page.texts) lines.push_back({t.box.y, t.box.y + lineHeight(t.font)});
  const std::vector<Obstacle> obstacles = obstaclesOf(page, lines);
  double tallest = 0;
  for (const Obstacle& o : obstacles) tallest = std::max(tallest, o.span.height());
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    PlacedText& t = page.texts[i];
    const Span line = lines[i];
    const double start = t.box.x + kBeside;
    double room = rightEdge;
    if (t.box.width > 0) room = std::min(room, t.box.x + t.box.width);
    auto o = std::lower_bound(obstacles.begin(), obstacles.end(), line.top - tallest,
                              [](const Obstacle& a, double top) { return a.span.top < top; });
    for (; o != obstacles.end() && o->span.top < line.bottom; ++o) {
      if (o->left <= start || o->left >= room) continue;
      const double across = overlap(line, o->span);
      const double needed =
          (o->text == Obstacle::kRule ? line.height() : std::min(line.height(), o->span.height())) / 2;
      if (across > needed) room = o->left;
    }
    t.room = room;
  }
}

}  // namespace report
