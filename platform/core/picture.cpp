#include "platform/core/picture.h"

#include <algorithm>
#include <array>

#include "platform/core/date.h"
#include "platform/core/text.h"

namespace core {

namespace {

constexpr int kMaxNumberWidth = 40;
constexpr int kDateWidth = 10;
constexpr int kMaxInt64Digits = 18;  // every number of 18 digits fits an int64

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The characters that part the day, the month and the year of a typed date.
bool isDateSeparator(char c) { return c == '.' || c == ',' || c == '/' || c == '-' || c == ' '; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : trimRight(s.substr(first));
}

// A number as its decimal digits, so that values of any length and any number of
// places convert without overflow. The last `places` digits are the fraction; there is
// always at least one digit before it and no leading zero beyond that.
struct Digits {
  bool negative = false;
  std::string digits = "0";
  int places = 0;
};

bool isZero(const Digits& n) { return n.digits.find_first_not_of('0') == std::string::npos; }

void normalize(Digits& n) {
  const std::size_t least = std::size_t(n.places) + 1;
  if (n.digits.size() < least) n.digits.insert(0, least - n.digits.size(), '0');
  const std::size_t firstNonZero = std::min(n.digits.find_first_not_of('0'), n.digits.size());
  n.digits.erase(0, std::min(firstNonZero, n.digits.size() - least));
  if (isZero(n)) n.negative = false;
}

Digits fromScaled(std::int64_t scaled, int places) {
  const std::uint64_t magnitude = scaled < 0 ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
  Digits n{scaled < 0, std::to_string(magnitude), places};
  normalize(n);
  return n;
}

// The number with the given places, rounded half away from zero.
Digits withPlaces(Digits n, int places) {
  if (places >= n.places) {
    n.digits.append(std::size_t(places - n.places), '0');
    n.places = places;
    return n;
  }
  const std::size_t keep = n.digits.size() - std::size_t(n.places - places);
  const bool roundUp = n.digits[keep] >= '5';
  n.digits.resize(keep);
  n.places = places;
  if (roundUp) {
    std::size_t i = keep;
    while (i > 0 && n.digits[i - 1] == '9') n.digits[--i] = '0';
    if (i == 0)
      n.digits.insert(0, 1, '1');
    else
      ++n.digits[i - 1];
  }
  normalize(n);
  return n;
}

std::optional<std::int64_t> toScaled(const Digits& value, int places) {
  const Digits n = withPlaces(value, places);
  if (n.digits.size() > std::size_t(kMaxInt64Digits)) return std::nullopt;
  std::int64_t v = 0;
  for (const char c : n.digits) v = v * 10 + (c - '0');
  return n.negative ? -v : v;
}

// "-12.50", "0", "7": the value as a program writes a number, without grouping.
std::string plain(const Digits& n) {
  std::string s = n.negative ? "-" : "";
  const std::size_t whole = n.digits.size() - std::size_t(n.places);
  s.append(n.digits, 0, whole);
  if (n.places > 0) s.append(1, '.').append(n.digits, whole);
  return s;
}

// A plain number: blanks around, an optional sign, digits with at most one decimal
// point ('.' or ','). Blank text is 0.
std::optional<Digits> readPlain(std::string_view text) {
  text = trimmed(text);
  Digits n;
  if (text.empty()) return n;
  if (text.front() == '-' || text.front() == '+') {
    n.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  n.digits.clear();
  bool point = false;
  for (const char c : text) {
    if (isDigit(c)) {
      n.digits.push_back(c);
      if (point) ++n.places;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (n.digits.empty()) return std::nullopt;
  normalize(n);
  return n;
}

// A two-digit year falls in the hundred years that end twenty years from now.
int expandYear(int twoDigits) {
  const int current = ymdOf(today()).year;
  int year = current - current % 100 + twoDigits;
  if (year > current + 20) year -= 100;
  return year;
}

// A typed date: day, month and year separated by '.', ',', '/', '-' or a blank
// ("1.2.2013", "01/02/13", "08,04,2025"), or the digits alone ("010213", "01022013").
// Blank is 0.
std::optional<Date> readDate(std::string_view typed) {
  typed = trimmed(typed);
  if (typed.empty()) return Date(0);
  std::array<std::string_view, 3> parts;
  if (std::all_of(typed.begin(), typed.end(), isDigit)) {
    if (typed.size() != 6 && typed.size() != 8) return std::nullopt;
    parts = {typed.substr(0, 2), typed.substr(2, 2), typed.substr(4)};
  } else {
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= typed.size(); ++i) {
      if (i < typed.size() && isDigit(typed[i])) continue;
      if (i < typed.size() && !isDateSeparator(typed[i])) return std::nullopt;
      if (count == parts.size()) return std::nullopt;
      parts[count++] = typed.substr(start, i - start);
      start = i + 1;
    }
    if (count != parts.size()) return std::nullopt;
  }
  const auto value = [](std::string_view digits) {
    int v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return v;
  };
  const std::string_view day = parts[0], month = parts[1], year = parts[2];
  if (day.empty() || day.size() > 2 || month.empty() || month.size() > 2) return std::nullopt;
  if (year.size() != 2 && year.size() != 4) return std::nullopt;
  const int y = year.size() == 2 ? expandYear(value(year)) : value(year);
  const Date d = dateFromYmd(y, value(month), value(day));
  if (d == 0) return std::nullopt;
  return d;
}

std::string twoDigits(int v, char leadingZero) {
  return {v < 10 ? leadingZero : char('0' + v / 10), char('0' + v % 10)};
}

std::string formatDate(const Picture& picture, const Digits& n) {
  const std::optional<std::int64_t> day = toScaled(n, 0);
  if (day && *day == 0) return {};
  if (!day || !isValidDate(Date(*day))) return std::string(std::size_t(picture.width()), '#');
  const Ymd ymd = ymdOf(Date(*day));
  const char sep = picture.separator();
  return twoDigits(ymd.day, picture.dayLeadingZero() ? '0' : ' ') + sep + twoDigits(ymd.month, '0') + sep +
         std::to_string(ymd.year);
}

std::string formatDigits(const Picture& picture, const Digits& n) {
  switch (picture.kind()) {
    case Picture::Kind::kText: return plain(n).substr(0, std::size_t(picture.width()));
    case Picture::Kind::kNumber: {
      const Digits r = withPlaces(n, picture.places());
      if (isZero(r) && picture.blankWhenZero()) return {};
      std::string s = plain(r);
      if (s.size() < std::size_t(picture.width())) s.insert(0, std::size_t(picture.width()) - s.size(), ' ');
      return s;
    }
    case Picture::Kind::kPattern: {
      const Digits r = withPlaces(n, 0);
      if (isZero(r) && picture.blankWhenZero()) return {};
      std::string s = r.digits;
      if (s.size() < std::size_t(picture.width())) s.insert(0, std::size_t(picture.width()) - s.size(), '0');
      return r.negative ? "-" + s : s;
    }
    case Picture::Kind::kDate: return formatDate(picture, n);
  }
  return {};
}

// Typed text as a value of the picture, with the picture's places; nullopt when it is
// none.
std::optional<Digits> readTyped(const Picture& picture, std::string_view typed) {
  switch (picture.kind()) {
    case Picture::Kind::kText: return readPlain(typed);
    case Picture::Kind::kNumber: {
      const std::optional<Digits> n = readPlain(typed);
      if (!n || (n->negative && !picture.isSigned())) return std::nullopt;
      const Digits r = withPlaces(*n, picture.places());
      if (plain(r).size() > std::size_t(picture.width())) return std::nullopt;
      return r;
    }
    case Picture::Kind::kPattern: {
      typed = trimmed(typed);
      if (!std::all_of(typed.begin(), typed.end(), isDigit)) return std::nullopt;
      Digits n{false, std::string(typed), 0};
      normalize(n);
      if (n.digits.size() > std::size_t(picture.width())) return std::nullopt;
      return n;
    }
    case Picture::Kind::kDate: {
      const std::optional<Date> d = readDate(typed);
      if (!d) return std::nullopt;
      return fromScaled(*d, 0);
    }
  }
  return std::nullopt;
}

// Reads the picture text left to right.
class PictureReader {
 public:
  explicit PictureReader(std::string_view text) : rest_(text) {}
  bool done() const { return rest_.empty(); }
  bool take(char c) {
    if (rest_.empty() || lower(rest_.front()) != c) return false;
    rest_.remove_prefix(1);
    return true;
  }
  // A whole number of at most four digits; -1 when there is none.
  int number() {
    std::size_t n = 0;
    while (n < rest_.size() && n < 5 && isDigit(rest_[n])) ++n;
    if (n == 0 || n == 5) return -1;
    int v = 0;
    for (std::size_t i = 0; i < n; ++i) v = v * 10 + (rest_[i] - '0');
    rest_.remove_prefix(n);
    return v;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::optional<Picture> Picture::parse(std::string_view text) {
  if (!text.empty() && text.front() == '@') text.remove_prefix(1);
  PictureReader r(text);
  Picture p;
  if (r.take('s')) {
    p.kind_ = Kind::kText;
    p.width_ = r.number();
    if (p.width_ < 1) return std::nullopt;
  } else if (r.take('n')) {
    p.kind_ = Kind::kNumber;
    p.signed_ = r.take('-');
    r.take('_');
    p.width_ = r.number();
    if (r.take('.')) p.places_ = r.number();
    p.blankWhenZero_ = r.take('b');
    if (p.width_ < 1 || p.width_ > kMaxNumberWidth || p.places_ < 0 || p.places_ >= p.width_) return std::nullopt;
  } else if (r.take('p')) {
    p.kind_ = Kind::kPattern;
    while (r.take('#')) ++p.width_;
    if (p.width_ < 1 || p.width_ > kMaxInt64Digits || !r.take('p')) return std::nullopt;
    p.blankWhenZero_ = r.take('b');
  } else if (r.take('d')) {
    p.kind_ = Kind::kDate;
    p.width_ = kDateWidth;
    p.dayLeadingZero_ = r.take('0');
    if (!r.take('6')) return std::nullopt;
    for (const char sep : {'.', '/', '-'})
      if (r.take(sep)) p.separator_ = sep;
    r.take('b');
    p.blankWhenZero_ = true;  // a date of 0 is no date: always blank
  } else {
    return std::nullopt;
  }
  if (!r.done()) return std::nullopt;
  return p;
}

bool Picture::mayContain(char32_t c) const {
  if (kind_ == Kind::kText) return true;
  if (c > 0x7F) return false;
  const char a = char(c);
  if (isDigit(a) || a == ' ') return true;
  switch (kind_) {
    case Kind::kNumber: return ((a == '.' || a == ',') && places_ > 0) || ((a == '-' || a == '+') && signed_);
    case Kind::kDate: return isDateSeparator(a);
    default: return false;
  }
}

std::string Picture::format(std::int64_t scaled, int places) const {
  return formatDigits(*this, fromScaled(scaled, std::max(places, 0)));
}

std::string Picture::formatText(std::string_view utf8) const {
  if (kind_ == Kind::kText) return std::string(trimRight(firstCharacters(utf8, std::size_t(width_))));
  return formatDigits(*this, readPlain(utf8).value_or(Digits{}));
}

std::optional<std::int64_t> Picture::parseNumber(std::string_view typed, int places) const {
  const std::optional<Digits> n = readTyped(*this, typed);
  if (!n) return std::nullopt;
  return toScaled(*n, std::max(places, 0));
}

std::optional<std::string> Picture::parseText(std::string_view typed) const {
  if (kind_ == Kind::kText) return std::string(firstCharacters(typed, std::size_t(width_)));
  const std::optional<Digits> n = readTyped(*this, typed);
  if (!n) return std::nullopt;
  if (isZero(*n) && blankWhenZero_) return std::string();
  return plain(*n);
}

}  // namespace core
