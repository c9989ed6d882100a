// SPDX-License-Identifier: GPL-2.0-or-later
// The story's entry point: one play from a scene to its end, returning how it
// ended. Every program and test plays the story through playStory; nothing
// else catches what ends a play early.
#pragma once

#include <functional>
#include <string>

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

// How a play ended.
struct PlayEnd {
  enum class Kind : std::uint8_t {
    finished,     // after the closing screen's key wait (or the program's end)
    breakKey,     // the player's break
    endedByHost,  // a closed window, a signal, the end of the input
    error,        // a run-time error
  };
  Kind kind = Kind::finished;
  HostEnd hostEnd = HostEnd::none;  // why, when endedByHost
  int errorCode = 0;                // when error: its number and program counter
  int programCounter = 0;

  // "Error 5 at pgm-ctr: 102" for an error, "" for every other end.
  std::string errorReport() const;
};

// Plays from `first` (the title screen unless told otherwise) to the end, on
// `state`. The screen mode is set and the screen cleared first, so a test can
// start at a later episode by presetting the state the earlier ones would have
// left.
PlayEnd playStory(Console& console, GameState& state, SceneId first = SceneId::title,
                  StoryObserver* observer = nullptr);

// The whole play on a fresh state, told in `language`.
PlayEnd playStory(Console& console, Language language = Language::finnish);

// Runs a program of the console's own primitives (a fuzzer's, a test's) to its
// end the same way.
PlayEnd playProgram(Console& console, const std::function<void(Console&)>& program);

}  // namespace orvokki
