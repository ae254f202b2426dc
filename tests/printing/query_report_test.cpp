// The query report on its page model: the register's filter taken with the start,
// its beginning in the page header, the groups per counterparty with their headings
// and counts, and the running number across the groups.

#include "tests/printing/report_fixture.h"

namespace printing::testing {
namespace {

class QueryReport : public ListingReportTest {
 protected:
  // Two counterparties, and a recipient that names none.
  static void counterpartiesAndCertificates() {
    addCounterparty("ООО \"Альфа\"");
    addCounterparty("ИП Борисов");
    add({.number = 21, .issued = day(3, 5), .recipient = "ООО \"Альфа\""});
    add({.number = 20, .issued = day(3, 5), .recipient = "ООО \"Альфа\""});
    add({.number = 22, .issued = day(2, 1), .recipient = "ООО \"Альфа\""});
    add({.number = 30, .issued = day(3, 1), .recipient = "ИП Борисов"});
    add({.number = 40, .issued = day(3, 2), .recipient = "Неизвестный"});
  }
  // Starts the report with `filter` handed over as the register hands it.
  static PrintRun runWith(const std::string& filter) {
    data::GLO_ReportQueryResult = filter;
    return run("Rep_input11");
  }
};

TEST_F(QueryReport, WithoutAQueryEveryCertificateIsListedByCounterpartyWithRunningNumbers) {
  onRegisterThread([&] {
    withAllFiles(counterpartiesAndCertificates);
    const PrintRun r = runWith("");
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 1u);
    const report::Page& page = r.previewed->pages[0];
    // By recipient as the key orders it, then by date and number.
    EXPECT_EQ(texts(page, "?FRM:NOMSV"), QStringList({"30", "40", "22", "20", "21"}));
    EXPECT_EQ(texts(page, "?KOL_FORM"), QStringList({"1", "2", "3", "4", "5"})) << "numbered across the groups";
    // A heading per counterparty; the unknown recipient's group has an empty name.
    EXPECT_EQ(texts(page, "?STRING28").size(), 3);
    EXPECT_EQ(texts(page, "?KAG:NAME"), QStringList({u("ИП Борисов"), u("ООО \"Альфа\"")}));
    EXPECT_EQ(texts(page, "?VS"), QStringList({"1", "1", "3"})) << "each group counts from 1";
    // No query: the brackets with nothing between them.
    EXPECT_EQ(texts(page, "?STRING16:11"), QStringList({"["}));
    EXPECT_EQ(texts(page, "?STRING16:12"), QStringList({"]"}));
    EXPECT_EQ(texts(page, "?ZAPROS"), QStringList());
    // The column titles in three boxes with rounded corners.
    ASSERT_EQ(page.boxes.size(), 3u);
    for (const report::PlacedBox& b : page.boxes) EXPECT_TRUE(b.rounded) << b.use;
    // The heading, then its blocks, then its count: Борисов's heading 35 mm from the
    // top, his block under it, his count under the block.
    const report::PlacedText* heading = page.text("?STRING28");
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->box.y, 35.0);
    EXPECT_DOUBLE_EQ(page.text("?FRM:F2")->box.y, 40.0);
    EXPECT_DOUBLE_EQ(page.text("?VS")->box.y, 57.0);
  });
}

TEST_F(QueryReport, ALongQueryIsPrintedCutAt60WhileTheFilterUsesAllOfIt) {
  const std::string filter =
      "(FRM:NOMSV<>999999) AND (FRM:NOMSV<>999998) AND (FRM:NOMSV<>999997) AND (FRM:NOMSV=20 OR FRM:NOMSV=30)";
  ASSERT_GT(filter.size(), 60u);
  onRegisterThread([&] {
    withAllFiles(counterpartiesAndCertificates);
    const PrintRun r = runWith(filter);
    ASSERT_TRUE(r.previewed);
    const report::Page& page = r.previewed->pages.at(0);
    EXPECT_EQ(texts(page, "?FRM:NOMSV"), QStringList({"30", "20"}));
    EXPECT_EQ(texts(page, "?KOL_FORM"), QStringList({"1", "2"}));
    EXPECT_EQ(texts(page, "?VS"), QStringList({"1", "1"}));
    EXPECT_EQ(texts(page, "?ZAPROS"), QStringList({QString::fromStdString(filter.substr(0, 60)).trimmed()}));
    EXPECT_TRUE(data::GLO_ReportQueryResult.blank()) << "the report takes the text and blanks it";
  });
}

// The period report's names "d1" and "d2" are bound for a query that reads them.
TEST_F(QueryReport, AQueryMayReadThePeriodsDates) {
  data::D1 = day(3, 1);
  data::D2 = day(3, 5);
  onRegisterThread([&] {
    withAllFiles(counterpartiesAndCertificates);
    const PrintRun r = runWith("FRM:DATAVV >= d1 AND FRM:DATAVV <= d2");
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
    ASSERT_TRUE(r.previewed);
    EXPECT_EQ(texts(r.previewed->pages.at(0), "?FRM:NOMSV"), QStringList({"30", "40", "20", "21"}));
    EXPECT_TRUE(messages.shown().empty());
  });
}

TEST_F(QueryReport, ACounterpartyWithOneCertificateGetsItsHeadingBlockAndCountOne) {
  onRegisterThread([&] {
    withAllFiles(counterpartiesAndCertificates);
    const PrintRun r = runWith("FRM:NOMSV=30");
    ASSERT_TRUE(r.previewed);
    const report::Page& page = r.previewed->pages.at(0);
    EXPECT_EQ(texts(page, "?KAG:NAME"), QStringList({u("ИП Борисов")}));
    EXPECT_EQ(texts(page, "?FRM:NOMSV"), QStringList({"30"}));
    EXPECT_EQ(texts(page, "?VS"), QStringList({"1"}));
    EXPECT_EQ(texts(page, "?FRM:Z2"), QStringList({u("Калининский район")})) << "the first certificate's lines";
  });
}

// A recipient of 84 characters is looked up cut to the 80 of a counterparty's name:
// it is listed in the group of the counterparty whose name it begins with.
TEST_F(QueryReport, ARecipientLongerThanTheNameIsListedUnderItsCounterparty) {
  static const std::string name = "ООО " + std::string(76, 'W');
  static const std::string longer = name + "ШШШШ";
  onRegisterThread([&] {
    withAllFiles([] {
      addCounterparty(name.c_str());
      add({.number = 1, .issued = day(3, 5), .recipient = longer.c_str()});
      add({.number = 2, .issued = day(3, 6), .recipient = name.c_str()});
    });
    const PrintRun r = runWith("");
    ASSERT_TRUE(r.previewed);
    const report::Page& page = r.previewed->pages.at(0);
    EXPECT_EQ(texts(page, "?KAG:NAME"), QStringList({QString::fromStdString(name)}));
    EXPECT_EQ(texts(page, "?STRING28").size(), 1) << "one heading: no group without a counterparty";
    EXPECT_EQ(texts(page, "?FRM:NOMSV"), QStringList({"2", "1"}));
    EXPECT_EQ(texts(page, "?VS"), QStringList({"2"}));
  });
}

TEST_F(QueryReport, AQuerySelectingNothingShowsMessage25AndNoPreview) {
  onRegisterThread([&] {
    withAllFiles(counterpartiesAndCertificates);
    const PrintRun r = runWith("FRM:NOMSV=12345");
    EXPECT_EQ(r.response, threads::ProcedureResponse::Cancelled);
    EXPECT_FALSE(r.previewed);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, "Нет записей.");
  });
}

}  // namespace
}  // namespace printing::testing
