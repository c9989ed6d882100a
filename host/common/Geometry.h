// SPDX-License-Identifier: GPL-2.0-or-later
// Where the 640 x 350 screen goes on a host's output: a 4:3 area centred with
// black bars, reached by a whole-number pre-scale (every screen pixel the
// same number of output pixels) followed by one smooth final scale, so that
// no row or column comes out thicker than its neighbours.
#pragma once

namespace orvokki::hostgeometry {

constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;
// The size of a window when nothing better is known.
constexpr int kBaseWindowWidth = 640;
constexpr int kBaseWindowHeight = 480;
// A window is never made smaller than this.
constexpr int kMinimumWindowWidth = 320;
constexpr int kMinimumWindowHeight = 240;

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The largest 4:3 rectangle centred in an output of the given size, in the
// output's own pixels. Empty for an empty output.
Rect letterbox(Size output);

// The whole-number factors by which the screen is enlarged before the final
// smooth scale to `target`: in each direction the smallest whole number that
// reaches it, so that the smooth scale only shrinks, by less than one enlarged
// pixel, blends about one output pixel at each edge and keeps every screen
// pixel's own colour.
Size preScaleFactors(Size target, Size screen);

// The first window size: the largest 4:3 size that fits in the usable desktop
// area with room for the window's frame; the smallest window at least.
Size initialWindowSize(Size usableDesktop);

// A size the window had in an earlier play, made to fit the usable desktop
// area (with room for the frame) as it is now: no larger than it, and no
// smaller than the smallest window.
Size rememberedWindowSize(Size remembered, Size usableDesktop);

}  // namespace orvokki::hostgeometry
