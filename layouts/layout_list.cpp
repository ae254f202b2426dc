#include "layouts/layout_list.h"

namespace layouts {

namespace {

using namespace ui;

constexpr ListColumn kColumns[] = {
    {.field = "LAS:NAME", .header = "[Наименование настройки]", .headerAlign = Align::Center, .width = 127,
     .indent = 2, .picture = "@s30"},
    {.field = "LAS:NFORM", .header = "[№ последней отредакт. формы]", .width = 56, .align = Align::Right,
     .indent = 2, .picture = "@n_8b"},
};

}  // namespace

const WindowLayout kBrowseNastr{
    .kind = WindowKind::MdiChild,
    .caption = "Содержание настройки",
    .at = {0, 0, 283, 149},
    .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
    .color = rgb(192, 192, 192),
    .flags = wflag::Center | wflag::Resizable | wflag::SystemMenu | wflag::Tiled,
    .icon = "Sch-ord.ico",
    .wallpaper = "fon_nnn.jpg",
    .controls = layout_list::kControls,
};

const std::span<const ListColumn> kBrowseNastrColumns = kColumns;

const ListLook kBrowseNastrListLook{.selectedText = rgb(255, 255, 255), .selectedBackground = 0xFFC68C};

}  // namespace layouts
