/*
 * Draws SVG text into memory with librsvg and cairo, and encodes the pixels as PNG or JPEG with
 * GdkPixbuf. Render lets cairo write straight into the pixel vector, so Cropped and Paste copy
 * whole premultiplied values, while ToPng and ToJpeg split them into the byte samples that Encode
 * takes. Owned releases the C objects when an exception is thrown, too.
 */
#include "tools/pictures/bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace tools {
namespace {

template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Frees the error only after its text is copied; null gives "unknown error".
std::string TakeMessage(GError* error) {
  const Owned<GError, g_error_free> owner(error);
  return error ? error->message : "unknown error";
}

/// Encodes rows of RGB or RGBA bytes, with one option of the format.
Bytes Encode(const std::vector<uint8_t>& samples, int width, int height, const char* format,
             const char* option, const char* value) {
  // The stride also tells the format: 10 by 2 pixels are 80 bytes with alpha, so 40 = 4 * 10 a
  // row, but 60 without, so 30. The height must not be 0.
  const int stride = static_cast<int>(samples.size()) / height;
  const Owned<GdkPixbuf, g_object_unref> picture(
      gdk_pixbuf_new_from_data(samples.data(), GDK_COLORSPACE_RGB, stride == 4 * width, 8, width,
                               height, stride, nullptr, nullptr));
  gchar* bytes = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(picture.get(), &bytes, &size, format, &error, option, value,
                                 nullptr)) {
    throw std::runtime_error("cannot encode a picture: " + TakeMessage(error));
  }
  const Owned<gchar, g_free> owner(bytes);
  return {bytes, size};
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Bitmap Bitmap::Render(const Drawing& drawing) {
  Bitmap bitmap(drawing.width, drawing.height);
  // Borrows the vector's memory, which must not be reallocated while the surface lives.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels_.data()), CAIRO_FORMAT_ARGB32, drawing.width,
      drawing.height, drawing.width * 4));
  const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));

  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> document(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
  const RsvgRectangle all{0, 0, static_cast<double>(drawing.width),
                          static_cast<double>(drawing.height)};
  // A failed load skips the rendering, so the error is set at most once.
  if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &all, &error)) {
    throw SourceError(drawing.place, "cannot draw " + drawing.name + ": " + TakeMessage(error));
  }
  cairo_surface_flush(surface.get());
  return bitmap;
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
  Bitmap cropped(width, height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(&pixels_[(top + y) * width_ + left], width, &cropped.pixels_[y * width]);
  }
  return cropped;
}

void Bitmap::Paste(const Bitmap& frame, int left, int top) {
  // With 3 rows, y runs from -1 to 3 and reads rows 0, 0, 1, 2, 2, so the border's corners repeat
  // the corner pixels. Nothing beyond the border is written.
  for (int y = -1; y <= frame.height_; ++y) {
    const uint32_t* from = &frame.pixels_[std::clamp(y, 0, frame.height_ - 1) * frame.width_];
    uint32_t* to = &pixels_[(top + y) * width_ + left];
    std::copy_n(from, frame.width_, to);
    to[-1] = from[0];
    to[frame.width_] = from[frame.width_ - 1];
  }
}

Bytes Bitmap::ToPng() const {
  std::vector<uint8_t> samples;
  samples.reserve(pixels_.size() * 4);
  for (const uint32_t pixel : pixels_) {
    const uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      const uint32_t premultiplied = (pixel >> shift) & 0xFF;
      // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
      // 128 = 128. Alpha 0 would divide by zero.
      samples.push_back(alpha ? std::min(255U, (premultiplied * 255 + alpha / 2) / alpha) : 0);
    }
    samples.push_back(alpha);
  }
  return Encode(samples, width_, height_, "png", "compression", "3");
}

Bytes Bitmap::ToJpeg() const {
  std::vector<uint8_t> samples;
  samples.reserve(pixels_.size() * 3);
  for (const uint32_t pixel : pixels_) {
    // Premultiplied colour is already the colour over black, so the alpha is simply dropped.
    for (const int shift : {16, 8, 0}) samples.push_back((pixel >> shift) & 0xFF);
  }
  return Encode(samples, width_, height_, "jpeg", "quality", "95");
}

}  // namespace tools
