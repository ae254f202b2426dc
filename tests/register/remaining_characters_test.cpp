// The remaining-characters counter: capacities and bases of the covered entries, the
// key rules, and the counter following real keys and clicks in the form.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStyleOptionFrame>
#include <string>

#include "data/globals.h"
#include "register/remaining_characters.h"
#include "tests/register/certificate_form_fixture.h"

namespace reg::forma1_testing {
namespace {

using data::Forma1Record;
using Counter = RemainingCharsCounter;

struct CoveredCase {
  const char* field;
  int capacity, base;
};

// The capacities as the printed lines give them, and the three bases that differ.
TEST(RemainingChars, CoversTheLinesOfTheBlankWithTheirCapacities) {
  const CoveredCase cases[] = {{"F2", 84, 84},  {"F11", 84, 84},  {"F46", 84, 84},  {"F38", 84, 83}, {"F36", 83, 83},
                               {"F37", 74, 74}, {"F16", 72, 72},  {"F39", 71, 71},  {"F32", 63, 63}, {"F7", 61, 61},
                               {"F49", 50, 39}, {"F50", 50, 39},  {"F23", 43, 43},  {"F31", 43, 43}, {"F14", 40, 40},
                               {"F34", 35, 35}, {"F13", 30, 30},  {"F4", 27, 27},   {"F5", 26, 26},  {"F6", 25, 25},
                               {"F17", 22, 22}, {"F203", 22, 22}, {"F222", 21, 21}, {"F1", 17, 17},  {"F191", 17, 17}};
  for (const CoveredCase& c : cases) {
    EXPECT_EQ(Counter::Capacity(c.field), c.capacity) << c.field;
    EXPECT_EQ(Counter::Base(c.field), c.base) << c.field;
  }
  int covered = 0;
  const core::RecordLayout& layout = Forma1Record::layout();
  for (std::size_t n = 1; n <= layout.count; ++n) covered += Counter::Capacity(layout.field(n).name) > 0;
  EXPECT_EQ(covered, 64);
  for (const char* other : {"Z1", "NOMSV", "DATAVV", "OPIS", "DAY", "F10", "F231", "F35", "F351", "F47", "F48"})
    EXPECT_EQ(Counter::Capacity(other), 0) << other;
}

class RemainingCharsKeys : public ::testing::Test {
 protected:
  void SetUp() override { data::initProcessValues({}); }
  Forma1Record certificate;
};

TEST_F(RemainingCharsKeys, SelectionCountsFromTheFieldAndKeysFollow) {
  certificate.F11 = std::string(30, 'x');
  data::VS_SIM = 5;
  ASSERT_TRUE(Counter::Selected("F11", certificate));
  EXPECT_EQ(data::KOL_SIM.toInt(), 54);
  EXPECT_EQ(data::VS_SIM.toInt(), 5);  // only a key sets the capacity
  ASSERT_TRUE(Counter::Key("F11", 0x41));
  EXPECT_EQ(data::KOL_SIM.toInt(), 53);
  EXPECT_EQ(data::VS_SIM.toInt(), 84);
  Counter::Key("F11", 0x08);  // Backspace
  EXPECT_EQ(data::KOL_SIM.toInt(), 54);
  Counter::Key("F11", 0x2E);  // Delete, even at the end of the text
  EXPECT_EQ(data::KOL_SIM.toInt(), 55);
}

TEST_F(RemainingCharsKeys, SelectionCountsCharactersNotBytes) {
  certificate.F11 = "Әбдірахманов Қайрат Өмірұлы 😀";  // 29 characters, 57 bytes
  ASSERT_TRUE(Counter::Selected("F11", certificate));
  EXPECT_EQ(data::KOL_SIM.toInt(), 84 - 29);
}

TEST_F(RemainingCharsKeys, ArrowsAndClicksLeaveTheCountButModifiedOnesCount) {
  Counter::Selected("F6", certificate);
  ASSERT_EQ(data::KOL_SIM.toInt(), 25);
  for (const int unchanged : {0x01, 0x25, 0x27, 0x825}) {  // high bits beyond the low 11 are not the key's
    data::VS_SIM = 0;
    Counter::Key("F6", unchanged);
    EXPECT_EQ(data::KOL_SIM.toInt(), 25) << unchanged;
    EXPECT_EQ(data::VS_SIM.toInt(), 25) << unchanged;
  }
  for (const int counted : {0x125, 0x127, 0x201, 0x22E, 0x108, 0x00, 0x20, 0x241}) {
    data::KOL_SIM = 25;
    Counter::Key("F6", counted);
    EXPECT_EQ(data::KOL_SIM.toInt(), 24) << counted;
  }
}

TEST_F(RemainingCharsKeys, BaseExceptionsOfTheTransportAndIssuerLines) {
  Counter::Selected("F38", certificate);
  EXPECT_EQ(data::KOL_SIM.toInt(), 83);
  Counter::Key("F38", 0x41);
  EXPECT_EQ(data::KOL_SIM.toInt(), 82);
  EXPECT_EQ(data::VS_SIM.toInt(), 84);

  certificate.F49 = std::string(45, 'x');
  Counter::Selected("F49", certificate);
  EXPECT_EQ(data::KOL_SIM.toInt(), -6);
  Counter::Key("F49", 0x41);
  EXPECT_EQ(data::KOL_SIM.toInt(), -7);
  EXPECT_EQ(data::VS_SIM.toInt(), 50);
}

TEST_F(RemainingCharsKeys, UncoveredEntriesLeaveBothNumbers) {
  certificate.F3 = std::string(10, 'x');
  Counter::Selected("F3", certificate);
  Counter::Key("F3", 0x41);
  ASSERT_EQ(data::KOL_SIM.toInt(), 73);
  for (const char* other : {"NOMSV", "F231", "F47", "", "F10"}) {
    EXPECT_FALSE(Counter::Selected(other, certificate));
    EXPECT_FALSE(Counter::Key(other, 0x41));
  }
  EXPECT_EQ(data::KOL_SIM.toInt(), 73);
  EXPECT_EQ(data::VS_SIM.toInt(), 84);
}

TEST_F(RemainingCharsKeys, RepeatedKeysKeepTheLowOrderDigitsAndSign) {
  Counter::Selected("F1", certificate);
  for (int i = 0; i < 1017; ++i) Counter::Key("F1", 0x41);
  EXPECT_EQ(data::KOL_SIM.toInt(), -0);  // 17 − 1017 = −1000 keeps its low three digits
  Counter::Key("F1", 0x41);
  EXPECT_EQ(data::KOL_SIM.toInt(), -1);
}

// The counter in the form, driven by real key presses and clicks.
using RemainingCharsInTheForm = CertificateFormTest;

TEST_F(RemainingCharsInTheForm, FollowsTheKeysTypedIntoAnEntry) {
  runForm(
      ui::InsertRecord,
      [] {
        primeNew();
        FRM.F11 = std::string(30, 'x');
      },
      [this](ui::Window& form) {
        const int f11 = form.control("?FRM:F11");
        auto* edit = static_cast<QLineEdit*>(form.widget(f11));
        form.select(f11);
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 54);
        edit->setCursorPosition(int(edit->text().size()));  // typing on at the end of the line
        typeKeys(edit, QStringLiteral("ж"));
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 53);
        EXPECT_EQ(data::VS_SIM.toInt(), 84);
        EXPECT_EQ(shown(form, "?KOL_SIM"), "53");
        EXPECT_EQ(shown(form, "?VS_SIM:2"), "84");
        EXPECT_EQ(edit->text().right(1), "ж");  // redisplaying the window keeps what is typed
        QTest::keyClick(edit, Qt::Key_Backspace);
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 54);
        ASSERT_EQ(edit->cursorPosition(), edit->text().size());
        QTest::keyClick(edit, Qt::Key_Delete);  // nothing to delete: it counts all the same
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 55);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::mouseClick(edit, Qt::LeftButton);
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 55);
        // Another entry not covered keeps the numbers.
        form.select(form.control("?FRM:NOMSV"));
        formIdle(form);
        QTest::keyClick(form.widget(form.control("?FRM:NOMSV")), Qt::Key_5);
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 55);
        EXPECT_EQ(data::VS_SIM.toInt(), 84);
        // Selecting the entry again counts from its field's content.
        form.select(f11);
        formIdle(form);
        EXPECT_EQ(data::KOL_SIM.toInt(), 84 - int(core::characterCount(certificate->F11.view())));
      });
}

TEST_F(RemainingCharsInTheForm, ANewFormShowsTheNumbersTheLastOneLeft) {
  data::VS_SIM = 63;
  data::KOL_SIM = 12;
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [](ui::Window& form) {
        EXPECT_EQ(shown(form, "?VS_SIM"), "63");
        EXPECT_EQ(shown(form, "?KOL_SIM"), "12");
        EXPECT_EQ(shown(form, "?KOL_SIM:2"), "12");
      });
}

// The counters show a count of any size whole in their boxes of two digits' width: far
// below zero after many keys, or the three digits the packed field keeps.
TEST_F(RemainingCharsInTheForm, ShowsACountOfAnySizeWhole) {
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [](ui::Window& form) {
        for (const int count : {5, -11, -20, -123, 999}) {
          SCOPED_TRACE(count);
          data::KOL_SIM = count;
          form.display();
          for (const char* use : {"?KOL_SIM", "?KOL_SIM:2"}) {
            auto* box = static_cast<QLineEdit*>(form.widget(form.control(use)));
            EXPECT_EQ(box->text().trimmed(), QString::number(count)) << use;
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width() - 4) << use << " is cut";
          }
        }
      });
}

}  // namespace
}  // namespace reg::forma1_testing
