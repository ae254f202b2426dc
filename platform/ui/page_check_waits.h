#pragma once
// How the checks of the data files' pages (platform/files/page_checks.h) meet the
// program threads and the screen: a check starts once the threads are idle, so that
// the window that opened a file first shows what it read; a write that must wait for
// a check waits on its program thread (the other threads and Qt go on) under a note
// that names the file; damage found in a file, by a check or by any use of it, is told
// on the threads that opened the file (platform/files/damaged_files.h).

namespace ui {

// The title of the note shown while a write waits for a check.
inline constexpr const char* kPageCheckNoteTitle = "Проверка файла";

void installPageCheckWaits();

}  // namespace ui
