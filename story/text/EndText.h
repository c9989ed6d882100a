// The texts of End, one member per text: what each language's table gives.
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
