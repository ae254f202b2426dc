#include "shell/printer_setup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/report/printer.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/modal_wait.h"

namespace shell {

void printerSetup() {
  bool closed = false;
  // The print dialog without page ranges: the printer, its paper and its properties.
  // (Qt's page-setup dialog refuses to work where no system printer is installed.) A
  // window of its own, which the modal wait shows over the calling thread's window:
  // a child would be disabled with the windows it blocks.
  QPrintDialog dialog(&report::chosenPrinter());
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setWindowTitle(QString::fromUtf8("Настройки принтера"));
  // It sets the printer up and prints nothing, so its button says OK.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
  const ui::ThreadModal modal(dialog);
  threads::waitUntil([&closed] { return closed; });
}

}  // namespace shell
