#include "layouts/certificate_register.h"

namespace layouts {

namespace {

using namespace ui;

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
    .controls = certificate_register::kControls,
};

const std::span<const ListColumn> kBrowseForma1Certificates = kCertificates;
const std::span<const ListColumn> kBrowseForma1Animals = kAnimals;
const std::span<const ListColumn> kBrowseForma1Counterparties = kCounterparties;

const ListLook kBrowseForma1ListLook{
    .selectedText = 0x000080, .selectedBackground = 0xDCFEFD, .grid = 0x47911C, .lineHeight = 12};

const ListStyle kBrowseForma1Style1{.font = {.face = "Arial", .size = 8, .style = fontstyle::Bold}};

}  // namespace layouts
