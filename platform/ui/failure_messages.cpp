#include "platform/ui/failure_messages.h"

#include <cstdio>
#include <exception>

#include "platform/threads/program_thread.h"
#include "platform/threads/thread_context.h"

namespace ui {

namespace {

// Says the failure through the reporter of the thread that runs now.
void say(const std::string& failure) {
  services::ErrorClass& errors = threads::ThreadContext::current().GlobalErrors;
  errors.SetMessage(failure);
  errors.Throw(services::MessageId::UnexpectedError);
}

}  // namespace

std::string currentFailure() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of an unknown kind";
  }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    const std::string failure = currentFailure();
    // Only a program thread can show a message and wait for its answer.
    if (!threads::postCall(threads::mainThreadNumber(), [failure] { say(failure); }))
      std::fprintf(stderr, "Unexpected Error: %s\n", failure.c_str());
    return false;
  }
}

void installFailureMessages() {
  threads::setFailureHandler([] { say(currentFailure()); });
}

}  // namespace ui
