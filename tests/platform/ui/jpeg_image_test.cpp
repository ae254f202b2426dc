#include "platform/ui/jpeg_image.h"

#include <gtest/gtest.h>

#include <QFile>

namespace ui {
namespace {

QByteArray resource(const char* name) {
  QFile file(QStringLiteral(":/test/ui/pictures/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The colour picture is 32 by 16: its left half red (200, 30, 30), its right half
// blue (30, 40, 200). JPEG is lossy, so colours are compared with a tolerance.
void expectNear(QColor actual, QColor expected) {
  EXPECT_NEAR(actual.red(), expected.red(), 12);
  EXPECT_NEAR(actual.green(), expected.green(), 12);
  EXPECT_NEAR(actual.blue(), expected.blue(), 12);
}

TEST(JpegImage, DecodesColourPicture) {
  const QImage image = decodeJpeg(resource("halves.jpg"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(32, 16));
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  for (int y : {0, 8, 15}) {
    expectNear(image.pixelColor(3, y), QColor(200, 30, 30));
    expectNear(image.pixelColor(28, y), QColor(30, 40, 200));
  }
}

TEST(JpegImage, DecodesGreyPictureAsGrey) {
  const QImage image = decodeJpeg(resource("Grey.JPG"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(16, 8));
  EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
  EXPECT_NEAR(qGray(image.pixel(2, 4)), 60, 8);
  EXPECT_NEAR(qGray(image.pixel(13, 4)), 220, 8);
}

TEST(JpegImage, EveryTruncationGivesNullImage) {
  const QByteArray whole = resource("halves.jpg");
  ASSERT_FALSE(decodeJpeg(whole).isNull());
  for (qsizetype length = 0; length < whole.size(); ++length)
    EXPECT_TRUE(decodeJpeg(whole.left(length)).isNull()) << "first " << length << " bytes";
}

TEST(JpegImage, DamagedDataGivesNullImage) {
  const QByteArray whole = resource("halves.jpg");
  QByteArray garbage(4096, '\0');
  for (qsizetype i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
  QByteArray scrambledScan = whole;  // a valid header followed by noise instead of the scan
  const qsizetype scan = whole.indexOf("\xFF\xDA");
  ASSERT_GT(scan, 0);
  for (qsizetype i = scan + 20; i < scrambledScan.size(); ++i) scrambledScan[i] = garbage[i];
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty buffer", QByteArray()},
      {"garbage", garbage},
      {"marker and garbage", QByteArray("\xFF\xD8\xFF", 3) + garbage},
      {"header only", whole.left(scan)},
      {"noise for the scan", scrambledScan},
      {"a PNG picture", resource("Square.ICO")},
  };
  for (const auto& c : cases) EXPECT_TRUE(decodeJpeg(c.bytes).isNull()) << c.what;
}

TEST(JpegImage, RecognisesJpegByItsFirstBytes) {
  EXPECT_TRUE(looksLikeJpeg(resource("halves.jpg")));
  EXPECT_FALSE(looksLikeJpeg(resource("Square.ICO")));
  EXPECT_FALSE(looksLikeJpeg(QByteArray("\xFF\xD8", 2)));
}

}  // namespace
}  // namespace ui
