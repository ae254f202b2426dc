#pragma once
// Layout records for tests: a record whose every position is its own, written into
// LAST and read back on the calling program thread, and the fields two records differ in.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/core/codepage.h"
#include "platform/ui/variable.h"
#include "platform/ui/window_layout.h"

namespace printing::testing {

using data::LastRecord;

// A layout record whose every position is its own: X of pair p is p + 0.1, Y is p + 0.2
// (AXF251 with two places as well).
inline LastRecord sampleLayout(int number, const char* name) {
  LastRecord r;
  core::clearRecord(&r, LastRecord::layout());
  r.NFORM = number;
  r.NAME = name;
  const core::RecordLayout& layout = LastRecord::layout();
  for (std::size_t field = 3; field <= 210; ++field) {
    const core::FieldDesc& f = layout.field(field);
    const std::int64_t pair = std::int64_t(field - 1) / 2;
    const std::int64_t tenths = pair * 10 + (field % 2 == 1 ? 1 : 2);
    ui::Var::field(&r, f).setScaled(tenths * core::pow10(f.places) / 10);
  }
  r.TYPEFACE = "Arial Cyr";
  r.FONTSIZE = 10;
  r.FONTSTYLE = ui::fontstyle::Normal;
  r.FONTCOLOR = 0;
  r.CHARSET = 204;
  return r;
}

// Writes the records into LAST on the calling thread.
inline void storeLayouts(const std::vector<LastRecord>& records) {
  ASSERT_EQ(Relate_LAST->Open(), services::Benign);
  for (const LastRecord& r : records) {
    LAS = r;
    ASSERT_EQ(Access_LAST->Insert(), services::Benign);
  }
  Relate_LAST->Close();
}

// Every record of LAST in key order, read on the calling thread.
inline std::vector<LastRecord> storedLayouts() {
  std::vector<LastRecord> out;
  Relate_LAST->Open();
  Access_LAST->Set(data::LAS_K1);
  while (Access_LAST->TryNext() == services::Benign) out.push_back(LAS);
  Relate_LAST->Close();
  return out;
}

// The field names in which two records differ.
inline std::vector<std::string> differences(const LastRecord& a, const LastRecord& b) {
  std::vector<std::string> out;
  const core::RecordLayout& layout = LastRecord::layout();
  for (std::size_t n = 1; n <= layout.count; ++n) {
    const core::FieldDesc& f = layout.field(n);
    if (std::memcmp(reinterpret_cast<const char*>(&a) + f.offset, reinterpret_cast<const char*>(&b) + f.offset,
                    f.size) != 0)
      out.push_back(f.name);
  }
  return out;
}

}  // namespace printing::testing
