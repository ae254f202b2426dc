#include "shell/program.h"

#include <QApplication>

#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/files/busy_wait.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/failure_messages.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/page_check_waits.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/style_cache.h"
#include "shell/about_window.h"
#include "shell/issuing_authority.h"
#include "shell/main_frame.h"
#include "shell/system_parameters.h"

namespace shell {

namespace {
constexpr const char* kIniFile = "Kestrow.INI";
}  // namespace

void setResourceFolders() {
  ui::pictures().setPrefix(QStringLiteral(":/kestrow/pictures/"));
  ui::HelpViewer::setTopicFolder(QStringLiteral(":/kestrow/help/"));
}

void registerShellProcedures() { services::registerProcedure("Zast", Zast); }

void startProcess() {
  services::INIClass settings;
  settings.Init(kIniFile, 0, 0);
  data::initProcessValues(readIssuingAuthority(settings));
  data::installThreadData();
  // A data file locked by another program thread is waited for without blocking it.
  files::setBusyWait(threads::yieldOnce);
  // A file's pages are checked while the program goes on; a write waits for the check.
  ui::installPageCheckWaits();
  ui::installFailureMessages();
  ui::limitStyleCache();
  setResourceFolders();
  registerShellProcedures();
}

void _main() {
  data::FuzzyMatcher.Init();
  data::FuzzyMatcher.SetOption(services::FuzzyClass::NoCase, 1);
  data::FuzzyMatcher.SetOption(services::FuzzyClass::WordOnly, 0);
  data::INIMgr.Init(kIniFile, 0, 0);
  QApplication::setWindowIcon(ui::pictures().icon(QStringLiteral("kestrow.ico")));
  SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &data::LCurrentFDSetting, 0);
  // Full-window dragging, when on, is off while the frame runs.
  if (data::LCurrentFDSetting == 1) SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, 0, nullptr, SPIF_UPDATEANDBROADCAST);
  Main();
  if (data::LCurrentFDSetting == 1) SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, 1, nullptr, SPIF_UPDATEANDBROADCAST);
  data::INIMgr.Kill();
  data::FuzzyMatcher.Kill();
}

}  // namespace shell
