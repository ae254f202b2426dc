// Views while other connections (other program threads and instances) write.
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "platform/files/busy_wait.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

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
  {
    EXPECT_EQ(a.names(view), (std::vector<std::string>{"first", "second"}));
    ASSERT_FALSE(b.certs.getAt(1));
    b.cert.NAME = "changed";
    ASSERT_FALSE(b.certs.put());
    b.addCert(0, "not in the key");
    EXPECT_EQ(a.names(view), (std::vector<std::string>{"changed", "second"}));
    b.cert.NAME = "first";
    ASSERT_FALSE(b.certs.getAt(1));
    b.cert.NAME = "first";
    ASSERT_FALSE(b.certs.put());
  }
}

// A view reads every row at open, in one read: a reader in the middle of it holds no
// lock (a writer that may not wait at all still writes), and the reader goes on with
// the rows as they were at its open, in the key's order and in an order no index gives.
TEST_F(ViewStations, AReaderHoldsNoLockAndGoesOnWithTheRowsOfItsOpen) {
  Station a, b;
  files::Transaction adding(a.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 1; i <= 100; ++i) a.addCert(i * 10, "n" + std::to_string(i * 10), 80000 + i % 3);
  ASSERT_FALSE(adding.commit());
  int waits = 0;
  files::setBusyWait([&] { ++waits; });
  b.connection.setLockRecovery(0);
  for (const char* order : {"", "-CRT:day,-CRT:num"}) {
    SCOPED_TRACE(order);
    const std::int64_t before = b.addCert(5, "added before");
    views::View view(a.certs, a.context);
    view.setKey(*order ? nullptr : &CRT_K1);
    view.setOrder(order);
    view.setFields({&field<Cert>("NUM"), &field<Cert>("NAME")});
    ASSERT_TRUE(view.open().ok());
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
      ASSERT_FALSE(view.next());
      seen.push_back(a.cert.NAME.str());
    }
    ASSERT_FALSE(b.certs.getAt(before));
    ASSERT_FALSE(b.certs.erase());
    ASSERT_FALSE(b.certs.getAt(50));  // number 500
    b.cert.NAME = "renamed";
    ASSERT_FALSE(b.certs.put());
    const std::int64_t ahead = b.addCert(995, "added ahead");
    EXPECT_EQ(waits, 0);
    while (!view.next()) seen.push_back(a.cert.NAME.str());
    EXPECT_EQ(seen.size(), 101u);
    for (const char* name : {"added before", "n500"}) EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 1) << name;
    for (const char* name : {"renamed", "added ahead"})
      EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0) << name;
    const std::vector<std::string> reopened = a.names(view);
    EXPECT_EQ(std::count(reopened.begin(), reopened.end(), "renamed"), 1) << "the next open sees the change";
    // Back as before for the next order.
    ASSERT_FALSE(b.certs.getAt(ahead));
    ASSERT_FALSE(b.certs.erase());
    ASSERT_FALSE(b.certs.getAt(50));
    b.cert.NAME = "n500";
    ASSERT_FALSE(b.certs.put());
  }
}

// Another station renames the recipient of every certificate, in one transaction,
// again and again while this one reads the list in both keys' orders: every read sees
// all the old names or all the new ones, never a mix, never a certificate missing or
// twice.
TEST_F(ViewStations, AListReadDuringRenamesIsAlwaysWhollyBeforeOrAfterARename) {
  constexpr int kCerts = 400;
  Station a, b;
  a.connection.setLockRecovery(20);
  b.connection.setLockRecovery(20);
  files::Transaction adding(a.connection);
  ASSERT_FALSE(adding.start());
  std::vector<std::int64_t> positions;
  for (int i = 1; i <= kCerts; ++i) positions.push_back(a.addCert(i, "Old " + std::to_string(i % 7)));
  ASSERT_FALSE(adding.commit());
  std::atomic<bool> stop = false;
  std::atomic<int> renames = 0;
  std::thread renamer([&] {
    for (int round = 1; !stop && round < 100000; ++round) {
      files::Transaction t(b.connection);
      if (t.start()) continue;
      const std::string name = round % 2 ? "New " : "Old ";
      bool failed = false;
      for (std::size_t i = 0; i < positions.size() && !failed; ++i) {
        failed = bool(b.certs.getAt(positions[i]));
        b.cert.NAME = name + std::to_string((i + 1) % 7);
        failed = failed || bool(b.certs.put());
      }
      if (!failed && !t.commit()) ++renames;
    }
  });
  for (int pass = 0; pass < 60 || (renames < 3 && pass < 2000); ++pass) {
    views::View view(a.certs, a.context);
    view.setKey(pass % 2 ? &CRT_K2 : &CRT_K1);
    view.setFields({&field<Cert>("NAME")});
    const std::vector<std::string> names = a.names(view);
    std::set<std::string> prefixes;
    for (const std::string& n : names) prefixes.insert(n.substr(0, 4));
    EXPECT_EQ(names.size(), std::size_t(kCerts)) << "pass " << pass;
    EXPECT_EQ(prefixes.size(), 1u) << "pass " << pass << ": a mix of old and new names";
  }
  stop = true;
  renamer.join();
  EXPECT_GE(renames, 3) << "the renames ran while the lists were read";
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
  ASSERT_FALSE(view.next());
  ASSERT_FALSE(sameThread.getAt(3));
  other.NAME = "third";
  ASSERT_FALSE(sameThread.put());
  ASSERT_FALSE(view.next());
  EXPECT_EQ(a.cert.NAME.str(), "third");
}

}  // namespace
}  // namespace viewtest
