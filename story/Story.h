// The story's entry point: the whole play from the title screen to the closing
// screen, on a fresh GameState.
#pragma once

#include "console/Console.h"
#include "story/GameState.h"

namespace orvokki {

struct Outcome;

// Watches a play from outside: told of every scene shown and every outcome
// taken, for tools that explore the story.
class StoryObserver {
 public:
  virtual ~StoryObserver() = default;
  virtual void sceneShown(SceneId id) { (void)id; }
  // `outcome` is one of the story's own outcomes; nullptr for the continuation.
  virtual void outcomeTaken(SceneId id, const Outcome* outcome) {
    (void)id;
    (void)outcome;
  }
};

// Runs one play. Returns after the closing screen's key wait; a break or a
// run-time error ends it early by exception (see console/Errors.h).
void runStory(Console& console);

// The same, on a given state, for tools that watch the flags.
void runStory(Console& console, GameState& state);

// The same, starting at `first` instead of the title screen (the screen mode is
// still set and the screen cleared first). For tests that reach a later
// episode by presetting the state that the earlier ones would have left.
void runStoryFrom(Console& console, GameState& state, SceneId first,
                  StoryObserver* observer = nullptr);

}  // namespace orvokki
