#include "layouts/layout_editor.h"

#include <deque>
#include <vector>

#include "layouts/layout_editor_spins.h"

namespace layouts {

namespace {

using namespace ui;
using nastr::SpinPair;

using nastr::kFrontTab;
constexpr const char* kBackTab = "?TAB:2";
constexpr FontLayout kSpinFont{.face = "Arial CYR", .size = 8};

// The issuing-authority header lines keep within the sheet's margins.
bool isHeader(int pair) { return pair <= 3; }
// Pictures "n-10.1": the header and date line pairs, the Y of F1 and the X of F2.
bool isWide(int pair, bool y) { return pair <= 7 || (pair == 8 && y) || (pair == 9 && !y); }

class Builder {
 public:
  void add(std::span<const ControlLayout> designs) { controls_.insert(controls_.end(), designs.begin(), designs.end()); }
  void add(const ControlLayout& design) { controls_.push_back(design); }

  // The X spin box of a pair, then its Y spin box on the same row.
  void addPair(const SpinPair& p) {
    const char* tab = p.pair <= nastr::kFrontPairs ? kFrontTab : kBackTab;
    for (const bool y : {false, true}) {
      const std::string field = std::string(y ? "AY" : p.pair == 8 ? "AZ" : "AX") + p.item;
      ControlLayout spin{.kind = ControlKind::Spin,
                         .use = keep("?LAS:" + field),
                         .at = {p.x + (y ? p.step : 0), p.y, p.width, nastr::kSpinHeight},
                         .parent = tab,
                         .font = kSpinFont,
                         .picture = isWide(p.pair, y) ? "@n-10.1" : "@n-6.1",
                         .tip = y ? keep(nastr::yTip(p.pair, p.tip)) : p.tip,
                         .step = 0.1,
                         .flags = flag::Right | flag::Flat | (y ? 0u : flag::Across)};
      if (isHeader(p.pair)) {
        spin.rangeLow = 5;
        spin.rangeHigh = 100;
      }
      add(spin);
    }
  }

  std::vector<ControlLayout> take() { return std::move(controls_); }
  std::deque<std::string> names;  // use names and tips of the generated controls

 private:
  const char* keep(std::string text) { return names.emplace_back(std::move(text)).c_str(); }
  std::vector<ControlLayout> controls_;
};

struct Layout {
  Layout() {
    Builder b;
    b.add({.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {4, 3, 425, 460}});
    b.add({.kind = ControlKind::Tab, .use = kFrontTab, .text = "[Текущая настройка (лицевая сторона)]",
           .parent = "?CURRENTTAB", .tip = "[Текущая настройка (лицевая сторона)]"});
    b.add({.kind = ControlKind::Image, .use = "?IMAGE1", .at = {9, 20, 415, 439}, .parent = kFrontTab,
           .icon = "s1_nstr.jpg"});
    const auto pairs = nastr::spinPairs();
    auto back = pairs.begin();
    while (back != pairs.end() && back->pair <= nastr::kFrontPairs) b.addPair(*back++);
    b.add(nastr::kFrontControls);
    b.add({.kind = ControlKind::Tab, .use = kBackTab, .text = "[Текущая настройка (обратная сторона]",
           .parent = "?CURRENTTAB", .tip = "[Текущая настройка (обратная сторона]"});
    b.add({.kind = ControlKind::Image, .use = "?IMAGE2", .at = {9, 21, 417, 439}, .parent = kBackTab,
           .icon = "Forma_1_2.jpg"});
    for (; back != pairs.end(); ++back) b.addPair(*back);
    controls = b.take();
    names = std::move(b.names);
    design = WindowLayout{
        .kind = WindowKind::MdiChild,
        .caption = "Form LAST",
        .at = {0, 0, 431, 467},
        .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
        .color = rgb(192, 192, 192),
        .flags = wflag::Center | wflag::SystemMenu | wflag::Tiled,
        .icon = "kestrow.ico",
        .wallpaper = "fon_nnn.jpg",
        .controls = controls,
    };
  }
  std::deque<std::string> names;
  std::vector<ControlLayout> controls;
  WindowLayout design;
};

}  // namespace

const WindowLayout& updateNastr() {
  static const Layout layout;
  return layout.design;
}

namespace nastr {

std::string yTip(int pair, const char* xTip) {
  if (pair == 9) return "выдал]  Y строка 2";
  std::string tip = xTip;
  const std::size_t words = tip.find("]  ");
  if (words == std::string::npos) return tip;
  const std::size_t axis = words + 3;
  for (const std::string letter : {"X", "Х"})  // Latin, Cyrillic
    if (tip.compare(axis, letter.size(), letter) == 0) return tip.replace(axis, letter.size(), "Y");
  return tip;
}

}  // namespace nastr

}  // namespace layouts
