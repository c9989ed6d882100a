// SPDX-License-Identifier: GPL-2.0-or-later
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

// Performs the steps of the piece in order. Prints, clears and waits for
// nothing; what the picture shows is the story's to say (Console::notePicture).
void drawPicture(Console& console, PictureId id);

}  // namespace orvokki
