// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of the end screen and the closing screen: one member per text, nested by scene; every
// language's table gives each of them (story/text/<Language>End.cpp).
#pragma once

#include "story/text/Block.h"

namespace orvokki {

struct EndText {
  struct EndScreen {
    Text died;
    Text theEnd;
    Text credits;
    Block<6> creditRows;
    Text thanks;
    Block<7> thanksRows;
  };

  struct Closing {
    Text feedback;
    Text address;
    Text homePage;
    Text homeAddress;
    Text thanks;
    Text maker;
  };

  EndScreen endScreen;
  Closing closing;
};

}  // namespace orvokki
