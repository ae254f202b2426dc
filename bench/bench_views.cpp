// The register's lists read through views over 5 000, 50 000 and 200 000 certificates
// (every field filled, as a worked certificate is) and 2 000 counterparties in real
// data files: the whole certificate list in the order of FRM:K1 with its seven
// columns, the same with a query filter, the fuzzy order, one counterparty's
// certificates (tab 1), and a report pass in an order no key gives. Each is set
// beside a plain SQLite read of the same columns in the same order: the counter
// "x_plain" is the view's time over the plain read's, "ms" the view's time per list.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench/support/run.h"
#include "bench/support/sample_certificates.h"
#include "data/files.h"
#include "data/records.h"
#include "platform/core/casefold.h"
#include "platform/core/codepage.h"
#include "platform/expr/context.h"
#include "platform/files/record_file.h"
#include "platform/services/fuzzy.h"
#include "platform/views/view.h"

namespace {

using sample::counterpartyName;

// One thread's files, buffers and expression context over the sample files of a size.
struct Register {
  explicit Register(int count) {
    bench::useSample(count);
    certificates.attach(files::Connection::Mode::ReadWrite);
    counterparties.attach(files::Connection::Mode::ReadWrite);
    context.addRecord(data::Forma1Record::layout(), &frm);
    context.addRecord(data::KagentRecord::layout(), &kag);
    context.bind("FuzzyQuery12", core::describeField<core::Text<255>>("Q", 0), &fuzzyQuery);
    matcher.Init();
    matcher.SetOption(services::FuzzyClass::NoCase, 1);
  }

  std::vector<const core::FieldDesc*> columns() const {
    std::vector<const core::FieldDesc*> f;
    for (const char* name : {"NOMSV", "DATAVV", "OPIS", "F2", "COMMENT", "F49", "F50"})
      f.push_back(data::Forma1Record::layout().find(name));
    return f;
  }

  files::Connection connection;
  data::Forma1Record frm;
  data::KagentRecord kag;
  files::RecordFile certificates{connection, data::FORMA1, &frm};
  files::RecordFile counterparties{connection, data::KAGENT, &kag};
  expr::Context context;
  core::Text<255> fuzzyQuery;
  services::FuzzyClass matcher;
};

// The register over the sample of the benchmark's size, made once per size.
Register& reg(const benchmark::State& state) {
  static std::map<int, std::unique_ptr<Register>> made;
  std::unique_ptr<Register>& r = made[int(state.range(0))];
  if (!r) r = std::make_unique<Register>(int(state.range(0)));
  bench::useSample(int(state.range(0)));
  return *r;
}

// The fields' columns read straight from SQLite, in the same order and range.
int plainRead(const Register& r, const std::vector<const core::FieldDesc*>& fields, const std::string& where,
              const std::string& order, const std::string& range = {}) {
  std::string sql = "SELECT rowid,_ver";
  for (const core::FieldDesc* f : fields) sql += std::string(",\"") + f->name + '"';
  sql += " FROM records " + where + " ORDER BY " + order;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(r.connection.handle(), sql.c_str(), -1, &s, nullptr);
  if (!range.empty()) sqlite3_bind_blob(s, 1, range.data(), int(range.size()), SQLITE_TRANSIENT);
  int rows = 0;
  std::size_t bytes = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    ++rows;
    for (int c = 0; c < sqlite3_column_count(s); ++c)
      bytes += sqlite3_column_type(s, c) == SQLITE_TEXT ? std::size_t(sqlite3_column_bytes(s, c))
                                                        : std::size_t(sqlite3_column_int64(s, c));
  }
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
  return rows;
}

double millisecondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times the view's whole load against the plain read; both are run alternately.
void compare(benchmark::State& state, views::View& view, const std::function<int()>& plain) {
  double viewMs = 0, plainMs = 0;
  int rows = 0, plainRows = 0;
  for (auto _ : state) {
    viewMs += millisecondsOf([&] {
      rows = 0;
      if (!view.open().ok()) state.SkipWithError("the view did not open");
      while (!view.next()) ++rows;
    });
    state.PauseTiming();
    plainMs += millisecondsOf([&] { plainRows = plain(); });
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  state.counters["rows"] = rows;
  state.counters["plain_rows"] = plainRows;
  state.counters["ms"] = viewMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["x_plain"] = viewMs / plainMs;
}

void BM_CertificateList_K1(benchmark::State& state) {
  Register& r = reg(state);
  views::View view(r.certificates, r.context);
  view.setKey(&data::FRM_K1);
  view.setFields(r.columns());
  compare(state, view, [&] { return plainRead(r, r.columns(), "WHERE key_K1 IS NOT NULL", "key_K1,rowid"); });
}

void BM_CertificateList_K1_QueryFilter(benchmark::State& state) {
  Register& r = reg(state);
  views::View view(r.certificates, r.context);
  view.setKey(&data::FRM_K1);
  view.setFields(r.columns());
  view.setFilter(std::string("INSTRING('КАЛИНИНСКИЙ',UPPER(FRM:f2),1,1) <> 0 AND (UPPER(FRM:datavv) >= " +
                             std::to_string(core::dateFromYmd(2020, 1, 1)) +
                             ") AND (UPPER(FRM:opis) <> 'ОВЦЫ РОМАНОВСКИЕ')"));
  compare(state, view, [&] { return plainRead(r, r.columns(), "WHERE key_K1 IS NOT NULL", "key_K1,rowid"); });
}

void BM_CertificateList_Fuzzy(benchmark::State& state) {
  Register& r = reg(state);
  r.fuzzyQuery = "племзавод калининский";
  views::View view(r.certificates, r.context);
  view.setFields(r.columns());
  view.setOrder(
      "200-FuzzyMatch(FuzzyQuery12,FRM:nomsv&' '&FRM:datavv&' '&FRM:opis&' '&FRM:f2&' '&FRM:comment&' '&FRM:f49&' "
      "'&FRM:f50)");
  compare(state, view, [&] { return plainRead(r, r.columns(), "", "rowid"); });
}

void BM_CertificateList_Tab1Range(benchmark::State& state) {
  Register& r = reg(state);
  r.kag.NAME = counterpartyName(707);
  views::View view(r.certificates, r.context);
  view.setKey(&data::FRM_K2);
  view.setFields(r.columns());
  view.setRange(*data::Forma1Record::layout().find("F2"), *data::KagentRecord::layout().find("NAME"), &r.kag);
  const std::string key = core::collationKey(counterpartyName(707));
  compare(state, view, [&] { return plainRead(r, r.columns(), "WHERE key_K2=?1", "key_K2,rowid", key); });
}

// A report pass: every certificate by issue date and number, with the fields a report
// prints.
void BM_ReportPass(benchmark::State& state) {
  Register& r = reg(state);
  views::View view(r.certificates, r.context);
  view.setOrder("+FRM:datavv,+FRM:nomsv");
  std::vector<const core::FieldDesc*> fields = r.columns();
  for (const char* name : {"F32", "F4", "F48", "F5", "F6", "F7", "Z2", "Z3", "Z4"})
    fields.push_back(data::Forma1Record::layout().find(name));
  view.setFields(fields);
  compare(state, view, [&] { return plainRead(r, fields, "", "DATAVV,NOMSV,rowid"); });
}

void sizes(benchmark::internal::Benchmark* b) {
  for (const int n : bench::kSizes) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Iterations(5);
}
BENCHMARK(BM_CertificateList_K1)->Apply(sizes);
BENCHMARK(BM_CertificateList_K1_QueryFilter)->Apply(sizes);
BENCHMARK(BM_CertificateList_Fuzzy)->Apply(sizes);
BENCHMARK(BM_CertificateList_Tab1Range)->Apply(sizes);
BENCHMARK(BM_ReportPass)->Apply(sizes);

}  // namespace
