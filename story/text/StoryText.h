// SPDX-License-Identifier: GPL-2.0-or-later
// Every text of the story in one language: one struct per scene group, one
// member per text. The scenes are written once (story/*Scenes.cpp) over these
// members; each language gives its own table of them.
#pragma once

#include <functional>

#include "console/Language.h"
#include "story/text/EndText.h"
#include "story/text/Episode1Text.h"
#include "story/text/Episode2Text.h"
#include "story/text/Episode3Text.h"
#include "story/text/Episode4Text.h"
#include "story/text/TitleText.h"

namespace orvokki {

struct StoryText {
  const TitleText& title;
  const Episode1Text& episode1;
  const Episode2Text& episode2;
  const Episode3Text& episode3;
  const Episode4Text& episode4;
  const EndText& end;
};

// The story's texts in `language`.
const StoryText& storyText(Language language);

}  // namespace orvokki
