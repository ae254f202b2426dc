#pragma once
// A data file as a failing disk leaves it: garbage written over its middle; and the
// checksum that shows a damaged file left as it was.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace testing_support {

// Writes `bytes` bytes of garbage over the middle of the file.
inline void writeGarbageInTheMiddle(const QString& path, int bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_GT(f.size(), 2 * bytes) << "too small a file to damage in its middle";
  f.seek(f.size() / 2);
  QByteArray garbage(bytes, '\0');
  for (int i = 0; i < bytes; ++i) garbage[i] = char((i * 7919 + 13) % 251);
  ASSERT_EQ(f.write(garbage), bytes);
}

// The file's SHA-256; empty when it cannot be read.
inline QByteArray checksumOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                     : QByteArray();
}

}  // namespace testing_support
