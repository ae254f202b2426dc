// The period report on its page model: which certificates a period and status select
// and in which order, the page header of each page, the cut texts, the closing count,
// and the report frame's ends.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "layouts/progress_window.h"
#include "tests/printing/report_fixture.h"

namespace printing::testing {
namespace {

class PeriodReport : public ListingReportTest {
 protected:
  // The report for March 2024 and the status "Выдано", as the period window starts it.
  PrintRun runMarch(const char* status = "Выдано") {
    data::D1 = day(3, 1);
    data::D2 = day(3, 31);
    data::COMMENT = status;
    return run("Rep_input1");
  }
};

TEST_F(PeriodReport, BothBoundsAreIncludedAndOneDaysCertificatesComeByNumber) {
  onRegisterThread([&] {
    withAllFiles([] {
      add({.number = 10, .issued = day(2, 29)});
      add({.number = 14, .issued = day(3, 31)});
      add({.number = 13, .issued = day(3, 6)});
      add({.number = 11, .issued = day(3, 1)});
      add({.number = 12, .issued = day(3, 6)});
      add({.number = 15, .issued = day(4, 1)});
      add({.number = 16, .issued = day(3, 10), .status = "Испорчено"});
    });
    const PrintRun r = runMarch();
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 1u);
    const report::Page& page = r.previewed->pages[0];
    EXPECT_EQ(texts(page, "?FRM:NOMSV"), QStringList({"11", "12", "13", "14"}));
    EXPECT_EQ(texts(page, "?FRM:DATAVV"), QStringList({"1.03.2024", "6.03.2024", "6.03.2024", "31.03.2024"}));
    EXPECT_EQ(texts(page, "?COMMENT"), QStringList({u("Выдано")}));
    EXPECT_EQ(texts(page, "?D1"), QStringList({"1.03.2024"}));
    EXPECT_EQ(texts(page, "?D2"), QStringList({"31.03.2024"}));
    EXPECT_EQ(texts(page, "?KLIST"), QStringList({"4"}));
    EXPECT_EQ(texts(page, "?STRING16:8").size(), 4) << "one block per certificate";
    // The first block right under the page header, 35 mm from the top; 17 mm a block.
    const report::PlacedText* first = page.text("?FRM:F2");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->box.x, 55.0);
    EXPECT_DOUBLE_EQ(first->box.y, 35.0);
    EXPECT_DOUBLE_EQ(page.text("?FRM:Z2")->box.y, 11.0);
  });
}

TEST_F(PeriodReport, EachPageShowsTheAuthorityLinesOfItsFirstCertificate) {
  onRegisterThread([&] {
    withAllFiles([] {
      add({.number = 1, .issued = day(3, 1), .z2 = "", .z3 = "", .z4 = ""});
      for (int n = 2; n <= 15; ++n) add({.number = n, .issued = day(3, 2)});
      add({.number = 16, .issued = day(3, 3), .z2 = "Другой район"});
      for (int n = 17; n <= 20; ++n) add({.number = n, .issued = day(3, 4)});
    });
    const PrintRun r = runMarch();
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 2u) << "15 blocks of 17 mm fill a page";
    const report::Page& first = r.previewed->pages[0];
    const report::Page& second = r.previewed->pages[1];
    EXPECT_EQ(texts(first, "?FRM:NOMSV").size(), 15);
    EXPECT_EQ(texts(first, "?FRM:Z2"), QStringList()) << "the first certificate has no authority lines";
    EXPECT_EQ(texts(first, "?FRM:Z3"), QStringList());
    EXPECT_EQ(texts(second, "?FRM:NOMSV").first(), "16");
    EXPECT_EQ(texts(second, "?FRM:Z2"), QStringList({u("Другой район")}));
    EXPECT_EQ(texts(second, "?FRM:Z3"), QStringList({u("ГБУ \"Калининская СББЖ\"")}));
    // The column titles on both pages; the closing line once, after the last block.
    EXPECT_EQ(texts(*r.previewed, "?STRING16:7").size(), 2);
    EXPECT_EQ(texts(first, "?KLIST"), QStringList());
    EXPECT_EQ(texts(second, "?KLIST"), QStringList({"20"}));
    EXPECT_EQ(texts(*r.previewed, "?STRING10").size(), 1);
  });
}

TEST_F(PeriodReport, TextsLongerThanTheirPicturesAreCut) {
  const std::string longName(50, 'N');
  const std::string longRecipient = std::string(70, 'R') + "ABCDEFGHIJKLMN";  // 84
  const std::string longAuthority = std::string(36, 'Z') + "XYZ";
  onRegisterThread([&] {
    withAllFiles([&] {
      add({.number = 1,
           .issued = day(3, 5),
           .recipient = longRecipient.c_str(),
           .z2 = longAuthority.c_str(),
           .z3 = longAuthority.c_str(),
           .z4 = longAuthority.c_str(),
           .issuer = longName.c_str(),
           .receiver = longName.c_str(),
           .goods = "абвгдеёжзийклмнопрстуфхцчшщ",
           .goodsMore = "12345678901234567890123456",
           .quantity = "1234567890123456789012345"});
    });
    const PrintRun r = runMarch();
    ASSERT_TRUE(r.previewed);
    const report::Page& page = r.previewed->pages.at(0);
    const std::pair<const char*, int> cuts[] = {{"?FRM:Z2", 37}, {"?FRM:Z3", 37},  {"?FRM:Z4", 37},
                                                {"?FRM:F2", 72}, {"?FRM:F50", 39}, {"?FRM:F48", 39},
                                                {"?FRM:F4", 27}, {"?FRM:F5", 26},  {"?FRM:F6", 25}};
    for (const auto& [use, width] : cuts) {
      ASSERT_EQ(texts(page, use).size(), 1) << use;
      EXPECT_EQ(texts(page, use)[0].size(), width) << use;
    }
    EXPECT_EQ(texts(page, "?FRM:F2")[0], QString::fromStdString(std::string(70, 'R') + "AB"));
  });
}

TEST_F(PeriodReport, OneCertificateIsOnePageWithOneBlockAndTheCountOne) {
  onRegisterThread([&] {
    withAllFiles([] { add({.number = 7, .issued = day(3, 15), .status = "Образец"}); });
    const PrintRun r = runMarch("Образец");
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 1u);
    EXPECT_EQ(texts(r.previewed->pages[0], "?FRM:NOMSV"), QStringList({"7"}));
    EXPECT_EQ(texts(r.previewed->pages[0], "?KLIST"), QStringList({"1"}));
    EXPECT_EQ(texts(r.previewed->pages[0], "?COMMENT"), QStringList({u("Образец")}));
  });
}

// Counts the ticks of the progress window's timer.
class ProgressTicks final : public QObject {
 public:
  ProgressTicks() { qApp->installEventFilter(this); }
  ~ProgressTicks() override { qApp->removeEventFilter(this); }
  ProgressTicks(const ProgressTicks&) = delete;
  ProgressTicks& operator=(const ProgressTicks&) = delete;
  int count = 0;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched))
      for (ui::Window* w : ui::Window::all())
        if (w->design().controls.data() == layouts::kProgressWindowPlain.controls.data() &&
            watched->parent() == w->host())
          ++count;
    return false;
  }
};

// The count has six places on the page: a report of more than 999 certificates shows
// its whole number rather than only the last three digits. The pass takes its records
// at full pace from the first tick of the progress window's timer on, not in batches
// that start small and double each tick.
TEST_F(PeriodReport, ACountAboveNineHundredNinetyNineIsPrintedWhole) {
  onRegisterThread([&] {
    withAllFiles([] {
      for (int n = 1; n <= 1001; ++n) add({.number = n, .issued = day(3, 1 + n % 28)});
    });
    ProgressTicks ticks;
    const PrintRun r = runMarch();
    EXPECT_GE(ticks.count, 1);
    EXPECT_LE(ticks.count, 5) << "doubling batches from one record take 10 ticks";
    ASSERT_TRUE(r.previewed);
    EXPECT_EQ(r.previewed->pages.size(), 67u);
    EXPECT_EQ(texts(*r.previewed, "?KLIST"), QStringList({"1001"}));
    EXPECT_EQ(texts(r.previewed->pages.back(), "?KLIST").size(), 1);
  });
}

TEST_F(PeriodReport, NothingInThePeriodWithTheStatusShowsMessage25AndNoPreview) {
  const struct {
    const char* name;
    core::Date from, to;
    const char* status;
  } cases[] = {
      {"the status matches none", day(3, 1), day(3, 31), "Испорчено"},
      {"the start after the end", day(3, 31), day(3, 1), "Выдано"},
      {"no dates at all", 0, 0, "Выдано"},
  };
  onRegisterThread([&] {
    withAllFiles([] { add({.number = 1, .issued = day(3, 10)}); });
    for (const auto& c : cases) {
      const std::size_t before = messages.shown().size();
      data::D1 = c.from;
      data::D2 = c.to;
      data::COMMENT = c.status;
      const PrintRun r = run("Rep_input1");
      EXPECT_EQ(r.response, threads::ProcedureResponse::Cancelled) << c.name;
      EXPECT_FALSE(r.previewed) << c.name;
      ASSERT_EQ(messages.shown().size(), before + 1) << c.name;
      EXPECT_EQ(messages.shown().back().caption, "Нет записей.") << c.name;
    }
    // An empty start date puts no lower limit on the period.
    data::D1 = 0;
    data::D2 = day(3, 31);
    data::COMMENT = "Выдано";
    const PrintRun r = run("Rep_input1");
    ASSERT_TRUE(r.previewed);
    EXPECT_EQ(texts(*r.previewed, "?FRM:NOMSV"), QStringList({"1"}));
  });
}

}  // namespace
}  // namespace printing::testing
