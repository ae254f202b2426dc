// Use variables: controls show them through their pictures and take typed values
// back; a value that is no value of the picture is refused and nothing is written.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "platform/core/int_field.h"
#include "platform/core/qt_text.h"
#include "platform/core/text.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

struct Values {
  core::Text<20> name;
  core::DateField date;
  std::uint8_t flag = 0;
  core::Text<9> status;
};

class WindowVariables : public ::testing::Test {
 protected:
  void bindAll(Window& w) {
    w.bind(w.control("?NAME"), Var::of(v.name));
    w.bind(w.control("?DATE"), Var::of(v.date));
    w.bind(w.control("?FLAG"), Var::of(v.flag));
    w.bind(w.control("?STATUS"), Var::of(v.status));
  }
  QLineEdit* edit(Window& w, const char* use) { return static_cast<QLineEdit*>(w.widget(w.control(use))); }
  Values v;
};

TEST_F(WindowVariables, ControlsShowTheirVariablesThroughTheirPictures) {
  v.name = core::fromQString(QStringLiteral("Ромашка"));
  v.date = core::dateFromYmd(2013, 1, 5);
  v.flag = 1;
  v.status = core::fromQString(QStringLiteral("Испорчено"));
  onMainThread([&] {
    Window w(kForm);
    bindAll(w);
    EXPECT_EQ(edit(w, "?NAME")->text(), QStringLiteral("Ромашка"));
    EXPECT_EQ(edit(w, "?DATE")->text(), QStringLiteral("05.01.2013"));
    EXPECT_TRUE(static_cast<QCheckBox*>(w.widget(w.control("?FLAG")))->isChecked());
    EXPECT_EQ(static_cast<QComboBox*>(w.widget(w.control("?STATUS")))->currentText(), QStringLiteral("Испорчено"));
    EXPECT_EQ(w.get(w.control("?STATUS"), Prop::Selected), 2);
    // The program changes the variable; Display shows the new value.
    v.date = 0;
    w.display(w.control("?DATE"));
    EXPECT_EQ(edit(w, "?DATE")->text(), QString());
  });
}

TEST_F(WindowVariables, UpdateTakesTypedTextBackInWindows1251) {
  onMainThread([&] {
    Window w(kForm);
    bindAll(w);
    activate(w);
    typeText(edit(w, "?NAME"), QStringLiteral("Ёж"));
    QTest::keyClicks(edit(w, "?DATE"), QStringLiteral("03.03.2005"));
    EXPECT_EQ(w.update(), 0);
    EXPECT_EQ(v.name.str(), core::fromQString(QStringLiteral("Ёж")));
    EXPECT_EQ(v.date.get(), core::dateFromYmd(2005, 3, 3));
  });
}

TEST_F(WindowVariables, AValueThatIsNoDateIsRefusedAndTheVariableKept) {
  v.date = core::dateFromYmd(2013, 1, 5);
  onMainThread([&] {
    Window w(kForm);
    bindAll(w);
    activate(w);
    QLineEdit* date = edit(w, "?DATE");
    date->clear();
    QTest::keyClicks(date, QStringLiteral("31.02.2013"));
    EXPECT_EQ(w.update(), w.control("?DATE"));
    EXPECT_EQ(v.date.get(), core::dateFromYmd(2013, 1, 5));
    EXPECT_EQ(date->text(), QStringLiteral("31.02.2013"));  // the typing is not lost
  });
}

TEST(WindowVariablesKinds, SpinOptionAndTextBoxWriteTheirVariables) {
  static constexpr ControlLayout controls[] = {
      {.kind = ControlKind::Spin,
       .use = "?AX",
       .at = {4, 4, 36, 10},
       .picture = "n-5.1",
       .rangeLow = -50,
       .rangeHigh = 50,
       .step = 0.1},
      {.kind = ControlKind::Option, .use = "?OPT", .at = {4, 20, 80, 30}},
      {.kind = ControlKind::Radio, .use = "?R1", .at = {8, 24, 40, 10}, .text = "Да", .parent = "?OPT"},
      {.kind = ControlKind::Radio, .use = "?R2", .at = {8, 36, 40, 10}, .text = "Нет", .parent = "?OPT"},
      {.kind = ControlKind::TextBox, .use = "?NOTE", .at = {4, 54, 100, 30}},
  };
  core::Decimal<3, 1> ax(0);
  ax.setScaled(-55);
  core::Text<3> answer(core::fromQString(QStringLiteral("Нет")));
  core::Text<40> note;
  onMainThread([&] {
    Window w(WindowLayout{.at = {0, 0, 120, 90}, .controls = controls});
    w.bind(w.control("?AX"), Var::of(ax));
    w.bind(w.control("?OPT"), Var::of(answer));
    w.bind(w.control("?NOTE"), Var::of(note));
    auto* spin = static_cast<QDoubleSpinBox*>(w.widget(w.control("?AX")));
    EXPECT_DOUBLE_EQ(spin->value(), -5.5);
    EXPECT_TRUE(static_cast<QRadioButton*>(w.widget(w.control("?R2")))->isChecked());
    activate(w);
    spin->setValue(12.3);
    static_cast<QRadioButton*>(w.widget(w.control("?R1")))->click();
    typeText(w.widget(w.control("?NOTE")), QStringLiteral("строка"));
    EXPECT_EQ(w.update(), 0);
    EXPECT_EQ(ax.scaled(), 123);
    EXPECT_EQ(answer.str(), core::fromQString(QStringLiteral("Да")));
    EXPECT_EQ(note.str(), core::fromQString(QStringLiteral("строка")));
  });
}

// A spin box without a range of its own takes what its picture can show; one with its
// arrows across steps down with the left arrow and up with the right one.
TEST(WindowVariablesKinds, SpinBoxRangesComeFromThePictureAndArrowsAcrossStepBothWays) {
  static constexpr ControlLayout controls[] = {
      {.kind = ControlKind::Spin,
       .use = "?X",
       .at = {4, 4, 43, 9},
       .picture = "@n-6.1",
       .step = 0.1,
       .flags = flag::Across},
      {.kind = ControlKind::Spin, .use = "?WIDE", .at = {4, 20, 43, 9}, .picture = "@n-10.1"},
  };
  core::Decimal<4, 1> x(0), wide(0);
  onMainThread([&] {
    Window w(WindowLayout{.at = {0, 0, 120, 40}, .controls = controls});
    w.bind(w.control("?X"), Var::of(x));
    w.bind(w.control("?WIDE"), Var::of(wide));
    activate(w);
    auto* spin = static_cast<QDoubleSpinBox*>(w.widget(w.control("?X")));
    EXPECT_DOUBLE_EQ(spin->minimum(), -999.9);
    EXPECT_DOUBLE_EQ(spin->maximum(), 9999.9);
    auto* wideSpin = static_cast<QDoubleSpinBox*>(w.widget(w.control("?WIDE")));
    EXPECT_DOUBLE_EQ(wideSpin->minimum(), -9999999.9);
    EXPECT_DOUBLE_EQ(wideSpin->maximum(), 99999999.9);
    // The arrows share the right end of the box: the left one, then the right one twice.
    const int arrows = spin->width() - spin->height();
    const QPoint left(arrows + spin->height() / 4, spin->height() / 2);
    const QPoint right(spin->width() - spin->height() / 4, spin->height() / 2);
    QTest::mouseClick(spin, Qt::LeftButton, {}, left);
    EXPECT_EQ(spin->text(), "-0.1");
    QTest::mouseClick(spin, Qt::LeftButton, {}, right);
    QTest::mouseClick(spin, Qt::LeftButton, {}, right);
    EXPECT_EQ(spin->text(), "0.1");
    EXPECT_EQ(w.update(), 0);
    EXPECT_EQ(x.scaled(), 1);
  });
}

}  // namespace
}  // namespace ui::testing
