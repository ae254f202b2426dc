#pragma once
// The layout list "Содержание настройки": the layout records by name and number, and
// the button that opens the layout editor.

#include <span>

#include "platform/ui/list_format.h"
#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kBrowseNastr;
// The columns of ?BROWSE:1, in the order of its row queue.
extern const std::span<const ui::ListColumn> kBrowseNastrColumns;
extern const ui::ListLook kBrowseNastrListLook;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::layout_list {

using namespace ui;

inline constexpr FontLayout kNoteFont{.face = "Arial CYR", .size = 7, .color = rgb(96, 96, 96)};

inline constexpr ControlLayout kControls[] = {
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

}  // namespace layouts::layout_list
