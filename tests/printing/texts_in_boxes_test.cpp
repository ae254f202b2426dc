// Every control of every printout and report, as Qt's PDF prints it (word boxes read
// with pdftotext -bbox): filled with its longest possible text it stays inside its box,
// within the printable area and clear of every other item on its line; filled with a short text it
// prints exactly where and as wide as it did before texts were fitted.

#include <QDir>
#include <QPrinter>

#include "layouts/animal_inventories.h"
#include "layouts/forma1_printouts.h"
#include "layouts/period_report.h"
#include "layouts/query_report.h"
#include "tests/printing/report_fixture.h"
#include "tests/support/printed_texts.h"

namespace printing::testing {
namespace {

using testing_support::overlapAcross;
using testing_support::PrintedText;
using testing_support::printedTexts;
using testing_support::shareALine;

constexpr double kTolerance = 0.05;  // millimetres

enum class Fill { Longest, Short };

// The widest letter of the print fonts: a text of it is the widest a field can hold.
constexpr const char* kWidest = "Ю";

// The variable a control prints: a field of a record buffer, or a process-wide value.
ui::Var variableOf(std::string_view use) {
  use.remove_prefix(1);
  const std::pair<const core::RecordLayout*, void*> records[] = {{&data::Forma1Record::layout(), &FRM},
                                                                 {&data::AnimRecord::layout(), &ANI},
                                                                 {&data::KagentRecord::layout(), &KAG}};
  for (const auto& [layout, buffer] : records)
    if (use.starts_with(std::string(layout->prefix) + ":")) {
      const core::FieldDesc* f = layout->find(use);
      return f ? ui::Var::field(buffer, *f) : ui::Var{};
    }
  if (const std::size_t colon = use.find(':'); colon != std::string_view::npos) use = use.substr(0, colon);
  for (const auto& values : {data::formBufferFields(), data::processValueFields()})
    for (const data::GlobalField& g : values)
      if (use == g.desc.name) return ui::Var::field(g.base, g.desc);
  return {};
}

// Fills what `control` prints: a text to the field's whole width in the widest letter,
// or a short word; a number in all the digits its picture shows; a date.
void fill(const report::ReportControl& control, Fill how) {
  const ui::Var v = variableOf(control.use);
  if (!v.bound()) return;
  const std::string_view picture = control.picture;
  const bool longest = how == Fill::Longest;
  const core::Date date = longest ? core::dateFromYmd(2088, 8, 28) : core::dateFromYmd(2013, 1, 5);
  switch (picture.empty() ? 's' : picture.front()) {
    case 's': {
      std::string text;
      for (int i = 0; i < 400; ++i) text += kWidest;  // cut to the field
      v.setText(longest ? text : "Лес");
      break;
    }
    case 'n': {  // a number field keeps the low digits of a longer one
      const int digits = std::stoi(std::string(picture.substr(picture.find_first_of("0123456789"))));
      v.setText(longest ? std::string(std::size_t(digits), '9') : "12");
      break;
    }
    case 'P': {
      const auto digits = std::count(picture.begin(), picture.end(), '#');
      v.setText(longest ? std::string(std::size_t(digits), '8') : std::string(std::size_t(digits) - 1, '0') + "5");
      break;
    }
    case 'd':
      if (v.isText())
        v.setText(std::to_string(date));
      else
        v.setScaled(date);
      break;
  }
}

void fillAll(const report::ReportLayout& layout, Fill how) {
  for (const report::BandLayout& band : layout.bands)
    for (const report::ReportControl& c : band.controls)
      if (c.kind == report::ControlKind::Text && c.total == report::Total::None) fill(c, how);
}

// ---- the data each printout or report prints, filled ----

constexpr int kNumber = 4321;

void certificate(Fill how, int shiftTenths) {
  data::NFORM = kNumber;
  data::AX.setScaled(shiftTenths);
  data::AY.setScaled(15);
  core::clearRecord(&FRM, data::Forma1Record::layout());
  for (const report::ReportLayout* l : {&layouts::kForma1Front, &layouts::kForma1Back, &layouts::kForma1StubBack})
    fillAll(*l, how);
  FRM.NOMSV = kNumber;
  ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
}

// Two certificates of one day and status; the period is that day, the status theirs.
void listed(const report::ReportLayout& layout, Fill how) {
  core::clearRecord(&FRM, data::Forma1Record::layout());
  fillAll(layout, how);
  FRM.COMMENT = data::COMMENT.str();
  for (int n = 0; n < 2; ++n) {
    FRM.NOMSV.setScaled(FRM.NOMSV.scaled() - n);
    ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
  }
  data::D1 = FRM.DATAVV;
  data::D2 = FRM.DATAVV;
}

// The counterparty is the recipient's, cut to its name; the query selects every
// certificate and begins with as wide a text as it can.
void queryReport(Fill how) {
  listed(layouts::kRepInput11, how);
  reg::browse_testing::addCounterparty(std::string(core::firstCharacters(FRM.F2.str(), 80)).c_str());
  std::string query = "UPPER(FRM:F2)<>'";
  for (int i = 0; i < 60; ++i) query += kWidest;
  data::GLO_ReportQueryResult = how == Fill::Longest ? query + "'" : std::string("FRM:NOMSV>0");
}

void inventory(const report::ReportLayout& layout, Fill how) {
  fillAll(layout, how);
  for (int n = 1; n <= 2; ++n) {
    core::clearRecord(&ANI, data::AnimRecord::layout());
    fillAll(layout, how);
    ANI.NFORM = data::NFORM;
    ASSERT_EQ(Access_ANIM->Insert(), services::Benign);
  }
}

struct Case {
  const char* id;
  const char* procedure;
  void (*data)(Fill);
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.id; }

// The certificates printed shifted 2 mm left and 1.5 mm down, once 15 mm right.
const Case kCases[] = {
    {"Front", "Print_F1_1", [](Fill how) { certificate(how, -20); }},
    {"FrontShiftedToThePapersEdge", "Print_F1_1", [](Fill how) { certificate(how, 150); }},
    {"Back", "Print_F1_2", [](Fill how) { certificate(how, -20); }},
    {"StubBack", "Print_F1_3", [](Fill how) { certificate(how, -20); }},
    {"PeriodReport", "Rep_input1", [](Fill how) { listed(layouts::kRepInput1, how); }},
    {"QueryReport", "Rep_input11", queryReport},
    {"CommodityInventory", "Opis_t", [](Fill how) { inventory(layouts::kOpisT, how); }},
    {"BreedingInventory", "Opis_p", [](Fill how) { inventory(layouts::kOpisP, how); }},
};

// A page as it printed before: texts never narrowed or cut.
report::Page unfitted(report::Page page) {
  for (report::PlacedText& t : page.texts) t.room = std::numeric_limits<double>::infinity();
  return page;
}

// A page previewed, its texts as they print now and as they printed before.
struct PrintedPage {
  report::Page page;
  std::vector<PrintedText> now, before;
};

class TextsInBoxes : public ListingReportTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Runs the case with its data filled `how`; gives the pages it previewed, printed.
  std::vector<PrintedPage> printed(Fill how) {
    report::Document d;
    onRegisterThread([&] {
      withAllFiles([&] { GetParam().data(how); });
      const PrintRun r = run(GetParam().procedure);
      ASSERT_EQ(r.response, threads::ProcedureResponse::Completed);
      ASSERT_TRUE(r.previewed);
      d = *r.previewed;
    });
    QPrinter pdf(QPrinter::HighResolution);  // what printedTexts prints on
    pdf.setOutputFormat(QPrinter::PdfFormat);
    printableRight = report::printableRight(pdf, d);
    std::vector<PrintedPage> pages;
    for (const report::Page& page : d.pages) {
      pages.push_back({page, printedTexts(page, QDir::current().filePath("now.pdf")),
                       printedTexts(unfitted(page), QDir::current().filePath("before.pdf"))});
      EXPECT_EQ(pages.back().now.size(), page.texts.size());
      EXPECT_EQ(pages.back().before.size(), page.texts.size());
    }
    EXPECT_FALSE(pages.empty());
    return pages;
  }
  double printableRight = 0;  // millimetres from the paper's left edge
};

// Whether text `i` of `page`, printed as `before`, keeps inside its box and the printable
// area and clear of the other texts, the rules and the boxes' sides on its line.
bool fitted(const report::Page& page, double printableRight, const std::vector<PrintedText>& before, std::size_t i) {
  const report::PlacedText& t = page.texts[i];
  const PrintedText& p = before[i];
  if (p.left < -kTolerance || p.right > printableRight + kTolerance) return false;
  if (t.box.width > 0 && (p.left < t.box.x - kTolerance || p.right > t.box.x + t.box.width + kTolerance)) return false;
  for (std::size_t j = 0; j < before.size(); ++j)
    if (j != i && shareALine(p, before[j]) && overlapAcross(p, before[j]) > 0) return false;
  std::vector<std::pair<double, std::pair<double, double>>> rules;  // x, and from top to bottom
  for (const report::PlacedLine& l : page.lines)
    if (l.x1 == l.x2) rules.push_back({l.x1, {std::min(l.y1, l.y2), std::max(l.y1, l.y2)}});
  for (const report::PlacedBox& b : page.boxes)
    for (const double x : {b.box.x, b.box.x + b.box.width}) rules.push_back({x, {b.box.y, b.box.y + b.box.height}});
  for (const auto& [x, span] : rules)
    if (x > p.left && x < p.right &&
        std::min(p.bottom, span.second) - std::max(p.top, span.first) > (p.bottom - p.top) / 2)
      return false;
  return true;
}

QString words(const QString& text) { return text.simplified(); }

TEST_P(TextsInBoxes, TheLongestTextOfEveryControlStaysInsideItsBoxOnThePaperClearOfItsNeighbours) {
  int narrowed = 0;
  const std::vector<PrintedPage> pages = printed(Fill::Longest);
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const auto& [page, now, before] = pages[n];
    for (std::size_t i = 0; i < std::min(now.size(), page.texts.size()); ++i) {
      const report::PlacedText& t = page.texts[i];
      const PrintedText& p = now[i];
      SCOPED_TRACE(t.use + " on page " + std::to_string(n + 1));
      if (words(t.text).isEmpty()) continue;
      ASSERT_FALSE(p.text.isEmpty()) << "printed";
      EXPECT_TRUE(words(t.text).startsWith(p.text)) << p.text.toStdString() << " of " << t.text.toStdString();
      EXPECT_GE(p.left, -kTolerance) << "on the paper";
      EXPECT_LE(p.right, printableRight + kTolerance) << "within the printable area";
      if (t.box.width > 0) {
        EXPECT_GE(p.left, t.box.x - kTolerance) << "inside its box";
        EXPECT_LE(p.right, t.box.x + t.box.width + kTolerance) << "inside its box";
      }
      for (std::size_t j = i + 1; j < now.size(); ++j) {
        if (now[j].text.isEmpty() || !shareALine(p, now[j])) continue;
        EXPECT_LE(overlapAcross(p, now[j]), kTolerance) << "over " << page.texts[j].use;
      }
      narrowed += std::abs((p.right - p.left) - (before[i].right - before[i].left)) > kTolerance;
    }
  }
  EXPECT_GT(narrowed, 0) << "the longest texts need their room";
}

// A text that fitted as it was printed before is printed the same; one that did not
// (a designed caption a little wider than its box) is a long text for its room.
TEST_P(TextsInBoxes, AShortTextOfEveryControlPrintsAsItDid) {
  const std::vector<PrintedPage> pages = printed(Fill::Short);
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const auto& [page, now, before] = pages[n];
    for (std::size_t i = 0; i < std::min(now.size(), page.texts.size()); ++i) {
      SCOPED_TRACE(page.texts[i].use + " on page " + std::to_string(n + 1));
      if (!fitted(page, printableRight, before, i)) continue;
      EXPECT_EQ(now[i].text.toStdString(), before[i].text.toStdString());
      EXPECT_NEAR(now[i].left, before[i].left, 0.01);
      EXPECT_NEAR(now[i].right, before[i].right, 0.01);
      EXPECT_NEAR(now[i].top, before[i].top, 0.01);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPrintout, TextsInBoxes, ::testing::ValuesIn(kCases), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace printing::testing
