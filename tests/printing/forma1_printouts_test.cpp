// The certificate printouts on the page model: where each item lands for a layout
// record and a print shift, what the pictures print, which record is the layout in
// force, and the frame's ends (no certificate, Cancel, leaving the preview).

#include "tests/printing/printout_fixture.h"

#include "layouts/progress_window.h"
#include "platform/ui/window_state.h"
#include "tests/support/commands.h"

namespace printing::testing {
namespace {

const report::PlacedText& item(const report::Page& page, const char* use) {
  static const report::PlacedText none{};
  const report::PlacedText* t = page.text(use);
  EXPECT_NE(t, nullptr) << use;
  return t ? *t : none;
}

ui::Window* progressWindow() {
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layouts::kProgressWindow.controls.data()) return w;
  return nullptr;
}

using Forma1Printout = PrintoutTest;

TEST_F(Forma1Printout, TheRecipientLineLandsAtItsLayoutPlaceShiftedByThePrintShift) {
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(15); });
    data::NFORM = 15;
    data::AX.setScaled(-20);
    data::AY.setScaled(15);
    const PrintRun r = run("Print_F1_1");
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 1u);
    const report::PlacedText& f2 = item(r.previewed->pages[0], "?FRM:F2");
    EXPECT_NEAR(f2.box.x, 20.0, 1e-9);
    EXPECT_NEAR(f2.box.y, 77.5, 1e-9);
    EXPECT_EQ(f2.box.width, 176);
    EXPECT_EQ(f2.align, report::Align::Center);
    EXPECT_EQ(f2.font.face, "Times New Roman CYR");
    EXPECT_EQ(f2.font.size, 11);
    EXPECT_EQ(f2.font.style, ui::fontstyle::Bold);
    EXPECT_EQ(r.previewed->pages[0].texts.size(), 46u);
    EXPECT_EQ(r.previewed->pages[0].lines.size(), 0u);  // the front has no line
    // The certificate's own header lines, not the process's.
    EXPECT_EQ(item(r.previewed->pages[0], "?FRM:Z1").text, QString::fromUtf8("ЖZ1"));
  });
}

TEST_F(Forma1Printout, TwoCertificatesWithOneNumberPrintTwoPagesAndNoOther) {
  onRegisterThread([&] {
    withFiles([] {
      addFilledCertificate(7);
      addFilledCertificate(8);
      addFilledCertificate(7);
      FRM.F3 = "второй";
      Access_FORMA1->Update();
    });
    data::NFORM = 7;
    const PrintRun r = run("Print_F1_2");
    ASSERT_TRUE(r.previewed);
    ASSERT_EQ(r.previewed->pages.size(), 2u);
    EXPECT_EQ(r.previewed->title, "forma1 Report");
  });
}

struct PictureCase {
  const char* name;
  const char* procedure;
  const char* use;
  const char* stored;
  const char* printed;  // nullptr: nothing is printed
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class PicturePrint : public PrintoutTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PicturePrint, PrintsTheValueThroughItsPicture) {
  const PictureCase& c = GetParam();
  onRegisterThread([&] {
    withFiles([&] {
      addFilledCertificate(3);
      ui::Var::field(&FRM, *data::Forma1Record::layout().find(std::string(c.use).substr(5))).setText(c.stored);
      ASSERT_EQ(Access_FORMA1->Update(), services::Benign);
    });
    data::NFORM = 3;
    const PrintRun r = run(c.procedure);
    ASSERT_TRUE(r.previewed);
    const report::PlacedText* t = r.previewed->pages[0].text(c.use);
    if (!c.printed) {
      EXPECT_EQ(t, nullptr);
    } else {
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->text, QString::fromUtf8(c.printed));
    }
  });
}

const std::string kTestDate = std::to_string(core::dateFromYmd(2013, 1, 5));

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePrint,
                         ::testing::Values(PictureCase{"DayFive", "Print_F1_1", "?FRM:DAY", "5", "05"},
                                           PictureCase{"DayZero", "Print_F1_1", "?FRM:DAY", "0", nullptr},
                                           PictureCase{"TestDate", "Print_F1_1", "?FRM:F171", kTestDate.c_str(),
                                                       "05.01.2013"},
                                           PictureCase{"TestDateZero", "Print_F1_1", "?FRM:F171", "", nullptr},
                                           PictureCase{"RowDay", "Print_F1_2", "?FRM:F231", "05", "05"},
                                           PictureCase{"RowDayBlank", "Print_F1_3", "?FRM:F231", "", nullptr},
                                           PictureCase{"WaybillYear", "Print_F1_2", "?FRM:F352", "2013", "2013"},
                                           PictureCase{"WaybillYearZero", "Print_F1_2", "?FRM:F352", "0", nullptr}),
                         ::testing::PrintToStringParamName());

TEST_F(Forma1Printout, IssuerLinesFollowTheTitleThreeAndSixMillimetresLowerInEightPoint) {
  onRegisterThread([&] {
    withFiles([] {
      addFilledCertificate(4);
      editLayout([](data::LastRecord& las) {
        las.AXF49.setScaled(1040);
        las.AYF49.setScaled(2495);
        las.FONTSIZE = 12;
      });
    });
    data::NFORM = 4;
    for (const char* procedure : {"Print_F1_2", "Print_F1_3"}) {
      const PrintRun r = run(procedure);
      ASSERT_TRUE(r.previewed) << procedure;
      const report::Page& p = r.previewed->pages[0];
      EXPECT_NEAR(item(p, "?FRM:F49").box.y, 249.5, 1e-9);
      EXPECT_EQ(item(p, "?FRM:F49").font.size, 12);
      for (const auto& [use, y] : {std::pair{"?Z5", 252.5}, std::pair{"?Z6", 255.5}}) {
        EXPECT_NEAR(item(p, use).box.x, 104.0, 1e-9) << procedure << use;
        EXPECT_NEAR(item(p, use).box.y, y, 1e-9) << procedure << use;
        EXPECT_EQ(item(p, use).font.size, 8);
        EXPECT_EQ(item(p, use).font.face, "Times New Roman CYR");
      }
      EXPECT_EQ(item(p, "?Z5").text, QString::fromUtf8("Строка пять"));
    }
  });
}

TEST_F(Forma1Printout, TheStubBackAloneCarriesTheReceiverAndBothBacksTheCornerLine) {
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(5); });
    data::NFORM = 5;
    data::AX.setScaled(30);
    data::AY.setScaled(-10);
    const PrintRun back = run("Print_F1_2");
    const PrintRun stub = run("Print_F1_3");
    ASSERT_TRUE(back.previewed && stub.previewed);
    const report::Page& b = back.previewed->pages[0];
    const report::Page& s = stub.previewed->pages[0];
    EXPECT_EQ(b.texts.size(), 57u);
    EXPECT_EQ(s.texts.size(), 59u);
    EXPECT_EQ(b.text("?FRM:F47"), nullptr);
    EXPECT_EQ(b.text("?FRM:F48"), nullptr);
    EXPECT_EQ(item(s, "?FRM:F47").text, QString::fromUtf8("ЖF47"));
    EXPECT_EQ(item(s, "?FRM:F48").text, QString::fromUtf8("ЖF48"));
    // The same place for a shared item on both.
    EXPECT_EQ(item(b, "?FRM:F23").box.x, item(s, "?FRM:F23").box.x);
    EXPECT_EQ(item(b, "?FRM:F23").box.y, item(s, "?FRM:F23").box.y);
    for (const report::Page* p : {&b, &s}) {
      ASSERT_EQ(p->lines.size(), 1u);
      EXPECT_EQ(p->lines[0].use, "?DETAILLINE:0");
      EXPECT_DOUBLE_EQ(p->lines[0].x1, 3.0);
      EXPECT_DOUBLE_EQ(p->lines[0].y1, -1.0);
      EXPECT_DOUBLE_EQ(p->lines[0].y2, 5.0);
    }
  });
}

// The fonts a PDF embeds, by name ("LiberationSerif-Bold"), through pdffonts.
QStringList pdfFonts(const QString& pdf) {
  const testing_support::CommandRun listing = testing_support::runCommand(QStringLiteral("pdffonts"), {pdf}, 30000);
  QStringList fonts;
  const QStringList lines = QString::fromUtf8(listing.output).split(QLatin1Char('\n'));
  for (qsizetype i = 2; i < lines.size(); ++i)  // under the heading and its rule
    if (const QString name = lines[i].section(QLatin1Char(' '), 0, 0); !name.isEmpty())
      fonts << name.section(QLatin1Char('+'), -1);
  return fonts;
}

// The layout's style as the record holds it: a style of 0 is the normal weight, not
// the designed bold, on the page and in the font the PDF embeds.
TEST_F(Forma1Printout, TheLayoutsStylePrintsAsItIsHeldAndNoughtAtTheNormalWeight) {
  struct Case {
    int stored;
    int printed;
    const char* font;
  };
  const Case cases[] = {
      {0, ui::fontstyle::Normal, "LiberationSerif"},
      {ui::fontstyle::Normal, ui::fontstyle::Normal, "LiberationSerif"},
      {ui::fontstyle::Bold, ui::fontstyle::Bold, "LiberationSerif-Bold"},
      {ui::fontstyle::Italic, ui::fontstyle::Normal | ui::fontstyle::Italic, "LiberationSerif-Italic"},
  };
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(8); });
    data::NFORM = 8;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.stored);
      withFiles([&] { editLayout([&](data::LastRecord& las) { las.FONTSTYLE = c.stored; }); });
      const QString pdf = QDir::current().filePath(QStringLiteral("style-%1.pdf").arg(c.stored));
      report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);
      report::chosenPrinter().setOutputFileName(pdf);
      const PrintRun r = run("Print_F1_1", [](QWidget& preview) { command(preview, "print"); });
      ASSERT_TRUE(r.previewed);
      for (const report::PlacedText& t : r.previewed->pages[0].texts) EXPECT_EQ(t.font.style, c.printed) << t.use;
      EXPECT_EQ(pdfFonts(pdf), QStringList{QString::fromLatin1(c.font)});
    }
  });
}

TEST_F(Forma1Printout, TheTwoPlaceDayPositionPrintsWithItsFullValue) {
  onRegisterThread([&] {
    withFiles([] {
      addFilledCertificate(6);
      editLayout([](data::LastRecord& las) { las.AXF251.setScaled(11750); });
    });
    data::NFORM = 6;
    const PrintRun r = run("Print_F1_2");
    ASSERT_TRUE(r.previewed);
    EXPECT_NEAR(item(r.previewed->pages[0], "?FRM:F251").box.x, 117.5, 1e-9);
  });
}

TEST_F(Forma1Printout, TheSmallestLayoutNumberWinsAndNumberZeroIsSeenByNothing) {
  onRegisterThread([&] {
    withFiles([] {
      addFilledCertificate(9);
      for (const auto& [number, x] : {std::pair{0, 700}, std::pair{7, 300}}) {
        Access_LAST->Set(data::LAS_K1);
        Access_LAST->Next();
        LAS.NFORM = number;
        LAS.AXF2.setScaled(x);
        ASSERT_EQ(Access_LAST->Insert(), services::Benign);
      }
      editLayout([](data::LastRecord& las) { las.NFORM = 8; });  // the first one, number 1
    });
    data::NFORM = 9;
    const PrintRun r = run("Print_F1_1");
    ASSERT_TRUE(r.previewed);
    EXPECT_NEAR(item(r.previewed->pages[0], "?FRM:F2").box.x, 30.0, 1e-9);
  });
}

TEST_F(Forma1Printout, AnEmptyLayoutFilePrintsAtTheShiftInTheDesignedFont) {
  onRegisterThread([&] {
    withFiles([] {
      addFilledCertificate(2);
      Access_LAST->Set(data::LAS_K1);
      ASSERT_EQ(Access_LAST->Next(), services::Benign);
      ASSERT_EQ(Access_LAST->Delete(), services::Benign);
    });
    data::NFORM = 2;
    data::AX.setScaled(10);
    data::AY.setScaled(20);
    const PrintRun r = run("Print_F1_2");
    ASSERT_TRUE(r.previewed);
    const report::Page& p = r.previewed->pages[0];
    EXPECT_DOUBLE_EQ(item(p, "?FRM:F23").box.x, 1.0);
    EXPECT_DOUBLE_EQ(item(p, "?FRM:F23").box.y, 2.0);
    EXPECT_EQ(item(p, "?FRM:F23").font.face, "Times New Roman CYR");
    EXPECT_EQ(item(p, "?FRM:F23").font.size, 11);
    EXPECT_EQ(item(p, "?FRM:F50").font.size, 10);
    EXPECT_DOUBLE_EQ(item(p, "?Z5").box.y, 5.0);
    EXPECT_DOUBLE_EQ(item(p, "?Z6").box.y, 8.0);
    EXPECT_EQ(item(p, "?Z6").font.size, 8);
  });
}

TEST_F(Forma1Printout, NoCertificateWithTheNumberShowsMessage25AndNoPreview) {
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(1); });
    data::NFORM = 99;
    const PrintRun r = run("Print_F1_1");
    EXPECT_FALSE(r.previewed);
    EXPECT_EQ(r.response, threads::ProcedureResponse::Cancelled);
    EXPECT_EQ(captions(), (reg::testing::Captions{"Нет записей."}));
  });
}

TEST_F(Forma1Printout, LeavingThePreviewPrintsNothingAndAnswersCompleted) {
  const QString pdf = QDir::current().filePath(QStringLiteral("left.pdf"));
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(1); });
    data::NFORM = 1;
    report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);
    report::chosenPrinter().setOutputFileName(pdf);
    const PrintRun r = run("Print_F1_1", [](QWidget& preview) {
      ui::Window* progress = progressWindow();
      ASSERT_NE(progress, nullptr);
      // One certificate between equal limits: half way.
      EXPECT_EQ(progress->text(progress->control("?PROGRESS:PCTTEXT")), QString::fromUtf8("50% сформировано"));
      command(preview, "exit");
    });
    EXPECT_TRUE(r.previewed);
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
  });
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Forma1Printout, CancelBeforeTheFirstRecordLeavesNoPageAndNoPreview) {
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(1); });
    data::NFORM = 1;
    bool ended = false;
    threads::ProcedureResponse response = threads::ProcedureResponse::None;
    threads::start(
        [&] {
          Print_F1_1();
          response = threads::ThreadContext::current().GlobalResponse;
          ended = true;
        },
        25000);
    ui::Window* progress = nullptr;
    ASSERT_TRUE(waitFor([&] { return (progress = progressWindow()) && progress->isOpen(); }));
    QWidget* cancel = progress->widget(progress->control("?PROGRESS:CANCEL"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(response, threads::ProcedureResponse::Cancelled);
    EXPECT_EQ(report::PrintPreviewClass::shownDocument(), nullptr);
  });
}

TEST_F(Forma1Printout, ProgressWindowAndPreviewReopenWhereTheyWere) {
  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(1); });
    data::NFORM = 1;
    run("Print_F1_1", [](QWidget& preview) {
      preview.showNormal();
      preview.move(40, 50);
      preview.resize(640, 480);
      command(preview, "exit");
    });
    EXPECT_EQ(data::INIMgr.FetchString("_PreviewWindow_", "XPos"), "40");
    EXPECT_EQ(data::INIMgr.FetchString("_PreviewWindow_", "Width"), "640");
    EXPECT_EQ(data::INIMgr.FetchString("Print_F1_1", "Maximize"), "No");
    data::INIMgr.Update("Print_F1_1", "XPos", "30");
    data::INIMgr.Update("Print_F1_1", "YPos", "20");
    QPoint progressAt;
    run("Print_F1_1", [&](QWidget& preview) {
      progressAt = progressWindow()->position();
      EXPECT_TRUE(preview.isMaximized());  // after its stored place was restored
      command(preview, "exit");
    });
    EXPECT_EQ(progressAt, QPoint(30, 20));
    // A maximized preview keeps the place it returns to when made normal again.
    EXPECT_EQ(data::INIMgr.FetchString("_PreviewWindow_", "Maximize"), "Yes");
    EXPECT_EQ(data::INIMgr.FetchString("_PreviewWindow_", "YPos"), "50");
  });
}

}  // namespace
}  // namespace printing::testing
