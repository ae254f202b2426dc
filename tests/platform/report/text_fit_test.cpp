// Texts in the room they may take, as Qt's PDF prints them: a text that fits prints as
// designed; a wider one is narrowed to its room, down to a floor past which it is cut;
// the room ends where its box ends, the next item on its line begins, a rule or a box's
// side stands, the page's area ends or the printer's printable area ends (for a PDF,
// kTypicalMargin from the paper's edge).

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/report/printer.h"
#include "platform/report/text_fit.h"
#include "platform/report/text_room.h"
#include "tests/support/printed_texts.h"

namespace report {
namespace {

using testing_support::PrintedText;
using testing_support::printedTexts;

constexpr double kTolerance = 0.05;  // millimetres
const ui::Font kArial10{QStringLiteral("Arial"), 10, ui::fontstyle::Normal, ui::kNoColor, 204};
// The certificate's print font.
const ui::Font kPrintFont{QStringLiteral("Times New Roman CYR"), 11, ui::fontstyle::Bold, ui::kNoColor, 204};

QString wide(int characters) { return QString(characters, QChar(u'Ю')); }

// The width of a text in the font unstretched, millimetres, as a PDF measures it.
double naturalWidth(const QString& text, const ui::Font& font) {
  static QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  return QFontMetricsF(ui::toQFont(font), &pdf).horizontalAdvance(text) * 25.4 / pdf.logicalDpiX();
}

enum class Outcome { AsDesigned, Narrowed, Cut };

struct Case {
  const char* name;
  PlacedText subject;
  Outcome outcome;
  double limit = 0;  // the right edge it must keep to, millimetres (narrowed or cut)
  std::vector<PlacedText> others = {};
  std::vector<PlacedLine> lines = {};
  std::vector<PlacedBox> boxes = {};
  double area = 200;  // the right edge of the page's area
};

PlacedText text(MmRect box, QString t, Align align = Align::Left, ui::Font font = kArial10) {
  return {"?T", box, std::move(t), std::move(font), align};
}

TEST(TextFit, ATextTakesItsRoomNarrowedToAFloorAndCutPastIt) {
  const Case cases[] = {
      {"fits its box", text({20, 20, 60, 5}, QStringLiteral("Короткий текст")), Outcome::AsDesigned},
      {"a little wider than its box", text({20, 20, 40, 5}, wide(14)), Outcome::Narrowed, 60},
      {"far wider than its box", text({20, 20, 30, 5}, wide(100)), Outcome::Cut, 50},
      {"centred, wider than its box", text({20, 20, 40, 5}, wide(14), Align::Center), Outcome::Narrowed, 60},
      {"right-aligned, fits", text({20, 20, 60, 5}, QStringLiteral("12"), Align::Right), Outcome::AsDesigned},
      {"own width, up to the next item on its line",
       text({20, 20, 0, 0}, wide(20)),
       Outcome::Narrowed,
       80,
       {text({80, 20.5, 0, 0}, QStringLiteral("X"))}},
      {"own width, an item on the next line is no neighbour",
       text({20, 20, 0, 0}, wide(25), Align::Left, {QStringLiteral("Arial"), 8}),
       Outcome::AsDesigned,
       0,
       {text({60, 23, 0, 0}, QStringLiteral("X"), Align::Left, {QStringLiteral("Arial"), 8})}},
      {"own width, up to a rule across its line",
       text({20, 20, 0, 0}, wide(16)),
       Outcome::Narrowed,
       69.9,
       {},
       {{"", 70, 19, 70, 26, 0.2}}},
      {"a rule above its line stops nothing",
       text({20, 20, 0, 0}, wide(10)),
       Outcome::AsDesigned,
       0,
       {},
       {{"", 40, 10, 40, 19, 0.2}}},
      {"inside a box, up to its side",
       text({22, 21, 0, 0}, wide(15)),
       Outcome::Narrowed,
       69.9,
       {},
       {},
       {{"", {20, 20, 50, 10}}}},
      {"own width, to the printable edge", text({150, 20, 0, 0}, wide(100)), Outcome::Cut, 200},
      {"a box beyond the printable edge", text({150, 20, 80, 5}, wide(19)), Outcome::Narrowed, 200},
      // The front's area is the whole paper: its last column ends where the PDF's
      // printable area does.
      {"own width, on a page to the paper's edge, narrowed to the PDF's printable edge",
       text({149, 20, 0, 0}, wide(19), Align::Left, kPrintFont),
       Outcome::Narrowed,
       210 - kTypicalMargin,
       {},
       {},
       {},
       210},
      {"own width, on a page to the paper's edge, cut at the PDF's printable edge",
       text({149, 20, 0, 0}, wide(22), Align::Left, kPrintFont),
       Outcome::Cut,
       210 - kTypicalMargin,
       {},
       {},
       {},
       210},
      {"own width, fits before the PDF's printable edge",
       text({149, 20, 0, 0}, QStringLiteral("отрицательный"), Align::Left, kPrintFont),
       Outcome::AsDesigned,
       0,
       {},
       {},
       {},
       210},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Page page{{c.subject}, c.lines, c.boxes};
    page.texts.insert(page.texts.end(), c.others.begin(), c.others.end());
    TextRooms().set(page, c.area);
    Page unlimited = page;
    for (PlacedText& t : unlimited.texts) t.room = std::numeric_limits<double>::infinity();
    const std::vector<PrintedText> printed = printedTexts(page, dir.filePath(QStringLiteral("fitted.pdf")));
    const std::vector<PrintedText> designed = printedTexts(unlimited, dir.filePath(QStringLiteral("designed.pdf")));
    ASSERT_EQ(printed.size(), page.texts.size());
    ASSERT_EQ(designed.size(), page.texts.size());
    const PrintedText& p = printed[0];
    const PrintedText& d = designed[0];
    const double natural = naturalWidth(c.subject.text, c.subject.font);
    switch (c.outcome) {
      case Outcome::AsDesigned:
        EXPECT_EQ(p.text.toStdString(), d.text.toStdString());
        EXPECT_NEAR(p.left, d.left, 0.01);
        EXPECT_NEAR(p.right, d.right, 0.01);
        EXPECT_NEAR(p.right - p.left, natural, kTolerance) << "not narrowed";
        break;
      case Outcome::Narrowed:
        EXPECT_EQ(p.text.toStdString(), c.subject.text.toStdString()) << "whole";
        EXPECT_GE(p.left, c.subject.box.x - kTolerance);
        EXPECT_LE(p.right, c.limit + kTolerance);
        EXPECT_GT(p.right, c.limit - (c.limit - c.subject.box.x) * 0.02) << "it takes its room";
        EXPECT_GE(p.right - p.left, natural * kMinimumStretch / 100 - kTolerance) << "no narrower than the floor";
        break;
      case Outcome::Cut: {
        EXPECT_FALSE(p.text.isEmpty());
        EXPECT_TRUE(c.subject.text.startsWith(p.text)) << p.text.toStdString();
        EXPECT_LT(p.text.size(), c.subject.text.size());
        EXPECT_GE(p.left, c.subject.box.x - kTolerance);
        EXPECT_LE(p.right, c.limit + kTolerance);
        const double atFloor = naturalWidth(p.text, c.subject.font) * kMinimumStretch / 100;
        EXPECT_NEAR(p.right - p.left, atFloor, kTolerance) << "at the floor";
        const double oneMore =
            naturalWidth(c.subject.text.left(p.text.size() + 1), c.subject.font) * kMinimumStretch / 100;
        EXPECT_GT(p.left + oneMore, c.limit) << "as many characters as fit";
        break;
      }
    }
    for (std::size_t i = 1; i < page.texts.size(); ++i)
      EXPECT_EQ(printed[i].text.toStdString(), page.texts[i].text.toStdString());
  }
}

}  // namespace
}  // namespace report
