// The outer join of a view, and views that read only some fields.
#include "view_fixture.h"

namespace viewtest {
namespace {

class ViewJoin : public ViewTest {};

TEST_F(ViewJoin, EachRecordComesWithItsRelatedRecordOrAClearedBuffer) {
  Station s;
  s.addParty(10, "Иванов");
  s.addParty(20, "Петров");
  s.addCert(1, "ИВАНОВ");
  s.addCert(2, "Никто");
  s.addCert(3, "петров");
  s.addCert(4, "Петров с длинным именем");  // longer than a counterparty's name
  views::View view(s.certs, s.context);
  view.setKey(&CRT_K1);
  view.setJoin(s.parties, PTY_K2, field<Cert>("NAME"));
  {
    s.party.ID = 99;
    s.party.NAME = "stale";
    ASSERT_TRUE(view.open().ok());
    std::vector<std::string> seen;
    while (!view.next())
      seen.push_back(std::to_string(s.cert.NUM.toInt()) + ":" + std::to_string(s.party.ID.toInt()) + ":" +
                     s.party.NAME.str());
    EXPECT_EQ(seen, (std::vector<std::string>{"1:10:Иванов", "2:0:", "3:20:Петров", "4:0:"}));
  }
  // The joined record can be filtered on.
  view.setFilter("PTY:ID > 0");
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"ИВАНОВ", "петров"}));
  // A cleared counterparty cannot be written over the one read before it.
  ASSERT_TRUE(view.open().ok());
  ASSERT_FALSE(view.next());
  view.setFilter("");
  ASSERT_TRUE(view.open().ok());
  ASSERT_FALSE(view.next());
  ASSERT_FALSE(view.next());
  EXPECT_EQ(s.party.ID.toInt(), 0);
  EXPECT_EQ(s.parties.put().code, files::RecordNotAvailable);
}

class ViewFields : public ViewTest {};

TEST_F(ViewFields, OnlyTheFieldsAskedForAreReadAndTheWholeRecordIsFetchedByPosition) {
  Station s;
  s.addCert(2, "b", 80001, "note b", "big b");
  const std::int64_t a = s.addCert(1, "a", 80002, "note a", "big a");
  {
    views::View view(s.certs, s.context);
    view.setKey(&CRT_K1);
    view.setFields({&field<Cert>("NUM"), &field<Cert>("NAME")});
    view.setFilter("CRT:day > 80000");  // reads a field the consumer does not ask for
    s.cert.BIG = "untouched";
    s.cert.NOTE = "untouched";
    ASSERT_TRUE(view.open().ok());
    ASSERT_FALSE(view.next());
    EXPECT_EQ(s.cert.NAME.str(), "a");
    EXPECT_EQ(s.cert.DAY.get(), 80002) << "read for the filter";
    EXPECT_EQ(s.cert.BIG.str(), "untouched");
    EXPECT_EQ(s.cert.NOTE.str(), "untouched");
    EXPECT_EQ(view.position().rowid, a);
    // A record read in part cannot be written back over the whole record.
    EXPECT_EQ(s.certs.put().code, files::RecordNotAvailable);
    ASSERT_FALSE(view.fetch(view.position().rowid));
    EXPECT_EQ(s.cert.BIG.str(), "big a");
    EXPECT_EQ(s.cert.NOTE.str(), "note a");
  }
  s.cert.BIG = "changed";
  EXPECT_FALSE(s.certs.put()) << "the fetched record can be changed";
  ASSERT_FALSE(s.certs.getAt(a));
  EXPECT_EQ(s.cert.BIG.str(), "changed");
}

TEST_F(ViewFields, AViewWithoutFieldsReadsWholeRecordsThatCanBeWritten) {
  Station s;
  s.addCert(1, "a", 0, "", "big a");
  views::View view(s.certs, s.context);
  s.cert.BIG = "stale";
  ASSERT_TRUE(view.open().ok());
  ASSERT_FALSE(view.next());
  EXPECT_EQ(s.cert.BIG.str(), "big a");
  s.cert.BIG = "changed";
  EXPECT_FALSE(s.certs.put());
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"a"}));
  EXPECT_EQ(s.cert.BIG.str(), "changed");
}

}  // namespace
}  // namespace viewtest
