// Context help: F12 and F1 (aliased) show the focused control's topic, else the
// current window topic set by any window, else the contents; taking help down removes
// the F1 alias once no window's help is set up; F1 itself is refused as the help key.

#include "platform/ui/html_help.h"

#include "platform/ui/help_viewer.h"
#include "platform/ui/keys.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/scripted_messages.h"

namespace ui::testing {
namespace {

const QString kFile = QStringLiteral("instr.chm");
const QString kWindowTopic = QStringLiteral("Первая тема.htm");
const QString kControlTopic = QStringLiteral("Topic10");

class HtmlHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { HelpViewer::setTopicFolder(QStringLiteral(":/test/ui/help/")); }
  void TearDown() override {
    closeViewer();
    HelpViewer::setTopicFolder({});
  }

  static void closeViewer() { delete HelpViewer::current(); }
  // Presses `key` in the control and lets the window's loop take the events; the topic
  // shown then, or "" when no help was shown.
  static QString press(Window& w, const char* use, Qt::Key key) {
    closeViewer();
    const int control = w.control(use);
    w.select(control);
    QTest::keyClick(w.widget(control), key);
    takeQueued(w);
    return HelpViewer::current() ? HelpViewer::current()->topic() : QString();
  }
  // The process-wide window topic back to blank.
  static void clearWindowTopic(Window& w) {
    HtmlHelpManager help(w);
    help.Init(kFile, key::F12);
    help.SetTopic({});
  }
};

TEST_F(HtmlHelpTest, F1AndF12BothShowHelp) {
  onMainThread([] {
    Window w(kForm);
    clearWindowTopic(w);
    HtmlHelpManager help(w);
    ASSERT_EQ(help.Init(kFile, key::F12), 1);
    EXPECT_EQ(HtmlHelpManager::HelpKey(), key::F12);
    activate(w);
    EXPECT_EQ(press(w, "?NAME", Qt::Key_F12), HelpViewer::contentsPage);
    EXPECT_EQ(press(w, "?NAME", Qt::Key_F1), HelpViewer::contentsPage);
    EXPECT_EQ(press(w, "?NAME", Qt::Key_F2), "") << "any other key shows nothing";
  });
}

TEST_F(HtmlHelpTest, ControlTopicThenTheWindowTopicOfAnyWindowThenContents) {
  onMainThread([] {
    Window form(kForm), other(kForm);
    clearWindowTopic(form);
    HtmlHelpManager formHelp(form), otherHelp(other);
    formHelp.Init(kFile, key::F12);
    otherHelp.Init(kFile, key::F12);
    formHelp.SetControlTopic(form.control("?NAME"), kControlTopic);
    activate(form);

    EXPECT_EQ(press(form, "?DATE", Qt::Key_F12), HelpViewer::contentsPage);
    otherHelp.SetTopic(kWindowTopic);  // another window sets the process-wide topic
    EXPECT_EQ(HtmlHelpManager::WindowTopic(), kWindowTopic);
    EXPECT_EQ(press(form, "?DATE", Qt::Key_F12), kWindowTopic);
    EXPECT_EQ(press(form, "?NAME", Qt::Key_F12), kControlTopic);
    EXPECT_EQ(press(form, "?NAME", Qt::Key_F1), kControlTopic);
  });
}

TEST_F(HtmlHelpTest, TheHelpCommandShowsItsTopicAndMakesItTheWindowTopic) {
  const struct {
    QString file;
    bool initialised;
    QString shown;
  } cases[] = {
      {kFile, true, kWindowTopic},
      {QStringLiteral("  "), true, ""},  // a blank file name shows nothing
      {kFile, false, ""},
  };
  for (const auto& c : cases) {
    onMainThread([&] {
      Window w(kForm);
      clearWindowTopic(w);
      closeViewer();
      HtmlHelpManager help(w);
      if (c.initialised) help.Init(c.file, key::F12);
      help.HelpCommand(kWindowTopic);
      EXPECT_EQ(HelpViewer::current() ? HelpViewer::current()->topic() : QString(), c.shown) << c.file.toStdString();
      EXPECT_EQ(HtmlHelpManager::WindowTopic(), c.initialised ? kWindowTopic : QString());
    });
  }
}

TEST_F(HtmlHelpTest, KillRemovesTheF1AliasOnceNoHelpIsSetUp) {
  onMainThread([] {
    Window first(kForm), second(kForm);
    clearWindowTopic(first);
    EXPECT_EQ(key::applyAlias(key::F1), key::F1);
    {
      HtmlHelpManager firstHelp(first), secondHelp(second);
      firstHelp.Init(kFile, key::F12);
      secondHelp.Init(kFile, key::F12);
      EXPECT_EQ(key::applyAlias(key::F1), key::F12);
      EXPECT_EQ(secondHelp.Kill(), 1);
      EXPECT_EQ(key::applyAlias(key::F1), key::F12) << "the first window's help is still set up";
      EXPECT_EQ(press(second, "?NAME", Qt::Key_F12), "") << "a killed help shows nothing";
      EXPECT_EQ(firstHelp.Kill(), 1);
      EXPECT_EQ(key::applyAlias(key::F1), key::F1);
      EXPECT_FALSE(firstHelp.initialised());
    }  // disposing of killed help objects changes nothing
    EXPECT_EQ(key::applyAlias(key::F1), key::F1);
  });
}

TEST_F(HtmlHelpTest, F1AsTheHelpKeyIsRefused) {
  onMainThread([] {
    testing_support::ScriptedMessages messages;
    Window w(kForm);
    HtmlHelpManager help(w);
    EXPECT_EQ(help.Init(kFile, key::F1), 0);
    EXPECT_FALSE(help.initialised());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].lines,
              std::vector<std::string>{"HTML Help Cannot use the F1Key as it's Aliased KEY!"});
    EXPECT_FALSE(w.alerted(key::F1));
    EXPECT_EQ(key::applyAlias(key::F1), key::F1);
  });
}

}  // namespace
}  // namespace ui::testing
