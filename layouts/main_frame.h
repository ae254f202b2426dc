#pragma once
// The application frame's window: menu bar, toolbar with its check boxes, status bar.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kMainFrame;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::main_frame {

using namespace ui;

inline constexpr FontLayout kMenuFont{.face = "Times New Roman", .size = 9, .charset = 204};
inline constexpr FontLayout kBarFont{.face = "Arial CYR", .size = 8};

constexpr ControlLayout menu(const char* use, const char* text, const char* msg = "", const char* icon = "") {
  return {.kind = ControlKind::Menu, .use = use, .text = text, .parent = "?MENUBAR", .font = kMenuFont,
          .msg = msg, .icon = icon};
}

constexpr ControlLayout item(const char* parent, const char* use, const char* text, const char* msg,
                           const char* icon, StdAction action = StdAction::None) {
  return {.kind = ControlKind::Item, .use = use, .text = text, .parent = parent, .font = kMenuFont,
          .msg = msg, .icon = icon, .std = action};
}

constexpr ControlLayout separator(const char* parent) {
  return {.kind = ControlKind::Separator, .parent = parent};
}

constexpr ControlLayout button(const char* use, int x, const char* tip, const char* icon, unsigned flags) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, 2, 16, 14}, .parent = "?TOOLBAR", .font = kBarFont,
          .tip = tip, .icon = icon, .flags = flag::Flat | flags};
}

constexpr ControlLayout check(const char* use, int x, int y, int width, const char* text) {
  return {.kind = ControlKind::Check, .use = use, .at = {x, y, width, 9}, .text = text, .parent = "?TOOLBAR",
          .font = kBarFont};
}

inline constexpr const char* kFile = "?MENU:FILE";
inline constexpr const char* kEdit = "?MENU:EDIT";
inline constexpr const char* kForm = "?MENU:FORMA1";
inline constexpr const char* kHelp = "?MENU:HELP";

inline constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::MenuBar, .use = "?MENUBAR", .font = kMenuFont},
    menu(kFile, "...&Файл..."),
    item(kFile, "?PRINTSETUP", "&Настройки принтера...", "Настройки принтера...", "PRNFONT.ICO"),
    separator(kFile),
    item(kFile, "?EXIT", "Выход", "Exit this application", "EXIT.ICO", StdAction::Close),
    menu(kEdit, "...&Редактировать...", "Редактировать"),
    // The standard actions with the standard icons of cutting, copying and pasting.
    item(kEdit, "?CUT", "Вырезать", "Вырезать в Clipboard", "EDITCUT.ICO", StdAction::Cut),
    separator(kEdit),
    item(kEdit, "?COPY", "Копировать", "Копировать в Clipboard", "EDITCOPY.ICO", StdAction::Copy),
    separator(kEdit),
    item(kEdit, "?PASTE", "Вклеить", "Вклеить в документ", "EDITPASTE.ICO", StdAction::Paste),
    menu(kForm, "...Форма №1...", "", "adr1.ico"),
    item(kForm, "?FORMA1", "Подготовка и печать 'Форма №1'", "Подготовка и печать 'Форма №1'", "adr1.ico"),
    separator(kForm),
    item(kForm, "?ФОРМА1ОТЧЕТОВЫДАННЫХДОКУМЕНТАХ", "Отчет о выданных документах", "Отчет о выданных документах",
         "PRNFONT.ICO"),
    separator(kForm),
    item(kForm, "?NSTRFRM", "Настройка формы", "", "Sch-ord.ico"),
    menu(kHelp, "...Помощь...", "", "PAPR.ICO"),
    item(kHelp, "?ПОМОЩЬПРАВИЛАЗАПОЛНЕНИя", "Инструкция по работе  ", "Правила заполнения", "PAPR.ICO"),
    separator(kHelp),
    item(kHelp, "?ПОМОЩЬОПРОГРАММЕ", "О программе", "О программе", "PAPR.ICO"),

    {.kind = ControlKind::Toolbar, .use = "?TOOLBAR", .at = {0, 0, 400, 24}, .font = kBarFont},
    button("?TOOLBAR:TOP", 4, "Первая страница", "WAVCRFIRST.ICO", flag::Disable),
    button("?TOOLBAR:PAGEUP", 20, "Предыдущая страница", "WAVCRPRIOR.ICO", flag::Disable),
    button("?TOOLBAR:UP", 36, "Предыдущая запись", "WAVCRUP.ICO", flag::Disable),
    button("?TOOLBAR:LOCATE", 52, "Фильтр", "WAFIND.ICO", flag::Disable),
    button("?TOOLBAR:DOWN", 68, "Следующая запись", "WAVCRDOWN.ICO", flag::Disable),
    button("?TOOLBAR:PAGEDOWN", 84, "Следующая страница", "WAVCRNEXT.ICO", flag::Disable),
    button("?TOOLBAR:BOTTOM", 100, "Последняя страница", "WAVCRLAST.ICO", flag::Disable),
    button("?TOOLBAR:SELECT", 116, "Выбрать запись", "WAMARK.ICO", flag::Disable),
    button("?TOOLBAR:INSERT", 132, "Добавить запись", "WAINSERT.ICO", flag::Disable),
    button("?TOOLBAR:CHANGE", 148, "Редактировать запись", "WACHANGE.ICO", flag::Disable),
    button("?TOOLBAR:DELETE", 164, "Удалить запись", "WADELETE.ICO", flag::Disable),
    button("?TOOLBAR:HISTORY", 180, "Вставить предыдущее значение", "WADITTO.ICO", flag::Disable),
    button("?TOOLBAR:HELP", 196, "Помощь", "WAVCRHELP.ICO", flag::Disable | flag::Hide),
    button("?BUTTON15", 219, "[Точная настройка печати строк формы]", "Sch-ord.ico", 0),
    button("?BUTTON16", 242, "[Контакты (электронный адрес, сайт)]", "PAPR.ICO", flag::Transparent),
    button("?BUTTON17", 263, "", "lampa.ico", 0),
    // Wide enough for the longer text the check box takes after its first event.
    check("?SORT", 294, 5, 128, "Подсказки"),
    check("?BLANK", 426, 1, 80, "Показать бланк"),
    check("?WP", 426, 10, 80, "Показать подложку"),
};

}  // namespace layouts::main_frame
