// The program's dictionary on its four data files.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <filesystem>

#include "data/thread_data.h"
#include "platform/core/codepage.h"
#include "platform/files/damaged_files.h"
#include "platform/files/fault_injection.h"
#include "tests/support/seed_records.h"
#include "tests/support/garbage.h"
#include "tests/support/many_certificates.h"
#include "tests/support/test_folder.h"
#include "tests/support/without_file_override.h"

namespace data {
namespace {

using testing_support::addCertificate;
using testing_support::addCounterparty;

std::vector<std::string> rows(const char* path, const char* columns) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = std::string("SELECT ") + columns + " FROM records ORDER BY rowid";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c)
        row += (c ? "|" : "") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
      out.push_back(row);
    }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return out;
}

// Each test runs as a fresh program thread in a fresh directory.
class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    files::FaultInjection::instance() = {};
    files::forgetFileChecks();
    services::setMessageDisplay([this](const services::MessageRequest& m) {
      shown.push_back(m.caption);
      lines.push_back(m.lines);
      return m.defaultButton;
    });
    services::setHaltHandler([] {});
    previousFactory_ = threads::setThreadExtensionFactory([] { return std::make_unique<ThreadData>(); });
    context_ = std::make_unique<threads::ThreadContext>();
    scope_ = std::make_unique<threads::ThreadContext::Scope>(*context_);
  }
  void TearDown() override {
    scope_.reset();
    context_.reset();
    threads::setThreadExtensionFactory(previousFactory_);
    services::setMessageDisplay({});
    services::setHaltHandler({});
    files::FaultInjection::instance() = {};
  }

  void openAll() {
    ASSERT_EQ(Relate_KAGENT->Open(), services::Benign);
    ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
  }
  bool findCounterparty(const char* name) {
    KAG.NAME = std::string(name);
    return Access_KAGENT->TryFetch(KAG_K2) == services::Benign;
  }
  bool findCertificate(int number) {
    FRM.NOMSV = number;
    return Access_FORMA1->TryFetch(FRM_K1) == services::Benign;
  }
  template <typename Read>
  std::vector<std::string> inOrder(files::FileManager* access, const files::KeyDesc& key, Read read) {
    std::vector<std::string> out;
    access->Set(key);
    while (access->TryNext() == services::Benign) out.push_back(read());
    return out;
  }

  std::vector<std::string> shown;
  std::vector<std::vector<std::string>> lines;

 private:
  testing_support::TestFolder dir_;
  threads::ThreadExtensionFactory previousFactory_;
  std::unique_ptr<threads::ThreadContext> context_;
  std::unique_ptr<threads::ThreadContext::Scope> scope_;
};

TEST_F(Dictionary, AThreadBuildsItsManagersWithTheirValuesAndOpensNothing) {
  for (files::FileManager* a : {Access_FORMA1, Access_ANIM, Access_KAGENT, Access_LAST}) ASSERT_NE(a, nullptr);
  for (files::RelationManager* r : {Relate_FORMA1, Relate_ANIM, Relate_KAGENT, Relate_LAST}) ASSERT_NE(r, nullptr);
  EXPECT_EQ(Access_FORMA1->GetName(), "forma1");
  EXPECT_EQ(Access_ANIM->GetName(), "anim");
  EXPECT_EQ(Access_KAGENT->GetName(), "kagent");
  EXPECT_EQ(Access_LAST->GetName(), "LAST.DAT");
  EXPECT_EQ(Relate_FORMA1->Me, Access_FORMA1);
  EXPECT_EQ(&Access_FORMA1->Errors(), &threads::ThreadContext::current().GlobalErrors);
  EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty());
}

TEST_F(Dictionary, AFirstStartCreatesEachFileAsItIsFirstOpened) {
  ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
  EXPECT_TRUE(std::filesystem::exists("FORMA1.DAT"));
  EXPECT_FALSE(std::filesystem::exists("ANIM.DAT"));
  EXPECT_EQ(Access_ANIM->Records(), 0);
  EXPECT_EQ(Access_KAGENT->Records(), 0);
  ASSERT_EQ(Relate_LAST->Open(), services::Benign);
  LAS.NFORM = 0;
  Access_LAST->Set(LAS_K1);
  EXPECT_EQ(Access_LAST->TryNext(), services::Failed);
  for (const char* f : {"FORMA1.DAT", "ANIM.DAT", "KAGENT.DAT", "LAST.DAT"})
    EXPECT_TRUE(std::filesystem::exists(f)) << f;
  Relate_LAST->Close();
  Relate_FORMA1->Close();
  EXPECT_TRUE(shown.empty());
}

TEST_F(Dictionary, NewRecordsStartAsTheFormsExpect) {
  openAll();
  ASSERT_EQ(Access_FORMA1->PrimeRecord(), services::Benign);
  EXPECT_EQ(std::string(FRM.COMMENT.view()), "Выдано");
  EXPECT_TRUE(FRM.NOMSV.isZero());
  ASSERT_EQ(Access_ANIM->PrimeRecord(), services::Benign);
  EXPECT_TRUE(ANI.NFORM.isZero() && ANI.KICHKA.blank());
  addCounterparty("Первый");
  ASSERT_EQ(Access_KAGENT->PrimeRecord(), services::Benign);
  EXPECT_EQ(KAG.ID.toInt(), 2);
  EXPECT_TRUE(KAG.NAME.blank());
  EXPECT_EQ(Relate_KAGENT->CancelAutoInc(), services::Benign);
  ASSERT_TRUE(findCounterparty("Первый"));
  ASSERT_EQ(Relate_KAGENT->Delete(false), services::Benign);
  ASSERT_EQ(Access_KAGENT->PrimeRecord(), services::Benign);
  EXPECT_EQ(KAG.ID.toInt(), 1) << "the highest number is given again after its deletion";
}

TEST_F(Dictionary, EmptyKeyValuesAreMetInNoOrder) {
  openAll();
  addCertificate({.number = 0, .animals = 1, .recipient = "Иванов"});
  addCertificate({.number = 5, .recipient = ""});
  ASSERT_EQ(Relate_LAST->Open(), services::Benign);
  ASSERT_EQ(Access_LAST->PrimeRecord(), services::Benign);
  ASSERT_EQ(Access_LAST->Insert(), services::Benign);
  const auto number = [] { return std::to_string(FRM.NOMSV.toInt()); };
  EXPECT_EQ(inOrder(Access_FORMA1, FRM_K1, number), (std::vector<std::string>{"5"}));
  EXPECT_EQ(inOrder(Access_FORMA1, FRM_K2, number), (std::vector<std::string>{"0"}));
  EXPECT_TRUE(inOrder(Access_ANIM, ANI_K1, [] { return std::string(); }).empty());
  EXPECT_TRUE(inOrder(Access_LAST, LAS_K1, [] { return std::string(); }).empty());
  EXPECT_EQ(Access_LAST->Records(), 1);
  Relate_LAST->Close();
}

TEST_F(Dictionary, CounterpartiesSortByNameIgnoringCaseInAlphabeticOrder) {
  openAll();
  for (const char* name : {"ёж", "Ёж", "Яков", "абрикос"}) addCounterparty(name);
  EXPECT_EQ(inOrder(Access_KAGENT, KAG_K2, [] { return std::string(KAG.NAME.view()); }),
            (std::vector<std::string>{"абрикос", "ёж", "Ёж", "Яков"}));
}

TEST_F(Dictionary, RenumberingACertificateMovesItsAnimals) {
  openAll();
  addCertificate({.number = 15, .animals = 2, .recipient = "А"});
  addCertificate({.number = 16, .animals = 1, .recipient = "Б"});
  addCertificate({.number = 0, .animals = 1, .recipient = "В"});
  ASSERT_TRUE(findCertificate(15));
  Relate_FORMA1->Save();
  FRM.NOMSV = 16;
  ASSERT_EQ(Relate_FORMA1->Update(true), services::Benign);
  EXPECT_EQ(rows("ANIM.DAT", "NFORM, NPP"), (std::vector<std::string>{"16|1", "16|2", "16|1", "0|1"}));
  EXPECT_EQ(rows("FORMA1.DAT", "NOMSV"), (std::vector<std::string>{"16", "16", "0"}));
}

TEST_F(Dictionary, DeletingACertificateDeletesOnlyItsAnimals) {
  openAll();
  addCertificate({.number = 7, .animals = 3, .recipient = "А"});
  addCertificate({.number = 8, .recipient = "А"});
  addCertificate({.number = 0, .animals = 1, .recipient = "А"});
  ASSERT_TRUE(findCertificate(7));
  ASSERT_EQ(Relate_FORMA1->Delete(false), services::Benign);
  ASSERT_TRUE(findCertificate(8));
  ASSERT_EQ(Relate_FORMA1->Delete(false), services::Benign);
  Access_FORMA1->Set(FRM_K2);
  ASSERT_EQ(Access_FORMA1->TryNext(), services::Benign);
  ASSERT_EQ(FRM.NOMSV.toInt(), 0);
  ASSERT_EQ(Relate_FORMA1->Delete(false), services::Benign);
  EXPECT_TRUE(rows("FORMA1.DAT", "NOMSV").empty());
  EXPECT_EQ(rows("ANIM.DAT", "NFORM"), (std::vector<std::string>{"0"})) << "animals of certificate 0 stay";
}

// A form opens the files again on the same thread, finds the record and deletes it.
TEST_F(Dictionary, ARecordAddedThenFoundAgainAfterReopeningCanBeDeleted) {
  openAll();
  addCertificate({.number = 5, .animals = 2, .recipient = "A"});
  ASSERT_EQ(Relate_FORMA1->Close(), services::Benign);
  ASSERT_EQ(Relate_KAGENT->Close(), services::Benign);
  ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
  ASSERT_EQ(Relate_LAST->Open(), services::Benign);
  LAS.NFORM = 0;
  Access_LAST->Set(LAS_K1);
  EXPECT_EQ(Access_LAST->Next(), services::Failed) << "no layout record";
  FRM.NOMSV = 5;
  ASSERT_EQ(Access_FORMA1->Fetch(FRM_K1), services::Benign);
  EXPECT_EQ(Relate_FORMA1->Delete(false), services::Benign);
  EXPECT_EQ(Access_FORMA1->Records(), 0);
  EXPECT_EQ(Access_ANIM->Records(), 0);
  ASSERT_EQ(Relate_FORMA1->Close(), services::Benign);
  ASSERT_EQ(Relate_LAST->Close(), services::Benign);
}

TEST_F(Dictionary, RenamingACounterpartyRenamesItsCertificatesAllOrNothing) {
  openAll();
  addCounterparty("ООО «Ромашка»");
  for (int n = 1; n <= 5; ++n) addCertificate({.number = n, .recipient = "ооо «ромашка»"});
  addCertificate({.number = 6, .recipient = "Другой"});
  const auto before = rows("FORMA1.DAT", "NOMSV, F2");
  ASSERT_TRUE(findCounterparty("ООО «Ромашка»"));
  Relate_KAGENT->Save();
  KAG.NAME = "ООО «Лютик»";
  files::FaultInjection::instance() = {0, 4, 1};  // the fourth certificate cannot be written
  EXPECT_EQ(Relate_KAGENT->Update(true), services::Failed);
  EXPECT_EQ(rows("FORMA1.DAT", "NOMSV, F2"), before);
  EXPECT_EQ(rows("KAGENT.DAT", "NAME"), (std::vector<std::string>{"ООО «Ромашка»"}));
  files::FaultInjection::instance() = {};
  EXPECT_EQ(Relate_KAGENT->Update(true), services::Benign);
  EXPECT_EQ(rows("FORMA1.DAT", "F2"), (std::vector<std::string>{"ООО «Лютик»", "ООО «Лютик»", "ООО «Лютик»",
                                                                "ООО «Лютик»", "ООО «Лютик»", "Другой"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Record was not updated"}));
}

TEST_F(Dictionary, ACounterpartyWithCertificatesCannotBeDeleted) {
  openAll();
  addCounterparty("Иванов");
  addCounterparty("");
  addCounterparty("Петров");
  addCertificate({.number = 1, .animals = 1, .recipient = "ИВАНОВ"});
  addCertificate({.number = 2, .recipient = ""});
  ASSERT_TRUE(findCounterparty("Иванов"));
  EXPECT_EQ(Relate_KAGENT->Delete(false), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Ошибка удаления. Контрагент получал документы."}));
  Access_KAGENT->Set(KAG_K1);
  while (Access_KAGENT->TryNext() == services::Benign) {
    if (KAG.NAME.blank() || KAG.NAME == "Петров") {
      ASSERT_EQ(Relate_KAGENT->Delete(false), services::Benign);
    }
  }
  EXPECT_EQ(rows("KAGENT.DAT", "NAME"), (std::vector<std::string>{"Иванов"}));
  EXPECT_EQ(rows("FORMA1.DAT", "NOMSV"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(shown.size(), 1u);
}

// A recipient of 84 characters belongs to the counterparty whose name of 80 it begins
// with: that counterparty cannot be deleted while the certificate is there, and its new
// name becomes the certificate's recipient. A recipient that differs within the 80 is
// another counterparty's.
TEST_F(Dictionary, ARecipientLongerThanTheNameBelongsToTheCounterpartyItBeginsWith) {
  openAll();
  std::string name;
  for (int i = 0; name.size() < 80; ++i) name += char('a' + i % 26);
  const std::string longer = name + "WXYZ", other = name.substr(0, 79) + "!WXY";
  addCounterparty(name.c_str());
  addCertificate({.number = 1, .recipient = longer.c_str()});
  addCertificate({.number = 2, .recipient = other.c_str()});
  ASSERT_TRUE(findCounterparty(name.c_str()));
  EXPECT_EQ(Relate_KAGENT->Delete(false), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Ошибка удаления. Контрагент получал документы."}));
  EXPECT_EQ(rows("KAGENT.DAT", "NAME"), (std::vector<std::string>{name}));

  ASSERT_TRUE(findCounterparty(name.c_str()));
  Relate_KAGENT->Save();
  KAG.NAME = "ООО «Лютик»";
  EXPECT_EQ(Relate_KAGENT->Update(true), services::Benign);
  EXPECT_EQ(rows("FORMA1.DAT", "F2"), (std::vector<std::string>{"ООО «Лютик»", other}));
}

TEST_F(Dictionary, ACertificateFileWithGarbageInItsMiddleIsShownButNeverWritten) {
  openAll();
  testing_support::addManyCertificates();
  Relate_FORMA1->Close();
  Relate_KAGENT->Close();
  testing_support::writeGarbageInTheMiddle("FORMA1.DAT", 65536);
  const QByteArray before = testing_support::checksumOf("FORMA1.DAT");
  files::forgetFileChecks();  // as the program's next run finds it
  openAll();
  EXPECT_TRUE(shown.empty());  // the pages are checked apart, and the save waits for the check
  ASSERT_EQ(Access_FORMA1->PrimeRecord(), services::Benign);
  FRM.NOMSV = 5001;
  EXPECT_EQ(Access_FORMA1->Insert(), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"File Damaged"}));
  EXPECT_TRUE(Access_FORMA1->ReadOnly());
  EXPECT_NE(Access_FORMA1->TryInsert(), services::Benign);
  Relate_FORMA1->Close();
  Relate_KAGENT->Close();
  EXPECT_EQ(testing_support::checksumOf("FORMA1.DAT"), before);
}

// The register's certificate file that its user may not read: access refused, never
// damage, and the file as it was.
TEST_F(Dictionary, ACertificateFileThatMayNotBeReadIsRefusedNeverDamaged) {
  openAll();
  addCertificate({.number = 1, .recipient = "Иванов"});
  Relate_FORMA1->Close();
  Relate_KAGENT->Close();
  const QByteArray before = testing_support::checksumOf("FORMA1.DAT");
  ASSERT_EQ(::chmod("FORMA1.DAT", 0), 0);
  shown.clear();
  {
    const testing_support::WithoutFileOverride asAClerk;
    ASSERT_FALSE(QFile("FORMA1.DAT").open(QIODevice::ReadOnly)) << "the system lets this test read the file";
    EXPECT_EQ(Relate_FORMA1->Open(), services::Fatal);
  }
  ASSERT_EQ(::chmod("FORMA1.DAT", 0644), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"Access Denied", "File Access Error", "Halt"}));
  EXPECT_EQ(lines.at(1).at(0), "File forma1 could not be opened.  Error: Access Denied (5).  Press OK to end this application");
  Relate_FORMA1->Close();
  EXPECT_EQ(testing_support::checksumOf("FORMA1.DAT"), before);
}

}  // namespace
}  // namespace data
