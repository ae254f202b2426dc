#pragma once
// The data files the report benchmarks print from: `count` sample certificates, all
// issued in 2024 with the status "Выдано" (so the period report of the whole year lists
// every one), and the sample counterparties, made anew in the current directory.

#include <filesystem>
#include <string>

#include "bench/support/sample_certificates.h"
#include "data/files.h"
#include "platform/core/date.h"
#include "platform/files/connection.h"
#include "platform/files/record_file.h"

namespace bench {

inline void makeIssuedSample(int count) {
  for (const char* file : {"FORMA1.DAT", "KAGENT.DAT", "ANIM.DAT"}) std::filesystem::remove(file);
  files::Connection connection;
  data::Forma1Record frm{};
  data::KagentRecord kag{};
  files::RecordFile certificates{connection, data::FORMA1, &frm};
  files::RecordFile counterparties{connection, data::KAGENT, &kag};
  for (files::RecordFile* f : {&certificates, &counterparties}) {
    f->attach(files::Connection::Mode::Create);
    f->createTable();
  }
  files::Transaction t(connection);
  t.start();
  const std::string issued = "Выдано";
  for (int i = 0; i < count; ++i) {
    core::clearRecord(&frm, data::Forma1Record::layout());
    sample::fillCertificate(frm, i);
    frm.DATAVV = core::dateFromYmd(2024, 1, 1) + i % 366;
    frm.COMMENT = issued;
    certificates.add();
  }
  for (int i = 0; i < sample::kCounterparties; ++i) {
    kag.ID = i + 1;
    kag.NAME = sample::counterpartyName(i);
    counterparties.add();
  }
  t.commit();
}

}  // namespace bench
