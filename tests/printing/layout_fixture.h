#pragma once
// Support for the tests of the layout list and editor: the list and the editor called
// as the frame and the list call them, on the form tests' fresh directory.

#include <QDoubleSpinBox>
#include <QTest>

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "printing/layout_list.h"
#include "tests/printing/layout_records.h"
#include "tests/register/form_fixture.h"

namespace printing::testing {

using data::LastRecord;
using reg::testing::FormDriver;
using testing_support::waitFor;

inline QDoubleSpinBox* spin(const ui::Window& w, const char* use) {
  return static_cast<QDoubleSpinBox*>(w.widget(w.control(use)));
}

class LayoutProceduresTest : public reg::testing::RegisterFormTest {
 protected:
  void SetUp() override {
    RegisterFormTest::SetUp();
    registerLayoutProcedures();
  }

  // Calls the editor for `request` with the record `handed` in the buffer, as the list
  // hands over its highlighted row.
  reg::testing::FormCall edit(ui::ProcedureRequest request, const LastRecord& handed,
                              const std::function<void(FormDriver&)>& user) {
    LAS = handed;
    return call("UpdateNastr", request, layouts::updateNastr(), user);
  }

  // Presses a key in a control, then waits until the form has handled it.
  static void key(FormDriver& user, const char* use, Qt::Key k, int times = 1,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ui::Window& w = user.window();
    w.select(w.control(use));
    for (int i = 0; i < times; ++i) {
      QTest::keyClick(w.widget(w.control(use)), k, modifiers);
      user.settle();
    }
  }
};

}  // namespace printing::testing
