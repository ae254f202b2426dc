// The register opened from the frame's menu, as a user opens it.

#include "layouts/browse_forma1.h"
#include "tests/scenario/program_fixture.h"

namespace scenario {
namespace {

using RegisterFromMenu = ProgramTest;

TEST_F(RegisterFromMenu, OpensInsideTheFrame) {
  runProgram([] {
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Подготовка и печать 'Форма №1'")) << "the menu item";
    ui::Window* reg = nullptr;
    ASSERT_TRUE(waitFor([&] { return (reg = windowOf(layouts::kBrowseForma1)) != nullptr; }))
        << "the register did not open";
    settle();
    EXPECT_TRUE(reg->host()->isVisible());
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(reg->host())->mdiArea(), ui::Window::appFrame()->mdiArea())
        << "a child window of the frame";
  });
}

}  // namespace
}  // namespace scenario
