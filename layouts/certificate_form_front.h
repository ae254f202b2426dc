#pragma once
// The front of the blank, from the issuing authority's header to the laboratory line:
// each entry where its text is printed, between the captions printed on the blank.

#include "layouts/certificate_form_parts.h"

namespace layouts::forma1::front {

inline constexpr const char* T = kFrontTab;

inline constexpr const char* kAuthorityTip = "[Наименование уполномоченного органа]";
inline constexpr const char* kRecipientTip =
    "Кому выдан сертификат: полное наименование юридического лица или Ф. И. О. физического лица "
    "[в родительном падеже]";
inline constexpr const char* kSpeciesTip =
    "Вид животных (в родительном падеже) или биологических объектов, подлежащих отправке";
inline constexpr const char* kQuantityTip = "Количество животных: голов (мест, штук), цифрами и прописью";
inline constexpr const char* kSenderTip =
    "Наименование организации-отправителя и её полный адрес: населённый пункт, улица, номер дома, район, "
    "область, край, автономное образование или республика в составе Таможенного союза";
inline constexpr const char* kExportTip =
    "При отправке на экспорт: благополучие хозяйства и местности по болезням животных согласно Единым "
    "ветеринарным (ветеринарно-санитарным) требованиям Таможенного союза и срок благополучия (мес., лет)";
inline constexpr const char* kTerritoryTip =
    "Сколько животные находились на таможенной территории Таможенного союза: с рождения или не менее "
    "6 месяцев (нужное подчеркнуть), либо число месяцев";
inline constexpr const char* kQuarantineTip = "Место карантинирования животных перед отправкой и количество дней карантина";
inline constexpr const char* kLaboratoryTip = "Наименование лаборатории, в которой исследованы пробы от животных";

// The lines of the front from the header to the laboratory, in the order of the blank.
inline constexpr ControlLayout kFrontLines[] = {
    // Header of the issuing authority; the group's caption becomes the print-font preview.
    {.kind = ControlKind::Group, .use = "?GROUP3", .at = {46, 63, 251, 61}, .text = "Шапка формы №1", .parent = T,
     .font = kServiceCaptionFont, .flags = flag::Boxed},
    serviceEntry(T, "?FRM:Z1", "@s60", {48, 81, 245, 9}, flag::Req | flag::ReadOnly | flag::Skip, kAuthorityTip),
    note(T, "(наименование уполномоченного органа", 48, 91, 245),
    serviceEntry(T, "?FRM:Z3", "@s60", {48, 111, 245, 9}, flag::ReadOnly, kAuthorityTip),
    note(T, "государства - члена Таможенного союза)", 48, 121, 245),

    // The register's own data: status and search description.
    {.kind = ControlKind::Group, .at = {317, 81, 182, 39}, .text = "Служебная информация", .parent = T,
     .font = kServiceCaptionFont, .flags = flag::Boxed},
    serviceCaption(T, "[Статус]", 322, 92),
    {.kind = ControlKind::List, .use = "?FRM:COMMENT", .at = {398, 91, 98, 10}, .parent = T, .font = kServiceFont,
     .color = kServiceColor, .tip = "Для правильного формиорования отчетов", .from = "Выдано|Испорчено|Образец",
     .drop = 5, .flags = flag::Skip},
    serviceCaption(T, "[Описание для поиска]", 322, 106),
    serviceEntry(T, "?FRM:OPIS", "@s25", {399, 105, 97, 9}, flag::Skip),

    // Title, the certificate's number and issue date, and the date line of the blank.
    {.kind = ControlKind::String, .at = {268, 123, 0, 0}, .text = "ВЕТЕРИНАРНЫЙ СЕРТИФИКАТ", .parent = T,
     .font = {.face = "Times New Roman CYR", .size = 16, .style = fontstyle::Bold, .color = kLineColor},
     .flags = flag::Transparent},
    {.kind = ControlKind::Group, .at = {63, 134, 209, 26}, .text = "Обязательная информация о сертификате",
     .parent = T, .font = kServiceCaptionFont, .flags = flag::Boxed},
    line(T, "№", 70, 147),
    serviceEntry(T, "?FRM:NOMSV", "@n_8b", {80, 146, 85, 10}, flag::Req | flag::Right,
                 "№ ветеринарной формы [обязательная информация]"),
    line(T, "от", 168, 147),
    serviceEntry(T, "?FRM:DATAVV", "@d06.b", {180, 146, 55, 10}, flag::Req, "Дата выдачи [обязательная информация]"),
    calendarButton(T, "?CALENDAR", 239, 146, "Дата выдачи"),
    line(T, "«", 316, 143),
    dataEntry(T, "?FRM:DAY", "@P##P", {322, 143, 20, 9}, flag::Center, "[День]"),
    line(T, "»", 344, 143),
    dataEntry(T, "?FRM:MES", "@s8", {366, 143, 57, 9}, flag::Center, "[Месяц]"),
    line(T, "20", 432, 143),
    dataEntry(T, "?FRM:GOD", "@P##P", {443, 143, 18, 9}, flag::Center, "[Год]"),
    line(T, "г.", 464, 143),

    // Recipient.
    line(T, "Я,  нижеподписавшийся  выдал настоящий ветеринарный сертификат", 60, 158),
    dataEntry(T, "?FRM:F1", "@s17", {372, 158, 90, 9}, flag::Immediate, kRecipientTip),
    note(T, "(кому наименование", 372, 167, 90),
    dataEntry(T, "?FRM:F2", "@s84", {60, 173, 402, 9}, flag::ReadOnly | flag::Skip | flag::Center | flag::Immediate,
              kRecipientTip),
    note(T, "юридического лица или Ф. И. О. физического лица)", 60, 182, 402),
    dataEntry(T, "?FRM:F3", "@s84", {60, 188, 402, 9}, flag::Immediate, kRecipientTip),

    // Species and quantity.
    line(T, "в том, что при ветеринарном осмотре подлежащих отправке", 60, 201),
    dataEntry(T, "?FRM:F4", "@s27", {324, 201, 138, 9}, flag::Immediate, kSpeciesTip),
    note(T, "указать вид животных, биологических объектов)", 260, 210, 202),
    dataEntry(T, "?FRM:F5", "@s26", {60, 216, 130, 9}, flag::Immediate, kSpeciesTip),
    line(T, "в количестве", 195, 216),
    dataEntry(T, "?FRM:F6", "@s25", {249, 216, 123, 9}, flag::Immediate, kQuantityTip),
    line(T, "голов (мест, штук)", 376, 216),

    // Sender and its address.
    line(T, "больных и подозрительных по заболеванию заразными болезнями не обнаружено и они", 60, 231),
    line(T, "выходят (вывозятся) из", 60, 245),
    dataEntry(T, "?FRM:F7", "@s61", {167, 245, 295, 9}, flag::Immediate, kSenderTip),
    note(T, "(указать наименвание организации-отправителя", 167, 254, 295),
    dataEntry(T, "?FRM:F8", "@s84", {63, 259, 399, 9}, flag::Immediate, kSenderTip),
    note(T, "полный адрес, в т. ч. название населенного пункта, улицы и номер дома, название района , области", 63,
         268, 399),
    dataEntry(T, "?FRM:F9", "@s84", {63, 273, 399, 9}, flag::Immediate, kSenderTip),
    note(T, "края, автономного образования или республики в составе Таможенного союза)", 63, 282, 399),
    line(T, "благополучного по особо опасным и карантинным болезням животных.", 60, 291),

    // Disease-free status for export.
    line(T, "При отправке на экспорт указывают благополучие хозяйства и местности согласно Единым ветеринарным", 60,
         305),
    line(T, "(ветеринарно-санитарным) требованиям Таможенного союза и срок их благополучия (мес., лет)", 60, 317),
    dataEntry(T, "?FRM:F11", "@s84", {63, 330, 399, 9}, flag::Immediate, kExportTip),
    dataEntry(T, "?FRM:F12", "@s84", {63, 345, 399, 9}, flag::Immediate, kExportTip),

    // Stay on the customs territory.
    line(T, "Животные  находились  на таможенной территории Таможенного союза: с рождения, не менее 6 месяцев", 60,
         359),
    line(T, "(нужное подчеркнуть) или", 60, 373),
    dataEntry(T, "?FRM:F13", "@s30", {166, 373, 150, 9}, flag::Immediate, kTerritoryTip),
    line(T, "месяцев.", 320, 373),

    // Quarantine.
    line(T, "Животные перед отправкой карантинировались", 60, 388),
    dataEntry(T, "?FRM:F14", "@s40", {269, 388, 193, 9}, flag::Immediate, kQuarantineTip),
    note(T, "(место карантинирования и количество дней)", 269, 397, 193),
    dataEntry(T, "?FRM:F15", "@s84", {61, 404, 401, 9}, flag::Immediate, kQuarantineTip),

    // Laboratory.
    line(T, "В период  карантинирования  животные не  имели  контакта с другими  животными;  ежедневно", 60, 418),
    line(T, "подвергались клиническому осмотру ветеринарным специалистом; пробы (патологический материал)", 60,
         438),
    line(T, "исследованы в", 60, 460),
    dataEntry(T, "?FRM:F16", "@s72", {115, 460, 347, 9}, flag::Immediate, kLaboratoryTip),
    note(T, "(указать наименование лаборатории)", 115, 469, 347),
    line(T, "лаборатории", 60, 476),
    line(T, "и были получены следующие результаты.", 112, 476),
};

// The heads of the laboratory test table.
inline constexpr ControlLayout kTestTableHeads[] = {
    note(T, "Наименование болезни", 54, 490, 108),
    note(T, "Дата исследования", 164, 490, 84),
    note(T, "Метод исследования", 249, 490, 103),
    note(T, "Результат исследования", 355, 490, 109),
};

}  // namespace layouts::forma1::front
