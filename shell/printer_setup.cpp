#include "shell/printer_setup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

#include "platform/report/printer.h"
#include "platform/threads/program_thread.h"

namespace shell {

void printerSetup(QWidget* owner) {
  // The print dialog without page ranges: the printer, its paper and its properties.
  // (Qt's page-setup dialog refuses to work where no system printer is installed.)
  auto* dialog = new QPrintDialog(&report::chosenPrinter(), owner);
  dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  dialog->setWindowTitle(QString::fromUtf8("Настройки принтера"));
  // It sets the printer up and prints nothing, so its button says OK.
  if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto closed = std::make_shared<bool>(false);
  // A dialog taken down with its owner counts as closed too.
  QObject::connect(dialog, &QObject::destroyed, [closed] { *closed = true; });
  QObject::connect(dialog, &QDialog::finished, dialog, [closed] { *closed = true; });
  dialog->open();
  threads::waitUntil([closed] { return *closed; });
}

}  // namespace shell
