#pragma once
// Steps of a user in the register of the running program: opening it from the menu,
// reading what its lists show, filling the counterparty form, walking with Tab.

#include <QLineEdit>

#include "layouts/certificate_form.h"
#include "layouts/certificate_register.h"
#include "layouts/counterparty_form.h"
#include "platform/core/codepage.h"
#include "platform/ui/list_box.h"
#include "tests/scenario/program_fixture.h"

namespace scenario {

inline ui::Window* openRegister() {
  const auto before = windowsOf(layouts::kBrowseForma1);
  if (!chooseMenu("...Форма №1...", "Подготовка и печать 'Форма №1'")) return nullptr;
  return awaitWindow(layouts::kBrowseForma1, before);
}

// A list's column (from 0) as its rows show it, trimmed.
inline std::vector<std::string> shownColumn(const ui::Window& w, const char* list, int column) {
  std::vector<std::string> out;
  const ui::RowQueue& q = ui::ListBox::find(w, w.control(list))->queue();
  for (std::size_t row = 0; row < q.Records(); ++row)
    out.push_back(QString::fromStdString(std::string(q.text(row, column))).trimmed().toStdString());
  return out;
}

// The use name of the control with the focus ("(none)" without one).
inline std::string focusedUse(const ui::Window& w) {
  const int focus = w.focus();
  for (const ui::ControlLayout& c : w.design().controls)
    if (*c.use && w.control(c.use) == focus) return c.use;
  return "(none)";
}

// The text an entry shows.
inline QString entryText(const ui::Window& w, const char* use) {
  return static_cast<QLineEdit*>(w.widget(w.control(use)))->text();
}

// Presses Tab until the focus is on `use`; false when it never comes there.
inline bool tabTo(const ui::Window& w, const char* use, int most = 300) {
  for (int i = 0; i < most && focusedUse(w) != use; ++i) pressKey(Qt::Key_Tab);
  return focusedUse(w) == use;
}

// Opens a new counterparty's form with the register's "Добавить" and types `name` where
// its keyboard is; the form, or nullptr when none opened.
inline ui::Window* newCounterpartyTyped(ui::Window& reg, const QString& name) {
  click(reg, "?INSERT:2");
  ui::Window* form = awaitWindow(layouts::kUpdateAgent);
  if (form) typeText(name);
  return form;
}

// Presses a register button that calls the counterparty form, fills the name in as a
// user does (typing at once, where the focus is) and presses the form's save button;
// the form, or nullptr when none opened.
inline ui::Window* counterpartySaved(ui::Window& reg, const char* button, const QString& name) {
  click(reg, button);
  ui::Window* form = awaitWindow(layouts::kUpdateAgent);
  if (!form) return nullptr;
  expectShownAsDesigned(*form, "?KAG:NAME");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);  // all of the old name
  typeText(name);
  click(*form, "?OK");
  return form;
}

// The same, and the form closes, saved.
inline void counterpartyForm(ui::Window& reg, const char* button, const QString& name) {
  ASSERT_NE(counterpartySaved(reg, button, name), nullptr) << "the counterparty form did not open";
  ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
  settle();
}

// Stores a counterparty named `counterparty` and opens a new certificate's form for it
// with the certificate list's "Добавить"; the form, or nullptr when none opened.
inline ui::Window* newCertificateFor(ui::Window& reg, const QString& counterparty) {
  counterpartyForm(reg, "?INSERT:2", counterparty);
  if (::testing::Test::HasFatalFailure()) return nullptr;
  click(reg, "?INSERT:3");
  return awaitWindow(layouts::updateForma1());
}

// Adds a certificate for the highlighted counterparty by keys: from the certificate
// list's Insert key to the entry form's save button.
inline void addCertificate(ui::Window& reg, const QString& number, const QString& issued) {
  ASSERT_TRUE(tabTo(reg, "?BROWSE:1")) << "Tab does not reach the certificate list";
  pressKey(Qt::Key_Insert);
  ui::Window* form = awaitWindow(layouts::updateForma1());
  ASSERT_NE(form, nullptr) << "the entry form did not open";
  expectShownAsDesigned(*form, "?FRM:NOMSV");
  typeText(number);
  pressKey(Qt::Key_Tab);
  typeText(issued);
  ASSERT_TRUE(tabTo(*form, "?OK")) << "Tab does not reach the save button";
  pressKey(Qt::Key_Space);
  ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; })) << "the form was not saved";
  settle();
}

}  // namespace scenario
