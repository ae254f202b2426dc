#include "platform/core/qt_text.h"

namespace core {

QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

std::string fromQString(const QString& text) { return text.toStdString(); }

}  // namespace core
