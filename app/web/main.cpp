// SPDX-License-Identifier: GPL-2.0-or-later
// The browser build's entry: the page calls orvokki_play for every play,
// the first on load and one more for each "play again", and
// orvokki_set_language to choose the language of the plays that follow.
#include <emscripten/emscripten.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "console/Console.h"
#include "console/Language.h"
#include "host/web/WebHost.h"
#include "story/Story.h"

namespace {
// The language of the next plays.
orvokki::Language gLanguage = orvokki::Language::finnish;
}  // namespace

extern "C" {
// How the play ended: 0 after the closing screen, 1 by the break key (or the
// page ending it), 2 by a run-time error, whose report line is given.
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

EMSCRIPTEN_KEEPALIVE void orvokki_play(void) {
  int how = 0;
  std::string report;
  {
    // Both hold a whole screen: they live on the heap, not on the small stack.
    auto host = std::make_unique<orvokki::web::WebHost>(gLanguage);
    try {
      auto console = std::make_unique<orvokki::Console>(*host);
      const orvokki::PlayEnd end = orvokki::playStory(*console, gLanguage);
      switch (end.kind) {
        case orvokki::PlayEnd::Kind::finished:
          break;
        case orvokki::PlayEnd::Kind::breakKey:
        case orvokki::PlayEnd::Kind::endedByHost:
          how = 1;
          break;
        case orvokki::PlayEnd::Kind::error:
          how = 2;
          report = end.errorReport();
          break;
      }
    } catch (const std::exception& e) {
      // Not one of the program's own ends (memory ran out): still an end with
      // a report, not a dead page.
      how = 2;
      report = e.what();
    }
    host->restore();
  }
  orvokki_page_finished(how, report.c_str());
}
}

// The page starts the first play itself, once the module is ready.
int main() {
  return 0;
}
