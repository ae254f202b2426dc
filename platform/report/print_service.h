#pragma once
// Handing a print file to the system's print service (CUPS) through its own client,
// lp: the printer's queue, the job's title and its options (name, value, …). The
// calling program thread yields while the service takes the file, so the program goes
// on answering even for a long job.

#include <QString>
#include <QStringList>

namespace report {

// True when the print service accepted the job.
bool submitToPrintService(const QString& printer, const QString& file, const QString& title,
                          const QStringList& options);

}  // namespace report
