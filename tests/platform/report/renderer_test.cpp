// The renderer's boxes: square corners, or rounded ones.

#include "platform/report/renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/report/page_model.h"

namespace report {
namespace {

constexpr int kWidth = 30, kHeight = 20;  // millimetres, all printable

// Ten dots a millimetre.
QImage paper() {
  QImage image(kWidth * 10, kHeight * 10, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  image.setDotsPerMeterX(10000);
  image.setDotsPerMeterY(10000);
  return image;
}

bool inked(const QImage& image, double xMm, double yMm) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (qGray(image.pixel(int(xMm * 10) + dx, int(yMm * 10) + dy)) < 128) return true;
  return false;
}

TEST(Renderer, ABoxHasSquareOrRoundedCorners) {
  for (const bool rounded : {false, true}) {
    SCOPED_TRACE(rounded ? "rounded" : "square");
    Page page;
    page.boxes.push_back({"?BOX", {5, 5, 20, 10}, 0.3, ui::kNoColor, ui::kNoColor, rounded});
    QImage image = paper();
    QPainter painter(&image);
    paintPage(painter, page, kWidth);
    painter.end();
    EXPECT_EQ(inked(image, 5, 5), !rounded) << "the corner";
    EXPECT_EQ(inked(image, 25, 15), !rounded) << "the opposite corner";
    EXPECT_TRUE(inked(image, 15, 5)) << "the middle of the top side";
    EXPECT_TRUE(inked(image, 5, 10)) << "the middle of the left side";
    // A rounded corner's arc passes inside the corner, a radius from both sides.
    const double inside = kCornerRadius * (1 - 1 / std::sqrt(2.0));
    EXPECT_EQ(inked(image, 5 + inside, 5 + inside), rounded) << "on the arc";
  }
}

}  // namespace
}  // namespace report
