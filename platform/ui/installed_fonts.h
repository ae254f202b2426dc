#pragma once
// The faces and styles installed, as the font dialog offers them: each family once,
// without the foundry Qt adds in brackets where two foundries make one family; the
// styles of a family with their weight and slant; and the style that best shows a
// stored style value (weight plus italic bit).

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {

// The installed families, sorted, each once.
QStringList installedFamilies();

// `family` without a foundry suffix such as " [urw]".
QString withoutFoundry(const QString& family);

struct InstalledStyle {
  QString name;  // as the font database names it ("Regular", "Roman", "Bold Italic" …)
  int weight;    // 100 to 900, as the style value stores it (400 normal, 700 bold)
  bool italic;   // italic or oblique
};

// The styles of `family`, lightest first, upright before slanted, the plainest name
// (the shortest) first among equals.
std::vector<InstalledStyle> installedStyles(const QString& family);

// The index in `styles` of the style that best shows `style`: the same slant where
// there is one, then the nearest weight (a weight of 0 is the normal weight); -1 when
// `styles` is empty.
int bestStyle(const std::vector<InstalledStyle>& styles, int style);

}  // namespace ui
