#include "view_fixture.h"

#include <QDir>

namespace viewtest {

KESTROW_RECORD_LAYOUT(Cert, "CRT", VIEWTEST_CERT_FIELDS)
KESTROW_RECORD_LAYOUT(Party, "PTY", VIEWTEST_PARTY_FIELDS)
KESTROW_RECORD_LAYOUT(Pet, "PET", VIEWTEST_PET_FIELDS)

const files::KeyDesc CRT_K1{"K1", "NUM"};
const files::KeyDesc CRT_K2{"K2", "NAME"};
const files::KeyDesc PTY_K2{"K2", "NAME"};
const files::KeyDesc PET_K1{"K1", "OWNER"};
namespace {
const files::KeyDesc* const certKeys[] = {&CRT_K1, &CRT_K2};
const files::KeyDesc* const partyKeys[] = {&PTY_K2};
const files::KeyDesc* const petKeys[] = {&PET_K1};

void openFile(files::RecordFile& f) {
  ASSERT_FALSE(f.attach(files::Connection::Mode::Create));
  files::RecordFile::Health health{};
  ASSERT_FALSE(f.checkHealth(health));
  if (health == files::RecordFile::Health::Empty) {
    ASSERT_FALSE(f.createTable());
  }
}
}  // namespace
const files::FileDesc CERTS{"CERTS", &Cert::layout, certKeys};
const files::FileDesc PARTIES{"PARTIES", &Party::layout, partyKeys};
const files::FileDesc PETS{"PETS", &Pet::layout, petKeys};

Station::Station() {
  openFile(certs);
  openFile(parties);
  openFile(pets);
  context.addRecord(Cert::layout(), &cert);
  context.addRecord(Party::layout(), &party);
  context.addRecord(Pet::layout(), &pet);
}

std::int64_t Station::addCert(int num, const std::string& name, int day, const std::string& note,
                              const std::string& big) {
  core::clearRecord(&cert, Cert::layout());
  cert.NUM = num;
  cert.DAY = day;
  cert.NAME = std::string(name);
  cert.NOTE = std::string(note);
  cert.BIG = std::string(big);
  EXPECT_FALSE(certs.add());
  return certs.position().rowid;
}

void Station::addParty(int id, const std::string& name) {
  core::clearRecord(&party, Party::layout());
  party.ID = id;
  party.NAME = std::string(name);
  EXPECT_FALSE(parties.add());
}

void Station::addPet(int owner, int npp, const std::string& label) {
  core::clearRecord(&pet, Pet::layout());
  pet.OWNER = owner;
  pet.NPP = npp;
  pet.LABEL = std::string(label);
  EXPECT_FALSE(pets.add());
}

std::vector<std::string> Station::names(views::View& view, bool backward) {
  std::vector<std::string> out;
  const views::OpenResult opened = view.open();
  EXPECT_TRUE(opened.ok()) << (opened.expression ? opened.expression->message() : opened.file.text());
  while (!(backward ? view.previous() : view.next())) out.push_back(cert.NAME.str());
  return out;
}

void ViewTest::SetUp() { ASSERT_TRUE(dir_.isValid()); }

}  // namespace viewtest
