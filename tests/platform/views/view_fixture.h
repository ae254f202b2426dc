#pragma once
// Support for the view tests: small certificate, counterparty and animal records with
// their keys, a "station" (one connection with its files, buffers and expression
// context, as one program thread or one program instance has), and a fresh temporary
// directory per test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/codepage.h"
#include "platform/expr/context.h"
#include "platform/files/record_file.h"
#include "platform/views/view.h"
#include "tests/support/test_folder.h"

namespace viewtest {

using Dec3_0 = core::Decimal<3, 0>;
using Dec4_0 = core::Decimal<4, 0>;
using Dec5_0 = core::Decimal<5, 0>;
// A certificate: number (key K1), issue day, recipient (key K2), status, and a long
// text that no list shows.
#define VIEWTEST_CERT_FIELDS(X) \
  X(NUM, Dec4_0) X(DAY, core::DateField) X(NAME, core::Text<20>) X(NOTE, core::Text<10>) X(BIG, core::Text<40>)
KESTROW_RECORD_STRUCT(Cert, VIEWTEST_CERT_FIELDS)
// A counterparty: number and name (key K2), shorter than the certificate's recipient.
#define VIEWTEST_PARTY_FIELDS(X) X(ID, Dec5_0) X(NAME, core::Text<16>)
KESTROW_RECORD_STRUCT(Party, VIEWTEST_PARTY_FIELDS)
// An animal of a certificate: the certificate's number (key K1) in a wider decimal.
#define VIEWTEST_PET_FIELDS(X) X(OWNER, Dec5_0) X(NPP, Dec3_0) X(LABEL, core::Text<10>)
KESTROW_RECORD_STRUCT(Pet, VIEWTEST_PET_FIELDS)

extern const files::KeyDesc CRT_K1, CRT_K2, PTY_K2, PET_K1;
extern const files::FileDesc CERTS, PARTIES, PETS;

// A field of a record by name ("NAME").
template <typename Record>
const core::FieldDesc& field(const char* name) {
  return *Record::layout().find(name);
}

struct Station {
  Station();

  // Adds a certificate; returns its position.
  std::int64_t addCert(int num, const std::string& name, int day = 0, const std::string& note = "",
                       const std::string& big = "");
  void addParty(int id, const std::string& name);
  void addPet(int owner, int npp, const std::string& label);

  // The recipients of the certificates of a view, opened and read to its end with
  // next() (or previous()).
  std::vector<std::string> names(views::View& view, bool backward = false);

  files::Connection connection;
  Cert cert;
  Party party;
  Pet pet;
  files::RecordFile certs{connection, CERTS, &cert};
  files::RecordFile parties{connection, PARTIES, &party};
  files::RecordFile pets{connection, PETS, &pet};
  expr::Context context;
};

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override;

 private:
  testing_support::TestFolder dir_;
};

}  // namespace viewtest
