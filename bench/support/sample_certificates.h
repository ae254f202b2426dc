#pragma once
// The sample data of the benchmarks: worked certificates with every line of the blank
// filled with its usual wording, issued to a few thousand counterparties.

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "platform/core/codepage.h"
#include "platform/core/date.h"
#include "platform/core/utf8.h"

namespace sample {

inline constexpr int kCertificates = 50000;
inline constexpr int kCounterparties = 2000;

// The name of counterparty i; names repeat with a running number.
inline std::string counterpartyName(int i) {
  static const char* const forms[] = {"ООО \"", "ИП ", "ЗАО \"", "СПК \"", "КФХ ", "АО \""};
  static const char* const names[] = {
      "Агрофирма Заречье",        "Смирнов Алексей Петрович", "Птицефабрика Северная", "Колхоз Рассвет",
      "Кузнецова Мария Ивановна", "Мясокомбинат Волжский",    "Племзавод Калининский", "Тверской бекон"};
  const bool quoted = i % 6 != 1 && i % 6 != 4;
  return std::string(forms[i % 6]) + names[(i / 6) % 8] + (quoted ? "\" " : " ") + std::to_string(i / 48 + 1);
}

// Certificate i, numbered 1000000 + i, issued between 2015 and 2024.
inline void fillCertificate(data::Forma1Record& r, int i) {
  static const char* const kinds[] = {"крупный рогатый скот", "свиньи на убой",  "овцы романовские", "лошади верховые",
                                      "козы зааненские",      "телята молочные", "куры-несушки"};
  static const char* const statuses[] = {"Выдано", "Испорчено", "Образец"};
  const core::RecordLayout& layout = data::Forma1Record::layout();
  static const std::string words = std::string(
      "животные клинически здоровы, происходят из местности благополучной по заразным болезням животных, "
      "исследованы и обработаны в установленном порядке ");
  // Each text starts a few characters into the wording, at a character's start, and
  // fills its field as far as the wording goes.
  static const std::vector<std::size_t> starts = core::characterOffsets(words);
  for (std::size_t f = 0; f < layout.count; ++f) {
    const core::FieldDesc& d = layout.fields[f];
    if (d.type == core::FieldType::kText) {
      const std::string_view rest = std::string_view(words).substr(starts[(std::size_t(i) + f) % 17]);
      core::textAt(&r, d).assign(core::firstCharacters(rest, core::textWidth(d)));
    }
  }
  r.NOMSV = 1000000 + i;
  r.DATAVV = core::dateFromYmd(2015 + i % 10, 1 + i % 12, 1 + i % 28);
  r.COMMENT = std::string(statuses[i % 9 == 0 ? 1 + i % 2 : 0]);
  r.OPIS = std::string(kinds[i % 7]);
  r.F2 = counterpartyName((i * 7) % kCounterparties);
  r.F49 = std::string(i % 3 ? "Ветеринарный врач" : "Главный ветеринарный врач");
  r.F50 = std::string(i % 2 ? "Соколов Дмитрий Андреевич" : "Волкова Вера Викторовна");
}

}  // namespace sample
