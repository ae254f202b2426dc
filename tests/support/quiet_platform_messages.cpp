#include "tests/support/quiet_platform_messages.h"

#include <QString>
#include <QtGlobal>

namespace testing_support {

namespace {

// What a platform plugin says of what it cannot do, in Qt's own words.
constexpr const char* kUnsupported[] = {
    "This plugin does not support raise()",
    "This plugin does not support lower()",
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support grabbing the mouse",
};

QtMessageHandler next = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg)
    for (const char* unsupported : kUnsupported)
      if (message == QLatin1String(unsupported)) return;
  next(type, context, message);
}

}  // namespace

void quietPlatformMessages() { next = qInstallMessageHandler(filter); }

}  // namespace testing_support
