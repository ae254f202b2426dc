#pragma once
// The certificate register: counterparties on the left, their certificates on a sheet
// of three tabs at the upper right, the highlighted certificate's animals below, with
// the free-text search, the record count and the buttons of the three lists.

#include <span>

#include "platform/ui/list_format.h"
#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kBrowseForma1;

// The columns of the three lists, in the order of their row queues.
extern const std::span<const ui::ListColumn> kBrowseForma1Certificates;  // ?BROWSE:1
extern const std::span<const ui::ListColumn> kBrowseForma1Animals;       // ?LIST
extern const std::span<const ui::ListColumn> kBrowseForma1Counterparties;  // ?LIST:2

// The look the three lists share; the certificate and animal lists select cell by cell.
extern const ui::ListLook kBrowseForma1ListLook;
// List style 1: the certificate number and the animal's inventory number, Arial 8 bold.
extern const ui::ListStyle kBrowseForma1Style1;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::certificate_register {

using namespace ui;

inline constexpr FontLayout kListFont{.face = "Arial CYR", .size = 9, .style = fontstyle::Bold};
inline constexpr FontLayout kSmallFont{.face = "Arial CYR", .size = 7};
inline constexpr std::int32_t kWhite = rgb(255, 255, 255);

inline constexpr const char* kCounterpartyTip =
    "[Порядок работы]\r\n"
    "1. Добавьте или выберите контрагента\r\n"
    "2. Выберите закладку \"...По контрагенту...\"\r\n"
    "3. Добавьте документ\r\n"
    "4. Распечатайте документ\r\n"
    "\r\n"
    "[Ctrl + левая кнопка мыши] - сортировка по убыванию\r\n"
    "[Ctrl + правая кнопка мыши] - сортировка по возрастанию";

inline constexpr const char* kCertificateTip =
    "Информация о выданных и испорченных документах.\r\n"
    "\r\n"
    "[Поиск] - введите текст и нажмите кнопку \"Найти\":\r\n"
    "    найденный документ станет первым в таблице\r\n"
    "[Фильтр] - кнопка установки фильтра\r\n"
    "[Закладки] - порядок документов в таблице\r\n"
    "\r\n"
    "[Ctrl + левая кнопка мыши] - сортировка столбца по убыванию\r\n"
    "[Ctrl + правая кнопка мыши] - сортировка столбца по возрастанию";

constexpr ControlLayout prompt(const char* use, int x, int y, const char* text) {
  return {.kind = ControlKind::Prompt, .use = use, .at = {x, y}, .text = text, .flags = flag::Transparent};
}

constexpr ControlLayout list(const char* use, Rect at, const char* tip) {
  return {.kind = ControlKind::List, .use = use, .at = at, .font = kListFont, .color = kWhite, .tip = tip,
          .flags = flag::Flat | flag::Immediate};
}

constexpr ControlLayout textButton(const char* use, int x, int y, const char* text, const char* parent = "",
                                 const char* tip = "") {
  return {.kind = ControlKind::Button, .use = use, .at = {x, y, 42, 12}, .text = text, .parent = parent, .tip = tip};
}

constexpr ControlLayout iconButton(const char* use, Rect at, const char* icon, const char* tip, unsigned flags = 0) {
  return {.kind = ControlKind::Button, .use = use, .at = at, .tip = tip, .icon = icon, .flags = flag::Flat | flags};
}

// The icon buttons of the certificate list (y 163) and of the animal list (y 300).
constexpr Rect small(int x, int y) { return {x, y, 18, 14}; }

inline constexpr ControlLayout kControls[] = {
    prompt("?FRM:F2:PROMPT:4", 11, 8, "...[1] Контрагенты..."),
    list("?LIST:2", {9, 19, 187, 275}, kCounterpartyTip),
    textButton("?INSERT:2", 67, 315, "Добавить"),
    textButton("?CHANGE:2", 109, 315, "Изменить"),
    textButton("?DELETE:2", 151, 315, "Удалить"),
    {.kind = ControlKind::Prompt, .use = "?KOL_FORM:PROMPT", .at = {121, 300}, .text = "всего выдано:",
     .font = kSmallFont, .flags = flag::Transparent},
    {.kind = ControlKind::Entry, .use = "?KOL_FORM", .at = {166, 299, 28, 10},
     .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Bold, .color = 0x408000}, .picture = "@n_6b",
     .flags = flag::Right | flag::ReadOnly | flag::Skip | flag::Flat | flag::Transparent},
    prompt("?FRM:F2:PROMPT:3", 205, 8, "...[2] Формы документов..."),
    {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {202, 19, 320, 194}},
    {.kind = ControlKind::Tab, .use = "?TAB1", .text = "...По контрагенту...", .parent = "?CURRENTTAB"},
    {.kind = ControlKind::Tab, .use = "?TAB2", .text = "...Все [по номеру сертификата]...", .parent = "?CURRENTTAB"},
    {.kind = ControlKind::Tab, .use = "?TAB3", .text = "Все [по наименованию]", .parent = "?CURRENTTAB"},
    list("?BROWSE:1", {207, 36, 309, 123}, kCertificateTip),
    iconButton("?QUERY", small(217, 163), "WAFIND.ICO", "Утановить фильтр"),
    iconButton("?BUTTON12", small(237, 163), "PRNFONT.ICO", "Печать лицевой стороны"),
    iconButton("?BUTTON13", small(257, 163), "PRNFONT.ICO", "Печать обратной стороны"),
    iconButton("?BUTTON14", small(277, 163), "PRNFONT.ICO", "Печать обратной стороны корешка"),
    iconButton("?BUTTON15", small(297, 163), "PRNFONT.ICO",
               "[Произвольный отчёт по условию фильтра]\r\n"
               "\r\n"
               "[1] Установть фильтр\r\n"
               "[2] Выбрать данный отчёт.\r\n"
               "\r\n"
               "[Без фильтра в отчёт попадут все записи]"),
    iconButton("?INSERT:3", small(415, 163), "d_plus.ico",
               "Добавить документ\r\n(Только при выборе закладки \r\nПо контрагенту)"),
    iconButton("?CHANGE:3", small(447, 163), "d_edit.ico", "Изменить документ", flag::Default),
    iconButton("?DELETE:3", small(479, 163), "d_minus.ico", "Удалить документ"),
    {.kind = ControlKind::Group, .use = "?FUZZYGROUP", .at = {252, 184, 263, 24}, .text = "Поиск произвольного текста",
     .font = kSmallFont, .flags = flag::Boxed},
    {.kind = ControlKind::Entry, .use = "?FUZZYQUERY", .at = {256, 193, 162, 10}, .parent = "?FUZZYGROUP",
     .picture = "@S255"},
    textButton("?FUZZYGO", 422, 192, "Найти", "?FUZZYGROUP",
               "[1] Ввести искомый текст\r\n"
               "[2] Нажать кнопку Найти...\r\n"
               "[3] Найденный документ станет \r\n"
               "     первым в таблице"),
    textButton("?FUZZYCLEAR", 466, 192, "Очистить", "?FUZZYGROUP"),
    prompt("?FRM:F2:PROMPT:2", 208, 219, "...[3] Животные для описи..."),
    list("?LIST", {207, 230, 310, 64}, "Информация о животных включенных в опись"),
    iconButton("?PRINT", {275, 300, 21, 14}, "PRNFONT.ICO", "Опись для товарных животных"),
    iconButton("?PRINT:2", {296, 300, 21, 14}, "PRNFONT.ICO", "Опись для племенных животных"),
    iconButton("?INSERT", small(415, 300), "d_plus.ico", "Добавить запись"),
    iconButton("?CHANGE", small(447, 300), "d_edit.ico", "Изменить запись"),
    iconButton("?DELETE", small(479, 300), "d_minus.ico", "Удалить запись"),
};

}  // namespace layouts::certificate_register
