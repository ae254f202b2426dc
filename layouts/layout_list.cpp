#include "layouts/layout_list.h"

namespace layouts {

namespace {

using namespace ui;

constexpr FontLayout kNoteFont{.face = "Arial CYR", .size = 7, .color = rgb(96, 96, 96)};

constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {4, 4, 274, 110}},
    {.kind = ControlKind::Tab, .use = "?TAB:2", .text = "[Настройка по умолчанию]", .parent = "?CURRENTTAB"},
    {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {8, 22, 265, 66}, .parent = "?TAB:2",
     .tip = "Просмотр и редактирования настройки печати", .flags = flag::Flat | flag::Immediate},
    {.kind = ControlKind::Button, .use = "?CHANGE:3", .at = {201, 92, 51, 14}, .text = "[Изменить]",
     .parent = "?TAB:2", .tip = "Изменить текущую настройку", .flags = flag::Flat | flag::Default},
    {.kind = ControlKind::String, .use = "?STRING1", .at = {5, 129},
     .text = "[Настройка на стандартный лазерный принтер] [практически на все]", .font = kNoteFont,
     .flags = flag::Transparent},
    {.kind = ControlKind::String, .use = "?STRING1:2", .at = {5, 138},
     .text = "[Можно настроить на матричный, струйный. Шаг настройки 0.1 мм]", .font = kNoteFont,
     .flags = flag::Transparent},
};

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
    .controls = kControls,
};

const std::span<const ListColumn> kBrowseNastrColumns = kColumns;

const ListLook kBrowseNastrListLook{.selectedText = rgb(255, 255, 255), .selectedBackground = 0xFFC68C};

}  // namespace layouts
