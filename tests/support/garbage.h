#pragma once
// A data file as a failing disk leaves it: garbage written over its middle (or its
// header), perhaps with its modification time left as it was; and the checksum that
// shows a damaged file left as it was.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace testing_support {

// Writes `bytes` bytes of garbage over the file from `offset` on.
inline void writeGarbageAt(const QString& path, qint64 offset, int bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_GE(f.size(), offset + bytes) << "too small a file to damage there";
  f.seek(offset);
  QByteArray garbage(bytes, '\0');
  for (int i = 0; i < bytes; ++i) garbage[i] = char((i * 7919 + 13) % 251);
  ASSERT_EQ(f.write(garbage), bytes);
}

// Writes `bytes` bytes of garbage over the middle of the file.
inline void writeGarbageInTheMiddle(const QString& path, int bytes) {
  ASSERT_GT(QFile(path).size(), 2 * bytes) << "too small a file to damage in its middle";
  writeGarbageAt(path, QFile(path).size() / 2, bytes);
}

// While it lives, whatever is written to the file; when it goes, the file's times are
// set back as they were, so that the file looks unchanged (a failing disk leaves the
// time of the last write the system knew of).
class TimesKept {
 public:
  explicit TimesKept(const QString& path) : path_(QFile::encodeName(path)) {
    struct stat st {};
    EXPECT_EQ(::stat(path_.constData(), &st), 0);
    times_[0] = st.st_atim;
    times_[1] = st.st_mtim;
  }
  ~TimesKept() { EXPECT_EQ(::utimensat(AT_FDCWD, path_.constData(), times_, 0), 0); }
  TimesKept(const TimesKept&) = delete;
  TimesKept& operator=(const TimesKept&) = delete;

 private:
  QByteArray path_;
  struct timespec times_[2] = {};
};

// The file's SHA-256; empty when it cannot be read.
inline QByteArray checksumOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                     : QByteArray();
}

}  // namespace testing_support
