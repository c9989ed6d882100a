// SPDX-License-Identifier: GPL-2.0-or-later
// The browser build's entry: the page calls orvokki_play for every play,
// the first on load and one more for each "play again", and
// orvokki_set_language to choose the language of the plays that follow.
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "app/common/Play.h"
#include "console/Language.h"
#include "host/web/WebHost.h"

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
  orvokki::app::PlayOutcome outcome;
  {
    // The host holds a whole screen: it lives on the heap, not on the small
    // stack, and is gone before the page hears of the end.
    const auto host = std::make_unique<orvokki::web::WebHost>(gLanguage);
    outcome = orvokki::app::play(*host, gLanguage);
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
