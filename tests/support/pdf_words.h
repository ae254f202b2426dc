#pragma once
// The words of a PDF's pages as pdftotext -bbox reads them, in millimetres from the
// paper's top-left corner.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/support/commands.h"

namespace testing_support {

struct PdfWord {
  QString text;
  double left, top, right, bottom;
};

// The words of every page of a PDF, through pdftotext -bbox.
inline std::vector<std::vector<PdfWord>> pdfWords(const QString& path) {
  const CommandRun run =
      runCommand(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, 30000);
  if (!run.succeeded) return {};
  const QString html = QString::fromUtf8(run.output);
  std::vector<std::vector<PdfWord>> pages;
  static const QRegularExpression page(QStringLiteral("<page "));
  static const char* const wordPattern =
      R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re";
  static const QRegularExpression word(QString::fromLatin1(wordPattern));
  const QStringList chunks = html.split(page);
  constexpr double mm = 25.4 / 72;
  for (qsizetype i = 1; i < chunks.size(); ++i) {
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(chunks[i]); it.hasNext();) {
      const auto m = it.next();
      QString text = m.captured(5);
      for (const auto& [entity, character] :
           {std::pair{"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        text.replace(QLatin1String(entity), QLatin1String(character));
      words.push_back({text, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                       m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
    }
    pages.push_back(std::move(words));
  }
  return pages;
}

}  // namespace testing_support
