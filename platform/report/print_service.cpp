#include "platform/report/print_service.h"

#include <QProcess>

#include "platform/threads/program_thread.h"

namespace report {

bool submitToPrintService(const QString& printer, const QString& file, const QString& title,
                          const QStringList& options) {
  QStringList arguments{QStringLiteral("-d"), printer, QStringLiteral("-t"), title};
  for (qsizetype i = 0; i + 1 < options.size(); i += 2)
    arguments << QStringLiteral("-o") << options[i] + QLatin1Char('=') + options[i + 1];
  arguments << QStringLiteral("--") << file;
  QProcess lp;
  lp.start(QStringLiteral("lp"), arguments);
  if (!lp.waitForStarted()) return false;
  // Outside a program thread yieldOnce returns at once: then this only polls.
  while (!lp.waitForFinished(10)) {
    if (lp.state() == QProcess::NotRunning) break;
    threads::yieldOnce();
  }
  return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

}  // namespace report
