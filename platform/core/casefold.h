#pragma once
// Letter case of Windows-1251 text (Latin and Cyrillic, Ё included) and the
// case-insensitive order of keys.

#include <string>
#include <string_view>

namespace core {

char toUpper1251(char c);
char toLower1251(char c);
std::string upper1251(std::string_view cp1251);
std::string lower1251(std::string_view cp1251);
// Equal regardless of letter case (Windows-1251; plain ASCII names work too).
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Bytes whose plain byte order is the case-insensitive order of texts: letters of
// either case weigh the same, Cyrillic follows the alphabet with Ё right after Е,
// trailing blanks are ignored. Keys of the record files are built from it.
std::string collationKey(std::string_view cp1251);
// Three-way comparison in that order.
int compareIgnoreCase(std::string_view a, std::string_view b);

}  // namespace core
