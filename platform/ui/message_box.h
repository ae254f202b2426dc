#pragma once
// Message boxes of the error reporter. The real display shows a box modal for the
// calling thread's window, with the caption, icon, text lines, buttons and default
// button asked for; the calling program thread waits for the answer while every other
// thread and Qt go on. Tests put a stand-in of their own in its place through
// services::setMessageDisplay.

#include "platform/services/error_class.h"

namespace ui {

// Installs the real message box as the process's message display.
void installMessageBoxes();

}  // namespace ui
