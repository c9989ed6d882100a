// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of Episode 2, the journey: one member per text, nested by scene; every
// language's table gives each of them (story/text/<Language>Episode2.cpp).
#pragma once

#include "story/text/Block.h"

namespace orvokki {

struct Episode2Text {
  struct Street {
    Block<4> intro;
    Block<3> options;
    Block<3> loudspeaker;
    Block<3> pizza;
    Block<3> plumber;
  };

  struct Shop {
    Block<2> intro;
    Block<3> options;
    Block<4> discount;
    Block<4> scissors;
    Block<5> screwdriver;
  };

  struct Plan {
    Block<3> intro;
    Block<3> options;
    Block<1> sticker;
    Block<1> nails;
    Block<1> screw;
  };

  struct Counter {
    Block<1> intro;
    Block<3> options;
    Block<7> roar;
    Block<1> notYet;
    Block<2> screwdriverBack;
    Block<2> fist;
  };

  struct Complaint {
    Block<13> speech;
    Text pressKey;
  };

  Text action;
  Street street;
  Shop shop;
  Plan plan;
  Counter counter;
  Complaint complaint;
  Text heading;
  Text name;
};

}  // namespace orvokki
