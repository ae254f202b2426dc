#pragma once
// The print preview: a window showing a report's pages (report/page_view.h), with zoom
// (in, out, 100 %, page width, whole page), page navigation, the command to print and
// the command to leave, which Escape gives too. The calling program thread waits while
// it is shown; other threads and Qt go on. Its state is kept in the INI section "_PreviewWindow_":
// "Maximize" ("Yes"/"No") and, from when it was last closed not maximized, "XPos",
// "YPos", "Width" and "Height" in pixels. It reopens at that place and size, kept
// within the screen, and then maximized when it was closed so.

#include <QPointer>
#include <QString>

#include "platform/services/ini_class.h"

class QPrinter;
class QWidget;

namespace report {

struct Document;

class PrintPreviewClass {
 public:
  inline static const char* const kSection = "_PreviewWindow_";

  void SetINIManager(services::INIClass& ini) { ini_ = &ini; }
  bool Maximize = false;      // maximized once its stored place has been restored, whatever was stored
  bool AllowUserZoom = true;  // the zoom commands are offered
  int Zoom = 100;             // initial zoom in per cent; 0: the whole page

  // Shows the pages as they print on a printer set up like `printer` (within its
  // printable area) and waits until the user leaves. With the command to print, the
  // preview closes and the pages go to a printer set up like `printer` (PrintJob),
  // with progress and "Отмена" while they print (print_progress.h); a print that fails
  // says so. Returns whether they were printed.
  bool Display(const Document& document, const QPrinter& printer);

  // The preview window while one is shown (the latest), for tests and benchmarks; its
  // commands are the actions named "print", "exit", "zoomIn", "zoomOut", "zoom100",
  // "fitWidth", "fitPage", "previous", "next".
  static QWidget* shown();
  // The pages the shown preview holds; nullptr when none is shown.
  static const Document* shownDocument();

 private:
  services::INIClass* ini_ = nullptr;
};

}  // namespace report
