#include "layouts/certificate_register.h"

namespace layouts {

namespace {

using namespace ui;

constexpr FontLayout kListFont{.face = "Arial CYR", .size = 9, .style = fontstyle::Bold};
constexpr FontLayout kSmallFont{.face = "Arial CYR", .size = 7};
constexpr std::int32_t kWhite = rgb(255, 255, 255);

constexpr const char* kCounterpartyTip =
    "[Порядок работы]\r\n"
    "1. Добавьте или выберите контрагента\r\n"
    "2. Выберите закладку \"...По контрагенту...\"\r\n"
    "3. Добавьте документ\r\n"
    "4. Распечатайте документ\r\n"
    "\r\n"
    "[Ctrl + левая кнопка мыши] - сортировка по убыванию\r\n"
    "[Ctrl + правая кнопка мыши] - сортировка по возрастанию";

constexpr const char* kCertificateTip =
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

constexpr ControlLayout kControls[] = {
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

// Every certificate cell carries its four colours; the number also its style.
constexpr ListColumn kCertificates[] = {
    {.field = "FRM:NOMSV", .header = "[№ свидетельства]", .headerAlign = Align::Center, .width = 89,
     .align = Align::Right, .indent = 31, .picture = "@s8", .fixed = true, .colors = true, .style = true},
    {.field = "FRM:DATAVV", .header = "[Дата выдачи]", .headerAlign = Align::Center, .headerIndent = 6, .width = 64,
     .align = Align::Right, .indent = 9, .picture = "@d6.b", .fixed = true, .colors = true},
    {.field = "FRM:OPIS", .header = "[Описание]", .headerIndent = 4, .width = 110, .indent = 2, .picture = "@s25",
     .colors = true},
    {.field = "FRM:F2", .header = "[Кому]", .headerIndent = 2, .width = 288, .indent = 1, .picture = "@s72",
     .colors = true},
    {.field = "FRM:COMMENT", .header = "[Статус]", .headerAlign = Align::Center, .headerIndent = 6, .width = 43,
     .indent = 2, .picture = "@s9", .colors = true},
    {.field = "FRM:F49", .width = 156, .indent = 2, .picture = "@s39", .colors = true},
    {.field = "FRM:F50", .width = 156, .indent = 2, .picture = "@s39", .colors = true},
};

constexpr ListColumn kAnimals[] = {
    {.field = "ANI:INVENT", .header = "[Инвентарный №]", .headerIndent = 2, .width = 66, .indent = 3,
     .picture = "@s15", .colors = true, .style = true},
    {.field = "ANI:KICHKA", .header = "[Кличка]", .headerAlign = Align::Center, .headerIndent = 2, .width = 71,
     .indent = 3, .picture = "@s15", .colors = true},
    {.field = "ANI:NFORM", .header = "[№ свидетельства]", .headerIndent = 2, .width = 84, .indent = 4,
     .picture = "@n_9b", .colors = true},
};

constexpr ListColumn kCounterparties[] = {
    {.field = "KAG:NAME", .header = "Наименование", .headerAlign = Align::Center, .width = 320, .indent = 2,
     .picture = "@s80"},
};

}  // namespace

const WindowLayout kBrowseForma1{
    .kind = WindowKind::MdiChild,
    .caption = "Ф о р м а  №1 [Таможенный союз]",
    .at = {0, 0, 525, 333},
    .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
    .color = 0xCDD3D8,
    .flags = wflag::Center | wflag::Resizable | wflag::SystemMenu,
    .icon = "kestrow.ico",
    .controls = kControls,
};

const std::span<const ListColumn> kBrowseForma1Certificates = kCertificates;
const std::span<const ListColumn> kBrowseForma1Animals = kAnimals;
const std::span<const ListColumn> kBrowseForma1Counterparties = kCounterparties;

const ListLook kBrowseForma1ListLook{
    .selectedText = 0x000080, .selectedBackground = 0xDCFEFD, .grid = 0x47911C, .lineHeight = 12};

const ListStyle kBrowseForma1Style1{.font = {.face = "Arial", .size = 8, .style = fontstyle::Bold}};

}  // namespace layouts
