#pragma once
// Letter case of UTF-8 text in every script, and the case-insensitive order of keys.

#include <string>
#include <string_view>

namespace core {

char32_t upperOf(char32_t c);
std::string upper(std::string_view utf8);
std::string lower(std::string_view utf8);
// Equal regardless of letter case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Bytes whose plain byte order is the case-insensitive order of texts: letters of
// either case weigh the same, Cyrillic follows the alphabet with Ё right after Е,
// a letter of another Cyrillic alphabet (Kazakh Ә, Қ, Ө, …) or a Latin letter with
// a mark comes right after its base letter, and the letters of other scripts follow
// in the order of their code points; trailing blanks are ignored. Keys of the record
// files are built from it; texts of Windows-1251 characters keep the keys they have
// always had, so files written before keep their keys.
std::string collationKey(std::string_view utf8);
// Three-way comparison in that order.
int compareIgnoreCase(std::string_view a, std::string_view b);

}  // namespace core
