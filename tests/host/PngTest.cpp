/*
 * Checks the PNG writer and the RgbImage drawing calls it relies on. A written file is read back
 * as raw bytes and its header fields are compared with the picture's size and format. A failed
 * write must leave a message that names the path, and drawing past the picture's edges must be
 * clipped. Each test builds its own image and file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/render/Png.h"

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, which the
// size assertion below then catches.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins four bytes from `at` onward, most significant first, as PNG stores its integers; the
// caller must keep at + 3 inside the vector.
std::uint32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

}  // namespace

TEST(PngWriter, WritesAPngOfThePicturesSize) {
  host::RgbImage image(37, 21, {10, 20, 30});
  image.drawLine(0, 0, 36, 20, {255, 0, 0});
  const std::string path = ::testing::TempDir() + "/brivane_png_test.png";
  std::string error;
  ASSERT_TRUE(host::writePng(image, path, &error)) << error;
  const std::vector<unsigned char> bytes = readFile(path);
  // 8 signature bytes plus the IHDR chunk's 4-byte length, 4-byte type, 13 data bytes and 4-byte
  // CRC come to 33, so a larger file has data after the header.
  ASSERT_GT(bytes.size(), 33u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  // IHDR must be the first chunk: its type sits at offsets 12 to 15, after the signature and the
  // length, then the width at 16 and the height at 20.
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(bigEndian(bytes, 16), 37u);
  EXPECT_EQ(bigEndian(bytes, 20), 21u);
  EXPECT_EQ(bytes[24], 8);  // bits per channel
  EXPECT_EQ(bytes[25], 2);  // RGB
  std::remove(path.c_str());
}

TEST(PngWriter, ReportsWhatWentWrong) {
  std::string error;
  // A folder that does not exist makes the write fail, and the message has to contain the path so
  // a user can see which file was meant.
  EXPECT_FALSE(host::writePng(host::RgbImage(4, 4), "/nonexistent-folder/picture.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/picture.png"), std::string::npos);
  // A picture with no pixels is refused rather than written.
  EXPECT_FALSE(host::writePng(host::RgbImage(0, 0), ::testing::TempDir() + "/empty.png", &error));
}

TEST(PngWriter, DrawingStaysOnThePicture) {
  host::RgbImage image(8, 8);
  image.drawLine(-20, 3, 30, 3, {1, 2, 3});
  image.fillRect(-5, -5, 2, 2, {9, 9, 9});
  image.blend(7, 7, {200, 100, 50}, 0.5);
  // The line runs from x = -20 to x = 30 on row 3, so after clipping it fills the whole row from
  // column 0 to column 7.
  EXPECT_EQ(image.get(0, 3), (host::Rgb{1, 2, 3}));
  EXPECT_EQ(image.get(7, 3), (host::Rgb{1, 2, 3}));
  // The rectangle that starts off the picture must still paint (1,1) but not (2,2), which keeps
  // the image's default black.
  EXPECT_EQ(image.get(1, 1), (host::Rgb{9, 9, 9}));
  EXPECT_EQ(image.get(2, 2), (host::Rgb{0, 0, 0}));
  // Blending (200,100,50) at 0.5 over black halves each channel, giving (100,50,25).
  EXPECT_EQ(image.get(7, 7), (host::Rgb{100, 50, 25}));
  EXPECT_EQ(image.get(99, 0), (host::Rgb{0, 0, 0}));
}
