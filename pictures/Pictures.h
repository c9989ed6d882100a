// The two line drawings of the story, as constant lists of drawing steps: the
// handgun of the title screen (in two pieces, drawn around rows of blanks) and
// the flower pot of the office.
#pragma once

#include <span>
#include <string_view>

#include "console/Console.h"

namespace orvokki {

enum class PictureId { titleCircle, titleLines, flowerPot };

struct PictureStep {
  enum class Op { setColor, line, box, circle, paint };
  Op op;
  int a = 0, b = 0, c = 0, d = 0, e = 0;
};

std::span<const PictureStep> pictureSteps(PictureId id);

// What the picture shows, in the story's language, for hosts that describe
// pictures instead of drawing them; empty for a piece that is part of a
// picture rather than a whole one.
std::string_view pictureDescription(PictureId id);

// Performs the steps of the piece in order. Prints, clears and waits for nothing.
void drawPicture(Console& console, PictureId id);

}  // namespace orvokki
