// Real Qt input becomes program events on the window's thread: focus gives Selected,
// clicks and finished edits give Accepted (or Rejected), alert keys give AlertKey,
// the close box gives CloseWindow.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/date.h"
#include "platform/core/int_field.h"
#include "platform/core/qt_text.h"
#include "platform/core/text.h"
#include "platform/ui/keys.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

TEST(WindowInput, FocusSelectsAndAClickAccepts) {
  onMainThread([] {
    Window w(kForm);
    activate(w);
    const int name = w.control("?NAME"), ok = w.control("?OK");
    w.select(w.control("?DATE"));
    takeQueued(w);
    w.select(name);
    QTest::mouseClick(w.widget(ok), Qt::LeftButton);
    const auto events = takeQueued(w);
    const auto selected = only(events, EventKind::Selected);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].control, name);
    EXPECT_EQ(selected[1].control, ok);
    const auto accepted = only(events, EventKind::Accepted);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].control, ok);
    EXPECT_EQ(accepted[0].window, w.number());
    EXPECT_EQ(w.focus(), ok);
  });
}

TEST(WindowInput, AnEntryEditedAndLeftIsAcceptedWithItsVariableWritten) {
  core::DateField date;
  onMainThread([&] {
    Window w(kForm);
    const int entry = w.control("?DATE");
    w.bind(entry, Var::of(date));
    activate(w);
    w.select(entry);
    takeQueued(w);
    QTest::keyClicks(w.widget(entry), "05.01.2013");
    QTest::keyClick(w.widget(entry), Qt::Key_Tab);
    auto events = takeQueued(w);
    auto accepted = only(events, EventKind::Accepted);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].control, entry);
    EXPECT_EQ(date.get(), core::dateFromYmd(2013, 1, 5));

    // Leaving it unchanged accepts nothing; a value that is no date is rejected.
    w.select(entry);
    QTest::keyClick(w.widget(entry), Qt::Key_Tab);
    EXPECT_TRUE(only(takeQueued(w), EventKind::Accepted).empty());
    w.select(entry);
    static_cast<QLineEdit*>(w.widget(entry))->clear();
    QTest::keyClicks(w.widget(entry), "99.99.2013");
    QTest::keyClick(w.widget(entry), Qt::Key_Return);
    events = takeQueued(w);
    EXPECT_TRUE(only(events, EventKind::Accepted).empty());
    ASSERT_EQ(only(events, EventKind::Rejected).size(), 1u);
    EXPECT_EQ(date.get(), core::dateFromYmd(2013, 1, 5));
  });
}

TEST(WindowInput, ACheckBoxClickWritesItsByteAndAccepts) {
  std::uint8_t flag = 1;
  onMainThread([&] {
    Window w(kForm);
    const int check = w.control("?FLAG");
    w.bind(check, Var::of(flag));
    activate(w);
    takeQueued(w);
    QTest::mouseClick(w.widget(check), Qt::LeftButton, {}, QPoint(5, w.widget(check)->height() / 2));
    EXPECT_EQ(flag, 0);
    const auto accepted = only(takeQueued(w), EventKind::Accepted);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].control, check);
  });
}

TEST(WindowInput, ADropListChoiceIsANewSelectionThenAccepted) {
  core::Text<9> status(core::fromQString(QStringLiteral("Выдано")));
  onMainThread([&] {
    Window w(kForm);
    const int drop = w.control("?STATUS");
    w.bind(drop, Var::of(status));
    activate(w);
    w.select(drop);
    takeQueued(w);
    QTest::keyClick(w.widget(drop), Qt::Key_Down);  // a closed drop list moves its choice
    const auto events = takeQueued(w);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::NewSelection);
    EXPECT_EQ(events[1].kind, EventKind::Accepted);
    EXPECT_EQ(status.str(), core::fromQString(QStringLiteral("Испорчено")));
  });
}

// An editable drop list with no choice yet (a blank or a typed text) steps to its first
// choice on Down; one showing a choice steps to the next.
TEST(WindowInput, DownInAnEditableDropListStepsToTheNextChoiceFromNoneToTheFirst) {
  static constexpr ControlLayout controls[] = {
      {.kind = ControlKind::Combo, .use = "?COMMENT", .at = {4, 4, 60, 10}, .picture = "@s9",
       .from = "Выдано|Испорчено|Образец", .drop = 5},
  };
  const std::pair<const char*, const char*> cases[] = {
      {"", "Выдано"}, {"Другое", "Выдано"}, {"Выдано", "Испорчено"}, {"Испорчено", "Образец"}};
  for (const auto& [before, after] : cases)
    onMainThread([&] {
      SCOPED_TRACE(std::string("from \"") + before + "\"");
      core::Text<9> status(before);
      Window w(WindowLayout{.at = {0, 0, 70, 20}, .controls = controls});
      const int combo = w.control("?COMMENT");
      w.bind(combo, Var::of(status));
      activate(w);
      w.select(combo);
      QTest::keyClick(w.widget(combo), Qt::Key_Down);
      EXPECT_EQ(status.str(), after);
    });
}

TEST(WindowInput, AlertKeysOfTheWindowAndOfAControl) {
  onMainThread([] {
    Window w(kForm);
    const int name = w.control("?NAME"), date = w.control("?DATE");
    w.alert(key::F12);
    w.alert(key::CtrlH, name);
    w.alert(key::MouseLeft);
    activate(w);
    w.select(date);
    takeQueued(w);

    QTest::keyClick(w.widget(date), Qt::Key_F12);
    QTest::keyClick(w.widget(date), Qt::Key_H, Qt::ControlModifier);  // not alerted on ?DATE
    w.select(name);
    QTest::keyClick(w.widget(name), Qt::Key_H, Qt::ControlModifier);
    QTest::mouseClick(w.widget(w.control("?NAME:PROMPT")), Qt::LeftButton);
    const auto alerts = only(takeQueued(w), EventKind::AlertKey);
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0].key, key::F12);
    EXPECT_EQ(alerts[0].control, 0);
    EXPECT_EQ(alerts[1].key, key::CtrlH);
    EXPECT_EQ(alerts[1].control, name);
    EXPECT_EQ(alerts[2].key, key::MouseLeft);
    EXPECT_EQ(alerts[2].control, 0);
  });
}

TEST(WindowInput, F1ArrivesAsTheHelpKeyWhileAliased) {
  onMainThread([] {
    Window w(kForm);
    w.alert(key::F12);
    activate(w);
    takeQueued(w);
    key::setAlias(key::F1, key::F12);
    QTest::keyClick(w.host(), Qt::Key_F1);
    key::removeAlias(key::F1);
    QTest::keyClick(w.host(), Qt::Key_F1);
    const auto alerts = only(takeQueued(w), EventKind::AlertKey);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].key, key::F12);
  });
}

// Enter presses the focused button, and the default button from any other control but a
// text box; Escape presses the window's escape button from any control, and nothing in a
// window without one. A disabled button is not pressed.
TEST(WindowInput, EnterPressesTheFocusedOrTheDefaultButtonAndEscapeTheEscapeButton) {
  static constexpr ControlLayout controls[] = {
      {.kind = ControlKind::Entry, .use = "?E", .at = {4, 4, 40, 10}},
      {.kind = ControlKind::Button, .use = "?GO", .at = {50, 4, 40, 14}, .text = "Go", .flags = flag::Default},
      {.kind = ControlKind::Button, .use = "?STOP", .at = {50, 20, 40, 14}, .text = "Stop", .flags = flag::Flat},
      {.kind = ControlKind::TextBox, .use = "?NOTE", .at = {4, 40, 80, 20}},
  };
  struct Case {
    Qt::Key key;
    const char* focused;
    const char* escapeButton;  // nullptr: none
    const char* disabled;      // nullptr: none
    const char* pressed;       // nullptr: none
  };
  const Case cases[] = {
      {Qt::Key_Return, "?E", nullptr, nullptr, "?GO"},
      {Qt::Key_Return, "?GO", nullptr, nullptr, "?GO"},
      {Qt::Key_Return, "?STOP", nullptr, nullptr, "?STOP"},
      {Qt::Key_Return, "?NOTE", nullptr, nullptr, nullptr},
      {Qt::Key_Return, "?E", nullptr, "?GO", nullptr},
      {Qt::Key_Return, "?STOP", nullptr, "?GO", "?STOP"},
      {Qt::Key_Escape, "?E", "?STOP", nullptr, "?STOP"},
      {Qt::Key_Escape, "?GO", "?STOP", nullptr, "?STOP"},
      {Qt::Key_Escape, "?NOTE", "?STOP", nullptr, "?STOP"},
      {Qt::Key_Escape, "?E", "?STOP", "?STOP", nullptr},
      {Qt::Key_Escape, "?E", nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases)
    onMainThread([&] {
      std::string trace = std::string(c.key == Qt::Key_Escape ? "Escape" : "Enter") + " on " + c.focused;
      if (!c.escapeButton) trace += ", no escape button";
      if (c.disabled) trace += std::string(", ") + c.disabled + " disabled";
      SCOPED_TRACE(trace);
      Window w(WindowLayout{.at = {0, 0, 100, 70}, .controls = controls});
      activate(w);
      if (c.escapeButton) w.setEscapeButton(w.control(c.escapeButton));
      if (c.disabled) w.set(w.control(c.disabled), Prop::Disable, 1);
      w.select(w.control(c.focused));
      takeQueued(w);
      QTest::keyClick(w.widget(w.control(c.focused)), c.key);
      const auto accepted = only(takeQueued(w), EventKind::Accepted);
      if (!c.pressed) {
        EXPECT_TRUE(accepted.empty());
        return;
      }
      ASSERT_EQ(accepted.size(), 1u);
      EXPECT_EQ(accepted[0].control, w.control(c.pressed));
    });
}

TEST(WindowInput, TheCloseBoxAsksTheProgramInsteadOfClosing) {
  onMainThread([] {
    Window w(kForm);
    activate(w);
    takeQueued(w);
    EXPECT_FALSE(w.host()->close());  // the program decides
    EXPECT_TRUE(w.host()->isVisible());
    const auto events = takeQueued(w);
    ASSERT_EQ(only(events, EventKind::CloseWindow).size(), 1u);
  });
}

TEST(WindowInput, OpeningAndResizingAreWindowEvents) {
  onMainThread([] {
    Window w(kForm);
    w.open();
    w.setSize({150, 60});
    const auto events = takeQueued(w);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, EventKind::OpenWindow);
    EXPECT_FALSE(only(events, EventKind::Sized).empty());
    EXPECT_EQ(w.size(), QSize(150, 60));
  });
}

}  // namespace
}  // namespace ui::testing
