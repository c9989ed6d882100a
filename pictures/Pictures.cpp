// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures/Pictures.h"

#include <array>

#include "console/Cp437.h"
#include "console/Drawing.h"

namespace orvokki {

namespace {

using Op = PictureStep::Op;

constexpr PictureStep line(int x1, int y1, int x2, int y2) {
  return {Op::line, x1, y1, x2, y2};
}

// The circle whose lower right arc, after the title's rows of blanks, is the
// trigger guard.
constexpr std::array kTitleCircle = {
    PictureStep{Op::circle, 200, 246, 36},
};

// The outline of the gun (steps 1 to 14 close on themselves), then the front
// of the trigger guard and the trigger.
constexpr std::array kTitleLines = {
    line(140, 200, 150, 220),  // rear of the hammer
    line(150, 220, 150, 235),  // rear of the frame
    line(150, 235, 111, 330),  // back of the grip
    line(111, 330, 171, 330),  // butt of the grip
    line(171, 330, 200, 246),  // front of the grip
    line(200, 246, 336, 246),  // underside of the barrel
    line(336, 246, 345, 232),  // step up at the muzzle end
    line(345, 232, 365, 232),  // underside of the muzzle end
    line(365, 232, 365, 215),  // muzzle
    line(365, 215, 352, 215),  // top of the muzzle end
    line(352, 215, 348, 210),  // step up to the top of the barrel
    line(348, 210, 170, 210),  // top of the barrel
    line(170, 210, 160, 190),  // front of the hammer
    line(160, 190, 140, 200),  // top of the hammer
    line(238, 246, 235, 252),  // front end of the trigger guard
    line(210, 246, 215, 260),  // trigger
};

// A red flower with a yellow centre on a green stem, in a brown pot; drawn in
// the left margin beside the office's narration.
constexpr std::array kFlowerPot = {
    line(30, 210, 50, 210),  // bottom of the pot
    line(22, 185, 58, 185),  // rim
    line(22, 185, 30, 210),  // left side
    line(58, 185, 50, 210),  // right side
    PictureStep{Op::paint, 45, 195},
    PictureStep{Op::setColor, 2},
    PictureStep{Op::box, 36, 184, 42, 155, 2},  // the stem
    PictureStep{Op::paint, 39, 156},
    PictureStep{Op::setColor, 4},
    PictureStep{Op::circle, 44, 160, 10},  // five petals
    PictureStep{Op::paint, 44, 160},
    PictureStep{Op::circle, 29, 145, 10},
    PictureStep{Op::paint, 29, 145},
    PictureStep{Op::circle, 29, 155, 10},
    PictureStep{Op::paint, 29, 155},
    PictureStep{Op::circle, 40, 140, 10},
    PictureStep{Op::paint, 40, 140},
    PictureStep{Op::circle, 50, 150, 10},
    PictureStep{Op::paint, 50, 150},
    PictureStep{Op::setColor, 14},
    PictureStep{Op::circle, 39, 150, 10},  // the centre of the flower
    PictureStep{Op::paint, 39, 150},
};

}  // namespace

std::span<const PictureStep> pictureSteps(PictureId id) {
  switch (id) {
    case PictureId::titleCircle:
      return kTitleCircle;
    case PictureId::titleLines:
      return kTitleLines;
    case PictureId::flowerPot:
      return kFlowerPot;
  }
  return {};
}

void drawPicture(Console& console, PictureId id) {
  for (const PictureStep& step : pictureSteps(id)) {
    switch (step.op) {
      case Op::setColor:
        console.setColor(step.a);
        break;
      case Op::line:
        drawLine(console, step.a, step.b, step.c, step.d);
        break;
      case Op::box:
        drawBox(console, step.a, step.b, step.c, step.d, step.e);
        break;
      case Op::circle:
        drawCircle(console, step.a, step.b, step.c);
        break;
      case Op::paint:
        paintRegion(console, step.a, step.b);
        break;
    }
  }
}

}  // namespace orvokki
