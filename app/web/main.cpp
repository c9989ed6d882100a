// SPDX-License-Identifier: GPL-2.0-or-later
// The browser build's entry: the page calls orvokki_play for every play,
// the first on load and one more for each "play again", and
// orvokki_set_language to choose the language of the plays that follow. A
// link opened (orvokki_open_link) gives the next play its language and its
// first keys; orvokki_share_link gives the play so far as a link, and
// orvokki_play_keys its keys for its animation, made by the same code as
// orvokki-replay's in a program of its own (app/web/movie.cpp).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Play.h"
#include "console/Language.h"
#include "host/web/WebHost.h"
#include "tools/share/PlayLink.h"

namespace {
// The language of the next plays.
orvokki::Language gLanguage = orvokki::Language::finnish;
// The keys of a link opened, for the next play.
std::optional<std::vector<orvokki::Keystroke>> gLinkKeys;
// The play under way (nullptr between plays), and the last play's link, kept
// after it ends for its animation.
orvokki::web::WebHost* gHost = nullptr;
orvokki::share::PlayLink gLastPlay;
// What the page reads back: the last link made, and the keys of a play.
std::string gLinkText;
std::vector<std::uint8_t> gPlayKeys;

orvokki::share::PlayLink playSoFar() {
  if (gHost == nullptr) return gLastPlay;
  return {gLastPlay.language, gHost->keysGiven()};
}
}  // namespace

extern "C" {
// How the play ended: 0 after the closing screen, 1 by the break key (or the
// page ending it), 2 by a run-time error, whose report line is given, 3 at
// the end of the story before the keys of the link it was opened with ran out
// (the link leads past the end of a play).
void orvokki_page_finished(int how, const char* report);

// Chooses the language of the next plays by its code ("fi"); returns 1, or 0
// for a code the game does not know, which leaves the language as it was.
EMSCRIPTEN_KEEPALIVE int orvokki_set_language(const char* code) {
  const std::optional<orvokki::Language> language =
      orvokki::languageFromCode(code == nullptr ? "" : code);
  if (!language) return 0;
  gLanguage = *language;
  return 1;
}

// Reads a link for the next play. Returns 0 when it can be played (its
// language is then the next plays'), else why not: 1 damaged, 2 too long, 3
// of another version's form, 4 in a language the game does not have.
EMSCRIPTEN_KEEPALIVE int orvokki_open_link(const char* link) {
  gLinkKeys.reset();
  const orvokki::share::LinkReading reading =
      orvokki::share::decodeLink(link == nullptr ? "" : link);
  if (!reading.play) return static_cast<int>(reading.fault);
  gLanguage = reading.play->language;
  gLinkKeys = reading.play->keys;
  return 0;
}

// The code of the next plays' language ("fi").
EMSCRIPTEN_KEEPALIVE const char* orvokki_language(void) {
  return orvokki::languageCode(gLanguage).data();
}

// The link of the play so far (the text after the "#"), or "" when there is
// no play or its keys make a link too long.
EMSCRIPTEN_KEEPALIVE const char* orvokki_share_link(void) {
  gLinkText = gHost == nullptr ? std::string()
                               : orvokki::share::encodeLink(playSoFar()).value_or(std::string());
  return gLinkText.c_str();
}

// The play so far (or the last play, once it has ended), for its animation,
// which the page has made by a program of its own (app/web/movie.cpp): its
// language's code, and its keys, two bytes each (the character code, then
// the scan code), orvokki_play_key_count of them at orvokki_play_keys until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* orvokki_play_language(void) {
  return orvokki::languageCode(playSoFar().language).data();
}

EMSCRIPTEN_KEEPALIVE int orvokki_play_key_count(void) {
  const orvokki::share::PlayLink play = playSoFar();
  gPlayKeys.clear();
  for (const orvokki::Keystroke& key : play.keys) {
    gPlayKeys.push_back(key.characterCode);
    gPlayKeys.push_back(key.scanCode);
  }
  return static_cast<int>(play.keys.size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* orvokki_play_keys(void) {
  return gPlayKeys.data();
}

EMSCRIPTEN_KEEPALIVE void orvokki_play(void) {
  orvokki::app::PlayOutcome outcome;
  const bool fromLink = gLinkKeys.has_value();
  bool beyondTheLink = true;
  {
    // The host holds a whole screen: it lives on the heap, not on the small
    // stack, and is gone before the page hears of the end.
    const auto host = std::make_unique<orvokki::web::WebHost>(gLanguage);
    if (fromLink) host->playFirst(std::move(*gLinkKeys));
    gLinkKeys.reset();
    gHost = host.get();
    gLastPlay = {gLanguage, {}};
    outcome = orvokki::app::play(*host, gLanguage);
    gLastPlay.keys = host->keysGiven();
    gHost = nullptr;
    beyondTheLink = host->pastTheFirstKeys();
  }
  // A failure (memory ran out) is still an end with a report, not a dead page.
  int how = 0;
  std::string report;
  if (!outcome.failure.empty()) {
    how = 2;
    report = outcome.failure;
  } else if (outcome.end.kind == orvokki::PlayEnd::Kind::error) {
    how = 2;
    report = outcome.end.errorReport();
  } else if (!beyondTheLink) {
    // A link that takes the play to its end has no screen to go on from.
    how = 3;
  } else if (outcome.end.kind != orvokki::PlayEnd::Kind::finished) {
    how = 1;
  }
  orvokki_page_finished(how, report.c_str());
}
}

// The page starts the first play itself, once the module is ready.
int main() {
  return 0;
}
