// Filters and the fuzzy sort key of the register evaluated over 50 000 certificates
// held in memory, the way a view evaluates them: each record is copied into the
// thread's record buffer, then the compiled expression runs on that buffer. The
// counter "per_record" is the time per certificate.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codepage.h"
#include "platform/core/field.h"
#include "platform/expr/expression.h"
#include "platform/services/fuzzy.h"

namespace {

using Number = core::Decimal<4, 0>;

// The certificate fields that the register's filters and fuzzy key read, at their widths.
#define BENCH_CERTIFICATE_FIELDS(X)                                                                  \
  X(NOMSV, Number)                                                                                   \
  X(DATAVV, core::DateField) X(COMMENT, core::Text<9>) X(OPIS, core::Text<25>) X(F2, core::Text<84>) \
      X(F49, core::Text<50>) X(F50, core::Text<50>)
KESTROW_RECORD_STRUCT(Certificate, BENCH_CERTIFICATE_FIELDS)
KESTROW_RECORD_LAYOUT(Certificate, "FRM", BENCH_CERTIFICATE_FIELDS)

constexpr int kRecords = 50000;

std::vector<Certificate> makeCertificates() {
  const char* const names[] = {"ООО Агрофирма Иванов", "ИП Петров Пётр Петрович", "ЗАО Птицефабрика Северная",
                               "СПК Колхоз Рассвет",   "ИП Сидорова Анна",        "ООО Мясокомбинат Ивановский",
                               "КФХ Кузнецов",         "ОАО Племзавод Заря"};
  const char* const kinds[] = {"КРС", "Свиньи", "Овцы", "Лошади", "Куры несушки"};
  const char* const statuses[] = {"Выдано", "Испорчено", "Образец"};
  std::vector<Certificate> all(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    Certificate& c = all[std::size_t(i)];
    c.NOMSV = 100000 + i;
    c.DATAVV = 79000 + i % 1500;
    c.COMMENT = std::string(statuses[i % 7 == 0 ? 1 + i % 2 : 0]);
    c.OPIS = std::string(kinds[i % 5]);
    c.F2 = std::string(names[(i * 7) % 8]) + " " + std::to_string(i % 97);
    c.F49 = "Ветеринарный врач";
    c.F50 = std::string(i % 2 ? "Смирнов С.С." : "Волкова В.В.");
  }
  return all;
}

const std::vector<Certificate>& certificates() {
  static const std::vector<Certificate> all = makeCertificates();
  return all;
}

// Evaluates `text` once per certificate per iteration; counts the records taken.
void evaluateOverRegister(benchmark::State& state, const std::string& text) {
  Certificate buffer;
  core::Decimal<5, 0> nform = 100000 + kRecords / 2;
  core::DateField d1 = 79200, d2 = 79400;
  core::Text<9> comment("Выдано");
  core::Text<255> query("ивонов");
  expr::Context context;
  context.addRecord(Certificate::layout(), &buffer);
  context.bind("nform", core::describeField<core::Decimal<5, 0>>("NFORM", 0), &nform);
  context.bind("d1", core::describeField<core::DateField>("D1", 0), &d1);
  context.bind("d2", core::describeField<core::DateField>("D2", 0), &d2);
  context.bind("comment", core::describeField<core::Text<9>>("COMMENT", 0), &comment);
  context.bind("FuzzyQuery12", core::describeField<core::Text<255>>("FUZZYQUERY12", 0), &query);
  services::FuzzyClass matcher;
  matcher.Init();
  matcher.SetOption(services::FuzzyClass::NoCase, 1);
  matcher.SetOption(services::FuzzyClass::WordOnly, 0);

  expr::Expression e = expr::Expression::compile(text, context);
  if (!e.ok()) {
    state.SkipWithError(e.error().message().c_str());
    return;
  }
  double sum = 0;
  for (auto _ : state) {
    for (const Certificate& c : certificates()) {
      std::memcpy(&buffer, &c, sizeof buffer);
      sum += e.evaluate().toNumber();
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["per_record"] =
      benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["taken"] = sum / double(state.iterations());
}

void BM_PrintoutFilter(benchmark::State& state) { evaluateOverRegister(state, "nform=FRM:nomsv"); }

void BM_PeriodReportFilter(benchmark::State& state) {
  evaluateOverRegister(state, "(d1<=frm:datavv) and (d2>=frm:datavv) and (comment=frm:comment)");
}

void BM_QueryDialogFilter(benchmark::State& state) {
  evaluateOverRegister(state, std::string("INSTRING('ИВАН',UPPER(FRM:f2),1,1) <> 0 AND SUB(UPPER(FRM:opis),1,3) = 'КРС'"
                                          " AND (UPPER(FRM:comment) = 'ВЫДАНО')"));
}

void BM_FuzzySortKey(benchmark::State& state) {
  evaluateOverRegister(state,
                       "200-FuzzyMatch(FuzzyQuery12,FRM:nomsv&' '&FRM:datavv&' '&FRM:opis&' '&FRM:f2&' '"
                       "&FRM:comment&' '&FRM:f49&' '&FRM:f50)");
}

BENCHMARK(BM_PrintoutFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeriodReportFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryDialogFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzySortKey)->Unit(benchmark::kMillisecond);

}  // namespace
