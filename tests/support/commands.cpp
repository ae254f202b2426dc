#include "tests/support/commands.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testing_support {

namespace {

constexpr const char* kTable = KESTROW_COMMANDS_TABLE;

// The package the table names for `command`; empty when the table lacks it.
QString packageOf(const QString& command) {
  QFile table(QString::fromUtf8(kTable));
  if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  while (!table.atEnd()) {
    const QStringList words = QString::fromUtf8(table.readLine()).split(blanks, Qt::SkipEmptyParts);
    if (words.size() >= 2 && words[0] == command) return words[1];
  }
  return {};
}

}  // namespace

CommandRun runCommand(const QString& command, const QStringList& arguments, int limitMs) {
  const QString package = packageOf(command);
  if (package.isEmpty()) {
    ADD_FAILURE() << command.toStdString() << " is not in " << kTable << ": list it there with its package";
    return {};
  }
  const QString path = QStandardPaths::findExecutable(command);
  if (path.isEmpty()) {
    ADD_FAILURE() << command.toStdString() << " is not installed: scripts/install-deps installs it (package "
                  << package.toStdString() << ")";
    return {};
  }
  QProcess process;
  process.start(path, arguments);
  if (!process.waitForFinished(limitMs)) {
    process.kill();
    process.waitForFinished();
    return {false, process.readAllStandardOutput()};
  }
  return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, process.readAllStandardOutput()};
}

}  // namespace testing_support
