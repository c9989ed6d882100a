// SPDX-License-Identifier: GPL-2.0-or-later
// How steps of the engine end, as the one place that learns how a play ends
// (playProgram, story/Story.h) tells it: the tests read a run-time error's
// number, the player's break and the host's end from the end value, as every
// program does, and catch nothing themselves.
#pragma once

#include <utility>

#include "console/Console.h"
#include "story/Story.h"

namespace orvokki::testing {

// How `steps` (called with no arguments) end on `console`: finished when they
// return.
template <class Steps>
PlayEnd endOf(Console& console, Steps&& steps) {
  return playProgram(console, [&](Console&) { std::forward<Steps>(steps)(); });
}

// The number of the run-time error `steps` end with; 0 when they end without
// one.
template <class Steps>
int errorOf(Console& console, Steps&& steps) {
  const PlayEnd end = endOf(console, std::forward<Steps>(steps));
  return end.kind == PlayEnd::Kind::error ? end.errorCode : 0;
}

}  // namespace orvokki::testing
