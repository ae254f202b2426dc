#pragma once
// A certificate file of some hundreds of pages, for the tests of a file damaged in its
// middle.

#include <gtest/gtest.h>

#include <string>

#include "data/thread_data.h"

namespace testing_support {

// Adds 1500 certificates with a line of special marks each on the calling program
// thread, in one transaction; the certificate file is open. They are issued to forty
// counterparties in turn, or all to `counterparty`.
inline void addManyCertificates(const char* counterparty = nullptr) {
  files::Transaction adding(Access_FORMA1->File().connection());
  ASSERT_FALSE(adding.start());
  for (int n = 1; n <= 1500; ++n) {
    ASSERT_EQ(Access_FORMA1->PrimeRecord(), services::Benign);
    FRM.NOMSV = n;
    FRM.F2 = counterparty ? std::string(counterparty) : "Контрагент " + std::to_string(n % 40);
    FRM.F41 = "Особые отметки: животные клинически здоровы, номер " + std::to_string(n);
    ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
  }
  ASSERT_FALSE(adding.commit());
}

}  // namespace testing_support
