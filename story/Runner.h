// SPDX-License-Identifier: GPL-2.0-or-later
// The scene runner inside the story layer; programs play through playStory
// (story/Story.h).
#pragma once

#include "console/Console.h"
#include "story/GameState.h"

namespace orvokki {

class StoryObserver;

// Sets the screen mode, clears the screen and plays the scenes from `first`
// until the story ends; a break, the host's end or a run-time error unwinds
// out of it.
void runScenes(Console& console, GameState& state, SceneId first, StoryObserver* observer);

}  // namespace orvokki
