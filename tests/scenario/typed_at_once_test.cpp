// A user who does not wait for a form to open: each form is opened from its list by a
// key fifty times, with what goes into it typed at once behind that key. Every key lands
// in the form, none in the list behind it, and nothing typed comes back later.

#include <QLineEdit>

#include "layouts/animal_form.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using TypedAtOnce = ProgramTest;
using reg::testing::Rows;
using reg::testing::storedRows;

constexpr int kTimes = 50;

// No form is open: the keys typed did not open one behind the user's back.
bool noFormOpen() {
  return !windowOf(layouts::kUpdateAgent) && !windowOf(layouts::updateForma1()) && !windowOf(layouts::kUpdateAnim1) &&
         !windowOf(layouts::updateNastr());
}

TEST_F(TypedAtOnce, EveryKeyLandsInTheFormItsListOpens) {
  Rows names, animals;
  runProgram([&] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ASSERT_EQ(focusedUse(*reg), "?LIST:2");

    // Counterparties: Insert, the name and Enter, which presses the form's "Сохранить".
    for (int i = 0; i < kTimes; ++i) {
      SCOPED_TRACE("counterparty " + std::to_string(i));
      const QString name = QStringLiteral("Контрагент %1").arg(i, 2, 10, QLatin1Char('0'));
      names.push_back(name.toStdString());
      pressAtOnce(Qt::Key_Insert);
      typeAtOnce(name);
      pressAtOnce(Qt::Key_Return);
      ASSERT_TRUE(keysTaken([&] { return noFormOpen() && shownColumn(*reg, "?LIST:2", 0).size() == names.size(); }))
          << "the form stayed open or stored nothing";
      ASSERT_EQ(shownColumn(*reg, "?LIST:2", 0), names);
      ASSERT_EQ(focusedUse(*reg), "?LIST:2") << "the keyboard did not come back to the list";
    }

    // Certificates: Insert and the number, into the number's entry.
    ASSERT_TRUE(tabTo(*reg, "?BROWSE:1"));
    for (int i = 0; i < kTimes; ++i) {
      SCOPED_TRACE("certificate " + std::to_string(i));
      const QString number = QString::number(1000 + i);
      pressAtOnce(Qt::Key_Insert);
      typeAtOnce(number);
      ui::Window* form = nullptr;
      ASSERT_TRUE(keysTaken([&] { return (form = windowOf(layouts::updateForma1())) != nullptr; }));
      EXPECT_EQ(static_cast<QLineEdit*>(form->widget(form->control("?FRM:NOMSV")))->text(), number);
      click(*form, "?CANCEL");
      ASSERT_TRUE(keysTaken(noFormOpen)) << "the form stayed open, or another opened";
      ASSERT_EQ(focusedUse(*reg), "?BROWSE:1") << "the keyboard did not come back to the list";
    }
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 0), std::vector<std::string>());

    // Animals of one certificate: Insert, Tab, the line number, Tab, the name and Enter.
    addCertificate(*reg, "15", "05.01.2013");
    ASSERT_TRUE(tabTo(*reg, "?LIST"));
    for (int i = 0; i < kTimes; ++i) {
      SCOPED_TRACE("animal " + std::to_string(i));
      const QString name = QStringLiteral("Бурёнка %1").arg(i, 2, 10, QLatin1Char('0'));
      animals.push_back("15|" + std::to_string(i + 1) + "|" + name.toStdString());
      pressAtOnce(Qt::Key_Insert);
      pressAtOnce(Qt::Key_Tab);
      typeAtOnce(QString::number(i + 1));
      pressAtOnce(Qt::Key_Tab);
      typeAtOnce(name);
      pressAtOnce(Qt::Key_Return);
      ASSERT_TRUE(keysTaken([&] { return noFormOpen() && shownColumn(*reg, "?LIST", 1).size() == animals.size(); }))
          << "the form stayed open or stored nothing";
      ASSERT_EQ(focusedUse(*reg), "?LIST") << "the keyboard did not come back to the list";
    }

    // The layout editor: Ctrl+Enter, then Enter on its first control, "[Сохранить]".
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Настройка формы"));
    ui::Window* layouts = nullptr;
    ASSERT_TRUE(waitFor([&] { return (layouts = windowOf(layouts::kBrowseNastr)) != nullptr; })) << "no layout list";
    settle();
    for (int i = 0; i < kTimes; ++i) {
      SCOPED_TRACE("layout " + std::to_string(i));
      pressAtOnce(Qt::Key_Return, Qt::ControlModifier);
      pressAtOnce(Qt::Key_Return);
      ASSERT_TRUE(keysTaken(noFormOpen)) << "the editor stayed open, or opened again";
      ASSERT_EQ(focusedUse(*layouts), "?BROWSE:1") << "the keyboard did not come back to the list";
    }
    layouts->host()->close();
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseNastr) == nullptr; }));
  });
  Rows stored = storedRows(path("KAGENT.DAT").toUtf8(), "NAME");
  EXPECT_EQ(stored, names);
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "NFORM, NPP, KICHKA"), animals);
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV"), Rows({"15"}));
}

}  // namespace
}  // namespace scenario
