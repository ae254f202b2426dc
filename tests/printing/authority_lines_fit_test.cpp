// The issuing authority's lines a fresh installation starts with print whole and as
// designed wherever they are printed: the certificate's front (its own copies of Z1 …
// Z4, in the first layout's font) and back sides (Z5, Z6), the period and query reports
// (the certificate's Z2 … Z4) and both inventories (Z1 … Z4). Each printout runs with
// them, and every text it places from such a line must hold the whole line and fit its
// room unnarrowed: where, how wide and in which font come from the layouts.

#include <QPrinter>
#include <QRegularExpression>
#include <set>

#include "layouts/animal_inventories.h"
#include "layouts/forma1_printouts.h"
#include "layouts/period_report.h"
#include "layouts/query_report.h"
#include "platform/report/text_fit.h"
#include "shell/issuing_authority.h"
#include "tests/printing/report_fixture.h"

namespace printing::testing {
namespace {

constexpr int kNumber = 77;
const core::Date kIssued = day(5, 14);

struct Printout {
  const char* procedure;
  const report::ReportLayout* layout;
};
const Printout kPrintouts[] = {
    {"Print_F1_1", &layouts::kForma1Front},
    {"Print_F1_2", &layouts::kForma1Back},
    {"Print_F1_3", &layouts::kForma1StubBack},
    {"Rep_input1", &layouts::kRepInput1},
    {"Rep_input11", &layouts::kRepInput11},
    {"Opis_t", &layouts::kOpisT},
    {"Opis_p", &layouts::kOpisP},
};

// The line (from 1) a control prints: "?FRM:Z2", "?Z5" and "?Z3:2" print Z2, Z5 and Z3;
// 0 for other controls.
int authorityLineOf(const std::string& use) {
  static const QRegularExpression line(QStringLiteral("^\\?(FRM:)?Z([1-6])(:\\d+)?$"));
  const QRegularExpressionMatch m = line.match(QString::fromStdString(use));
  return m.hasMatch() ? m.captured(2).toInt() : 0;
}

// The controls of a printout that print a line of the first start that is not blank.
std::set<std::string> printingALine(const report::ReportLayout& layout) {
  std::set<std::string> uses;
  for (const report::BandLayout& band : layout.bands)
    for (const report::ReportControl& c : band.controls)
      if (const int line = authorityLineOf(c.use); line && *shell::kDefaultAuthority[line - 1]) uses.insert(c.use);
  return uses;
}

// Whether a placed text is printed as designed, neither narrowed nor cut.
bool printsAsDesigned(const report::PlacedText& t, double printableRight) {
  static QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  const double dots = pdf.logicalDpiX() / 25.4;
  return report::fitText(ui::toQFont(t.font), t.text, t.align, t.box.x * dots, t.box.width * dots,
                         std::min(t.room, printableRight) * dots, pdf)
      .asDesigned;
}

class AuthorityLines : public ListingReportTest {
 protected:
  void SetUp() override {
    ListingReportTest::SetUp();
    core::Text<60>* lines[] = {&data::Z1, &data::Z2, &data::Z3, &data::Z4, &data::Z5, &data::Z6};
    for (int i = 0; i < 6; ++i) *lines[i] = shell::kDefaultAuthority[i];
  }
};

TEST_F(AuthorityLines, TheFirstStartsLinesPrintWholeWhereverTheyArePrinted) {
  onRegisterThread([&] {
    withAllFiles([] {
      const char* const* z = shell::kDefaultAuthority;
      add({.number = kNumber, .issued = kIssued, .animals = 1, .z1 = z[0], .z2 = z[1], .z3 = z[2], .z4 = z[3]});
    });
    data::NFORM = kNumber;
    data::DATAV = kIssued;
    data::D1 = kIssued;
    data::D2 = kIssued;
    data::COMMENT = "Выдано";
    for (const auto& [procedure, layout] : kPrintouts) {
      SCOPED_TRACE(procedure);
      const PrintRun r = run(procedure);
      ASSERT_TRUE(r.previewed) << "nothing printed";
      QPrinter pdf(QPrinter::HighResolution);
      pdf.setOutputFormat(QPrinter::PdfFormat);
      const double printableRight = report::printableRight(pdf, *r.previewed);
      std::set<std::string> placed;
      for (const report::Page& page : r.previewed->pages)
        for (const report::PlacedText& t : page.texts)
          if (const int line = authorityLineOf(t.use)) {
            SCOPED_TRACE(t.use);
            placed.insert(t.use);
            EXPECT_EQ(t.text.trimmed().toStdString(), shell::kDefaultAuthority[line - 1]) << "the whole line";
            EXPECT_TRUE(printsAsDesigned(t, printableRight)) << "fits its room unnarrowed";
          }
      EXPECT_EQ(placed, printingALine(*layout)) << "every place of a line is printed";
    }
  });
}

}  // namespace
}  // namespace printing::testing
