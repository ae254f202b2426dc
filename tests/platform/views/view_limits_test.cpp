// The range and the filter of a view, and what an open does with one that is wrong.
#include "platform/expr/quote.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

class ViewLimits : public ViewTest {};

TEST_F(ViewLimits, RangeTakesTheLinkedValueAtEachOpenCaseAndBlanksIgnored) {
  Station s;
  s.addCert(1, "Иванов");
  s.addCert(2, "Петров");
  s.addCert(3, "ИВАНОВ  ");
  s.addCert(4, "иванов");
  s.addCert(5, "Иванова");
  views::View view(s.certs, s.context);
  view.setKey(&CRT_K2);
  view.setOrder("-CRT:num");
  view.setRange(field<Cert>("NAME"), field<Party>("NAME"), &s.party);
  s.party.NAME = "иВаНоВ";
  {
    std::vector<int> nums;
    ASSERT_TRUE(view.open().ok());
    while (!view.next()) nums.push_back(int(s.cert.NUM.toInt()));
    EXPECT_EQ(nums, (std::vector<int>{4, 3, 1}));
  }
  s.party.NAME = "ПЕТРОВ";  // another counterparty highlighted: the refill follows it
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"Петров"}));
  s.party.NAME = "Сидоров";
  EXPECT_TRUE(s.names(view).empty());
}

TEST_F(ViewLimits, RangeComparesNumbersByValueAcrossSizesAndFieldsWithoutAKey) {
  Station s;
  s.addPet(7, 2, "second");
  s.addPet(8, 1, "other");
  s.addPet(7, 1, "first");
  views::View pets(s.pets, s.context);
  pets.setKey(&PET_K1);
  pets.setOrder("+PET:npp");
  pets.setRange(field<Pet>("OWNER"), field<Cert>("NUM"), &s.cert);  // decimal (5) = decimal (4)
  s.cert.NUM = 7;
  std::vector<std::string> labels;
  ASSERT_TRUE(pets.open().ok());
  while (!pets.next()) labels.push_back(s.pet.LABEL.str());
  EXPECT_EQ(labels, (std::vector<std::string>{"first", "second"}));

  // A range on a field that has no key is checked row by row, the same way.
  s.addCert(1, "a", 0, "выдано");
  s.addCert(2, "b", 0, "Испорчено");
  s.addCert(3, "c", 0, "ВЫДАНО");
  views::View certs(s.certs, s.context);
  core::Text<9> status("Выдано");
  certs.setRange(field<Cert>("NOTE"), core::describeField<core::Text<9>>("STATUS", 0), &status);
  EXPECT_EQ(s.names(certs), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ViewLimits, ARangeValueNoRecordCanHoldMatchesNothing) {
  Station s;
  s.addCert(4567, "a");
  s.addCert(0, "");
  views::View view(s.certs, s.context);
  Dec5_0 tooLarge = 1234567;  // more digits than a certificate's number holds
  view.setRange(field<Cert>("NUM"), core::describeField<Dec5_0>("L", 0), &tooLarge);
  EXPECT_TRUE(s.names(view).empty());
  tooLarge = 4567;
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"a"}));
  // A blank value meets the blank records in record order, none in the key's order,
  // where records with a blank key are not met.
  core::Text<30> blank("");
  view.setRange(field<Cert>("NAME"), core::describeField<core::Text<30>>("L", 0), &blank);
  EXPECT_EQ(s.names(view), (std::vector<std::string>{""}));
  view.setKey(&CRT_K2);
  EXPECT_TRUE(s.names(view).empty());
}

// Texts of different widths link on the narrower one, as the narrower field would hold
// the wider text: a recipient of 20 characters belongs to the counterparty of 16 whose
// name it begins with (or to one whose name is followed by blanks up to that width),
// in a range on either side and in a join.
TEST_F(ViewLimits, TextsOfDifferentWidthsLinkOnTheNarrowerWidth) {
  const std::string name = "Абвгдеёжзийклмно";  // the counterparty's whole width
  Station s;
  s.addParty(1, name);
  s.addParty(2, "Иванов");
  s.addCert(1, name);
  s.addCert(2, "АБВГДЕЁЖЗИЙКЛМНОпрст");  // the name and four more, in other letter case
  s.addCert(3, "Абвгдеёжзийклмн");       // one short of it
  s.addCert(4, name + "пр");
  s.addCert(5, "Абвгдеёжзийклмня");
  s.addCert(6, "Иванов          хвос");  // "Иванов" and blanks up to 16
  s.addCert(7, "Иванова");
  views::View certs(s.certs, s.context);
  certs.setKey(&CRT_K1);
  certs.setRange(field<Cert>("NAME"), field<Party>("NAME"), &s.party);
  s.party.NAME = name;
  EXPECT_EQ(s.names(certs), (std::vector<std::string>{name, "АБВГДЕЁЖЗИЙКЛМНОпрст", name + "пр"}))
      << "a range checked row by row";
  certs.setKey(&CRT_K2);
  EXPECT_EQ(s.names(certs), (std::vector<std::string>{name, name + "пр", "АБВГДЕЁЖЗИЙКЛМНОпрст"}))
      << "a range on the key";
  s.party.NAME = "Иванов";
  EXPECT_EQ(s.names(certs), (std::vector<std::string>{"Иванов          хвос"}));

  views::View joined(s.certs, s.context);
  joined.setKey(&CRT_K1);
  joined.setJoin(s.parties, PTY_K2, field<Cert>("NAME"));
  ASSERT_TRUE(joined.open().ok());
  std::vector<int> parties;
  while (!joined.next()) parties.push_back(int(s.party.ID.toInt()));
  EXPECT_EQ(parties, (std::vector<int>{1, 1, 0, 1, 0, 2, 0}));

  // The other way round: a linked text wider than the field is cut to the field's width.
  core::Text<30> longer(name + "пр" + "хвост");
  views::View parties16(s.parties, s.context);
  parties16.setKey(&PTY_K2);
  parties16.setRange(field<Party>("NAME"), core::describeField<core::Text<30>>("L", 0), &longer);
  ASSERT_TRUE(parties16.open().ok());
  ASSERT_FALSE(parties16.next());
  EXPECT_EQ(s.party.ID.toInt(), 1);
  EXPECT_TRUE(parties16.next()) << "one counterparty only";
}

TEST_F(ViewLimits, FilterReadsBoundNamesAndQuotedValuesCannotEscape) {
  Station s;
  s.addCert(1, "O'Brien) OR (1=1");
  s.addCert(2, "plain");
  s.addCert(3, "O'Brien");
  s.addCert(4, "plain");
  views::View view(s.certs, s.context);
  view.setKey(&CRT_K1);
  for (const char* hostile : {"O'Brien) OR (1=1", "O'Brien"}) {
    view.setFilter("CRT:name = " + expr::quoteText(hostile));
    EXPECT_EQ(s.names(view), (std::vector<std::string>{hostile}));
  }
  Dec4_0 wanted = 4;
  s.context.bind("nform", core::describeField<Dec4_0>("NFORM", 0), &wanted);
  view.setFilter("nform=CRT:num");
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"plain"}));
  wanted = 2;  // read at every evaluation
  std::vector<int> nums;
  view.open();
  while (!view.next()) nums.push_back(int(s.cert.NUM.toInt()));
  EXPECT_EQ(nums, (std::vector<int>{2}));
}

TEST_F(ViewLimits, AFilterThatPassesFewOfManyRecordsFindsThemBothWays) {
  Station s;
  files::Transaction adding(s.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 1; i <= 3000; ++i) s.addCert(i, "n" + std::to_string(i));
  ASSERT_FALSE(adding.commit());
  views::View view(s.certs, s.context);
  view.setKey(&CRT_K1);
  view.setFilter("CRT:num = 2999 OR CRT:num = 7");
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"n7", "n2999"}));
  EXPECT_EQ(s.names(view, true), (std::vector<std::string>{"n2999", "n7"}));
  EXPECT_EQ(s.cert.NAME.str(), "n7") << "the rows read past leave the record delivered last";
  s.cert.NAME = "before";
  ASSERT_TRUE(view.open().ok());
  EXPECT_EQ(s.cert.NAME.str(), "before") << "a whole read leaves the buffer to next()";
}

TEST_F(ViewLimits, AFaultyFilterOrOrderIsGivenBackAndTheViewOpensWithoutFilterAndRange) {
  Station s;
  s.addCert(2, "b");
  s.addCert(1, "a");
  s.addCert(3, "c");
  s.party.NAME = "a";
  const struct {
    const char* filter;
    const char* order;
    std::vector<std::string> names;
  } cases[] = {
      {"CRT:num = (2", "", {"b", "a", "c"}},
      {"CRT:nosuch = 1", "-CRT:num", {"c", "b", "a"}},  // the order that compiled stays
      {"CRT:num = 2", "-CRT:num,", {"b", "a", "c"}},
      {"CRT:num = 2", "FuzzyMatch(CRT:name)", {"b", "a", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " / " + c.order);
    views::View view(s.certs, s.context);
    view.setRange(field<Cert>("NAME"), field<Party>("NAME"), &s.party);
    view.setFilter(c.filter);
    view.setOrder(c.order);
    const views::OpenResult r = view.open();
    ASSERT_TRUE(r.expression);
    EXPECT_FALSE(r.file);
    EXPECT_FALSE(r.expression->message().empty());
    std::vector<std::string> names;
    while (!view.next()) names.push_back(s.cert.NAME.str());
    EXPECT_EQ(names, c.names);
  }
}

}  // namespace
}  // namespace viewtest
