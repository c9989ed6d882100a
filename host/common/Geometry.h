// Where the 640 x 350 screen goes on a host's output: a 4:3 area centred with
// black bars, reached by a whole-number pre-scale (every screen pixel the
// same number of output pixels) followed by one smooth final scale, so that
// no row or column comes out thicker than its neighbours.
#pragma once

namespace orvokki::hostgeometry {

constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;
// The first window is a whole multiple of this.
constexpr int kBaseWindowWidth = 640;
constexpr int kBaseWindowHeight = 480;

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

// The first window size: the largest whole multiple of 640 x 480 that fits in
// the usable desktop area with room for the window's frame; 640 x 480 at least.
Size initialWindowSize(Size usableDesktop);

}  // namespace orvokki::hostgeometry
