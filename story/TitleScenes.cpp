// The title screen with its handgun, the briefing with the cover-name prompt,
// and the background story that the briefing offers.
#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

std::vector<Scene> makeTitleScenes() {
  std::vector<Scene> scenes;

  scenes.push_back({
      .id = SceneId::title,
      .items =
          {
              line("           Tervetuloa peliin O R V O K K I   4000X7ⁿ "_cp, 6),
              line(blanks(65)),
              line("           Tämän pelin on suunnitellut ja toteuttanut"_cp),
              line(blanks(63)),
              line(blanks(65)),
              line("                          R&V-SOFTWARE"_cp, 9),
              line(" "), line(" "), line(" "), line(" "), line(" "), line(" "),
              line("                        (paina näppäintä)  "_cp),
              line(" "), line(" "),
              // The rows of blanks erase most of the circle: what is left of
              // it is the trigger guard under the barrel.
              picture(PictureId::titleCircle, 6),
              line(blanks(42), 6),
              line(blanks(42), 6),
              line(blanks(34), 6),
              line(blanks(28), 6),
              line(blanks(24), 6),
              picture(PictureId::titleLines, 6),
          },
      .then = goTo(SceneId::briefing),
  });

  scenes.push_back({
      .id = SceneId::briefing,
      .items =
          {
              line("Olet agentti Karpo Koivisto"_cp),
              line(" "),
              line("Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi"_cp),
              coverNamePrompt("Joten anna palaa "_cp, "Agentti-man"_cp),
              coverNameLine("Hyvä on "_cp, ", toinen tehtäväsi on"_cp, 14),
              line("Pelastaa maailma."_cp),
              line(" "),
              line("Saadaksesi lisätietoja paina 1    (suositus!)"_cp, 14),
              line("Aloittaaksesi pelin suoraan paina 2"_cp, 14),
              line(" ", 14),
          },
      .prompt = Prompt{"MITÄ teet? "_cp, false},
      .answers =
          {
              answer("1", blankLineThen(SceneId::background)),
              answer("2", blankLineThen(SceneId::ep1_heading)),
          },
  });

  scenes.push_back({
      .id = SceneId::background,
      .items =
          {
              line("Kirpputorikauppias Heka Oksanen on riitaantunut naapurinsa Pentti"_cp, 14),
              line("Nokomäen kanssa. Heka uhkaa panna kirpputorinsa lopullisesti kiinni, ellei"_cp, 14),
              line("Pentti luovu rumasta tavastaan kurkkia muiden ihmisten postilaatikoihin."_cp, 14),
              line(" ", 14),
              line("Hekan kirpputori on maailmankuulu kaupankäynnin keskus. Sen sulkeminen"_cp, 14),
              line("olisi kova isku maailman markkinoille, niin kova, että kaupankäynti voisi"_cp, 14),
              line("halvaantua viikoiksi. Pörssimeklarit ovat jo varanneet nenäliinoja."_cp, 14),
              line(" ", 14),
              line("Poliisi ei uskalla puuttua asiaan, ettei tilanne pahenisi entisestään."_cp, 14),
              line("Niinpä sinun tehtäväsi on saada Pentti lakkaamaan kurkkimasta muiden"_cp, 14),
              line("postilaatikoihin. Maailman talous lepää harteillasi. Ei paineita."_cp, 14),
              line("                      (paina jotain nappia)"_cp, 14),
          },
      .then = goTo(SceneId::briefing),
  });

  return scenes;
}

}  // namespace

std::span<const Scene> titleScenes() {
  static const std::vector<Scene> scenes = makeTitleScenes();
  return scenes;
}

}  // namespace orvokki
