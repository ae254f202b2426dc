#include "platform/core/utf8.h"

namespace core {

namespace {

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Moves i past the character at s[i]. ASCII and two-byte characters (Cyrillic, most
// other alphabets), nearly all stored text, take the short way.
void skipCharacter(std::string_view s, std::size_t& i) {
  const unsigned char lead = byteAt(s, i);
  if (lead < 0x80) {
    ++i;
  } else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < s.size() && (byteAt(s, i + 1) & 0xC0) == 0x80) {
    i += 2;
  } else {
    decodeUtf8(s, i);
  }
}

}  // namespace

char32_t decodeUtf8(std::string_view in, std::size_t& i) {
  constexpr char32_t kInvalid = 0xFFFD;
  const unsigned char lead = byteAt(in, i++);
  if (lead < 0x80) return lead;
  int extra;
  char32_t u;
  char32_t lowest;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, u = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, u = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, u = lead & 0x07, lowest = 0x10000;
  } else {
    return kInvalid;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= in.size() || (byteAt(in, i) & 0xC0) != 0x80) return kInvalid;
    const char32_t next = (u << 6) | (byteAt(in, i) & 0x3F);
    // The second byte already shows an overlong form, a surrogate or a value beyond
    // U+10FFFF; such a byte is left to be read anew.
    if (k == 0) {
      const int shift = 6 * (extra - 1);
      const char32_t least = next << shift;
      const char32_t most = least | ((char32_t(1) << shift) - 1);
      if (most < lowest || (least >= 0xD800 && most <= 0xDFFF) || least > 0x10FFFF) return kInvalid;
    }
    u = next;
    ++i;
  }
  return u;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::size_t characterCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) skipCharacter(s, i);
  return n;
}

std::string_view firstCharacters(std::string_view s, std::size_t count) {
  if (s.size() <= count) return s;  // never more characters than bytes
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < s.size(); ++n) skipCharacter(s, i);
  return s.substr(0, i);
}

std::vector<std::size_t> characterOffsets(std::string_view s) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < s.size();) {
    offsets.push_back(i);
    skipCharacter(s, i);
  }
  offsets.push_back(s.size());
  return offsets;
}

}  // namespace core
