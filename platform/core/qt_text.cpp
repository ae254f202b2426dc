#include "platform/core/qt_text.h"

#include "platform/core/codepage.h"

namespace core {

QString fromCp1251(std::string_view cp1251) {
  QString out(qsizetype(cp1251.size()), Qt::Uninitialized);
  QChar* d = out.data();
  for (std::size_t i = 0; i < cp1251.size(); ++i) d[i] = QChar(char16_t(unicodeOfCp1251(cp1251[i])));
  return out;
}

std::string toCp1251(const QString& text) {
  std::string out;
  out.reserve(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character beyond the Basic Multilingual Plane takes two units and becomes one '?'.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    out.push_back(c.isSurrogate() ? kUnmappable : cp1251Of(c.unicode()));
  }
  return out;
}

}  // namespace core
