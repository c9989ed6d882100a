// SPDX-License-Identifier: GPL-2.0-or-later
// Plays many roads through the whole story on a host that types a seeded
// random mix of keys, checks the story's invariants after every wait, and
// records which scenes and outcomes were reached.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "story/GameState.h"

namespace orvokki {

struct Outcome;

struct RandomPlayOptions {
  std::uint64_t seed = 1;
  long long keystrokes = 200000;    // the total to type over all plays
  long long maxKeysPerPlay = 4000;  // a play longer than this is ended by the player's host
};

struct RandomPlayReport {
  int plays = 0;
  int finished = 0;  // ended after the closing screen
  int breaks = 0;    // ended by the break key, at random
  int stopped = 0;   // ended by the player at the per-play limit
  int deaths = 0;
  long long keystrokes = 0;
  long long waits = 0;
  std::set<SceneId> scenesShown;
  std::set<const Outcome*> outcomesTaken;
  bool continuationTaken = false;
  std::vector<std::string> violations;  // broken invariants; empty when all held

  // The scenes and outcomes of the story that no play reached.
  std::vector<std::string> unreached() const;
};

RandomPlayReport playRandomly(const RandomPlayOptions& options);

}  // namespace orvokki
