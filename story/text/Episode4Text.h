// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of Episode 4, the neighbour: one member per text, nested by scene; every
// language's table gives each of them (story/text/<Language>Episode4.cpp).
#pragma once

#include "story/text/Block.h"

namespace orvokki {

struct Episode4Text {
  struct Window {
    Block<5> intro;
    Block<3> cleaning;
    Block<1> noSupplies;
    Block<8> roof;
    Block<5> watchGame;
    Block<3> options;
    Text prompt;
  };

  struct Captured {
    Block<16> story;
  };

  struct Closet {
    Block<14> intro;
    Block<1> struggle;
    Block<2> chat;
    Block<3> options;
    Text prompt;
  };

  struct Escape {
    Block<8> story;
  };

  struct Sling {
    Block<8> intro;
    Block<4> hesitation;
    Block<3> seriousness;
    Block<3> autograph;
    Block<3> options;
    Text prompt;
  };

  struct Shot {
    Block<10> story;
  };

  struct Finale {
    Block<11> story;
  };

  Text pressKey;
  Window window;
  Captured captured;
  Closet closet;
  Escape escape;
  Sling sling;
  Shot shot;
  Finale finale;
  Text heading;
  Text name;
};

}  // namespace orvokki
