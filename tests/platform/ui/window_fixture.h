#pragma once
// Shared pieces of the window tests: a small form layout, a way to run a test body
// on the main program thread, and helpers that activate a window and collect the
// program events that Qt input raised.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/threads/program_thread.h"
#include "platform/ui/window.h"
#include "tests/support/wait_for.h"

namespace ui::testing {

using namespace ui;
using testing_support::waitFor;

inline constexpr ControlLayout kFormControls[] = {
    {.kind = ControlKind::Prompt, .use = "?NAME:PROMPT", .at = {4, 4, 40, 10}, .text = "Имя:"},
    {.kind = ControlKind::Entry, .use = "?NAME", .at = {50, 4, 80, 10}, .picture = "@s20", .flags = flag::Req},
    {.kind = ControlKind::Entry, .use = "?DATE", .at = {50, 20, 60, 10}, .picture = "@d06.b"},
    {.kind = ControlKind::Check, .use = "?FLAG", .at = {50, 36, 60, 10}, .text = "Флаг"},
    {.kind = ControlKind::List,
     .use = "?STATUS",
     .at = {50, 52, 60, 10},
     .from = "Выдано|Испорчено|Образец",
     .drop = 5},
    {.kind = ControlKind::List, .use = "?LIST", .at = {140, 4, 60, 40}},
    {.kind = ControlKind::Button, .use = "?OK", .at = {50, 70, 40, 14}, .text = "OK"},
    {.kind = ControlKind::Button, .use = "?CANCEL", .at = {100, 70, 40, 14}, .text = "Отмена"},
};

inline constexpr WindowLayout kForm{
    .kind = WindowKind::Plain,
    .caption = "Форма",
    .at = {10, 10, 210, 90},
    .font = {.face = "Arial CYR", .size = 8},
    .flags = wflag::Resizable,
    .controls = kFormControls,
};

// Runs `body` as the main program thread and returns when it has ended.
inline void onMainThread(const std::function<void()>& body) { threads::runMain(body); }

// Opens the window and makes it the active one, as a click on it would.
inline void activate(Window& window) {
  if (!window.isOpen()) window.open();
  window.host()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.host())) << "the window did not become the active one";
}

// Types text into a widget key by key, any letters (QTest's own typing knows ASCII only).
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The events queued for the calling thread so far, in order (the window's own and
// those addressed to no window).
inline std::vector<Event> takeQueued(Window& window) {
  std::vector<Event> events;
  while (threads::currentThread().hasEvent()) events.push_back(*window.nextEvent());
  return events;
}

// The events of one kind among `events`.
inline std::vector<Event> only(const std::vector<Event>& events, EventKind kind) {
  std::vector<Event> out;
  for (const Event& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace ui::testing
