#include "platform/ui/jpeg_image.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace ui {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; we
// jump back to the setjmp in decodeInto. Corrupt-data warnings (message level -1)
// jump back too: libjpeg would otherwise fill the damaged part with grey.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf escape;
};

[[noreturn]] void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1); }

void onMessage(j_common_ptr info, int level) {
  if (level < 0) onError(info);
}

// Allocates the output image once the header is known; a null image (too large to
// allocate) makes the caller give up. Runs to completion between libjpeg calls, so
// no jump ever crosses it.
unsigned char* allocate(QImage* image, const jpeg_decompress_struct& info) {
  const auto format = info.output_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), format);
  return image->isNull() ? nullptr : image->bits();
}

// The only function with a setjmp. Nothing in it has a destructor, so the jump
// back from libjpeg skips no C++ clean-up; everything it touches after the jump
// (info, errors) lives in memory whose address libjpeg holds.
bool decodeInto(const unsigned char* data, unsigned long size, QImage* image) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = onError;
  errors.pub.emit_message = onMessage;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE: info.out_color_space = JCS_GRAYSCALE; break;
    case JCS_YCbCr:
    case JCS_RGB: info.out_color_space = JCS_RGB; break;
    default:  // CMYK and YCCK pictures are not ours to show
      jpeg_destroy_decompress(&info);
      return false;
  }
  jpeg_start_decompress(&info);
  unsigned char* const bits = allocate(image, info);
  if (bits == nullptr) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const auto stride = static_cast<size_t>(image->bytesPerLine());
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = bits + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool looksLikeJpeg(QByteArrayView bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

QImage decodeJpeg(QByteArrayView bytes) {
  if (!looksLikeJpeg(bytes)) return {};
  QImage image;
  if (!decodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
                  &image))
    return {};
  return image;
}

}  // namespace ui
