#include "platform/services/fuzzy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include <QChar>

#include "platform/core/casefold.h"
#include "platform/core/codepage.h"
#include "platform/core/utf8.h"

namespace services {

namespace {

// Query words are matched with a bit-parallel edit distance over one 64-bit word;
// a longer query word is split into pieces of this length.
constexpr std::size_t kMaxWordLength = 64;
constexpr std::size_t kRecentQueries = 8;

constexpr unsigned char kUpperYo = 0xA8;  // Ё
constexpr unsigned char kUpperYe = 0xC5;  // Е
// Every letter that Windows-1251 has not (Kazakh Қ, Armenian, …) is matched as this
// one symbol: the byte Windows-1251 leaves unassigned.
constexpr unsigned char kOtherLetter = 0x98;

struct ByteTables {
  std::array<unsigned char, 256> folded{};  // upper case, Ё as Е
  std::array<bool, 256> inWord{};           // letters and digits
};

const ByteTables& tables() {
  static const ByteTables t = [] {
    ByteTables b;
    for (int i = 0; i < 256; ++i) {
      const char32_t c = core::unicodeOfCp1251(static_cast<char>(i));
      const char upper = core::cp1251Of(core::upperOf(c));
      const unsigned char u = static_cast<unsigned char>(upper == core::kUnmappable ? char(i) : upper);
      b.folded[i] = u == kUpperYo ? kUpperYe : u;
      b.inWord[i] = i == kOtherLetter || QChar::isLetterOrNumber(c);
    }
    return b;
  }();
  return t;
}

// What the matcher reads for a character: its Windows-1251 byte where it has one,
// kOtherLetter for any other letter or digit, a blank for the rest.
char symbolOf(char32_t c) {
  const char b = core::cp1251Of(c);
  return b != core::kUnmappable ? b : QChar::isLetterOrNumber(c) ? char(kOtherLetter) : ' ';
}

// The symbols of every two-byte character (U+0080 … U+07FF: Cyrillic and most other
// alphabets), looked up instead of worked out.
const std::array<char, 0x800>& twoByteSymbols() {
  static const std::array<char, 0x800> table = [] {
    std::array<char, 0x800> t{};
    for (char32_t c = 0x80; c < 0x800; ++c) t[c] = symbolOf(c);
    return t;
  }();
  return table;
}

// Text as the matcher reads it, one symbol per character, into `out`.
void symbolsOf(std::string_view utf8, std::string& out) {
  const std::array<char, 0x800>& twoByte = twoByteSymbols();
  out.resize(utf8.size());  // never more symbols than bytes
  char* to = out.data();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      *to++ = utf8[i++];
    } else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      *to++ = twoByte[((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu)];
      i += 2;
    } else {
      *to++ = symbolOf(core::decodeUtf8(utf8, i));
    }
  }
  out.resize(std::size_t(to - out.data()));
}

std::string symbolsOf(std::string_view utf8) {
  std::string out;
  symbolsOf(utf8, out);
  return out;
}

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

// The one matcher FuzzyMatch uses, and the lock over every matcher's state.
std::mutex gLock;
FuzzyClass* gActive = nullptr;

}  // namespace

struct FuzzyClass::Prepared {
  struct Word {
    std::array<std::uint64_t, 256> positions{};  // per byte: the word's places it matches
    int length = 0;
    int allowed = 0;  // errors allowed
  };
  std::string query;
  std::vector<Word> words;
  int letters = 0;  // of all words
};

namespace {

using Word = FuzzyClass::Prepared::Word;

Word prepareWord(std::string_view word, bool noCase) {
  const ByteTables& t = tables();
  const auto key = [&](unsigned char b) { return noCase ? t.folded[b] : b; };
  Word w;
  w.length = int(word.size());
  w.allowed = w.length / 3;
  for (int b = 0; b < 256; ++b)
    for (std::size_t i = 0; i < word.size(); ++i)
      if (key(static_cast<unsigned char>(b)) == key(byteOf(word[i]))) w.positions[b] |= std::uint64_t(1) << i;
  return w;
}

// Calls f(word) for each run of letters and digits.
template <typename F>
void forEachWord(std::string_view text, F&& f) {
  const ByteTables& t = tables();
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !t.inWord[byteOf(text[i])]) ++i;
    const std::size_t start = i;
    while (i < text.size() && t.inWord[byteOf(text[i])]) ++i;
    if (i > start) f(text.substr(start, i - start));
  }
}

// One column of the edit-distance matrix (Myers, in Hyyrö's form). `topStep` is the
// growth of the top row: 0 when a match may start anywhere, 1 when it must start at
// the beginning.
struct Column {
  explicit Column(int wordLength) : score(wordLength) {}

  std::uint64_t plus = ~std::uint64_t(0);  // rows where the distance grows by one
  std::uint64_t minus = 0;                 // rows where it shrinks by one
  int score;                               // the distance at the last row

  void advance(std::uint64_t eq, std::uint64_t last, std::uint64_t topStep) {
    const std::uint64_t xv = eq | minus;
    const std::uint64_t xh = (((eq & plus) + plus) ^ plus) | eq;
    std::uint64_t ph = minus | ~(xh | plus);
    std::uint64_t mh = plus & xh;
    score += int((ph & last) != 0) - int((mh & last) != 0);  // never both
    ph = (ph << 1) | topStep;
    mh <<= 1;
    plus = mh | ~(xv | ph);
    minus = ph & xv;
  }
};

std::uint64_t lastBit(const Word& w) { return std::uint64_t(1) << (w.length - 1); }

// The fewest errors with which each of N words occurs anywhere in the text, in one
// pass: the words' columns do not depend on one another, so the processor advances
// them side by side.
template <std::size_t N>
void substringErrors(const Word* const* words, std::string_view text, int* best) {
  std::array<Column, N> columns = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Column, N>{Column(words[I]->length)...};
  }(std::make_index_sequence<N>());
  std::array<std::uint64_t, N> last;
  for (std::size_t w = 0; w < N; ++w) {
    last[w] = lastBit(*words[w]);
    best[w] = words[w]->length;
  }
  for (const char c : text) {
    int left = 0;  // the pass ends once every word occurs exactly
    for (std::size_t w = 0; w < N; ++w) {
      columns[w].advance(words[w]->positions[byteOf(c)], last[w], 0);
      best[w] = std::min(best[w], columns[w].score);
      left += best[w];
    }
    if (left == 0) break;
  }
}

// The fewest errors of every query word anywhere in the text, up to four words a pass.
void substringErrors(const std::vector<Word>& words, std::string_view text, std::vector<int>& errors) {
  errors.resize(words.size());
  std::array<const Word*, 4> group{};
  for (std::size_t first = 0; first < words.size(); first += group.size()) {
    const std::size_t n = std::min(group.size(), words.size() - first);
    for (std::size_t w = 0; w < n; ++w) group[w] = &words[first + w];
    int* best = errors.data() + first;
    switch (n) {
      case 1: substringErrors<1>(group.data(), text, best); break;
      case 2: substringErrors<2>(group.data(), text, best); break;
      case 3: substringErrors<3>(group.data(), text, best); break;
      default: substringErrors<4>(group.data(), text, best); break;
    }
  }
}

// The fewest errors between the word and a whole word of the text.
int wholeWordErrors(const Word& w, std::string_view text) {
  int best = w.length;
  forEachWord(text, [&](std::string_view word) {
    const int lengthGap = std::abs(int(std::min(word.size(), std::size_t(1) << 20)) - w.length);
    if (best == 0 || lengthGap >= best) return;  // cannot do better
    Column col(w.length);
    for (const char c : word) col.advance(w.positions[byteOf(c)], lastBit(w), 1);
    best = std::min(best, col.score);
  });
  return best;
}

// The score of a text against a prepared query. Reads nothing but its arguments and
// writes only the rooms given, so several threads may score at once with rooms of
// their own.
int scoreOf(const FuzzyClass::Prepared& q, bool wordOnly, std::string_view utf8, FuzzyRooms& rooms) {
  std::string& text = rooms.symbols;
  std::vector<int>& errors = rooms.errors;
  if (q.words.empty()) return 0;
  symbolsOf(utf8, text);
  if (wordOnly) {
    errors.clear();
    for (const Word& w : q.words) errors.push_back(wholeWordErrors(w, text));
  } else {
    substringErrors(q.words, text, errors);
  }
  int counted = 0;
  bool exact = true;
  for (std::size_t i = 0; i < q.words.size(); ++i) {
    const Word& w = q.words[i];
    exact = exact && errors[i] == 0;
    if (errors[i] <= w.allowed) counted += w.length - errors[i];
  }
  return exact ? 100 : counted * 100 / q.letters;
}

}  // namespace

FuzzyClass::FuzzyClass() = default;

FuzzyClass::~FuzzyClass() { Kill(); }

void FuzzyClass::Init() {
  const std::lock_guard lock(gLock);
  gActive = this;
  noCase_ = wordOnly_ = false;
  recent_.clear();
}

void FuzzyClass::SetOption(int option, int value) {
  const std::lock_guard lock(gLock);
  if (option == NoCase)
    noCase_ = value != 0;
  else if (option == WordOnly)
    wordOnly_ = value != 0;
  else
    return;
  recent_.clear();  // prepared under the old options
}

void FuzzyClass::Kill() {
  const std::lock_guard lock(gLock);
  if (gActive == this) gActive = nullptr;
  recent_.clear();
}

int FuzzyClass::Match(std::string_view query, std::string_view text) {
  const std::lock_guard lock(gLock);
  return matchLocked(query, text);
}

const std::shared_ptr<const FuzzyClass::Prepared>& FuzzyClass::preparedLocked(std::string_view query) {
  const auto found = std::find_if(recent_.begin(), recent_.end(), [&](const auto& p) { return p->query == query; });
  if (found != recent_.end()) {
    std::rotate(recent_.begin(), found, found + 1);
    return recent_.front();
  }
  auto p = std::make_shared<Prepared>();
  p->query = query;
  const std::string symbols = symbolsOf(query);
  forEachWord(symbols, [&](std::string_view word) {
    for (std::size_t at = 0; at < word.size(); at += kMaxWordLength) {
      p->words.push_back(prepareWord(word.substr(at, kMaxWordLength), noCase_));
      p->letters += p->words.back().length;
    }
  });
  if (recent_.size() == kRecentQueries) recent_.pop_back();
  recent_.insert(recent_.begin(), std::move(p));
  return recent_.front();
}

int FuzzyClass::matchLocked(std::string_view query, std::string_view utf8) {
  return scoreOf(*preparedLocked(query), wordOnly_, utf8, rooms_);
}

int FuzzyMatch(std::string_view query, std::string_view text) {
  const std::lock_guard lock(gLock);
  return gActive ? gActive->matchLocked(query, text) : 0;
}

FuzzyScorer::FuzzyScorer(std::string_view query) {
  const std::lock_guard lock(gLock);
  if (!gActive) return;
  query_ = gActive->preparedLocked(query);
  wordOnly_ = gActive->wordOnly_;
}

int FuzzyScorer::score(std::string_view text, FuzzyRooms& rooms) const {
  return query_ ? scoreOf(*query_, wordOnly_, text, rooms) : 0;
}

}  // namespace services
