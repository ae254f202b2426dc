#include "layouts/certificate_form.h"

#include "layouts/certificate_form_controls.h"

namespace layouts {

using namespace ui;

const WindowLayout& updateForma1() {
  static constexpr WindowLayout design{
      .kind = WindowKind::MdiChild,
      .caption = "Ветеринарный сертификат Таможенного союза (Форма №1)",
      .at = {20, 0, 516, 615},
      .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
      .color = rgb(221, 221, 255),
      .flags = wflag::Resizable | wflag::Maximize | wflag::SystemMenu | wflag::Tiled,
      .icon = "kestrow.ico",
      .wallpaper = "fon_nnn.jpg",
      .controls = forma1::kControls,
  };
  return design;
}

}  // namespace layouts
