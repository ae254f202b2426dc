#include "platform/report/report.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/qt_text.h"

namespace report {

namespace {

// The font a report structure designs for a control: its own parts, then the band's,
// then the report's, then the platform's default.
ui::Font designedFont(const ReportLayout& r, const BandLayout& b, const ReportControl& c) {
  const ui::Font base{QStringLiteral("MS Sans Serif"), 8, ui::fontstyle::Normal, 0, 0};
  return ui::resolveFont(c.font, ui::resolveFont(b.font, ui::resolveFont(r.font, base)));
}

}  // namespace

Report::Report(const ReportLayout& layout) : layout_(layout) {
  for (std::size_t b = 0; b < layout.bands.size(); ++b) {
    const BandLayout& band = layout.bands[b];
    if (band.kind == BandKind::PageHeader) pageHeader_ = int(b);
    if (band.kind == BandKind::PageFooter) pageFooter_ = int(b);
    if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter) {
      int g = groupOf(band.breakOn);
      if (g < 0) {
        groups_.push_back({band.breakOn, {}, {}, -1, -1});
        g = int(groups_.size()) - 1;
      }
      (band.kind == BandKind::GroupHeader ? groups_[g].header : groups_[g].footer) = int(b);
    }
    const bool footer = band.kind == BandKind::GroupFooter || band.kind == BandKind::PageFooter;
    for (const ReportControl& c : band.controls) {
      const ui::Font f = designedFont(layout, band, c);
      controls_.push_back({&c, int(b), {}, core::Picture::parse(c.picture), f, f, c.at.x, c.at.y, 0, -1, footer, {}});
    }
  }
  for (Control& c : controls_) {
    if (!*c.design->resetOn) continue;
    c.resetGroup = groupOf(c.design->resetOn);
    if (c.resetGroup < 0) throw std::invalid_argument(std::string("no group breaks on ") + c.design->resetOn);
  }
}

int Report::control(std::string_view use) const {
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (use == controls_[i].design->use) return int(i) + 1;
  return 0;
}

std::vector<int> Report::controls() const {
  std::vector<int> all;
  for (std::size_t i = 0; i < controls_.size(); ++i) all.push_back(int(i) + 1);
  return all;
}

void Report::bindBreak(std::string_view breakOn, ui::Var var) {
  if (const int g = groupOf(breakOn); g >= 0) groups_[g].var = var;
}

int Report::groupOf(std::string_view breakOn) const {
  for (std::size_t g = 0; g < groups_.size(); ++g)
    if (groups_[g].breakOn == breakOn) return int(g);
  return -1;
}

int Report::bandIndex(std::string_view use) const {
  for (std::size_t b = 0; b < layout_.bands.size(); ++b)
    if (use == layout_.bands[b].use) return int(b);
  return -1;
}

// ---- run-time properties; an unknown control number changes nothing ----

Report::Control* Report::at(int control) {
  return control >= 1 && control <= int(controls_.size()) ? &controls_[std::size_t(control - 1)] : nullptr;
}

std::string_view Report::use(int control) const { return controls_.at(std::size_t(control - 1)).design->use; }

void Report::bind(int control, ui::Var var) {
  if (Control* c = at(control)) c->var = var;
}
void Report::setX(int control, double mm) {
  if (Control* c = at(control)) c->x = mm;
}
void Report::setY(int control, double mm) {
  if (Control* c = at(control)) c->y = mm;
}
double Report::x(int control) const { return controls_.at(std::size_t(control - 1)).x; }
double Report::y(int control) const { return controls_.at(std::size_t(control - 1)).y; }
void Report::setFontFace(int control, const QString& face) {
  if (Control* c = at(control)) c->font.face = face;
}
void Report::setFontSize(int control, int points) {
  if (Control* c = at(control)) c->font.size = points;
}
void Report::setFontStyle(int control, int style) {
  if (Control* c = at(control)) c->font.style = style;
}
void Report::setFontColor(int control, std::int32_t colorref) {
  if (Control* c = at(control)) c->font.color = colorref;
}
void Report::setCharset(int control, int charset) {
  if (Control* c = at(control)) c->font.charset = charset;
}
const ui::Font& Report::font(int control) const { return controls_.at(std::size_t(control - 1)).font; }

void Report::setOrigin(double x, double y) {
  originX_ = x;
  originY_ = y;
}

// ---- printing ----

void Report::open() {
  document_ = Document{QString::fromUtf8(layout_.title), layout_.paperWidth, layout_.paperHeight, {}};
  for (Group& g : groups_) g.value.reset();
  for (Control& c : controls_) {
    c.count = 0;
    c.held.reset();
  }
  open_ = true;
  pageOpen_ = false;
}

bool Report::print(std::string_view band) {
  const int b = bandIndex(band);
  if (!open_ || b < 0) return false;
  if (layout_.bands[b].kind == BandKind::Detail) {
    takeBreaks();
    for (Control& c : controls_)
      if (c.design->total == Total::Count) ++c.count;
  }
  place(b);
  if (layout_.bands[b].kind == BandKind::Detail) holdFooterTexts();
  return true;
}

void Report::holdFooterTexts() {
  for (Control& c : controls_)
    if (c.inFooter && c.design->total == Total::None) c.held = textOf(c);
}

// A changed break value closes its group and every group inside it (footers from the
// innermost out) and opens them anew (headers from the outermost in).
void Report::takeBreaks() {
  std::size_t changed = groups_.size();
  for (std::size_t g = 0; g < groups_.size(); ++g)
    if (!groups_[g].value || *groups_[g].value != groups_[g].var.textValue()) {
      changed = g;
      break;
    }
  if (changed == groups_.size()) return;
  for (std::size_t g = groups_.size(); g-- > changed;)
    if (groups_[g].value && groups_[g].footer >= 0) place(groups_[g].footer);
  for (std::size_t g = changed; g < groups_.size(); ++g) {
    groups_[g].value = groups_[g].var.textValue();
    for (Control& c : controls_)
      if (c.resetGroup == int(g)) c.count = 0;
    if (groups_[g].header >= 0) place(groups_[g].header);
  }
}

void Report::end() {
  if (!open_) return;
  for (std::size_t g = groups_.size(); g-- > 0;)
    if (groups_[g].value && groups_[g].footer >= 0) place(groups_[g].footer);
  if (pageOpen_) finishPage();
  open_ = false;
}

void Report::discard() {
  document_.pages.clear();
  open_ = false;
  pageOpen_ = false;
}

double Report::footerHeight() const { return pageFooter_ >= 0 ? layout_.bands[pageFooter_].height : 0; }

void Report::startPage() {
  document_.pages.emplace_back();
  pageOpen_ = true;
  pageHasBody_ = false;
  cursor_ = layout_.area.y;
  if (pageHeader_ >= 0) {
    placeControls(pageHeader_, cursor_, document_.pages.back());
    cursor_ += layout_.bands[pageHeader_].height;
  }
}

// The page's texts get their room once everything is on it, up to the page area's
// right edge.
void Report::finishPage() {
  if (pageFooter_ >= 0)
    placeControls(pageFooter_, layout_.area.y + layout_.area.height - footerHeight(), document_.pages.back());
  rooms_.set(document_.pages.back(), std::min(layout_.area.x + layout_.area.width, layout_.paperWidth));
  pageOpen_ = false;
}

// A band goes on the open page when it fits above the page footer; otherwise the page
// is finished and it goes on a new one (a band taller than the area still prints,
// alone on its page).
void Report::place(int band) {
  const double height = layout_.bands[band].height;
  const double bottom = layout_.area.y + layout_.area.height - footerHeight();
  if (pageOpen_ && pageHasBody_ && cursor_ + height > bottom + 1e-9) finishPage();
  if (!pageOpen_) startPage();
  placeControls(band, cursor_, document_.pages.back());
  cursor_ += height;
  pageHasBody_ = true;
}

QString Report::textOf(const Control& c) const {
  if (c.design->kind == ControlKind::String) return QString::fromUtf8(c.design->text);
  if (c.design->total == Total::Count) {
    if (!c.picture) return QString::number(c.count);
    return core::toQString(c.picture->format(c.count));
  }
  return core::toQString(c.var.bound() ? c.var.display(c.picture) : std::string());
}

void Report::placeControls(int band, double top, Page& page) {
  const double left = layout_.area.x + originX_;
  top += originY_;
  for (const Control& c : controls_) {
    if (c.band != band) continue;
    const ReportControl& d = *c.design;
    const MmRect box{left + c.x, top + c.y, d.at.width, d.at.height};
    switch (d.kind) {
      case ControlKind::String:
      case ControlKind::Text: {
        ui::Font f = c.font;
        if (f.face.trimmed().isEmpty()) f.face = c.designedFont.face;
        if (f.size <= 0) f.size = c.designedFont.size;
        // A style without a weight (a layout's style of 0) is the normal weight.
        if ((f.style & ui::fontstyle::WeightMask) == 0) f.style |= ui::fontstyle::Normal;
        const QString text = c.held ? *c.held : textOf(c);
        if (!text.isEmpty()) page.texts.push_back({d.use, box, text, f, d.align});
        break;
      }
      case ControlKind::Line:
        page.lines.push_back({d.use, box.x, box.y, box.x + box.width, box.y + box.height, d.penWidth, d.color});
        break;
      case ControlKind::Box:
        page.boxes.push_back({d.use, box, d.penWidth, ui::kNoColor, d.transparent ? ui::kNoColor : d.color, d.rounded});
        break;
    }
  }
}

}  // namespace report
