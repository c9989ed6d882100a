// SPDX-License-Identifier: GPL-2.0-or-later
// The page's animation of a play, as a program of its own: the page fetches
// it only when an animation is asked for (host/web/share.js), so that the
// first screen's download does not carry the headless play and the PNG
// writer it needs. It makes the very file orvokki-replay --movie makes.
#include "tools/share/Movie.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "console/Keystroke.h"
#include "console/Language.h"
#include "tools/share/PlayLink.h"

namespace {
std::vector<std::uint8_t> gMovie;
}  // namespace

extern "C" {
// Makes the animation of a play in the language of `code` ("fi") with the
// `count` keys at `keys`, two bytes each (the character code, then the scan
// code), and returns its size in bytes: 0 when there is none. Its bytes are
// at orvokki_movie_bytes until the next call.
EMSCRIPTEN_KEEPALIVE int orvokki_movie_make(const char* code, const std::uint8_t* keys, int count) {
  gMovie.clear();
  const std::optional<orvokki::Language> language =
      orvokki::languageFromCode(code == nullptr ? "" : code);
  if (!language || count < 0 || (count > 0 && keys == nullptr)) return 0;
  orvokki::share::PlayLink play{*language, {}};
  play.keys.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    play.keys.push_back({keys[2 * i], keys[2 * i + 1]});
  }
  std::string error;
  try {
    gMovie = orvokki::share::movieOfPlay(play, error);
  } catch (const std::exception&) {
    gMovie.clear();  // memory ran out: no animation
  }
  return static_cast<int>(gMovie.size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* orvokki_movie_bytes(void) {
  return gMovie.data();
}
}

int main() {
  return 0;
}
