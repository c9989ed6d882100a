// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of Episode 3, the mansion: one member per text, nested by scene; every
// language's table gives each of them (story/text/<Language>Episode3.cpp).
#pragma once

#include "story/text/Block.h"

namespace orvokki {

struct Episode3Text {
  struct Gate {
    Block<7> intro;
    Block<4> options;
    Block<3> loudspeakerWelcome;
    Block<3> loudspeakerDoubt;
    Block<4> plumber;
    Block<6> pizza;
    Block<1> noSuit;
  };

  struct Hall {
    Block<7> intro;
    Block<3> options;
    Block<10> rescue;
    Block<2> conscience;
    Block<4> sausage;
  };

  struct Shoelaces {
    Block<2> intro;
    Block<2> options;
    Block<1> tie;
    Block<1> leave;
  };

  struct Talk {
    Block<1> intro;
    Block<3> options;
    Block<12> time;
    Block<14> neighbour;
    Block<5> why;
  };

  struct Farewell {
    Block<4> story;
    Text pressKey;
  };

  Text action;
  Text question;
  Gate gate;
  Hall hall;
  Shoelaces shoelaces;
  Talk talk;
  Farewell farewell;
  Text heading;
  Text name;
};

}  // namespace orvokki
