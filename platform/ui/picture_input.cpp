#include "platform/ui/picture_input.h"

#include <algorithm>

namespace ui::detail {

namespace {

using Kind = core::Picture::Kind;

// What an entry takes, by the kind of its picture, in the words a user reads; a
// date's points are its own separator.
struct Expected {
  Kind kind;
  const char* text;
};
constexpr Expected kExpected[] = {
    {Kind::kNumber, "число"},
    {Kind::kPattern, "число"},
    {Kind::kDate, "дд.мм.гггг"},
};

QString expectedInput(const core::Picture& picture) {
  for (const Expected& e : kExpected)
    if (e.kind == picture.kind())
      return QString::fromUtf8(e.text).replace(QLatin1Char('.'), QChar::fromLatin1(picture.separator()));
  return {};
}

// The name of an entry: its prompt without the colon, else its tip up to a bracketed
// note or a colon ("Дата выдачи [обязательная информация]", "Лабораторные
// исследования: …"), a tip all in brackets ("[День]") without them.
QString entryName(const QString& prompt, const QString& tip) {
  QString name = prompt.trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  if (!name.isEmpty()) return name;
  name = tip.trimmed();
  for (const QString& end : {QStringLiteral(" ["), QStringLiteral(":")})
    if (const qsizetype at = name.indexOf(end); at > 0) name.truncate(at);
  if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) name = name.mid(1, name.size() - 2);
  return name.trimmed();
}

}  // namespace

PictureValidator::PictureValidator(const core::Picture& picture, QObject* parent)
    : QValidator(parent), picture_(picture) {}

QValidator::State PictureValidator::validate(QString& input, int& position) const {
  const QList<uint> characters = input.toUcs4();
  if (!std::all_of(characters.begin(), characters.end(), [this](uint c) { return picture_.mayContain(c); }))
    return Invalid;
  const qsizetype most = std::max(1, picture_.width());
  if (characters.size() > most) {
    input = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), most);
    position = std::min(position, int(input.size()));
  }
  return Acceptable;
}

QString refusalHint(const core::Picture& picture, const QString& prompt, const QString& tip) {
  const QString expected = expectedInput(picture);
  if (expected.isEmpty()) return {};
  const QString name = entryName(prompt, tip);
  return name.isEmpty() ? QStringLiteral("Введите %1").arg(expected)
                        : QStringLiteral("«%1»: введите %2").arg(name, expected);
}

}  // namespace ui::detail
