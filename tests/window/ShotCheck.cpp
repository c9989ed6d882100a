// SPDX-License-Identifier: GPL-2.0-or-later
// Checks a screenshot of the game's window against the screen the story shows
// for the same keys on the headless host: the screen must fill the largest
// centred 4:3 area with black bars around it, every screen pixel must show its
// colour, and the edges between pixels must sit where an exact 4:3 scale puts
// them, each blended over at most about one output pixel (sharp, even rows and
// columns).
//
// Usage: window-shot-check [--area] [--language CODE] SHOT.png KEYS
//   KEYS is UTF-8, "\n" being Enter; the story is played with them on the
//   headless host, in the language CODE (Finnish unless given), until it
//   waits for more. With --area the shot is the 4:3 area alone, its sides
//   rounded to whole pixels, and all of it is screen.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/Language.h"
#include "console/Palette.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tests/KeysFromUtf8.h"
#include "tests/window/PngRead.h"

namespace {

using namespace orvokki;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) *
                3];
  }
};

bool readPng(const char* path, Image& image) {
  testpng::RgbImage read;
  if (!testpng::readRgb(path, read)) return false;
  image = {read.width, read.height, std::move(read.rgb)};
  return true;
}

Screen referenceScreen(const std::string& utf8Keys, Language language) {
  HeadlessHost host;
  host.addKeys(orvokki::testing::keysFromUtf8(utf8Keys));
  Console console(host);
  const PlayEnd end = playStory(console, language);
  if (end.kind != PlayEnd::Kind::endedByHost) {
    throw std::runtime_error("the story did not stop at a wait for more keys");
  }
  return console.screen();
}

double distance2(const unsigned char* p, const Rgb& c) {
  const double dr = p[0] - c.red;
  const double dg = p[1] - c.green;
  const double db = p[2] - c.blue;
  return dr * dr + dg * dg + db * db;
}

int nearestColour(const unsigned char* p) {
  int best = 0;
  for (int i = 1; i < 16; ++i) {
    if (distance2(p, kPalette[static_cast<std::size_t>(i)]) <
        distance2(p, kPalette[static_cast<std::size_t>(best)])) {
      best = i;
    }
  }
  return best;
}

// How far an output pixel is from colour a towards colour b, 0 ... 1.
double towards(const unsigned char* p, const Rgb& a, const Rgb& b) {
  const double d[3] = {double(b.red) - a.red, double(b.green) - a.green, double(b.blue) - a.blue};
  const double v[3] = {double(p[0]) - a.red, double(p[1]) - a.green, double(p[2]) - a.blue};
  const double t =
      (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  return std::clamp(t, 0.0, 1.0);
}

struct EdgeStats {
  int edges = 0;
  double worstOffsetPx = 0;
  double blendedPixels = 0;
};

// Measures the edges between screen rows (or columns when `across`) where two
// rows of one colour meet two rows of another.
void measureEdges(const Image& shot, const Screen& ref, double left, double top, double sx,
                  double sy, bool across, EdgeStats& stats) {
  const int lines = across ? kScreenWidthPx : kScreenHeightPx;
  const int along = across ? kScreenHeightPx : kScreenWidthPx;
  const double scale = across ? sx : sy;
  for (int e = 2; e + 1 < lines; ++e) {
    for (int u = 1; u + 1 < along; ++u) {
      auto refAt = [&](int line, int v) { return across ? ref.at(line, v) : ref.at(v, line); };
      const int a = refAt(e - 2, u);
      const int b = refAt(e, u);
      if (a == b) continue;
      // A straight piece of edge: two lines of one colour meet two of the
      // other here and beside it, so nothing else blends into the measurement.
      bool straight = true;
      for (int v = u - 1; v <= u + 1; ++v) {
        straight = straight && refAt(e - 2, v) == a && refAt(e - 1, v) == a && refAt(e, v) == b &&
                   refAt(e + 1, v) == b;
      }
      if (!straight) continue;
      const double expected = (across ? left : top) + e * scale;
      const double middle = across ? top + (u + 0.5) * sy : left + (u + 0.5) * sx;
      const int fixedPx = static_cast<int>(std::floor(middle));
      const int first = static_cast<int>(std::floor(expected - 1.5 * scale));
      const int last = static_cast<int>(std::floor(expected + 1.5 * scale));
      double aPixels = 0;
      int blended = 0;
      for (int q = first; q <= last; ++q) {
        const unsigned char* p = across ? shot.at(q, fixedPx) : shot.at(fixedPx, q);
        const double t = towards(p, kPalette[static_cast<std::size_t>(a)],
                                 kPalette[static_cast<std::size_t>(b)]);
        aPixels += 1 - t;
        if (t > 0.1 && t < 0.9) ++blended;
      }
      const double measured = first + aPixels;
      stats.worstOffsetPx = std::max(stats.worstOffsetPx, std::abs(measured - expected));
      stats.blendedPixels += blended;
      ++stats.edges;
    }
  }
}

int check(const Image& shot, const Screen& ref, bool wholeShot) {
  // The largest 4:3 area, centred.
  double w = shot.width;
  double h = shot.height;
  if (wholeShot) {
    if (std::abs(w * 3 - h * 4) > 4) {
      std::printf("FAIL: the shot (%dx%d) is not a 4:3 area\n", shot.width, shot.height);
      return 1;
    }
  } else if (w * 3 > h * 4) {
    w = h * 4 / 3;
  } else {
    h = w * 3 / 4;
  }
  const double left = (shot.width - w) / 2;
  const double top = (shot.height - h) / 2;
  const double sx = w / kScreenWidthPx;
  const double sy = h / kScreenHeightPx;
  std::printf("shot %dx%d: screen area %.1fx%.1f at (%.1f, %.1f)\n", shot.width, shot.height, w, h,
              left, top);

  long lit = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool inside = x >= left - 1 && x < left + w + 1 && y >= top - 1 && y < top + h + 1;
      const unsigned char* p = shot.at(x, y);
      if (!inside && (p[0] | p[1] | p[2]) != 0) {
        std::printf("FAIL: the bar at (%d, %d) is not black\n", x, y);
        return 1;
      }
      if (inside && (p[0] | p[1] | p[2]) != 0) ++lit;
    }
  }
  if (lit == 0) {
    std::printf("FAIL: nothing is shown\n");
    return 1;
  }

  int wrong = 0;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const int px = static_cast<int>(left + (x + 0.5) * sx);
      const int py = static_cast<int>(top + (y + 0.5) * sy);
      if (nearestColour(shot.at(px, py)) != ref.at(x, y)) ++wrong;
    }
  }
  std::printf("screen pixels in the wrong colour: %d\n", wrong);
  if (wrong > 0) {
    std::printf("FAIL: the window does not show the expected screen\n");
    return 1;
  }

  EdgeStats rows;
  EdgeStats columns;
  measureEdges(shot, ref, left, top, sx, sy, false, rows);
  measureEdges(shot, ref, left, top, sx, sy, true, columns);
  for (const auto& [name, s] : {std::pair{"rows", rows}, std::pair{"columns", columns}}) {
    const double blended = s.edges > 0 ? s.blendedPixels / s.edges : 0;
    std::printf("%s: %d edges, worst offset %.2f px, %.2f blended pixels per edge\n", name, s.edges,
                s.worstOffsetPx, blended);
    if (s.edges < 10) {
      std::printf("FAIL: too few straight edges between %s to judge them\n", name);
      return 1;
    }
    if (s.worstOffsetPx > 0.35) {
      std::printf("FAIL: uneven %s: an edge is %.2f px from its place\n", name, s.worstOffsetPx);
      return 1;
    }
    if (blended > 1.1) {
      std::printf("FAIL: blurred %s: %.2f blended pixels per edge\n", name, blended);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool wholeShot = false;
  bool usable = true;
  Language language = Language::finnish;
  int at = 1;
  for (; at < argc && std::string(argv[at]).starts_with("--"); ++at) {
    const std::string option = argv[at];
    const std::optional<Language> named =
        option == "--language" && at + 1 < argc ? languageFromCode(argv[++at]) : std::nullopt;
    if (option == "--area") {
      wholeShot = true;
    } else if (named) {
      language = *named;
    } else {
      usable = false;
    }
  }
  if (argc - at != 2 || !usable) {
    std::fprintf(stderr, "usage: window-shot-check [--area] [--language CODE] SHOT.png KEYS\n");
    return 2;
  }
  Image shot;
  const char* path = argv[at];
  if (!readPng(path, shot)) {
    std::fprintf(stderr, "window-shot-check: cannot read %s\n", path);
    return 2;
  }
  return check(shot, referenceScreen(argv[at + 1], language), wholeShot);
}
