#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/quiet_platform_messages.h"
#include "tests/support/test_watchdog.h"

#ifdef KESTROW_X_SESSION
#include <unistd.h>

#include <cstdio>
#include <vector>
#endif

// Every test binary runs with one QApplication, offscreen; window tests need it
// and the others do not mind it. A failing test ends at once, a hanging one ends the
// program naming it (test_watchdog.h); the offscreen platform's complaints stay out of
// the log.
int main(int argc, char** argv) {
#ifdef KESTROW_X_SESSION
  // Tests that need an X server with a window manager: started outside one, the program
  // runs itself again inside a session of its own (Xvfb and openbox).
  if (qEnvironmentVariableIsEmpty("KESTROW_IN_X_SESSION")) {
    std::vector<char*> session{const_cast<char*>(KESTROW_X_SESSION)};
    session.insert(session.end(), argv, argv + argc);
    session.push_back(nullptr);
    execv(session[0], session.data());
    std::perror(KESTROW_X_SESSION);
    return 1;
  }
#endif
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  testing_support::quietPlatformMessages();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::installTestWatchdog();
  // Qt has threads of its own: a death test's child starts the program afresh rather
  // than forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  return RUN_ALL_TESTS();
}
