#pragma once
// Where each text of a page lands on paper in Qt's PDF: every text painted alone on a
// page of its own, its words read back with pdftotext -bbox. The renderer paints each
// text by itself, so alone it lands where it lands among the others; and the words of
// neighbours that touch are not run together by the reader.

#include <QString>
#include <algorithm>
#include <vector>

#include "platform/report/page_model.h"
#include "platform/report/printer.h"
#include "tests/support/pdf_words.h"

namespace testing_support {

struct PrintedText {
  QString text;  // the words printed, joined by single blanks; empty: nothing printed
  double left = 0, right = 0, top = 0, bottom = 0;  // millimetres
};

// The texts of `page`, in its order, printed through a PDF written at `pdf`.
inline std::vector<PrintedText> printedTexts(const report::Page& page, const QString& pdf) {
  report::Document alone;
  for (const report::PlacedText& t : page.texts) alone.pages.push_back({{t}, {}, {}});
  if (alone.pages.empty() || !report::writePdf(alone, pdf)) return {};
  std::vector<PrintedText> printed;
  for (const std::vector<PdfWord>& words : pdfWords(pdf)) {
    PrintedText p;
    for (const PdfWord& w : words) {
      const bool first = p.text.isEmpty();
      p.left = first ? w.left : std::min(p.left, w.left);
      p.top = first ? w.top : std::min(p.top, w.top);
      p.right = first ? w.right : std::max(p.right, w.right);
      p.bottom = first ? w.bottom : std::max(p.bottom, w.bottom);
      p.text += (first ? QString() : QStringLiteral(" ")) + w.text;
    }
    printed.push_back(p);
  }
  return printed;
}

// How far two printed texts overlap across; negative: the gap between them.
inline double overlapAcross(const PrintedText& a, const PrintedText& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left);
}

// Two printed texts share a line when their heights overlap by more than half of the
// lower one: one would then print over the other where they overlap across.
inline bool shareALine(const PrintedText& a, const PrintedText& b) {
  const double overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return overlap > std::min(a.bottom - a.top, b.bottom - b.top) / 2;
}

}  // namespace testing_support
