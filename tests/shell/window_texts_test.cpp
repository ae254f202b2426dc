// Every window of the program at its designed size shows its texts whole: a window of
// its own is wide enough for its title, each control lies inside its window, and each
// caption, prompt and button text fits the box it is shown in, also in the bold of the
// focus highlight. (How an entry shows a text of a
// font too tall for it: tests/platform/ui/fitted_text_test.cpp.)

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <string>
#include <vector>

#include "layouts/about_window.h"
#include "layouts/animal_form.h"
#include "layouts/certificate_form.h"
#include "layouts/certificate_register.h"
#include "layouts/counterparty_form.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "layouts/main_frame.h"
#include "layouts/period_window.h"
#include "layouts/progress_window.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/fitted_text.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;

// The width a control has for its text, and the text's own width, in pixels; {0, 0}
// for a control that shows no text of its own.
std::pair<int, int> roomAndText(QWidget* widget, const QString& text) {
  if (text.isEmpty()) return {0, 0};
  const int wide = widget->fontMetrics().horizontalAdvance(text);
  QStyleOptionButton option;
  option.initFrom(widget);
  if (qobject_cast<QCheckBox*>(widget))
    return {widget->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, widget).width(), wide};
  if (qobject_cast<QRadioButton*>(widget))
    return {widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).width(), wide};
  return {widget->width(), wide};
}

// What is cut in the window as it is now: "use: what".
std::vector<std::string> cutTexts(const ui::Window& w) {
  std::vector<std::string> cut;
  QRect client;  // the window's client area, where its controls other than the toolbar's lie
  for (const int c : w.controls())
    if (QWidget* widget = w.widget(c); widget && !w.inToolbar(c)) client = widget->parentWidget()->rect();
  for (std::size_t i = 0; i < w.design().controls.size(); ++i) {
    const ui::ControlLayout& design = w.design().controls[i];
    const int c = *design.use ? w.control(design.use) : int(i) + 1;
    QWidget* widget = w.has(c) ? w.widget(c) : nullptr;
    if (!widget || !widget->isVisible() || design.kind == ControlKind::Image || design.angle != 0) continue;
    const std::string name = *design.use ? design.use : "#" + std::to_string(c) + " " + design.text;
    if (!w.inToolbar(c) && !client.contains(widget->geometry())) cut.push_back(name + ": past the window's edge");
    const bool caption = design.kind == ControlKind::Prompt || design.kind == ControlKind::String ||
                         design.kind == ControlKind::Check || design.kind == ControlKind::Radio ||
                         design.kind == ControlKind::Button;
    if (caption) {
      const auto [room, text] = roomAndText(widget, w.text(c));
      if (text > room) cut.push_back(name + ": " + std::to_string(text) + " px of text in " + std::to_string(room));
      if (widget->fontMetrics().tightBoundingRect(w.text(c)).height() > widget->height())
        cut.push_back(name + ": lower than its text");
    }
  }
  return cut;
}

bool highlighted(ControlKind kind) { return kind == ControlKind::Check || kind == ControlKind::Radio; }

TEST(WindowTexts, EveryWindowShowsItsTextsWhole) {
  ui::pictures().setPrefix(QStringLiteral(":/kestrow/pictures/"));
  const ui::WindowLayout* windows[] = {&layouts::kMainFrame,     &layouts::kZast,         &layouts::kBrowseForma1,
                                       &layouts::updateForma1(), &layouts::kUpdateAgent,  &layouts::kUpdateAnim1,
                                       &layouts::kBrowseNastr,   &layouts::updateNastr(), &layouts::kRepData,
                                       &layouts::kProgressWindow, &layouts::kProgressWindowPlain};
  threads::runMain([&] {
    for (const ui::WindowLayout* layout : windows) {
      SCOPED_TRACE(layout->caption);
      ui::Window w(*layout);
      w.open();
      w.setMaximized(false);
      EXPECT_EQ(cutTexts(w), std::vector<std::string>());
      if (w.host()->isWindow()) {  // the window manager's title bar shows its whole title
        EXPECT_GE(w.host()->width(), ui::detail::titleBarWidth(w.caption()));
      }
      // The focus highlight makes what it marks bold, one control at a time.
      for (const int c : w.controls())
        if (highlighted(w.kindOf(c)) && w.widget(c)) {
          const int style = w.get(c, ui::Prop::FontStyle);
          w.set(c, ui::Prop::FontStyle, ui::fontstyle::Bold);
          for (const std::string& cut : cutTexts(w)) ADD_FAILURE() << "in bold, " << cut;
          w.set(c, ui::Prop::FontStyle, style);
        }
    }
  });
}

}  // namespace
