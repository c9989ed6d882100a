// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/PlainWait.h"

namespace orvokki::plain {

void takeKey(Host& host, Account& account, std::deque<Keystroke>& keys, const PlainStreams& streams,
             const Screen& screen, const TextCursor& cursor, KeyboardInput& input) {
  while (keys.empty()) {
    host.poll(input);
    if (input.interrupted()) return;
    if (!streams.readMore()) {
      // What was typed at an open prompt shows whole, whatever the end.
      streams.write(account.inputEnded(screen, cursor));
      host.poll(input);
      input.endPlay(HostEnd::endOfInput);
      return;
    }
  }
  const Keystroke key = keys.front();
  keys.pop_front();
  streams.write(account.keyGiven(key, screen, cursor));
  input.push(key);
}

}  // namespace orvokki::plain
