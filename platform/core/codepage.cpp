#include "platform/core/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/core/utf8.h"

namespace core {

namespace {

// The Unicode characters of bytes 0x80..0xFF; bytes below 0x80 are ASCII in both pages.
using HighHalf = std::array<char16_t, 128>;

constexpr HighHalf kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8 ..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8 ..я
};

constexpr HighHalf kCp866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98 ..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8 ..п
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0 box drawing
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0 р..
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8 ..я
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0 Ё ё Є є Ї ї Ў ў
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// One code page: bytes to Unicode and back. The way back is a two-level table over
// the Basic Multilingual Plane: the high byte of a character picks one of a few
// 256-entry pages (page 0 is empty), its low byte the code page's byte (0 = none).
class CodePage {
 public:
  static constexpr int kMaxPages = 8;

  constexpr explicit CodePage(const HighHalf& high) : high_(high) {
    for (int i = 0; i < 128; ++i) {
      const char16_t u = high[i];
      const int hi = u >> 8;
      if (pageOf_[hi] == 0) {
        if (pageCount_ == kMaxPages) throw "too many pages";  // stops the constant evaluation
        pageOf_[hi] = static_cast<std::uint8_t>(pageCount_++);
      }
      pages_[pageOf_[hi]][u & 0xFF] = static_cast<unsigned char>(0x80 + i);
    }
  }

  constexpr char32_t unicodeOf(unsigned char b) const { return b < 0x80 ? b : high_[b - 0x80]; }

  constexpr char byteOf(char32_t u) const {
    if (u < 0x80) return static_cast<char>(u);
    if (u > 0xFFFF) return kUnmappable;
    const unsigned char b = pages_[pageOf_[u >> 8]][u & 0xFF];
    return b == 0 ? kUnmappable : static_cast<char>(b);
  }

 private:
  HighHalf high_;
  std::array<std::uint8_t, 256> pageOf_{};
  std::array<std::array<unsigned char, 256>, kMaxPages> pages_{};
  int pageCount_ = 1;
};

constexpr CodePage kCp1251(kCp1251High);
constexpr CodePage kCp866(kCp866High);

// The UTF-8 form of each byte of a code page, computed once.
struct Utf8Form {
  char bytes[3];
  std::uint8_t length;
};
using Utf8Table = std::array<Utf8Form, 256>;

constexpr Utf8Table makeUtf8Table(const CodePage& page) {
  Utf8Table t{};
  for (int b = 0; b < 256; ++b) {
    const char32_t u = page.unicodeOf(static_cast<unsigned char>(b));
    Utf8Form& f = t[b];
    if (u < 0x80) {
      f = {{static_cast<char>(u), 0, 0}, 1};
    } else if (u < 0x800) {
      f = {{static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F)), 0}, 2};
    } else {
      f = {{static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
            static_cast<char>(0x80 | (u & 0x3F))},
           3};
    }
  }
  return t;
}

constexpr Utf8Table kCp1251Utf8 = makeUtf8Table(kCp1251);
constexpr Utf8Table kCp866Utf8 = makeUtf8Table(kCp866);

using ByteTable = std::array<char, 256>;

constexpr ByteTable makeRecoding(const CodePage& from, const CodePage& to) {
  ByteTable t{};
  for (int b = 0; b < 256; ++b) t[b] = to.byteOf(from.unicodeOf(static_cast<unsigned char>(b)));
  return t;
}

constexpr ByteTable kCp1251To866 = makeRecoding(kCp1251, kCp866);
constexpr ByteTable kCp866To1251 = makeRecoding(kCp866, kCp1251);

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

std::string toUtf8(std::string_view in, const Utf8Table& table) {
  // Every form is copied as three bytes, of which only its length counts.
  std::string out(in.size() * 3, '\0');
  char* p = out.data();
  for (const char c : in) {
    const Utf8Form& f = table[static_cast<unsigned char>(c)];
    std::memcpy(p, f.bytes, 3);
    p += f.length;
  }
  out.resize(std::size_t(p - out.data()));
  return out;
}

std::string fromUtf8(std::string_view in, const CodePage& page) {
  std::string out(in.size(), '\0');  // never more characters than bytes
  char* p = out.data();
  std::size_t i = 0;
  while (i < in.size()) {
    if (byteAt(in, i) < 0x80)
      *p++ = in[i++];
    else
      *p++ = page.byteOf(decodeUtf8(in, i));
  }
  out.resize(std::size_t(p - out.data()));
  return out;
}

std::string recode(std::string_view in, const ByteTable& table) {
  std::string out(in.size(), '\0');
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = table[byteAt(in, i)];
  return out;
}

}  // namespace

char32_t unicodeOfCp1251(char c) { return kCp1251.unicodeOf(static_cast<unsigned char>(c)); }
char32_t unicodeOfCp866(char c) { return kCp866.unicodeOf(static_cast<unsigned char>(c)); }
char cp1251Of(char32_t u) { return kCp1251.byteOf(u); }
char cp866Of(char32_t u) { return kCp866.byteOf(u); }

std::string cp1251ToUtf8(std::string_view cp1251) { return toUtf8(cp1251, kCp1251Utf8); }
std::string utf8ToCp1251(std::string_view utf8) { return fromUtf8(utf8, kCp1251); }
std::string cp866ToUtf8(std::string_view cp866) { return toUtf8(cp866, kCp866Utf8); }
std::string utf8ToCp866(std::string_view utf8) { return fromUtf8(utf8, kCp866); }
std::string cp1251ToCp866(std::string_view cp1251) { return recode(cp1251, kCp1251To866); }
std::string cp866ToCp1251(std::string_view cp866) { return recode(cp866, kCp866To1251); }

}  // namespace core
