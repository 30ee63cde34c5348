/*
 * Holds an RGB picture as one flat byte vector, three bytes per pixel, row after row. Every
 * drawing primitive ends in set, which drops pixels off the picture. writePng opens the file,
 * builds one row pointer per line into that vector and hands them to encode, the only code that
 * calls libpng. The unique_ptr closes the file on every path out of writePng.
 */
#include "host/render/Png.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace host {

// Negative sizes become 0, so the byte count is never taken from a negative; it is multiplied in
// size_t.
RgbImage::RgbImage(int width, int height, Rgb fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
  for (std::size_t i = 0; i < pixels_.size(); i += 3) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
  }
}

void RgbImage::set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Width 10, pixel (3, 2): (2 * 10 + 3) * 3 = byte 69.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  pixels_[i] = colour.r;
  pixels_[i + 1] = colour.g;
  pixels_[i + 2] = colour.b;
}

Rgb RgbImage::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void RgbImage::blend(int x, int y, Rgb colour, double alpha) {
  const Rgb old = get(x, y);
  auto mix = [alpha](std::uint8_t a, std::uint8_t b) {
    // Alpha 0.6 over 200 toward 0 gives round(200 * 0.4) = 80.
    return static_cast<std::uint8_t>(std::lround(a * (1.0 - alpha) + b * alpha));
  };
  set(x, y, {mix(old.r, colour.r), mix(old.g, colour.g), mix(old.b, colour.b)});
}

void RgbImage::fillRect(int left, int top, int right, int bottom, Rgb colour) {
  // The loops are bounded by the picture, so a huge rectangle costs only its visible part.
  for (int y = std::max(0, top); y < std::min(height_, bottom); ++y)
    for (int x = std::max(0, left); x < std::min(width_, right); ++x) set(x, y, colour);
}

void RgbImage::drawRect(int left, int top, int right, int bottom, Rgb colour) {
  // right and bottom are exclusive, hence the - 1 on them.
  drawLine(left, top, right - 1, top, colour);
  drawLine(left, bottom - 1, right - 1, bottom - 1, colour);
  drawLine(left, top, left, bottom - 1, colour);
  drawLine(right - 1, top, right - 1, bottom - 1, colour);
}

void RgbImage::drawLine(int x1, int y1, int x2, int y2, Rgb colour) {
  // Bresenham: every step moves one pixel along the longer axis.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x1, y1, colour);
    // On a diagonal step both branches below run in one pass; the loop ends only on the exact
    // endpoint.
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void RgbImage::drawCircle(int cx, int cy, int radius, Rgb colour) {
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x) {
      const int d2 = x * x + y * y;
      // Keeps pixels with (r - 1)^2 < d2 <= r^2, a ring one pixel wide; radius 0 draws nothing,
      // since 0 > 1 fails.
      if (d2 <= radius * radius && d2 > (radius - 1) * (radius - 1)) set(cx + x, cy + y, colour);
    }
}

namespace {

struct FileCloser {
  // unique_ptr calls this only for a non-null handle.
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The libpng part alone: libpng reports errors by longjmp, so nothing here may have a destructor.
bool encode(std::FILE* file, png_uint_32 width, png_uint_32 height, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng jumps back here on any later error; both structs are freed and false is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // 8 bits per channel, RGB, no interlacing, matching the three-byte pixels.
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const RgbImage& image, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // Checked before fopen, so an empty picture creates no file.
  if (image.width() == 0 || image.height() == 0) return fail("empty picture");
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail("cannot open " + path + ": " + std::strerror(errno));
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y)
    rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.data().data()) +
                                        static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) * 3;
  if (!encode(file.get(), static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), rows.data()))
    return fail("libpng failed writing " + path);
  // The flush reports write errors that FileCloser, ignoring fclose's result, would lose.
  if (std::fflush(file.get()) != 0) return fail("cannot write " + path + ": " + std::strerror(errno));
  return true;
}

}  // namespace host
