#include "platform/report/text_room.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// A vertical stroke that texts to its left stop before.
struct Rule {
  double x;
  Span span;
};

// Font heights in millimetres, measured once per font at a printer's resolution.
class LineHeights {
 public:
  LineHeights() : ruler_(1, 1, QImage::Format_Mono) {
    constexpr int kDotsPerMetre = 47244;  // 1200 dots an inch
    ruler_.setDotsPerMeterX(kDotsPerMetre);
    ruler_.setDotsPerMeterY(kDotsPerMetre);
  }
  double of(const ui::Font& font) {
    for (const auto& [f, height] : known_)
      if (f == font) return height;
    const QFontMetricsF m(ui::toQFont(font), &ruler_);
    const double height = (m.ascent() + m.descent()) * 25.4 / ruler_.logicalDpiY();
    known_.emplace_back(font, height);
    return height;
  }

 private:
  QImage ruler_;
  std::vector<std::pair<ui::Font, double>> known_;
};

std::vector<Rule> rulesOf(const Page& page) {
  std::vector<Rule> rules;
  for (const PlacedLine& l : page.lines)
    if (std::abs(l.x1 - l.x2) < 1e-9)
      rules.push_back({l.x1 - l.penWidth / 2, {std::min(l.y1, l.y2), std::max(l.y1, l.y2)}});
  for (const PlacedBox& b : page.boxes) {
    const Span sides{b.box.y, b.box.y + b.box.height};
    rules.push_back({b.box.x - b.penWidth / 2, sides});
    rules.push_back({b.box.x + b.box.width - b.penWidth / 2, sides});
  }
  return rules;
}

}  // namespace

void setTextRooms(Page& page, double rightEdge) {
  LineHeights heights;
  std::vector<Span> lines;
  lines.reserve(page.texts.size());
  for (const PlacedText& t : page.texts) lines.push_back({t.box.y, t.box.y + heights.of(t.font)});
  const std::vector<Rule> rules = rulesOf(page);
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    PlacedText& t = page.texts[i];
    const double start = t.box.x + kBeside;
    double room = rightEdge;
    if (t.box.width > 0) room = std::min(room, t.box.x + t.box.width);
    for (std::size_t j = 0; j < page.texts.size(); ++j) {
      const double left = page.texts[j].box.x;
      if (left > start && left < room &&
          overlap(lines[i], lines[j]) > std::min(lines[i].height(), lines[j].height()) / 2)
        room = left;
    }
    for (const Rule& r : rules)
      if (r.x > start && r.x < room && overlap(lines[i], r.span) > lines[i].height() / 2) room = r.x;
    t.room = room;
  }
}

}  // namespace report
