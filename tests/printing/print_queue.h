#pragma once
// The print service's queue that the print-path tests print through (cups-pdf), set up
// by scripts/print-queue, the PDFs it writes, and reading them as pictures: the print
// service re-encodes the fonts, so their text is read through the ink.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QThread>
#include <climits>
#include <cstdlib>
#include <optional>

#include "tests/support/commands.h"

namespace printing::testing {

// The print service's queue for this test, set up by scripts/print-queue.
struct Queue {
  QString name, out;
};

inline std::optional<Queue> printQueue() {
  const char* name = std::getenv("KESTROW_PRINT_QUEUE");
  const char* out = std::getenv("KESTROW_PRINT_OUT");
  if (!name || !out || !*name) return std::nullopt;
  if (!testing_support::runCommand(QStringLiteral("lpstat"), {QStringLiteral("-p"), QString::fromUtf8(name)}, 10000)
           .succeeded)
    return std::nullopt;
  return Queue{QString::fromUtf8(name), QString::fromUtf8(out)};
}

// Every test that prints through the queue watches its one output folder for the PDF
// that appears: tests running at once take turns, from before the print to the PDF.
class QueueTurn {
 public:
  explicit QueueTurn(const Queue& queue) : lock_(queue.out + QStringLiteral("/.kestrow-tests.lock")) {
    lock_.setStaleLockTime(0);
    lock_.lock();
  }

 private:
  QLockFile lock_;
};

inline QStringList pdfsIn(const QString& dir) {
  QStringList found;
  for (QDirIterator it(dir, {QStringLiteral("*.pdf")}, QDir::Files); it.hasNext();) found << it.next();
  return found;
}

// Waits (30 s at most) for a PDF that was not in `before` to appear and stop growing.
inline QString newPdf(const QString& dir, const QStringList& before) {
  QElapsedTimer clock;
  clock.start();
  QString found;
  qint64 size = -1;
  while (!clock.hasExpired(30000)) {
    for (const QString& f : pdfsIn(dir))
      if (!before.contains(f)) found = f;
    if (!found.isEmpty()) {
      const qint64 now = QFileInfo(found).size();
      if (now > 0 && now == size) return found;
      size = now;
    }
    QThread::msleep(200);
  }
  return {};
}

// The pages of a PDF rendered in grey at kDpi.
inline constexpr int kDpi = 300;
inline std::vector<QImage> rendered(const QString& pdf, const QString& stem) {
  const QStringList arguments{
      QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, stem};
  if (!testing_support::runCommand(QStringLiteral("pdftoppm"), arguments, 60000).succeeded) return {};
  std::vector<QImage> pages;
  QStringList files =
      QDir(QFileInfo(stem).absolutePath()).entryList({QFileInfo(stem).fileName() + QStringLiteral("-*.png")});
  files.sort();
  for (const QString& f : files)
    pages.push_back(
        QImage(QFileInfo(stem).absolutePath() + QLatin1Char('/') + f).convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

// The ink inside a rectangle given in millimetres: its left, top, right and bottom
// edges, in millimetres (QRectF's x() and y() are the left and top edges).
inline std::optional<QRectF> inkEdges(const QImage& page, double left, double top, double right, double bottom) {
  const double px = kDpi / 25.4;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  const int x0 = std::max(0, int(left * px)), x1 = std::min(page.width() - 1, int(right * px));
  const int y0 = std::max(0, int(top * px)), y1 = std::min(page.height() - 1, int(bottom * px));
  for (int y = y0; y <= y1; ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = x0; x <= x1; ++x)
      if (line[x] < 128) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  }
  if (minX == INT_MAX) return std::nullopt;
  return QRectF(QPointF(minX / px, minY / px), QPointF((maxX + 1) / px, (maxY + 1) / px));
}

}  // namespace printing::testing
