// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of Episode 1, the house: one member per text, nested by scene; every
// language's table gives each of them (story/text/<Language>Episode1.cpp).
#pragma once

#include "story/text/Block.h"

namespace orvokki {

struct Episode1Text {
  struct Office {
    Block<4> watering;
    Text intro;
    Block<3> options;
    Text prompt;
    Block<2> torch;
    Block<3> doorOpens;
    Block<3> doorLocked;
    Text flowerPotPicture;
  };

  struct Corridor {
    Block<2> intro;
    Block<4> options;
    Text prompt;
    Block<4> liftStops;
    Block<4> stairs;
    Block<3> hatchShut;
    Block<2> noHatch;
  };

  struct Lift {
    Text intro;
    Block<2> options;
    Block<5> button;
    Block<1> hatchFirst;
    Block<1> skipCodeFound;
  };

  struct Shaft {
    Block<2> intro;
    Block<3> options;
    Block<4> shout;
    Block<5> dance;
    Block<2> climb;
  };

  struct Crash {
    Block<5> intro;
    Block<2> options;
    Block<1> climb;
    Block<5> stay;
  };

  struct Roof {
    Block<2> intro;
    Block<3> options;
    Block<3> jump;
    Block<3> ball;
    Block<4> gadget;
  };

  struct Landing {
    Block<7> flight;
    Text pressKey;
  };

  Text action;
  Office office;
  Corridor corridor;
  Lift lift;
  Shaft shaft;
  Crash crash;
  Roof roof;
  Landing landing;
  Text heading;
  Text name;
};

}  // namespace orvokki
