#pragma once
// The process's printer (report::chosenPrinter), which a test may point at a file or at
// another printer, as the test found it.

#include <QPrinter>
#include <QString>

#include "platform/report/printer.h"

namespace testing_support {

// Declared as a fixture's member: when it goes, the printer prints where it printed
// before the test.
class KeptPrinter {
 public:
  KeptPrinter()
      : format_(report::chosenPrinter().outputFormat()),
        file_(report::chosenPrinter().outputFileName()),
        name_(report::chosenPrinter().printerName()) {}
  ~KeptPrinter() {
    QPrinter& printer = report::chosenPrinter();
    printer.setOutputFileName(file_);
    printer.setOutputFormat(format_);
    if (format_ == QPrinter::NativeFormat) printer.setPrinterName(name_);
  }
  KeptPrinter(const KeptPrinter&) = delete;
  KeptPrinter& operator=(const KeptPrinter&) = delete;

 private:
  QPrinter::OutputFormat format_;
  QString file_;
  QString name_;
};

}  // namespace testing_support
