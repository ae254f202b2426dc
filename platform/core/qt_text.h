#pragma once
// Record texts (UTF-8) to and from Qt strings, keeping every character.

#include <QString>
#include <string>
#include <string_view>

namespace core {

QString toQString(std::string_view utf8);
std::string fromQString(const QString& text);

}  // namespace core
