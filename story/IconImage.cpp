// SPDX-License-Identifier: GPL-2.0-or-later
#include "story/IconImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "console/Palette.h"

namespace orvokki {

namespace {

constexpr int kSamplesPerAxis = 4;  // 16 samples a pixel smooth the edges
constexpr int kInkColour = 6;       // the picture's own brown
constexpr int kRimColour = 8;       // a dark grey edge keeps the square apart from dark panels
constexpr int kGroundColour = 0;    // the screen's black

// Where the picture goes in the square and how thick its strokes are drawn.
struct Layout {
  double scale = 1;    // output pixels per display unit (a screen pixel's width)
  double originX = 0;  // output position of the picture's top-left corner
  double originY = 0;
  double reach = 0;  // how far, in display units, ink spreads around each screen pixel
  double cornerRadius = 0;
  double rimWidth = 0;
};

Layout layoutFor(const InkMask& picture, int sizePx) {
  const double size = sizePx;
  Layout l;
  l.cornerRadius = size / 8;
  l.rimWidth = std::max(1.0, size / 48);
  const double inset = size / 10 + l.rimWidth;
  const double room = size - 2 * inset;
  const double widthUnits = picture.width;
  const double heightUnits = picture.height * kPixelAspect;
  l.scale = std::min(room / widthUnits, room / heightUnits);
  l.originX = (size - widthUnits * l.scale) / 2;
  l.originY = (size - heightUnits * l.scale) / 2;
  // A one-pixel line of the screen shrinks far below a pixel of a small icon;
  // it is widened so that every stroke shows.
  const double strokePx = std::max(1.4, size / 64);
  l.reach = std::max(0.0, strokePx / l.scale / 2 - 0.5);
  return l;
}

// Signed distance from (x, y) to the edge of the rounded square, negative inside.
double squareDistance(double x, double y, double size, double radius) {
  const double half = size / 2;
  const double qx = std::abs(x - half) - (half - radius);
  const double qy = std::abs(y - half) - (half - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// Whether the point (u, v) in display units lies within `reach` of an ink
// pixel; screen pixel (x, y) covers [x, x + 1] x [y * aspect, (y + 1) * aspect].
bool inkNear(const InkMask& picture, double u, double v, double reach) {
  const int x0 = static_cast<int>(std::floor(u - reach)) - 1;
  const int x1 = static_cast<int>(std::floor(u + reach));
  const int y0 = static_cast<int>(std::floor((v - reach) / kPixelAspect)) - 1;
  const int y1 = static_cast<int>(std::floor((v + reach) / kPixelAspect));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (!picture.at(x, y)) continue;
      const double dx = std::max({x - u, 0.0, u - (x + 1)});
      const double dy = std::max({y * kPixelAspect - v, 0.0, v - (y + 1) * kPixelAspect});
      if (dx * dx + dy * dy <= reach * reach) return true;
    }
  }
  return false;
}

}  // namespace

RgbaImage renderIcon(const InkMask& picture, int sizePx) {
  if (sizePx < 8) throw std::invalid_argument("an icon is at least 8 pixels across");
  if (picture.width <= 0 || picture.height <= 0) throw std::invalid_argument("empty picture");
  const Layout l = layoutFor(picture, sizePx);
  const double size = sizePx;

  RgbaImage image;
  image.size = sizePx;
  image.rgba.assign(static_cast<std::size_t>(sizePx) * static_cast<std::size_t>(sizePx) * 4, 0);
  constexpr double samples = kSamplesPerAxis * kSamplesPerAxis;
  for (int py = 0; py < sizePx; ++py) {
    for (int px = 0; px < sizePx; ++px) {
      double red = 0, green = 0, blue = 0, cover = 0;  // premultiplied sums
      for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
          const double x = px + (sx + 0.5) / kSamplesPerAxis;
          const double y = py + (sy + 0.5) / kSamplesPerAxis;
          const double edge = squareDistance(x, y, size, l.cornerRadius);
          if (edge > 0) continue;
          int colour = kGroundColour;
          if (inkNear(picture, (x - l.originX) / l.scale, (y - l.originY) / l.scale, l.reach)) {
            colour = kInkColour;
          } else if (edge > -l.rimWidth) {
            colour = kRimColour;
          }
          const Rgb& rgb = kPalette[static_cast<std::size_t>(colour)];
          red += rgb.red;
          green += rgb.green;
          blue += rgb.blue;
          cover += 1;
        }
      }
      const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(sizePx) +
                              static_cast<std::size_t>(px)) *
                             4;
      if (cover == 0) continue;
      image.rgba[at] = static_cast<std::uint8_t>(std::lround(red / cover));
      image.rgba[at + 1] = static_cast<std::uint8_t>(std::lround(green / cover));
      image.rgba[at + 2] = static_cast<std::uint8_t>(std::lround(blue / cover));
      image.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(255 * cover / samples));
    }
  }
  return image;
}

}  // namespace orvokki
