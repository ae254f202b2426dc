#include "platform/ui/picture_store.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class PictureStoreTest : public ::testing::Test {
 protected:
  PictureStore store{QStringLiteral(":/test/ui/pictures/")};
};

TEST_F(PictureStoreTest, FindsPicturesWhateverTheLetterCase) {
  for (const char* name : {"halves.jpg", "HALVES.JPG", "Halves.Jpg", "grey.jpg", "GREY.JPG"}) {
    const QImage image = store.image(QLatin1String(name));
    EXPECT_FALSE(image.isNull()) << name;
  }
}

TEST_F(PictureStoreTest, DecodesJpegWithLibjpeg) {
  // Qt's own reader would give Format_RGB32; libjpeg's rows come back as RGB888.
  const QImage image = store.image(QStringLiteral("halves.jpg"));
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_EQ(image.size(), QSize(32, 16));
  EXPECT_GT(qRed(image.pixel(2, 2)), 150);
}

TEST_F(PictureStoreTest, KeepsDecodedPictures) {
  const QImage first = store.image(QStringLiteral("halves.jpg"));
  EXPECT_EQ(store.image(QStringLiteral("HALVES.JPG")).cacheKey(), first.cacheKey());
  store.setPrefix(QStringLiteral(":/test/ui/pictures"));  // same folder, without the slash
  const QImage again = store.image(QStringLiteral("halves.jpg"));
  EXPECT_FALSE(again.isNull());
  EXPECT_NE(again.cacheKey(), first.cacheKey());
}

TEST_F(PictureStoreTest, IconsArePngUnderTheirIcoNames) {
  const QIcon icon = store.icon(QStringLiteral("square.ico"));
  ASSERT_FALSE(icon.isNull());
  const QImage small = icon.pixmap(QSize(16, 16)).toImage();
  EXPECT_EQ(small.size(), QSize(16, 16));
  EXPECT_EQ(QColor(small.pixel(8, 8)), QColor(0, 128, 0));
  EXPECT_EQ(qAlpha(small.pixel(1, 1)), 0);
  EXPECT_FALSE(store.pixmap(QStringLiteral("SQUARE.ICO")).isNull());
}

TEST_F(PictureStoreTest, UnknownOrDamagedNamesGiveNothing) {
  for (const char* name : {"missing.jpg", "broken.jpg", "", "pictures/halves.jpg", "halves"}) {
    EXPECT_TRUE(store.image(QLatin1String(name)).isNull()) << name;
    EXPECT_TRUE(store.pixmap(QLatin1String(name)).isNull()) << name;
    EXPECT_TRUE(store.icon(QLatin1String(name)).isNull()) << name;
  }
}

TEST_F(PictureStoreTest, StoreWithoutFolderFindsNothing) {
  PictureStore empty;
  EXPECT_TRUE(empty.image(QStringLiteral("halves.jpg")).isNull());
  store.setPrefix({});
  EXPECT_TRUE(store.image(QStringLiteral("halves.jpg")).isNull());
}

TEST_F(PictureStoreTest, ProcessStoreTakesThePrefixItIsGiven) {
  PictureStore& process = pictures();
  EXPECT_EQ(&process, &pictures());
  process.setPrefix(QStringLiteral(":/test/ui/pictures/"));
  EXPECT_FALSE(process.image(QStringLiteral("halves.jpg")).isNull());
  process.setPrefix({});
  EXPECT_TRUE(process.image(QStringLiteral("halves.jpg")).isNull());
}

}  // namespace
}  // namespace ui
