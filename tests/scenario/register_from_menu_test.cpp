// The register opened from the frame's menu, as a user opens it: where it shows, its
// size, the focus, its controls when it is resized, and its place kept for the next
// start.

#include <QFile>
#include <QScrollBar>

#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using RegisterFromMenu = ProgramTest;

TEST_F(RegisterFromMenu, OpensInsideTheFrameAtItsDesignedSizeWithTheFocusOnTheCounterparties) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr) << "the register did not open";
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(reg->host())->mdiArea(), ui::Window::appFrame()->mdiArea());
    expectShownAsDesigned(*reg, "?LIST:2");
  });
}

TEST_F(RegisterFromMenu, ItsControlsFollowItsSizeAndComeBackWhole) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    auto* sub = static_cast<QMdiSubWindow*>(reg->host());
    QWidget* certificates = reg->widget(reg->control("?BROWSE:1"));
    const QSize designed = certificates->size();
    const QSize before = sub->size();

    sub->resize(before - QSize(20, 40));  // as the user drags its corner
    settle();
    EXPECT_EQ(sub->size(), before - QSize(20, 40)) << "the register does not resize";
    EXPECT_LT(certificates->height(), designed.height()) << "the list does not follow the window";
    EXPECT_EQ(overlappingControls(*reg), std::vector<std::string>());
    const QRect shrunk = certificates->geometry();

    sub->showMaximized();
    settle();
    EXPECT_EQ(overlappingControls(*reg), std::vector<std::string>());
    sub->showNormal();
    settle();
    EXPECT_EQ(overlappingControls(*reg), std::vector<std::string>());
    EXPECT_EQ(sub->size(), before - QSize(20, 40)) << "the size before maximizing";
    EXPECT_EQ(certificates->geometry(), shrunk) << "the list is back where it was";
  });
}

TEST_F(RegisterFromMenu, TheFrameScrollsToARegisterLargerThanItsClientArea) {
  runProgram([] {
    ui::Window& frame = *ui::Window::appFrame();
    frame.setMaximized(false);
    frame.host()->resize(500, 300);
    settle();
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    QMdiArea* area = frame.mdiArea();
    EXPECT_EQ(reg->host()->pos(), QPoint(0, 0)) << "a window larger than the area starts at its corner";
    EXPECT_GE(reg->size().height(), reg->design().at.height - 1) << "the register keeps its size";
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  });
}

// The use names of the window's controls that take the focus, in layout order.
std::vector<std::string> focusableInLayoutOrder(const ui::Window& w) {
  std::vector<std::string> out;
  for (const ui::ControlLayout& c : w.design().controls)
    if (*c.use && w.takesFocus(w.control(c.use))) out.push_back(c.use);
  return out;
}

TEST_F(RegisterFromMenu, TabReachesEveryControlInLayoutOrderAcrossTheLists) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    const std::vector<std::string> expected = focusableInLayoutOrder(*reg);
    ASSERT_GT(expected.size(), 10u);
    ASSERT_EQ(expected.front(), "?LIST:2");
    std::vector<std::string> reached;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      reached.push_back(focusedUse(*reg));
      pressKey(Qt::Key_Tab);
    }
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(reg->focus(), reg->control("?LIST:2")) << "Tab comes round to the first control";
  });
}

// The section of the INI file the register's state is kept in, as text.
QString registerSection(const QString& ini) {
  QFile file(ini);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  const qsizetype at = text.indexOf("[BrowseForma_1]");
  if (at < 0) return {};
  const qsizetype end = text.indexOf("\n[", at + 1);
  return text.mid(at, end < 0 ? -1 : end - at);
}

TEST_F(RegisterFromMenu, ARegisterOpenAtExitOpensWhereItWasAtTheNextStart) {
  QPoint left;
  runProgram([&] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    reg->host()->move(12, 9);  // as the user drags it
    settle();
    left = reg->position();
    ASSERT_TRUE(chooseMenu("...&Файл...", "Выход"));
  });
  const QString section = registerSection(path("Kestrow.INI"));
  EXPECT_TRUE(section.contains("Maximize=No")) << section.toStdString();
  EXPECT_TRUE(section.contains(QStringLiteral("XPos=%1").arg(left.x()))) << section.toStdString();
  EXPECT_TRUE(section.contains(QStringLiteral("YPos=%1").arg(left.y()))) << section.toStdString();

  runProgram([&] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->position(), left);
    expectShownAsDesigned(*reg, "?LIST:2");
  });
}

}  // namespace
}  // namespace scenario
