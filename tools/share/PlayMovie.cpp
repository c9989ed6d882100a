// SPDX-License-Identifier: GPL-2.0-or-later
// A play's animation made from its keys alone, as the page saves it: the
// same headless play and the same frames as orvokki-replay --movie.
#include <memory>

#include "console/Console.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tools/share/Movie.h"

namespace orvokki::share {

std::vector<std::uint8_t> movieOfPlay(const PlayLink& play, std::string& error) {
  // Each holds a whole screen: on the heap, for the page's small stack.
  auto movie = std::make_unique<Movie>();
  auto host = std::make_unique<HeadlessHost>();
  for (const Keystroke& key : play.keys) host->addKey(key);
  host->onWait = [&movie](const WaitInfo&, const Screen& screen) { movie->addWait(screen); };
  auto console = std::make_unique<Console>(*host);
  (void)playStory(*console, play.language);
  return movie->encode(error);
}

}  // namespace orvokki::share
