// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/aspect/AspectScale.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/png/Png.h"

namespace orvokki::aspect {

namespace {

// For each output position along one axis, the source positions it covers
// and how much of each.
struct Span {
  int first = 0;
  std::vector<double> weights;  // of source positions first, first + 1, ...
};

// Output position i covers the source from i * step to (i + 1) * step, and its weights add up to
// 1. For 350 rows scaled to 960, step is about 0.365; output row 2 covers 0.729 to 1.094, so
// source row 0 weighs 0.743 and row 1 weighs 0.257.
std::vector<Span> spans(int sourceSize, int outputSize) {
  std::vector<Span> result(static_cast<std::size_t>(outputSize));
  const double step = static_cast<double>(sourceSize) / outputSize;
  for (int i = 0; i < outputSize; ++i) {
    const double from = i * step;
    const double to = (i + 1) * step;
    Span& span = result[static_cast<std::size_t>(i)];
    span.first = static_cast<int>(std::floor(from));
    // The bound on `sourceSize` matters at the last position, where rounding may put `to` slightly
    // past the end and `at` would read outside the picture.
    for (int s = span.first; s < sourceSize && s < to; ++s) {
      const double overlap = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
      span.weights.push_back(overlap / step);
    }
  }
  return result;
}

}  // namespace

RgbImage scaleByArea(const RgbImage& source, int width, int height) {
  // Checked before spans, which divides by the output size.
  if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) {
    throw std::invalid_argument("an empty picture cannot be scaled");
  }
  const std::vector<Span> columns = spans(source.width, width);
  const std::vector<Span> rows = spans(source.height, height);
  RgbImage out;
  out.width = width;
  out.height = height;
  out.rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      double sum[3] = {0, 0, 0};
      for (std::size_t dy = 0; dy < row.weights.size(); ++dy) {
        for (std::size_t dx = 0; dx < column.weights.size(); ++dx) {
          // Both axes' weights add up to 1, so these products do too, and `sum` is already the
          // average.
          const double w = row.weights[dy] * column.weights[dx];
          const std::uint8_t* p =
              source.at(column.first + static_cast<int>(dx), row.first + static_cast<int>(dy));
          for (int c = 0; c < 3; ++c) sum[c] += w * p[c];
        }
      }
      for (const double v : sum) {
        // Rounded to the nearest value, then clamped so that a small floating-point excess cannot
        // wrap round in the byte.
        out.rgb.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
      }
    }
  }
  return out;
}

bool readPng(const std::string& path, RgbImage& image, std::string& error) {
  png_image png{};
  // libpng wants the structure zeroed and the version set before the first call.
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    error = png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGB;
  // From here on `image` is changed, even if the decoding below fails.
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means rows packed without padding, as `at` expects.
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    error = png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

bool writePng(const RgbImage& image, const std::string& path, std::string& error) {
  return png::write(png::Image{.width = image.width,
                               .height = image.height,
                               .format = png::PixelFormat::rgb8,
                               .pixels = image.rgb},
                    path, error);
}

}  // namespace orvokki::aspect
