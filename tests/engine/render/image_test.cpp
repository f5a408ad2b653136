/*
 * Writes pictures and hand-made bytes into a temporary folder and reads them back through `Image`.
 * One test compares `measure` with known sizes and expects nothing where no usable header is
 * found; the other loads a PNG and checks the alpha of its pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/render/image.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

TEST(ImageTest, ItsSizeComesFromTheHeaderOfAPngOrAJpegAndOfNothingElse) {
  const TemporaryFolder folder;
  ASSERT_TRUE(Image(37, 5, kRed).save(folder.Path() + "/wide.png"));
  ASSERT_TRUE(Image(6, 41, kBlue).save(folder.Path() + "/tall.jpg"));
  const std::string png = folder.Path() + "/wide.png";
  const std::string jpeg = folder.Path() + "/tall.jpg";
  // A PNG named as a JPEG is still a PNG, as for `load`.
  ASSERT_EQ(std::rename(png.c_str(), (folder.Path() + "/wide.jpg").c_str()), 0);

  struct Case {
    std::string path;
    std::optional<std::pair<int, int>> size;
  };
  // The lengths 24 and 10 are given because these bytes hold zeros, at which a plain literal would
  // be cut short. The width in "huge.png" is 0x80000000, one more than a 32-bit int can hold, so
  // it must give no size rather than a negative one.
  const Case kCases[] = {
      {folder.Path() + "/wide.jpg", std::pair(37, 5)},
      {jpeg, std::pair(6, 41)},
      {folder.Write("text.png", "not a picture at all"), std::nullopt},
      {folder.Write("cut.png", "\x89PNG\r\n\x1a\n"), std::nullopt},
      {folder.Write("huge.png",
                    std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x80\0\0\0\0\0\0\x01", 24)),
       std::nullopt},
      {folder.Write("cut.jpg", std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10)), std::nullopt},
      {folder.Path() + "/absent.png", std::nullopt},
  };
  for (const Case& test : kCases) {
    const std::optional<PixelSize> size = Image::measure(test.path);
    // Stops the test on a mismatch, so `*test.size` below is read only when it holds a value.
    ASSERT_EQ(size.has_value(), test.size.has_value()) << test.path;
    if (size) {
      EXPECT_EQ(std::pair(size->width, size->height), *test.size) << test.path;
    }
  }
}

TEST(ImageTest, AColourKeyedPngKeepsItsClearPixelsClear) {
  const TemporaryFolder folder;
  // Two pixels of RGB, red and green, with green named transparent in a "tRNS" chunk.
  const std::string path = folder.Write(
      "keyed.png",
      std::string(
          "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0\x7b\x40\xe8\xdd"
          "\0\0\0\x06tRNS\0\0\0\xff\0\0\xd0\x3e\x33\x7c"
          "\0\0\0\x0fIDAT\x78\x9c\x63\xf8\xcf\xc0\xc0\xf0\x9f\x01\0\x07\xff\x01\xff\x01\x7f\x89\xa7"
          "\0\0\0\0IEND\xae\x42\x60\x82",
          90));
  // A loader that dropped the colour key would give both pixels an alpha of 255.
  const Image image = Image::load(path);
  ASSERT_EQ(image.width(), 2);
  EXPECT_EQ(image.at(0, 0).a, 255);
  EXPECT_EQ(image.at(0, 0).r, 255);
  EXPECT_EQ(image.at(1, 0).a, 0);
}

}  // namespace
}  // namespace engine
