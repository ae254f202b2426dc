// Fonts, colours and dialog units.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/ui/fonts.h"

namespace ui {
namespace {

TEST(Fonts, FaceNamesMapToInstalledMetricCompatibleFaces) {
  const struct {
    const char* face;
    const char* mapped;
  } cases[] = {
      {"Arial CYR", "Liberation Sans"},        {"arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},    {"Times New Roman CYR", "Liberation Serif"},
      {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
      {"DejaVu Sans", "DejaVu Sans"},          {"DejaVu Sans Cyr", "DejaVu Sans"},
      {"Courier New Cyr", "Liberation Mono"},  {"Times New Roman Cyr", "Liberation Serif"},
  };
  for (const auto& c : cases) EXPECT_EQ(mapFontFace(QString::fromUtf8(c.face)), QString::fromUtf8(c.mapped)) << c.face;
}

TEST(Fonts, StyleValuesCarryWeightAndFlags) {
  const QFont bold = toQFont({QStringLiteral("Arial CYR"), 9, fontstyle::Bold | fontstyle::Underline, kNoColor, 204});
  EXPECT_EQ(bold.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(bold.pointSize(), 9);
  EXPECT_EQ(bold.weight(), QFont::Bold);
  EXPECT_TRUE(bold.underline());
  EXPECT_FALSE(bold.italic());
  const QFont italic =
      toQFont({QStringLiteral("Arial"), 8, fontstyle::Normal | fontstyle::Italic | fontstyle::Strikeout});
  EXPECT_EQ(italic.weight(), QFont::Normal);
  EXPECT_TRUE(italic.italic());
  EXPECT_TRUE(italic.strikeOut());
}

TEST(Fonts, EmptyPartsComeFromTheWindowFont) {
  const Font window{QStringLiteral("Arial CYR"), 8, fontstyle::Normal, rgb(1, 2, 3), 204};
  const Font f = resolveFont({.size = 10, .style = fontstyle::Bold}, window);
  EXPECT_EQ(f.face, QStringLiteral("Arial CYR"));
  EXPECT_EQ(f.size, 10);
  EXPECT_EQ(f.style, fontstyle::Bold);
  EXPECT_EQ(f.color, rgb(1, 2, 3));
}

TEST(Fonts, ColorRefIsBlueGreenRed) {
  EXPECT_EQ(rgb(255, 189, 189), 0x00BDBDFF);
  EXPECT_EQ(toQColor(0x408000), QColor(0, 0x80, 0x40));
  EXPECT_EQ(toColorRef(QColor(221, 221, 255)), rgb(221, 221, 255));
  EXPECT_FALSE(toQColor(kNoColor).isValid());
}

TEST(DialogUnitsTest, AQuarterOfTheAverageWidthAndAnEighthOfTheHeight) {
  const QFont font = toQFont({QStringLiteral("Arial CYR"), 8});
  const DialogUnits du(font);
  const QFontMetrics m(font);
  EXPECT_EQ(du.baseHeight(), m.height());
  EXPECT_NEAR(du.baseWidth() * 52,
              m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")), 52);
  EXPECT_EQ(du.toPixelsX(4), du.baseWidth());
  EXPECT_EQ(du.toPixelsY(8), du.baseHeight());
  for (int units : {0, 1, 17, 529}) {
    EXPECT_NEAR(du.toUnitsX(du.toPixelsX(units)), units, 1) << units;
    EXPECT_NEAR(du.toUnitsY(du.toPixelsY(units)), units, 1) << units;
  }
}

}  // namespace
}  // namespace ui
