// The program's entry: Qt's application object, process start, then the program body
// on the main program thread. The process ends with exit code 0 once the body has
// returned and the platform has closed what it left.
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/core/heap.h"
#include "platform/files/page_checks.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/failure_messages.h"
#include "platform/ui/message_box.h"
#include "printing/forma1_printouts.h"
#include "printing/layout_list.h"
#include "printing/report_procedures.h"
#include "register/procedures.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  core::returnLargeBlocksWhenFreed();
  ui::Application app(argc, argv);
  // The name the settings folder is kept under (~/.config/Kestrow).
  QApplication::setApplicationName(QStringLiteral("Kestrow"));
  // Qt's own dialogs and buttons in Russian, like the rest of the program.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  ui::installMessageBoxes();
  shell::startProcess();
  // The windows the frame and the register find by name.
  reg::registerProcedures();
  printing::registerPrintouts();
  printing::registerLayoutProcedures();
  printing::registerReportProcedures();
  threads::runMain(shell::_main);
  files::stopPageChecks();
  return 0;
}
