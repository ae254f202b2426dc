#pragma once
// The counterparty form: the automatically numbered identifier and the name, in the
// genitive case, under which certificates are issued to the counterparty.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kUpdateAgent;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::counterparty_form {

using namespace ui;

inline constexpr const char* kTab = "?TAB:1";

constexpr ControlLayout button(const char* use, int x, const char* text, unsigned flags) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, 52, 49, 14}, .text = text, .tip = text,
          .flags = flag::Flat | flags};
}

inline constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {4, 4, 350, 44}},
    {.kind = ControlKind::Tab, .use = kTab, .text = "Форма редактирования", .parent = "?CURRENTTAB"},
    {.kind = ControlKind::Prompt, .use = "?KAG:ID:PROMPT", .at = {8, 20}, .text = "iD контрагента", .parent = kTab,
     .flags = flag::Transparent},
    // Decimal-aligned: a whole number lines up on the right.
    {.kind = ControlKind::Entry, .use = "?KAG:ID", .at = {61, 20, 50, 10}, .parent = kTab,
     .font = {.style = fontstyle::Bold}, .picture = "@n_8b",
     .tip = "iD контрагента \r\n[формируется автоматически]", .flags = flag::ReadOnly | flag::Skip | flag::Right},
    {.kind = ControlKind::Prompt, .use = "?KAG:NAME:PROMPT", .at = {8, 34},
     .text = "Контрагент [физическое/юридическое лицо]", .parent = kTab, .flags = flag::Transparent},
    {.kind = ControlKind::Entry, .use = "?KAG:NAME", .at = {162, 34, 188, 10}, .parent = kTab, .picture = "@s80",
     .tip = "[Наименование контрагента \r\nв родительном падеже]"},
    button("?OK", 251, "Сохранить", flag::Default),
    button("?CANCEL", 304, "Отменить", 0),
};

}  // namespace layouts::counterparty_form
