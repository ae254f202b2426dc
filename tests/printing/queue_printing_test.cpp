// Printing through the print service's queue. A print that failed leaves nothing behind
// that stops the next one. With the print service unreachable (CUPS_SERVER naming a socket that is not there) the print
// from the preview fails and says so; printing to a PDF file then prints; once the service answers again (the socket's
// name now leads to it) and the queue is chosen in the printer setup, the print comes out of the queue, and the printer
// setup shows that queue when it is opened again.
//
// The print service's client reads CUPS_SERVER once per process, so the test runs
// itself again in a process of its own with the variable set.
//
// A print to the queue cancelled while its pages print sends the queue nothing.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/report/page_model.h"
#include "platform/report/print_preview.h"
#include "shell/printer_setup.h"
#include "tests/printing/print_queue.h"
#include "tests/printing/printout_fixture.h"
#include "tests/support/commands.h"

namespace printing::testing {
namespace {

// Where the print service's client finds the service by default.
const QString kServiceSocket = QStringLiteral("/run/cups/cups.sock");
// In the process of its own: the socket name CUPS_SERVER gives, not there at first.
constexpr const char* kLinkVariable = "KESTROW_PRINT_RECOVERY_SOCKET";
constexpr const char* kTestName = "PrintRecovery.AfterAFailedPrintTheNextPrintPrints";

QPrintDialog* printerSetupDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// Opens "Настройки принтера..." as the frame's menu item does and lets `user` answer it.
void inPrinterSetup(const std::function<void(QPrintDialog&)>& user) {
  bool closed = false;
  threads::start(
      [&] {
        shell::printerSetup();
        closed = true;
      },
      25000);
  ASSERT_TRUE(waitFor([] { return printerSetupDialog() != nullptr; })) << "the printer setup did not open";
  user(*printerSetupDialog());
  ASSERT_TRUE(waitFor([&] { return closed; })) << "the printer setup did not close";
}

// Every job the queue has had, done or not.
QStringList jobsOf(const Queue& queue) {
  const testing_support::CommandRun lpstat = testing_support::runCommand(
      QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue.name}, 10000);
  QStringList jobs;
  for (const QString& line : QString::fromUtf8(lpstat.output).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) jobs << line.section(QLatin1Char(' '), 0, 0);
  return jobs;
}

std::optional<Queue> queueOrSkip() {
  std::optional<Queue> queue = printQueue();
  if (!queue && std::string_view(std::getenv("CI") ? std::getenv("CI") : "") == "true")
    ADD_FAILURE() << "no print queue: scripts/test adds one with scripts/print-queue (cups, printer-driver-cups-pdf)";
  return queue;
}

QComboBox& printers(QPrintDialog& dialog) { return *dialog.findChild<QComboBox*>(QStringLiteral("printers")); }

class PrintRecovery : public PrintoutTest {
 protected:
  // Prints the certificate's front from its preview.
  void printFront() {
    const PrintRun r = run("Print_F1_1", [](QWidget& preview) { command(preview, "print"); });
    EXPECT_EQ(r.response, threads::ProcedureResponse::Completed);
  }
  std::size_t failures() const {
    std::size_t n = 0;
    for (const services::MessageRequest& m : messages.shown())
      n += !m.lines.empty() && m.lines.front() == "Страницы не удалось отправить на принтер.";
    return n;
  }
};

TEST_F(PrintRecovery, AfterAFailedPrintTheNextPrintPrints) {
  const char* link = std::getenv(kLinkVariable);
  if (!link) {
    if (!queueOrSkip()) GTEST_SKIP() << "no print queue (run scripts/print-queue as root and export what it prints)";
    if (!QFileInfo(kServiceSocket).exists())
      GTEST_SKIP() << "the print service has no socket at " << kServiceSocket.toStdString();
    // Runs itself in a process of its own, the print service out of reach at first.
    QTemporaryDir socketDir;
    ASSERT_TRUE(socketDir.isValid());
    const QString socket = socketDir.filePath(QStringLiteral("cups.sock"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket);
    env.insert(QString::fromLatin1(kLinkVariable), socket);
    QProcess self;
    self.setProcessEnvironment(env);
    self.setProcessChannelMode(QProcess::MergedChannels);
    self.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + kTestName});
    ASSERT_TRUE(self.waitForFinished(110000)) << "the test's own process did not end";
    const QString out = QString::fromUtf8(self.readAll());
    EXPECT_EQ(self.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    return;
  }
  // The queue as scripts/print-queue named it; lpstat cannot be asked now.
  const Queue queue{QString::fromLocal8Bit(std::getenv("KESTROW_PRINT_QUEUE")),
                    QString::fromLocal8Bit(std::getenv("KESTROW_PRINT_OUT"))};

  onRegisterThread([&] {
    withFiles([] { addFilledCertificate(21); });
    data::NFORM = 21;

    // The queue chosen, the print service out of reach: the print fails and says so.
    report::chosenPrinter().setPrinterName(queue.name);
    printFront();
    EXPECT_EQ(failures(), 1u);

    // Printing to a PDF file, as the printer setup's "print to file" chooses it.
    const QString pdf = QDir::current().filePath(QStringLiteral("front.pdf"));
    report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);
    report::chosenPrinter().setOutputFileName(pdf);
    printFront();
    EXPECT_EQ(failures(), 1u);
    ASSERT_TRUE(QFile::exists(pdf)) << "nothing printed to the file";
    const auto words = pdfWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_TRUE(std::any_of(words[0].begin(), words[0].end(), [](const PdfWord& w) { return w.text == "ЖF2"; }));

    // The print service answers again; the queue is chosen in the printer setup.
    ASSERT_TRUE(QFile::link(kServiceSocket, QString::fromLocal8Bit(link)));
    inPrinterSetup([&](QPrintDialog& d) {
      QComboBox& list = printers(d);
      const int row = list.findText(queue.name);
      ASSERT_GE(row, 0) << "the queue is not offered";
      list.setCurrentIndex(row);
      d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    {
      const QueueTurn turn(queue);
      const QStringList before = pdfsIn(queue.out);
      printFront();
      EXPECT_EQ(failures(), 1u) << "the print after the failure failed";
      const QString printed = newPdf(queue.out, before);
      ASSERT_FALSE(printed.isEmpty()) << "no PDF came out of " << queue.name.toStdString() << " within 30 s";
      const std::vector<QImage> pages = rendered(printed, QDir::current().filePath(QStringLiteral("queue")));
      QFile::remove(printed);
      ASSERT_EQ(pages.size(), 1u);
      // The recipient line, centred in its box at the layout's 22.0, 76.0.
      EXPECT_TRUE(inkEdges(pages[0], 22, 75, 198, 82)) << "no ink where the recipient line prints";
    }

    // Opened again, the printer setup shows the queue the output went to.
    inPrinterSetup([&](QPrintDialog& d) {
      EXPECT_EQ(printers(d).currentText(), queue.name);
      d.reject();
    });
  });
}

TEST_F(PrintRecovery, APrintToTheQueueCancelledWhileItPrintsSendsNothing) {
  const std::optional<Queue> queue = queueOrSkip();
  if (!queue) GTEST_SKIP() << "no print queue (run scripts/print-queue as root and export what it prints)";
  report::Document document;
  document.title = QStringLiteral("Отменённая печать");
  for (int k = 0; k < 600; ++k) {
    report::Page page;
    for (int line = 0; line < 40; ++line)
      page.texts.push_back(
          {"?L", {20, 20.0 + line * 6, 0, 0}, QStringLiteral("Страница %1, строка %2").arg(k).arg(line), {}});
    document.pages.push_back(std::move(page));
  }
  QPrinter settings(QPrinter::HighResolution);
  settings.setPrinterName(queue->name);
  ASSERT_EQ(settings.printerName(), queue->name);
  const QueueTurn turn(*queue);
  const QStringList jobsBefore = jobsOf(*queue);
  const QStringList pdfsBefore = pdfsIn(queue->out);
  onRegisterThread([&] {
    bool printed = true, ended = false;
    threads::start(
        [&] {
          report::PrintPreviewClass preview;
          printed = preview.Display(document, settings);
          ended = true;
        },
        25000);
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() != nullptr; }));
    command(*report::PrintPreviewClass::shown(), "print");
    QDialog* progress = nullptr;
    ASSERT_TRUE(waitFor([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "PrintProgress" && w->isVisible()) progress = static_cast<QDialog*>(w);
      return progress != nullptr;
    }));
    progress->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_FALSE(printed);
  });
  EXPECT_TRUE(messages.shown().empty()) << "a cancelled print is no failure";
  EXPECT_EQ(jobsOf(*queue), jobsBefore) << "the queue got a job";
  EXPECT_EQ(pdfsIn(queue->out), pdfsBefore) << "something came out of the queue";
}

}  // namespace
}  // namespace printing::testing
