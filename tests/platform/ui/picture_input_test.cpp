// Entries through number and date pictures: a key the picture can never hold gives no
// character, a date takes ',', '/', '-' and a blank for its points, and a text that
// still cannot be read when the entry is left keeps the keyboard, selected whole, with
// the status bar naming the entry and saying what it takes, until Escape gives the
// value back.

#include <QLineEdit>

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "platform/core/int_field.h"
#include "platform/core/text.h"
#include "platform/ui/keys.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

// The fields the entries write, as the records have them.
enum class Field { Number7, Number5, Tenths, Date, DateDigits, Text };

struct Fields {
  core::Decimal<4, 0> number7;  // seven digits, as the certificate's number
  core::Decimal<3, 0> number5;  // five digits, as an animal's line number
  core::Decimal<3, 1> tenths;   // as the print shift
  core::DateField date;
  core::Text<17> dateDigits;  // a test date: the digits of its day number
  core::Text<20> text;

  Var var(Field f) {
    switch (f) {
      case Field::Number7: return Var::of(number7);
      case Field::Number5: return Var::of(number5);
      case Field::Tenths: return Var::of(tenths);
      case Field::Date: return Var::of(date);
      case Field::DateDigits: return Var::of(dateDigits);
      case Field::Text: return Var::of(text);
    }
    return {};
  }
};

std::string day(int year, int month, int dayOfMonth) {
  return std::to_string(core::dateFromYmd(year, month, dayOfMonth));
}

QLineEdit* edit(const Window& w, const char* use) { return static_cast<QLineEdit*>(w.widget(w.control(use))); }

// The platform's own answers to the events queued so far, as the window's loop gives them.
void takeDefaults(Window& w) {
  for (const Event& e : takeQueued(w)) w.takeDefault(e);
}

TEST(PictureInput, KeysThePictureCannotHoldGiveNoCharacterAndWhatIsLeftIsReadOrRefused) {
  struct Case {
    const char* picture;
    Field field;
    QString keys;                       // over the whole of the value shown
    QString shown;                      // the entry's text after the keys
    std::optional<std::string> stored;  // the field's value when taken; none: cannot be read
  };
  const std::nullopt_t unreadable = std::nullopt;
  const Case cases[] = {
      {"@d06.b", Field::Date, "08,04,2025", "08,04,2025", day(2025, 4, 8)},
      {"@d06.b", Field::Date, "08/04/2025", "08/04/2025", day(2025, 4, 8)},
      {"@d06.b", Field::Date, "08-04-2025", "08-04-2025", day(2025, 4, 8)},
      {"@d06.b", Field::Date, "08 04 2025", "08 04 2025", day(2025, 4, 8)},
      {"@d06.b", Field::Date, "1щ2a.3.2024", "12.3.2024", day(2024, 3, 12)},
      {"@d06.b", Field::Date, "31.02.2025", "31.02.2025", unreadable},
      {"@d06.b", Field::Date, "00.00.0000", "00.00.0000", unreadable},
      {"@d06.b", Field::DateDigits, "жжИФА15.12", "15.12", unreadable},
      {"@d06.b", Field::DateDigits, "жжИФА15.12.2024", "15.12.2024", day(2024, 12, 15)},
      {"@d6.b", Field::Date, "Ив1.2.2013", "1.2.2013", day(2013, 2, 1)},
      {"@P##P", Field::Number5, "Ив", "00", "0"},
      {"@P##P", Field::Number5, "1Ив2", "12", "12"},
      {"@n_5b", Field::Number5, "Зорьк", "", "0"},
      {"@n_5b", Field::Number5, "1Зорьк2", "12", "12"},
      {"@n_5b", Field::Number5, "-1.5", "15", "15"},  // neither a sign nor a point in whole numbers
      {"@n_8b", Field::Number7, "1234567", "1234567", "1234567"},
      {"@n_8b", Field::Number7, "12345678", "12345678", unreadable},  // more digits than the field keeps
      {"@n-5.1", Field::Tenths, "-5,5", "-5,5", "-5.5"},
      {"@n-5.1", Field::Tenths, "x1.2", "1.2", "1.2"},
      {"@s20", Field::Text, "Ив 1.2", "Ив 1.2", "Ив 1.2"},  // a text takes anything
  };
  for (const Case& c : cases)
    onMainThread([&] {
      SCOPED_TRACE(std::string(c.picture) + " typed " + c.keys.toStdString());
      const ControlLayout controls[] = {
          {.kind = ControlKind::Entry, .use = "?E", .at = {4, 4, 80, 10}, .picture = c.picture},
      };
      Fields fields;
      Window w(WindowLayout{.at = {0, 0, 100, 20}, .controls = controls});
      const Var var = fields.var(c.field);
      w.bind(w.control("?E"), var);
      const std::string before = var.textValue();
      activate(w);
      w.select(w.control("?E"));
      edit(w, "?E")->selectAll();
      typeText(edit(w, "?E"), c.keys);
      EXPECT_EQ(edit(w, "?E")->text(), c.shown);
      EXPECT_EQ(w.update() == 0, c.stored.has_value());
      EXPECT_EQ(var.textValue(), c.stored.value_or(before));
    });
}

constexpr int kStatusZones[] = {-1};

// A date with its prompt, a day box named by its tip, an immediate number, and a
// default button.
constexpr ControlLayout kEntries[] = {
    {.kind = ControlKind::Prompt, .use = "?DATE:PROMPT", .at = {4, 4, 40, 10}, .text = "Дата выдачи:"},
    {.kind = ControlKind::Entry, .use = "?DATE", .at = {50, 4, 60, 10}, .picture = "@d06.b"},
    {.kind = ControlKind::Entry, .use = "?DAY", .at = {50, 20, 20, 10}, .picture = "@P##P", .tip = "[День]"},
    {.kind = ControlKind::Entry,
     .use = "?NUMBER",
     .at = {50, 36, 40, 10},
     .picture = "@n_5b",
     .flags = flag::Immediate},
    {.kind = ControlKind::Button, .use = "?OK", .at = {50, 52, 40, 14}, .text = "OK", .flags = flag::Default},
};
constexpr WindowLayout kEntriesWindow{
    .kind = WindowKind::Plain, .at = {0, 0, 120, 80}, .statusZones = kStatusZones, .controls = kEntries};

TEST(PictureInput, ADateThatCannotBeReadKeepsTheKeyboardSelectedAndEscapeGivesItsValueBack) {
  core::DateField date;
  date = core::dateFromYmd(2025, 3, 1);
  onMainThread([&] {
    Window w(kEntriesWindow);
    const int entry = w.control("?DATE");
    w.bind(entry, Var::of(date));
    w.alert(key::Esc);
    activate(w);
    w.select(entry);
    QLineEdit* typed = edit(w, "?DATE");
    typed->selectAll();
    typeText(typed, "31.02.2025");
    takeQueued(w);

    // Tab and Enter: the keyboard stays, the default button is not pressed.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return}) {
      SCOPED_TRACE(key);
      QTest::keyClick(typed, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      const auto events = takeQueued(w);
      EXPECT_TRUE(only(events, EventKind::Accepted).empty());
      EXPECT_TRUE(only(events, EventKind::Selected).empty()) << "the keyboard left the date";
      ASSERT_EQ(only(events, EventKind::Rejected).size(), 1u);
      for (const Event& e : events) w.takeDefault(e);
      EXPECT_EQ(w.focus(), entry);
      EXPECT_EQ(typed->selectedText(), "31.02.2025") << "the next keys replace it";
      EXPECT_EQ(w.status(), "«Дата выдачи»: введите дд.мм.гггг");
    }
    EXPECT_EQ(date.get(), core::dateFromYmd(2025, 3, 1));

    // A key replaces it all, still no date; Escape gives the date back, and only then.
    typeText(typed, "3");
    EXPECT_EQ(typed->text(), "3");
    takeQueued(w);
    QTest::keyClick(typed, Qt::Key_Escape);
    EXPECT_EQ(typed->text(), "01.03.2025");
    EXPECT_EQ(w.status(), "");
    EXPECT_EQ(w.focus(), entry);
    EXPECT_TRUE(only(takeQueued(w), EventKind::AlertKey).empty()) << "Escape gave the date back and did nothing else";
    QTest::keyClick(typed, Qt::Key_Escape);
    EXPECT_EQ(only(takeQueued(w), EventKind::AlertKey).size(), 1u) << "an Escape with nothing to give back goes on";
    QTest::keyClick(typed, Qt::Key_Tab);
    EXPECT_EQ(w.focus(), w.control("?DAY"));
  });
}

TEST(PictureInput, ARefusedKeySaysWhatTheEntryTakesAndIsNoKeyOfAnImmediateEntry) {
  core::Decimal<3, 0> dayOfMonth(5), number;
  onMainThread([&] {
    Window w(kEntriesWindow);
    w.bind(w.control("?DAY"), Var::of(dayOfMonth));
    w.bind(w.control("?NUMBER"), Var::of(number));
    activate(w);
    w.select(w.control("?DAY"));
    edit(w, "?DAY")->selectAll();
    typeText(edit(w, "?DAY"), "Ив");
    EXPECT_EQ(edit(w, "?DAY")->text(), "05");
    EXPECT_EQ(w.status(), "«День»: введите число");
    typeText(edit(w, "?DAY"), "7");
    QTest::keyClick(edit(w, "?DAY"), Qt::Key_Tab);
    EXPECT_EQ(w.focus(), w.control("?NUMBER"));
    EXPECT_EQ(w.status(), "") << "the hint goes with the entry it spoke of";
    EXPECT_EQ(dayOfMonth.toInt(), 7);

    takeQueued(w);
    typeText(edit(w, "?NUMBER"), "Зорьк");
    EXPECT_TRUE(only(takeQueued(w), EventKind::NewSelection).empty()) << "a refused key is no key typed";
    EXPECT_EQ(w.status(), "Введите число");
    typeText(edit(w, "?NUMBER"), "12");
    EXPECT_EQ(only(takeQueued(w), EventKind::NewSelection).size(), 2u);
  });
}

TEST(PictureInput, SavingWithAValueThatCannotBeReadBringsItsTabUpAndNamesIt) {
  static constexpr ControlLayout controls[] = {
      {.kind = ControlKind::Sheet, .use = "?SHEET", .at = {2, 2, 150, 60}},
      {.kind = ControlKind::Tab, .use = "?TAB:1", .text = "Лицевая", .parent = "?SHEET"},
      {.kind = ControlKind::Entry, .use = "?NAME", .at = {10, 20, 60, 10}, .parent = "?TAB:1", .picture = "@s20"},
      {.kind = ControlKind::Tab, .use = "?TAB:2", .text = "Обратная", .parent = "?SHEET"},
      {.kind = ControlKind::Entry,
       .use = "?DATE",
       .at = {10, 20, 60, 10},
       .parent = "?TAB:2",
       .picture = "@d06.b",
       .tip = "Дата выдачи [обязательная информация]"},
  };
  core::DateField date;
  onMainThread([&] {
    Window w(WindowLayout{.at = {0, 0, 160, 70}, .statusZones = kStatusZones, .controls = controls});
    const int entry = w.control("?DATE"), sheet = w.control("?SHEET");
    w.bind(entry, Var::of(date));
    activate(w);
    w.set(sheet, Prop::Selected, 2);
    w.select(entry);
    typeText(edit(w, "?DATE"), "29.02.2025");
    w.set(sheet, Prop::Selected, 1);  // the other side, as a click on its tab
    w.select(w.control("?NAME"));
    takeQueued(w);

    EXPECT_FALSE(w.validate());
    takeDefaults(w);
    EXPECT_EQ(w.get(sheet, Prop::Selected), 2);
    EXPECT_EQ(w.focus(), entry);
    EXPECT_EQ(edit(w, "?DATE")->selectedText(), "29.02.2025");
    EXPECT_EQ(w.status(), "«Дата выдачи»: введите дд.мм.гггг");
    EXPECT_EQ(date.get(), 0);
  });
}

}  // namespace
}  // namespace ui::testing
