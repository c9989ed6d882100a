// Where every road ends: the end screen (with the death line when the agent
// died) and its credits, then the closing screen.
#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Credit rows: the role from column 19, dots up to column 53, the names from
// column 55.
std::vector<Scene> makeEndScenes() {
  std::vector<Scene> scenes;

  scenes.push_back({
      .id = SceneId::end_screen,
      .items =
          {
              onlyWhen(whenSet(Flag::died),
                       line("                  - Valitettavasti kuolit, pelaa uudelleen -"_cp)),
              blank(14),
              line("                                   The End"_cp, 14),
              blank(),
              line("                             *  C R E D I T S  *"_cp),
              blank(),
              line("                  Idea .............................. R&V-SOFTWARE"_cp),
              line("                  Juoni ............................. Rölli ja Väiski"_cp),
              line("                  Koodi ............................. Väiski \"Bitti\" V."_cp),
              line("                  Kuvat ............................. Rölli \"Pensseli\" R."_cp),
              line("                  Kompuutteri ....................... Mummon vanha romu"_cp),
              line("                  Varmuuskopioiden teko ............. Ei kukaan (hups)"_cp),
              blank(),
              line("                       *   S P E C I A L  T H A N K S  *"_cp),
              blank(),
              line("                  iNSPIROINTi ....................... Saunan ylälauteet"_cp),
              line("                  Beta-testaajat .................... Naapurin kissa, Eno"_cp),
              line("                  Muuten vaan ....................... Kahvinkeitin"_cp),
              line("                                                      Villasukat"_cp),
              line("                                                      Kaikki postilaatikot"_cp),
              line("                                                      Maailman kirpputorit"_cp),
              line("                                                      Sinä, rakas pelaaja"_cp),
          },
      .waitKeyCount = 2,
      .then = goTo(SceneId::closing),
  });

  scenes.push_back({
      .id = SceneId::closing,
      .items =
          {
              blank(),
              line("                  Palautetta voit lähettää osoitteeseen:"_cp),
              line("                  palaute@orvokki.example"_cp, 14),
              line("                  Kotisivut:"_cp),
              line("                  http://www.orvokki.example/"_cp, 14),
              blank(),
              blank(),
              line("                  Kiitos pelaamisesta!"_cp),
              blank(),
              line("                  R&V-SOFTWARE 1997"_cp, 14),
          },
      .waitKeyCount = 2,
      .then = endOfStory(),
  });

  return scenes;
}

}  // namespace

std::span<const Scene> endScenes() {
  static const std::vector<Scene> scenes = makeEndScenes();
  return scenes;
}

}  // namespace orvokki
