#include "platform/ui/installed_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/ui/window_layout.h"

namespace ui {

QString withoutFoundry(const QString& family) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  return QString(family).remove(foundry);
}

QStringList installedFamilies() {
  QStringList families;
  for (const QString& f : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(f)) families << withoutFoundry(f);
  families.removeDuplicates();
  std::sort(families.begin(), families.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return families;
}

std::vector<InstalledStyle> installedStyles(const QString& family) {
  std::vector<InstalledStyle> styles;
  for (const QString& name : QFontDatabase::styles(family)) {
    const QFont font = QFontDatabase::font(family, name, 10);
    styles.push_back({name, int(font.weight()), font.italic()});
  }
  std::sort(styles.begin(), styles.end(), [](const InstalledStyle& a, const InstalledStyle& b) {
    return std::tuple(a.weight, a.italic, a.name.size(), a.name) <
           std::tuple(b.weight, b.italic, b.name.size(), b.name);
  });
  return styles;
}

int bestStyle(const std::vector<InstalledStyle>& styles, int style) {
  const int weight = (style & fontstyle::WeightMask) ? style & fontstyle::WeightMask : fontstyle::Normal;
  const bool italic = style & fontstyle::Italic;
  const bool slantOffered =
      std::any_of(styles.begin(), styles.end(), [&](const auto& s) { return s.italic == italic; });
  int best = -1;
  for (int i = 0; i < int(styles.size()); ++i) {
    const InstalledStyle& s = styles[std::size_t(i)];
    if (slantOffered && s.italic != italic) continue;
    if (best < 0 || std::abs(s.weight - weight) < std::abs(styles[std::size_t(best)].weight - weight)) best = i;
  }
  return best;
}

}  // namespace ui
