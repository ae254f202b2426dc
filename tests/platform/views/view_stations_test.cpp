// Views while other connections (other program threads and instances) write.
#include <algorithm>

#include "platform/files/busy_wait.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

using Reading = views::View::Reading;

class ViewStations : public ViewTest {
 protected:
  void TearDown() override {
    files::setBusyWait({});
    ViewTest::TearDown();
  }
};

TEST_F(ViewStations, AChangeByAnotherConnectionIsSeenByTheNextOpen) {
  Station a, b;
  a.addCert(1, "first");
  a.addCert(2, "second");
  views::View view(a.certs, a.context);
  view.setKey(&CRT_K1);
  view.setFields({&field<Cert>("NAME")});
  for (const Reading r : {Reading::Whole, Reading::Batches}) {
    EXPECT_EQ(a.names(view, r), (std::vector<std::string>{"first", "second"}));
    ASSERT_FALSE(b.certs.getAt(1));
    b.cert.NAME = "changed";
    ASSERT_FALSE(b.certs.put());
    b.addCert(0, "not in the key");
    EXPECT_EQ(a.names(view, r), (std::vector<std::string>{"changed", "second"}));
    b.cert.NAME = "first";
    ASSERT_FALSE(b.certs.getAt(1));
    b.cert.NAME = "first";
    ASSERT_FALSE(b.certs.put());
  }
}

// A reader in the middle of a view holds no lock: a writer that may not wait at all
// still writes, and the reader goes on past the change.
TEST_F(ViewStations, ReadingOneByOneNeverMakesAWriterWait) {
  Station a, b;
  files::Transaction adding(a.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 1; i <= 100; ++i) a.addCert(i * 10, "n" + std::to_string(i * 10));
  ASSERT_FALSE(adding.commit());
  int waits = 0;
  files::setBusyWait([&] { ++waits; });
  b.connection.setLockRecovery(0);
  views::View view(a.certs, a.context);
  view.setKey(&CRT_K1);
  view.setFields({&field<Cert>("NUM"), &field<Cert>("NAME")});
  ASSERT_TRUE(view.open().ok());
  std::vector<int> nums;
  for (int i = 0; i < 30; ++i) {
    ASSERT_FALSE(view.next());
    nums.push_back(int(a.cert.NUM.toInt()));
  }
  // Past the batch read last (the rows read already are not read again).
  b.addCert(995, "added ahead");
  b.addCert(5, "added behind");
  ASSERT_FALSE(b.certs.getAt(50));  // number 500
  b.cert.NAME = "renamed ahead";
  EXPECT_FALSE(b.certs.put());
  EXPECT_EQ(waits, 0);
  std::vector<std::string> later;
  while (!view.next()) later.push_back(utf8(a.cert.NAME));
  EXPECT_EQ(nums.back(), 300);
  ASSERT_EQ(later.size(), 71u);
  EXPECT_EQ(later[19], "renamed ahead");
  EXPECT_EQ(later[69], "added ahead");
}

// An order that no index gives is sorted once at open; its rows are then read by
// position, batch by batch, each read to its end.
TEST_F(ViewStations, ReadingInAnOrderWithoutIndexNeverMakesAWriterWaitEither) {
  Station a, b;
  files::Transaction adding(a.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 1; i <= 100; ++i) a.addCert(i, "n" + std::to_string(i), 80000 + i % 3);
  ASSERT_FALSE(adding.commit());
  int waits = 0;
  files::setBusyWait([&] { ++waits; });
  b.connection.setLockRecovery(0);
  views::View view(a.certs, a.context);
  view.setOrder("-CRT:day,-CRT:num");
  view.setFields({&field<Cert>("NUM"), &field<Cert>("NAME")});
  ASSERT_TRUE(view.open().ok());
  ASSERT_FALSE(view.next());
  EXPECT_EQ(a.cert.NUM.toInt(), 98);
  // Past the first batch (the rows read already are not read again): two records of
  // day 80002, late in its group.
  ASSERT_FALSE(b.certs.getAt(2));
  ASSERT_FALSE(b.certs.erase());
  ASSERT_FALSE(b.certs.getAt(5));
  b.cert.NAME = "renamed";
  EXPECT_FALSE(b.certs.put());
  EXPECT_EQ(waits, 0);
  std::vector<std::string> later;
  while (!view.next()) later.push_back(utf8(a.cert.NAME));
  EXPECT_EQ(later.size(), 98u) << "the deleted record is passed over";
  EXPECT_EQ(std::count(later.begin(), later.end(), "n2"), 0);
  ASSERT_EQ(std::count(later.begin(), later.end(), "renamed"), 1);
  EXPECT_EQ(later[30], "renamed");
}

TEST_F(ViewStations, AWriteOnTheReadersOwnConnectionIsSeenAtOnce) {
  Station a;
  files::Transaction adding(a.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 1; i <= 40; ++i) a.addCert(i, "n" + std::to_string(i));
  ASSERT_FALSE(adding.commit());
  Cert other;
  files::RecordFile sameThread(a.connection, CERTS, &other);
  ASSERT_FALSE(sameThread.attach(files::Connection::Mode::ReadWrite));
  views::View view(a.certs, a.context);
  view.setKey(&CRT_K1);
  ASSERT_TRUE(view.open().ok());
  ASSERT_FALSE(view.next());
  ASSERT_FALSE(view.next());  // a batch is read ahead now
  ASSERT_FALSE(sameThread.getAt(3));
  other.NAME = "third";
  ASSERT_FALSE(sameThread.put());
  ASSERT_FALSE(view.next());
  EXPECT_EQ(utf8(a.cert.NAME), "third");
}

}  // namespace
}  // namespace viewtest
