// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of the title screen, the briefing and the background: one member per text, nested by
// scene; every language's table gives each of them (story/text/<Language>Title.cpp).
#pragma once

#include "story/text/Block.h"

namespace orvokki {

struct TitleText {
  struct Title {
    Text welcome;
    Text designedBy;
    Text maker;
    Text pressKey;
    Text picture;
  };

  struct Briefing {
    Text youAre;
    Text firstTask;
    Text coverNamePrompt;
    Text defaultCoverName;
    Text coverNameBefore;
    Text coverNameAfter;
    Text secondTask;
    Block<2> options;
    Text prompt;
  };

  struct Background {
    Block<3> paragraph1;
    Block<3> paragraph2;
    Block<3> paragraph3;
    Text pressKey;
  };

  Title title;
  Briefing briefing;
  Background background;
};

}  // namespace orvokki
