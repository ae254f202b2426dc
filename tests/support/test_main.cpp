#include <gtest/gtest.h>

#include <QApplication>

// Every test binary runs with one QApplication, offscreen; window tests need it
// and the others do not mind it.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Qt has threads of its own: a death test's child starts the program afresh rather
  // than forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  return RUN_ALL_TESTS();
}
