#pragma once
// A plain RGB picture and its PNG writer (for the terrain analysis picture and match pictures).
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb lhs, Rgb rhs) { return lhs.r == rhs.r && lhs.g == rhs.g && lhs.b == rhs.b; }
};

class RgbImage {
 public:
  RgbImage(int width, int height, Rgb fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels off the picture are ignored when written and read as black.
  void set(int x, int y, Rgb colour);
  Rgb get(int x, int y) const;
  // Colour mixed into the pixel: alpha 0 keeps it, 1 replaces it.
  void blend(int x, int y, Rgb colour, double alpha);
  void fillRect(int left, int top, int right, int bottom, Rgb colour);  // right and bottom excluded
  void drawRect(int left, int top, int right, int bottom, Rgb colour);  // outline, right and bottom excluded
  void drawLine(int x1, int y1, int x2, int y2, Rgb colour);
  void drawCircle(int cx, int cy, int radius, Rgb colour);
  const std::vector<std::uint8_t>& data() const { return pixels_; }  // rows top to bottom, RGB

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// Writes the picture as an 8-bit RGB PNG. Returns false, with the reason in `error`, when the file
// cannot be written.
bool writePng(const RgbImage& image, const std::string& path, std::string* error = nullptr);

}  // namespace host
