// Message boxes: the real box is a modal wait of the calling program thread only, so
// two threads each waiting in a box are answered in any order; the scripted responder
// answers from its queue and keeps what was shown.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <functional>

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

// Calls `hidden` when `widget` is hidden.
class HideWatch : public QObject {
 public:
  HideWatch(QWidget* widget, std::function<void()> hidden) : widget_(widget), hidden_(std::move(hidden)) {
    widget->installEventFilter(this);
  }
  ~HideWatch() override {
    if (widget_) widget_->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden_();
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  std::function<void()> hidden_;
};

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

// However the box is answered, it stays on the screen until the window it belongs to is
// the active window again: gone first, it would leave the keyboard with no window of the
// program, and keys typed then would be lost. The close box answers as Escape does.
struct Answering {
  const char* how;
  std::function<void(QMessageBox*)> answer;
  services::Button expected;
};
void PrintTo(const Answering& a, std::ostream* out) { *out << a.how; }

class AnsweredBoxes : public ::testing::TestWithParam<Answering> {
 protected:
  void TearDown() override { services::setMessageDisplay(nullptr); }
};

TEST_P(AnsweredBoxes, GoOnlyOnceTheirOwnerIsActiveAgain) {
  installMessageBoxes();
  onMainThread([&] {
    services::Button answer = services::NoButton;
    QWidget* owner = nullptr;
    threads::start(
        [&] {
          Window w(kForm);
          w.open();
          owner = w.host()->window();
          answer = services::showMessage(question("Вопрос"));
        },
        25000);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = boxCaptioned(QStringLiteral("Вопрос"))) != nullptr; }, "the box to show"));
    QWidget* activeWhenHidden = box;
    bool hidden = false;
    HideWatch watch(box, [&] {
      hidden = true;
      activeWhenHidden = QApplication::activeWindow();
    });
    GetParam().answer(box);
    ASSERT_TRUE(waitFor([&] { return answer != services::NoButton; }, "the box's answer"));
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(activeWhenHidden, owner);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AnsweredBoxes,
    ::testing::Values(Answering{"ButtonClicked", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); },
                                services::Yes},
                      Answering{"CloseBox", [](QMessageBox* b) { b->close(); }, services::CancelButton}),
    ::testing::PrintToStringParamName());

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
