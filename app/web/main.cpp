// The browser build's entry: the page calls orvokki_play for every play,
// the first on load and one more for each "play again".
#include <emscripten/emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "console/Console.h"
#include "host/web/WebHost.h"
#include "story/Story.h"

extern "C" {
// How the play ended: 0 after the closing screen, 1 by the break key (or the
// page ending it), 2 by a run-time error, whose report line is given.
void orvokki_page_finished(int how, const char* report);

EMSCRIPTEN_KEEPALIVE void orvokki_play(void) {
  int how = 0;
  std::string report;
  {
    // Both hold a whole screen: they live on the heap, not on the small stack.
    auto host = std::make_unique<orvokki::web::WebHost>();
    try {
      auto console = std::make_unique<orvokki::Console>(*host);
      const orvokki::PlayEnd end = orvokki::playStory(*console);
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
