// Message boxes: the real box is a modal wait of the calling program thread only, so
// two threads each waiting in a box are answered in any order; the scripted responder
// answers from its queue and keeps what was shown.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/message_box.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/scripted_messages.h"

namespace ui::testing {
namespace {

services::MessageRequest question(const char* caption) {
  return {.caption = caption,
          .lines = {"Первая строка", "Вторая строка"},
          .icon = services::Icon::Question,
          .buttons = services::Yes | services::No | services::CancelButton,
          .defaultButton = services::CancelButton};
}

QMessageBox* boxCaptioned(const QString& caption) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->windowTitle() == caption) return box;
  return nullptr;
}

class MessageBoxes : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override { services::setMessageDisplay(nullptr); }
};

TEST_P(MessageBoxes, TwoThreadsWaitingInBoxesAreAnsweredInEitherOrder) {
  const bool firstAnsweredFirst = GetParam();
  installMessageBoxes();
  onMainThread([&] {
    Window mine(kForm);  // a window of a thread that asks nothing
    mine.open();
    services::Button answers[2] = {services::NoButton, services::NoButton};
    for (int i = 0; i < 2; ++i)
      threads::start(
          [&answers, i] {
            Window w(kForm);
            w.open();
            answers[i] = services::showMessage(question(i == 0 ? "Первый" : "Второй"));
          },
          25000);
    QMessageBox* boxes[2] = {};
    ASSERT_TRUE(waitFor(
        [&] {
          boxes[0] = boxCaptioned(QStringLiteral("Первый"));
          boxes[1] = boxCaptioned(QStringLiteral("Второй"));
          return boxes[0] && boxes[1];
        },
        "both message boxes to show"));
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("Первая строка\nВторая строка"));
    EXPECT_EQ(boxes[0]->icon(), QMessageBox::Question);
    EXPECT_EQ(boxes[0]->defaultButton(), boxes[0]->button(QMessageBox::Cancel));
    // Each box holds only its own thread's windows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mine.host()->isEnabled());

    const int first = firstAnsweredFirst ? 0 : 1, second = 1 - first;
    boxes[first]->button(QMessageBox::Yes)->click();
    ASSERT_TRUE(waitFor([&] { return answers[first] != services::NoButton; }, "the first box's answer"));
    EXPECT_EQ(answers[second], services::NoButton);  // still waiting
    boxes[second]->button(QMessageBox::No)->click();
    ASSERT_TRUE(waitFor([&] { return answers[second] != services::NoButton; }, "the second box's answer"));
    EXPECT_EQ(answers[first], services::Yes);
    EXPECT_EQ(answers[second], services::No);
  });
}

INSTANTIATE_TEST_SUITE_P(Order, MessageBoxes, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& testCase) {
  return std::string(testCase.param ? "FirstAnsweredFirst" : "SecondAnsweredFirst");
});

TEST(ScriptedMessagesTest, AnswersFromItsQueueThenTheDefaultButton) {
  testing_support::ScriptedMessages script;
  script.answer(services::Yes);
  EXPECT_EQ(services::showMessage(question("A")), services::Yes);
  EXPECT_EQ(services::showMessage(question("B")), services::CancelButton);
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[1].caption, "B");
  EXPECT_EQ(script.shown()[0].lines.size(), 2u);
}

}  // namespace
}  // namespace ui::testing
