// The certificate form at work: opening (pictures, wallpaper, header lines, print
// font, title), the date line, the search description, the form buffer through the
// store and fill buttons and on closing, saving, view mode, the test dates and their
// pickers, the print shift and the history key.

#include <QCalendarWidget>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QToolButton>

#include "platform/core/date.h"
#include "platform/core/qt_text.h"
#include "platform/files/fault_injection.h"
#include "platform/services/procedure_registry.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_store.h"
#include "tests/register/certificate_form_fixture.h"
#include "tests/support/date_picker.h"

namespace reg::forma1_testing {
namespace {

using data::Forma1Record;
using ui::Prop;

class CertificateForm : public CertificateFormTest {
 protected:
  // Runs `forms` new certificates one after another on one thread, as one register
  // calls them; `drive` works each (given its index from 0) and closes it. `after`
  // runs on that thread once the last form has returned.
  void runNewForms(int forms, const std::function<void(ui::Window&, int)>& drive,
                   const std::function<void()>& after = {}) {
    threads::runMain([&] {
      threads::start(
          [&] {
            for (int i = 0; i < forms; ++i) {
              ui::Window* form = nullptr;
              ASSERT_TRUE(waitFor([&] { return (form = openForm()) != nullptr; }));
              const int number = form->number();
              activate(*form);
              formIdle(*form);
              drive(*form, i);
              ASSERT_TRUE(waitFor([number] { return ui::Window::find(number) == nullptr; }));
            }
          },
          512 * 1024);
      for (int i = 0; i < forms; ++i) {
        primeNew();
        threads::ThreadContext::current().GlobalRequest = ui::InsertRecord;
        UpdateForma_1();
      }
      if (after) after();
    });
  }

  // What Ctrl+H brings back into the entry.
  static std::string recalledInto(ui::Window& form, const char* use) {
    QWidget* entry = form.widget(form.control(use));
    form.select(form.control(use));
    formIdle(form);
    QTest::keyClick(entry, Qt::Key_H, Qt::ControlModifier);
    formIdle(form);
    return static_cast<QLineEdit*>(entry)->text().toStdString();
  }
};

using testing_support::choose;
using testing_support::openPicker;

TEST_F(CertificateForm, OpensOnTheBlankWithTheHeaderLinesAndTheFocusOnTheNumber) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [this](ui::Window& form) {
        EXPECT_EQ(form.caption(), "Ветеринарный сертификат Таможенного союза (Форма №1)  (New)");
        EXPECT_EQ(form.color(), ui::rgb(221, 221, 255));
        EXPECT_NEAR(form.size().width(), 516, 1);
        EXPECT_NEAR(form.size().height(), 615, 1);
        EXPECT_EQ(form.text(form.control("?IMAGE1")), "s1_1_n_n.jpg");
        EXPECT_EQ(form.text(form.control("?IMAGE2")), "s1_1_k.jpg");
        EXPECT_EQ(form.wallpaper(), "");  // the background switch is off at start
        EXPECT_EQ(form.focus(), form.control("?FRM:NOMSV"));
        EXPECT_EQ(certificate->Z1.str(), "Тверская область");
        EXPECT_EQ(certificate->Z2.str(), "Калининский район");
        EXPECT_EQ(shown(form, "?FRM:Z3"), "ГБУ \"Калининская СББЖ\"");
        EXPECT_EQ(shown(form, "?FRM:F2"), "ООО \"Нива\"");
        EXPECT_EQ(shown(form, "?FRM:COMMENT"), "Выдано");
        // No layout record yet: the preview names no face and size 0.
        EXPECT_EQ(form.text(form.control("?GROUP3")), "[Цвет и шрифт печати формы] [ Размер: 0]");
        EXPECT_EQ(form.text(form.control("?OK:3"), Prop::Tip), "Заполнить \"Форму №1\" из буфера обмена");
        EXPECT_TRUE(form.get(form.control("?FRM:Z1"), Prop::ReadOnly));
        EXPECT_TRUE(form.get(form.control("?FRM:F2"), Prop::Skip));
        EXPECT_TRUE(form.get(form.control("?FRM:DATAVV"), Prop::Req));
        EXPECT_EQ(form.get(form.control("?FRM:F191"), Prop::Type), 8);
        EXPECT_EQ(form.get(form.control("?FRM:F232"), Prop::Type), 33);
      });
}

// The header line shows the print font as the layout record holds it; a style of 0
// prints at the normal weight, and so it shows.
struct PrintFontCase {
  const char* name;
  int style;
  QFont::Weight weight;
  bool italic;
};
void PrintTo(const PrintFontCase& c, std::ostream* out) { *out << c.name; }

class PrintFontPreview : public CertificateFormTest, public ::testing::WithParamInterface<PrintFontCase> {};

TEST_P(PrintFontPreview, ShowsThePrintFontOfTheFirstLayoutOnItsHeader) {
  const PrintFontCase c = GetParam();
  runForm(
      ui::ChangeRecord,
      [&] {
        Relate_LAST->Open();
        for (const auto& [number, face, size] : {std::tuple{7, "Courier New", 10}, std::tuple{2, "Arial Cyr", 12}}) {
          Access_LAST->PrimeRecord();
          LAS.NFORM = number;
          LAS.TYPEFACE = face;
          LAS.FONTSIZE = size;
          LAS.FONTSTYLE = c.style;
          LAS.FONTCOLOR = ui::rgb(0, 0, 128);
          ASSERT_EQ(Access_LAST->Insert(), services::Benign);
        }
        Relate_LAST->Close();
        data::CHARSET = 204;
        Forma1Record r;
        r.NOMSV = 17;
        insertCertificate(r);
      },
      [&](ui::Window& form) {
        EXPECT_EQ(form.caption(), "Ветеринарный сертификат Таможенного союза (Форма №1)  (17)");
        EXPECT_EQ(form.text(form.control("?GROUP3")), "[Цвет и шрифт печати формы] [Arial Cyr Размер: 12]");
        const ui::Font font = form.font(form.control("?FRM:Z1"));
        EXPECT_EQ(font.face, "Arial Cyr");
        EXPECT_EQ(font.size, 12);
        EXPECT_EQ(font.color, ui::rgb(0, 0, 128));
        EXPECT_EQ(font.charset, 204);
        const QFont shown = form.widget(form.control("?FRM:Z1"))->font();
        EXPECT_EQ(shown.weight(), c.weight);
        EXPECT_EQ(shown.italic(), c.italic);
      });
}

INSTANTIATE_TEST_SUITE_P(Styles, PrintFontPreview,
                         ::testing::Values(PrintFontCase{"BoldItalic", ui::fontstyle::Bold | ui::fontstyle::Italic,
                                                         QFont::Bold, true},
                                           PrintFontCase{"ZeroIsNormal", 0, QFont::Normal, false},
                                           PrintFontCase{"Normal", ui::fontstyle::Normal, QFont::Normal, false}),
                         ::testing::PrintToStringParamName());

struct Switches {
  std::uint8_t blank, wallpaper;
  bool picturesShown;
  const char* wallpaperShown;
};

// Names the case in test output: "BLANK=1 WP=0".
void PrintTo(const Switches& s, std::ostream* out) { *out << "BLANK=" << int(s.blank) << " WP=" << int(s.wallpaper); }

class BlankSwitches : public CertificateFormTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(BlankSwitches, DecideThePicturesAndTheWallpaper) {
  const Switches s = GetParam();
  data::BLANK = s.blank;
  data::WP = s.wallpaper;
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [&s](ui::Window& form) {
        EXPECT_EQ(form.text(form.control("?IMAGE1")).isEmpty(), !s.picturesShown);
        EXPECT_EQ(form.text(form.control("?IMAGE2")).isEmpty(), !s.picturesShown);
        EXPECT_EQ(form.text(form.control("?IMAGE3")), "2.jpg");
        EXPECT_EQ(form.wallpaper(), s.wallpaperShown);
        // What the page of the front shows beside the picture of the blank: the tile,
        // where the wallpaper is on, else the form's own colour.
        QWidget* ground = form.widget(form.control("?CURRENTTAB"))->parentWidget();
        const QImage shown = ground->grab().toImage();
        const QImage tile = ui::pictures().pixmap(QStringLiteral("fon_nnn.jpg")).toImage();
        for (const QPoint at : {QPoint(7, 300), QPoint(200, 606), QPoint(7, 100)}) {
          const QPoint px(form.units().toPixelsX(at.x()), form.units().toPixelsY(at.y()));
          const QColor expected = *s.wallpaperShown ? tile.pixelColor(px.x() % tile.width(), px.y() % tile.height())
                                                    : QColor(221, 221, 255);
          EXPECT_EQ(shown.pixelColor(px), expected) << "at " << at.x() << ", " << at.y();
        }
      });
}

INSTANTIATE_TEST_SUITE_P(Frame, BlankSwitches,
                         ::testing::Values(Switches{1, 0, true, ""}, Switches{0, 1, false, "fon_nnn.jpg"},
                                           Switches{0, 0, false, ""}, Switches{1, 1, true, "fon_nnn.jpg"}),
                         [](const ::testing::TestParamInfo<Switches>& testCase) {
                           return "Blank" + std::to_string(int(testCase.param.blank)) + "Wallpaper" +
                                  std::to_string(int(testCase.param.wallpaper));
                         });

TEST_F(CertificateForm, TheIssueDateDerivesTheDateLineUntilTheLineIsTypedOver) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [this](ui::Window& form) {
        typeInto(form, "?FRM:DATAVV", "05.01.2013");
        EXPECT_EQ(certificate->DATAVV.get(), core::dateFromYmd(2013, 1, 5));
        EXPECT_EQ(shown(form, "?FRM:DAY"), "05");
        EXPECT_EQ(shown(form, "?FRM:MES"), "января");
        EXPECT_EQ(shown(form, "?FRM:GOD"), "13");
        typeInto(form, "?FRM:DAY", "07");
        typeInto(form, "?FRM:MES", "мая");
        EXPECT_EQ(certificate->DAY.toInt(), 7);
        EXPECT_EQ(certificate->MES.str(), "мая");
        typeInto(form, "?FRM:DATAVV", "03.03.2005");
        EXPECT_EQ(shown(form, "?FRM:DAY"), "03");
        EXPECT_EQ(shown(form, "?FRM:MES"), "марта");
        EXPECT_EQ(shown(form, "?FRM:GOD"), "05");
        typeInto(form, "?FRM:DATAVV", "");
        EXPECT_EQ(certificate->DAY.toInt(), 0);
        EXPECT_EQ(certificate->GOD.toInt(), 0);
        EXPECT_EQ(certificate->MES.str(), "марта");
      });
}

TEST_F(CertificateForm, TheSpeciesLineDefaultsABlankSearchDescription) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [this](ui::Window& form) {
        typeInto(form, "?FRM:F4", "  коров  ");
        EXPECT_EQ(certificate->OPIS.str(), "коров");
        EXPECT_EQ(shown(form, "?FRM:OPIS"), "коров");
        typeInto(form, "?FRM:F4", "свиней");
        EXPECT_EQ(certificate->OPIS.str(), "коров");  // a description is never overwritten
        // Any event of the species line takes it: selecting it while it is blank takes nothing.
        typeInto(form, "?FRM:F4", "");
        typeInto(form, "?FRM:OPIS", "");
        typeInto(form, "?FRM:F4", "крупного рогатого скота мяс");  // 27 characters
        EXPECT_EQ(certificate->OPIS.str(), "крупного рогатого скота м");
      });
}

TEST_F(CertificateForm, StoreThenFillTakesEveryLineButTheCertificatesOwn) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [this](ui::Window& form) {
        typeInto(form, "?FRM:NOMSV", "41");
        typeInto(form, "?FRM:DATAVV", "05.01.2013");
        typeInto(form, "?FRM:F3", "Калининского района");
        typeInto(form, "?FRM:F6", "12 (двенадцать) голов");
        typeInto(form, "?FRM:F171", "04.01.2013");
        form.select(form.control("?TAB:2"));
        typeInto(form, "?FRM:F42", QString(84, QChar(u'ж')));
        click(form, "?OK:2");
      });
  EXPECT_EQ(std::string(data::F6.view()), "12 (двенадцать) голов");
  EXPECT_EQ(data::DATAV, core::dateFromYmd(2013, 1, 5));
  EXPECT_EQ(data::DAY.toInt(), 5);

  runForm(
      ui::InsertRecord, [] { primeNew("ИП Петров"); },
      [this](ui::Window& form) {
        typeInto(form, "?FRM:NOMSV", "42");
        click(form, "?OK:3");
        EXPECT_EQ(shown(form, "?FRM:F6"), "12 (двенадцать) голов");
        EXPECT_EQ(shown(form, "?FRM:F171"), "04.01.2013");
        EXPECT_EQ(shown(form, "?FRM:MES"), "января");
        std::string fullLine;
        for (int i = 0; i < 84; ++i) fullLine += "ж";
        EXPECT_EQ(certificate->F42.view(), fullLine);
        EXPECT_EQ(certificate->F2.str(), "ИП Петров");
        EXPECT_EQ(certificate->NOMSV.toInt(), 42);
        EXPECT_EQ(certificate->DATAVV.get(), 0);  // the issue date is never filled
        EXPECT_EQ(certificate->COMMENT.str(), "Выдано");
      });
}

TEST_F(CertificateForm, PassingTheFillButtonWithTabFillsNothing) {
  data::F6 = "из буфера";
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [this](ui::Window& form) {
        typeInto(form, "?FRM:F6", "набрано");
        form.select(form.control("?OK:3"));
        formIdle(form);
        ASSERT_EQ(form.focus(), form.control("?OK:3"));
        QTest::keyClick(form.widget(form.control("?OK:3")), Qt::Key_Tab);
        formIdle(form);
        EXPECT_EQ(certificate->F6.str(), "набрано");
      });
}

TEST_F(CertificateForm, CancelSavesNothingButLeavesTheTypedLinesInTheBuffer) {
  const ui::ProcedureResponse answer = runForm(
      ui::InsertRecord, [] { primeNew(); },
      [](ui::Window& form) {
        typeInto(form, "?FRM:NOMSV", "43");
        typeInto(form, "?FRM:DATAVV", "05.01.2013");
        typeInto(form, "?FRM:F5", "овец");
        form.select(form.control("?FRM:F6"));
        formIdle(form);
        typeKeys(form.widget(form.control("?FRM:F6")), "7 голов");  // still being typed
        click(form, "?CANCEL");
      },
      [] { EXPECT_TRUE(storedCertificates().empty()); });
  EXPECT_EQ(answer, ui::RequestCancelled);
  EXPECT_TRUE(messages_.shown().empty());  // closing asks nothing
  EXPECT_EQ(std::string(data::F5.view()), "овец");
  EXPECT_EQ(std::string(data::F6.view()), "7 голов");
  EXPECT_EQ(data::DAY.toInt(), 0);  // the date line is stored only by OK and the store button
  EXPECT_EQ(data::DATAV, 0);

  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [](ui::Window& form) {
        click(form, "?OK:3");
        EXPECT_EQ(shown(form, "?FRM:F5"), "овец");
        EXPECT_EQ(shown(form, "?FRM:F6"), "7 голов");
      });
}

TEST_F(CertificateForm, OkWithoutANumberStaysOpenWithTheBufferStored) {
  bool stillOpen = false;
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [&](ui::Window& form) {
        typeInto(form, "?FRM:DATAVV", "01.02.2013");
        click(form, "?OK");
        stillOpen = openForm() == &form;
        EXPECT_EQ(form.focus(), form.control("?FRM:NOMSV"));
        click(form, "?CANCEL");
      },
      [] { EXPECT_TRUE(storedCertificates().empty()); });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(data::DATAV, core::dateFromYmd(2013, 2, 1));
  EXPECT_EQ(data::DAY.toInt(), 1);
}

// OK stores the form in the buffer and takes the history copy before it saves, so a
// save that fails leaves both holding the form as it stood, the line still being typed
// included (the panel's buttons take no focus from the entry).
TEST_F(CertificateForm, AFailedSaveStillLeavesTheFormInTheBufferAndTheHistory) {
  bool stayedOpen = false;
  std::string buffered, recalled;
  runNewForms(
      2,
      [&](ui::Window& form, int i) {
        if (i == 0) {
          typeInto(form, "?FRM:NOMSV", "48");
          typeInto(form, "?FRM:DATAVV", "05.01.2013");
          form.select(form.control("?FRM:F6"));
          formIdle(form);
          typeKeys(form.widget(form.control("?FRM:F6")), "9 голов");
          files::FaultInjection::instance() = {.writesBeforeFailure = 0, .failingWrites = 1};
          click(form, "?OK");
          files::FaultInjection::instance() = {};
          stayedOpen = openForm() == &form;
          buffered = std::string(data::F6.view());
        } else {
          recalled = recalledInto(form, "?FRM:F6");
        }
        click(form, "?CANCEL");
      },
      [] { EXPECT_TRUE(storedCertificates().empty()); });
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(messages_.shown().size(), 1u);  // the insert error
  EXPECT_EQ(buffered, "9 голов");
  EXPECT_EQ(data::DATAV, core::dateFromYmd(2013, 1, 5));
  EXPECT_EQ(data::DAY.toInt(), 5);
  EXPECT_EQ(recalled, "9 голов");
}

TEST_F(CertificateForm, TheStoreButtonTakesTheLineStillBeingTyped) {
  std::string buffered;
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [&](ui::Window& form) {
        form.select(form.control("?FRM:F6"));
        formIdle(form);
        typeKeys(form.widget(form.control("?FRM:F6")), "3 головы");
        click(form, "?OK:2");
        buffered = std::string(data::F6.view());
        click(form, "?CANCEL");
      });
  EXPECT_EQ(buffered, "3 головы");
}

TEST_F(CertificateForm, OkSavesTheCertificateAndAnswersCompleted) {
  std::vector<Forma1Record> stored;
  const ui::ProcedureResponse answer = runForm(
      ui::InsertRecord, [] { primeNew(); },
      [](ui::Window& form) {
        typeInto(form, "?FRM:NOMSV", "44");
        typeInto(form, "?FRM:DATAVV", "05.01.2013");
        click(form, "?OK");
      },
      [&] { stored = storedCertificates(); });
  EXPECT_EQ(answer, ui::RequestCompleted);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].NOMSV.toInt(), 44);
  EXPECT_EQ(stored[0].DAY.toInt(), 5);
  EXPECT_EQ(std::string(stored[0].MES.view()), "января");
  EXPECT_EQ(std::string(stored[0].Z1.view()), "Тверская область");
  EXPECT_EQ(std::string(stored[0].F2.view()), "ООО \"Нива\"");
}

// Every letter of the Customs Union's languages, and an emoji, as typed; a line holds
// as many characters as its width, whatever their bytes.
TEST_F(CertificateForm, EveryCharacterTypedIsStoredAndShownExactly) {
  const QString kazakh = QStringLiteral("Әбдірахманов Қайрат Өмірұлы 😀");
  const QString armenian = QStringLiteral("Ալեքսանյան Արմեն, Հայաստան");
  QString emojiLine;
  for (int i = 0; i < 90; ++i) emojiLine += QStringLiteral("🐄");
  std::vector<Forma1Record> stored;
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [&](ui::Window& form) {
        typeInto(form, "?FRM:NOMSV", "46");
        typeInto(form, "?FRM:DATAVV", "05.01.2013");
        typeInto(form, "?FRM:F3", kazakh);
        typeInto(form, "?FRM:F9", armenian);
        typeInto(form, "?FRM:F46", emojiLine);
        EXPECT_EQ(shown(form, "?FRM:F3"), kazakh);
        click(form, "?OK");
      },
      [&] { stored = storedCertificates(); });
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].F3.str(), kazakh.toStdString());
  EXPECT_EQ(stored[0].F9.str(), armenian.toStdString());
  EXPECT_EQ(core::toQString(stored[0].F46.view()), emojiLine.left(2 * 84)) << "84 characters of two units each";

  runForm(
      ui::ViewRecord, [&] { insertCertificate(stored[0]); },
      [&](ui::Window& form) {
        EXPECT_EQ(shown(form, "?FRM:F3"), kazakh);
        EXPECT_EQ(shown(form, "?FRM:F9"), armenian);
      });
}

TEST_F(CertificateForm, ViewShowsTheCertificateReadOnlyAndOkOnlyCloses) {
  std::vector<Forma1Record> stored;
  const ui::ProcedureResponse answer = runForm(
      ui::ViewRecord,
      [] {
        Forma1Record r;
        r.NOMSV = 45;
        r.DATAVV = core::dateFromYmd(2013, 1, 5);
        r.F6 = "3 головы";
        insertCertificate(r);  // its header lines are blank
      },
      [this](ui::Window& form) {
        EXPECT_EQ(form.caption(), "Ветеринарный сертификат Таможенного союза (Форма №1)");
        EXPECT_EQ(certificate->Z1.str(), "Тверская область");
        for (const char* use : {"?FRM:NOMSV", "?FRM:F6", "?FRM:F171", "?FRM:F232", "?FRM:F50", "?VS_SIM", "?KOL_SIM:2"})
          EXPECT_TRUE(form.get(form.control(use), Prop::ReadOnly)) << use;
        for (const char* use : {"?FRM:COMMENT", "?CALENDAR", "?CALENDAR:7", "?OK:2", "?OK:3"})
          EXPECT_TRUE(form.get(form.control(use), Prop::Disable)) << use;
        for (const char* use : {"?OK", "?CANCEL", "?AX", "?AY"}) {
          EXPECT_FALSE(form.get(form.control(use), Prop::Disable)) << use;
          EXPECT_FALSE(form.get(form.control(use), Prop::ReadOnly)) << use;
        }
        QTest::keyClicks(form.widget(form.control("?FRM:F6")), "xyz");
        formIdle(form);
        EXPECT_EQ(certificate->F6.str(), "3 головы");
        click(form, "?OK");
        EXPECT_EQ(openForm(), nullptr);
      },
      [&] { stored = storedCertificates(); });
  EXPECT_EQ(answer, ui::RequestCancelled);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Z1.view(), "");  // nothing saved
  EXPECT_EQ(std::string(data::F6.view()), "3 головы");
  EXPECT_EQ(data::DATAV, core::dateFromYmd(2013, 1, 5));  // OK stores the buffer in view mode too
}

TEST_F(CertificateForm, TestDatesAreTheDigitsOfTheirDayNumbers) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [this](ui::Window& form) {
        typeInto(form, "?FRM:F181", "15.12.2012");
        click(form, "?CALENDAR:4");
        QDialog* picker = nullptr;
        ASSERT_TRUE(waitFor([&] { return (picker = openPicker("Дата исследования")) != nullptr; }));
        choose(picker, QDate(2013, 2, 1));
        formIdle(form);
        const core::Date day = core::dateFromYmd(2013, 2, 1);
        const std::string digits = std::to_string(day);
        ASSERT_EQ(digits.size(), 5u);
        EXPECT_EQ(std::string(certificate->F191.bytes, 17), digits + std::string(12, ' '));
        EXPECT_EQ(shown(form, "?FRM:F191"), "01.02.2013");
        EXPECT_EQ(certificate->F181.view(), std::to_string(core::dateFromYmd(2012, 12, 15)));

        // The picker opens at the row's date; cancelled, it leaves the date.
        click(form, "?CALENDAR:4");
        ASSERT_TRUE(waitFor([&] { return (picker = openPicker("Дата исследования")) != nullptr; }));
        EXPECT_EQ(picker->findChild<QCalendarWidget*>()->selectedDate(), QDate(2013, 2, 1));
        picker->reject();
        formIdle(form);
        EXPECT_EQ(certificate->F191.view(), digits);

        // The issue date's picker derives the date line.
        click(form, "?CALENDAR");
        ASSERT_TRUE(waitFor([&] { return (picker = openPicker("Дата выдачи")) != nullptr; }));
        choose(picker, QDate(2013, 1, 5));
        formIdle(form);
        EXPECT_EQ(shown(form, "?FRM:DATAVV"), "05.01.2013");
        EXPECT_EQ(shown(form, "?FRM:MES"), "января");
      });
}

TEST_F(CertificateForm, ThePrintShiftKeepsItsValueForTheNextFormAlsoWhenCancelled) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [](ui::Window& form) {
        auto* ax = static_cast<QDoubleSpinBox*>(form.widget(form.control("?AX")));
        EXPECT_EQ(ax->minimum(), -50);
        EXPECT_EQ(ax->maximum(), 50);
        EXPECT_DOUBLE_EQ(ax->singleStep(), 0.1);
        typeInto(form, "?AX", "-12.3");
        typeInto(form, "?AY", "7.5");
        click(form, "?CANCEL");
      });
  EXPECT_EQ(data::AX.scaled(), -123);
  EXPECT_EQ(data::AY.scaled(), 75);
  runForm(
      ui::ViewRecord, [] { insertCertificate(Forma1Record{}); },
      [](ui::Window& form) {
        EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(form.widget(form.control("?AX")))->value(), -12.3);
        QTest::keyClick(form.widget(form.control("?AX")), Qt::Key_Up);
        QTest::keyClick(form.widget(form.control("?AX")), Qt::Key_Tab);
        formIdle(form);
      });
  EXPECT_EQ(data::AX.scaled(), -122);
}

TEST_F(CertificateForm, IsCalledByNameAndADeleteRequestDeletesWithoutShowingTheForm) {
  registerCertificateForm();
  ASSERT_TRUE(services::hasProcedure("UpdateForma_1"));
  threads::runMain([&] {
    // The register's list has the certificate read, its file open.
    ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
    Access_FORMA1->PrimeRecord();
    FRM.NOMSV = 48;
    ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
    ASSERT_EQ(Access_FORMA1->Fetch(data::FRM_K1), services::Benign);
    threads::ThreadContext::current().GlobalRequest = ui::DeleteRecord;
    ASSERT_TRUE(services::callProcedure("UpdateForma_1"));
    Relate_FORMA1->Close();
    EXPECT_EQ(threads::ThreadContext::current().GlobalResponse, ui::RequestCompleted);
    EXPECT_TRUE(storedCertificates().empty());
  });
  EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(CertificateForm, CtrlHRecallsTheLineOfTheLastFormCompletedOnTheThread) {
  std::string recalled;
  runNewForms(2, [&](ui::Window& form, int i) {
    if (i == 0) {
      typeInto(form, "?FRM:NOMSV", "46");
      typeInto(form, "?FRM:DATAVV", "05.01.2013");
      typeInto(form, "?FRM:F6", QString::fromUtf8("5 голов"));
      click(form, "?OK");
    } else {
      recalled = recalledInto(form, "?FRM:F6");
      click(form, "?CANCEL");
    }
  });
  EXPECT_EQ(recalled, "5 голов");
}

}  // namespace
}  // namespace reg::forma1_testing
