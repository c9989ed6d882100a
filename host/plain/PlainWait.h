// SPDX-License-Identifier: GPL-2.0-or-later
// A wait of a plain host, the same on every platform: keys are read until one
// is there for the game, which the account is told of as it goes to the game;
// the end of the input ends the play, with what was typed at an open prompt
// shown whole. How keys are read and text written is the host's own.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "console/Host.h"
#include "host/plain/Account.h"

namespace orvokki::plain {

struct PlainStreams {
  std::function<void(const std::string&)> write;
  // Reads more keys into the queue; false at the end of the input, or when
  // the play is to stop (which the host's poll then says).
  std::function<bool()> readMore;
};

// Gives the game one key of `keys`, reading more as needed; or ends the play.
void takeKey(Host& host, Account& account, std::deque<Keystroke>& keys, const PlainStreams& streams,
             const Screen& screen, const TextCursor& cursor, KeyboardInput& input);

}  // namespace orvokki::plain
