#pragma once
// Windows-1251 record texts to and from Qt strings. A character that Windows-1251
// cannot hold becomes '?'.

#include <QString>
#include <string>
#include <string_view>

namespace core {

QString fromCp1251(std::string_view cp1251);
std::string toCp1251(const QString& text);

}  // namespace core
