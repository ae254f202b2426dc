#pragma once
// The external commands the tests run (pdftotext, lpstat, xdotool …), each looked up in
// the table of commands (tests/support/commands), which names the package it comes
// from: a command that is not installed fails the test that runs it, naming the package
// that scripts/install-deps installs it from.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testing_support {

// What a command did: whether it ended of itself within its time with status 0, and
// what it wrote to its standard output.
struct CommandRun {
  bool succeeded = false;
  QByteArray output;
};

// Runs `command` with `arguments`, waiting `limitMs` at most for it to end; one that
// runs longer is killed. A command that the table lacks, or that is not installed,
// fails the test and does not run.
CommandRun runCommand(const QString& command, const QStringList& arguments, int limitMs);

}  // namespace testing_support
