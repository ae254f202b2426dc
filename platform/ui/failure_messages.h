#pragma once
// The last handlers of the program: an exception that nothing else caught becomes a
// message (UnexpectedError, "Unexpected Error") instead of ending the program. At a program
// thread's entry, the thread's procedure ends and the others go on; at Qt's event loop,
// the event is dropped and the loop goes on, the message shown on the main program
// thread.

#include <QApplication>
#include <string>

namespace ui {

// The program's Qt application object, whose event delivery is the loop's last handler.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The handler at every program thread's entry (threads::setFailureHandler).
void installFailureMessages();

// The text of the exception being handled.
std::string currentFailure();

}  // namespace ui
