#pragma once
// The back of the blank after the immunisation and treatment rows: destination, the
// accompanying document, purpose, transport, route, special marks and signatures.

#include "layouts/certificate_form_parts.h"

namespace layouts::forma1::back {

inline constexpr const char* T = kBackTab;

inline constexpr const char* kDestinationTip = "Пункт назначения и получатель животных";
inline constexpr const char* kDocumentTip =
    "Сопроводительный документ (спецификация, гуртовая ведомость, накладная): его номер и дата";
inline constexpr const char* kPurposeTip = "Цель отправки животных: откорм, разведение, продажа, убой и т. д.";
inline constexpr const char* kTransportTip =
    "Вид транспорта (железнодорожный, водный, автомобильный, воздушный) и номер автомобиля, вагона, "
    "название судна, номер рейса";
inline constexpr const char* kRouteTip = "Основные пункты маршрута следования";
inline constexpr const char* kSpecialMarksTip =
    "Особые отметки: отправка животных, переболевших особо опасными болезнями, перевозка на особых условиях "
    "и по специальному разрешению (кем оно дано, номер и дата); отметки об осмотре при погрузке, выгрузке и в "
    "пути следования";

// The lines of the back after the immunisation and treatment rows.
inline constexpr ControlLayout kBackLines[] = {
    line(T, "Упаковочный материал и сопровождающие грузы происходят непосредственно из хозяйства-", 60, 234),
    line(T, "поставщика и не контаминированы возбудителями инфекционных болезней.", 60, 245),

    // Destination and the accompanying document.
    line(T, "Животные направляются", 60, 258),
    dataEntry(T, "?FRM:F32", "@s63", {174, 258, 301, 9}, flag::Immediate, kDestinationTip),
    note(T, "(пункт назначения и получатель)", 174, 267, 301),
    dataEntry(T, "?FRM:F33", "@s84", {68, 274, 407, 9}, flag::Immediate, kDestinationTip),
    line(T, "при  спецификации (гуртовой  ведомости,  накладной)  №", 68, 288),
    dataEntry(T, "?FRM:F34", "@s35", {310, 288, 166, 9}, flag::Immediate, kDocumentTip),
    line(T, "от", 292, 303),
    dataEntry(T, "?FRM:F35", "@P##Pb", {307, 303, 19, 9}, flag::Center),
    dataDropList(T, "?FRM:F351", KESTROW_MONTH_ITEMS "|",  // and a second empty choice
                 {336, 302, 83, 10}),
    dataEntry(T, "?FRM:F352", "@s4", {429, 303, 32, 9}, flag::Center),
    line(T, "г.", 464, 303),

    // Purpose, transport and route.
    line(T, "для", 68, 317),
    dataEntry(T, "?FRM:F36", "@s83", {87, 317, 389, 9}, flag::Immediate, kPurposeTip),
    note(T, "(откорма, разведения, продажи, убоя и т. д.)", 87, 326, 389),
    line(T, "и следуют", 68, 332),
    dataEntry(T, "?FRM:F37", "@s74", {116, 332, 360, 9}, flag::Immediate, kTransportTip),
    note(T, "(железнодорожным, водным, автомобильным, воздушным транспортом;", 116, 340, 360),
    dataEntry(T, "?FRM:F38", "@s84", {69, 346, 407, 9}, flag::Immediate, kTransportTip),
    note(T, "номер автомобиля, вагона, название судна, номер рейса  и т.д.)", 69, 354, 407),
    line(T, "по маршруту", 68, 360),
    dataEntry(T, "?FRM:F39", "@s71", {129, 360, 347, 9}, flag::Immediate, kRouteTip),
    note(T, "(указать основные пункты следования", 129, 368, 347),
    dataEntry(T, "?FRM:F40", "@s84", {69, 374, 407, 9}, flag::Immediate, kRouteTip),

    // Special marks.
    {.kind = ControlKind::String, .at = {68, 389, 410, 0}, .text = "ОСОБЫЕ ОТМЕТКИ", .parent = T, .font = kLineFont,
     .flags = flag::Transparent | flag::Center},
    dataEntry(T, "?FRM:F41", "@s84", {68, 403, 410, 9}, flag::Immediate, kSpecialMarksTip),
    note(T, "(заполняется при отправке животных переболевших особо опасными заболеваниями,", 68, 411, 410),
    dataEntry(T, "?FRM:F42", "@s84", {68, 418, 410, 9}, flag::Immediate),
    note(T, "перевозке на особых условиях и по специальному разрешению (указанию),", 68, 426, 410),
    dataEntry(T, "?FRM:F43", "@s84", {68, 433, 410, 9}, flag::Immediate),
    note(T, "кем оно дано, номер и дата)", 68, 441, 410),
    dataEntry(T, "?FRM:F44", "@s84", {68, 447, 410, 9}, flag::Immediate),
    note(T, "(отметка об осмотре, при погрузке, выгрузке, в пути следования)", 68, 455, 410),
    dataEntry(T, "?FRM:F45", "@s84", {68, 461, 410, 9}, flag::Immediate),
    dataEntry(T, "?FRM:F46", "@s84", {68, 476, 410, 9}, flag::Immediate),

    // Conformity, and who received and who issued the certificate.
    line(T, "Соответствуют Единым ветеринарным требованиям.", 60, 494),
    line(T, "Транспортное средство очищено и продезинфицировано.", 60, 505),
    line(T, "Сертификат предъявляется для контроля при погрузке.", 60, 516),
    line(T, "Ветеринарный сертификат получил", 58, 536),
    serviceEntry(T, "?FRM:F47", "@s50", {58, 548, 214, 9}),
    note(T, "(подпись и полное наименование должности)", 58, 557, 214),
    serviceEntry(T, "?FRM:F48", "@s50", {58, 565, 214, 9}),
    note(T, "(фамилия, инициалы)", 58, 574, 214),
    line(T, "Ветеринарный сертификат выдал", 278, 536),
    serviceEntry(T, "?FRM:F49", "@s50", {278, 548, 214, 9}, flag::Immediate),
    note(T, "(подпись и полное наименование должности)", 278, 557, 214),
    serviceEntry(T, "?FRM:F50", "@s50", {278, 565, 214, 9}, flag::Immediate),
    note(T, "(фамилия, инициалы)", 278, 574, 214),
};

}  // namespace layouts::forma1::back
