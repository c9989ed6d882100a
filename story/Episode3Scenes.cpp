// Episode 3, the mansion: into Heka's house by the one disguise left, a
// rescue in the street below, the shoelaces, and the talk with Heka, which
// goes on until all three questions have been asked.
//
// Dialogue lines: the speaker's label from column 11, the words in single
// quotes from column 17, continuation lines from column 18.
#include <initializer_list>

#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

constexpr std::string_view kAction = "Mitä teet??? "_cp;
constexpr std::string_view kQuestion = "Mitä kysyt??? "_cp;

// The door opens to the loudspeaker suit only once the plumber and the pizza
// courier have both been turned away, in either order.
Scene gate() {
  constexpr FlagSet bothTurnedAway = Flag::turnedAwayAsPlumber | Flag::turnedAwayAsPizzaMan;
  return {
      .id = SceneId::ep3_gate,
      .items = screen(
          {
              "          Saavut Hekan suurelle kartanolle. Jo pihasta näkee, että"_cp,
              "          kirpputoribisnes kannattaa: palvelijat kitkevät nurmikkoa"_cp,
              "          kynsisaksilla ja pihaa koristaa kolme suihkulähdettä, joista yksi"_cp,
              "          suihkuttaa limonadia. Piiloudut lähimpään pensaaseen, mietit hetken"_cp,
              "          ja päätät sitten yksinkertaisesti mennä ovelle kertomaan asiasi."_cp,
              "          Palvelija ilmoittaa, ettei Heka ota juuri nyt ketään vastaan, joten"_cp,
              "          palaat nolona takaisin pensaaseen."_cp,
          },
          {
              option("1) Käytät kaiutinpukua"_cp),
              option("2) Käytät putkimiespukua"_cp, Flag::plumberSuitTried),
              option("3) Käytät pizzalähetinpukua"_cp, Flag::pizzaSuitTried),
              option("4) Et käytä mitään"_cp, Flag::noSuitTried),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              {"1",
               {{whenSet(bothTurnedAway),
                 tell(
                     lines({
                         "          Nyt ei auta enää muu kuin kaiutinpuku. Pukeudut siihen ja"_cp,
                         "          kopautat ovea. \"Kas, herra Kaiutin! Tervetuloa, olkaa hyvä\","_cp,
                         "          palvelija tervehtii ja päästää sinut sisään syvään kumartaen."_cp,
                     }),
                     goTo(SceneId::ep3_hall))},
                {always(),
                 tell(
                     lines({
                         "          Kaiutinpuku? Ei kai sentään. Ihan kuin ovella nyt vain"_cp,
                         "          sanottaisiin: \"Kas, herra Kaiutin! Tervetuloa, olkaa hyvä.\""_cp,
                         "          Tuollaista tapahtuu vain elokuvissa. Kokeilet mieluummin muuta."_cp,
                     }),
                     sameScene())}}},
              once("2", Flag::plumberSuitTried,
                   lines({
                       "          Puet putkimiehen haalarit, marssit ovelle ja mutiset jotain"_cp,
                       "          siitä, että olet kuullut talon putkistossa olevan ongelmia."_cp,
                       "          Palvelija mittailee sinua päästä varpaisiin ja toteaa, että"_cp,
                       "          talon putket ovat kultaa eivätkä vuoda. Ovi sulkeutuu."_cp,
                   }),
                   bit(Flag::turnedAwayAsPlumber)),
              once(
                  "3", Flag::pizzaSuitTried,
                  lines({
                      "          Soitat ovikelloa pizzalähetin asussa, mutta ennen kuin saat"_cp,
                      "          suutasi auki, palvelija ehtii ensin: \"Heka ei syö ikinä pizzaa,"_cp,
                      "          paitsi tätinsä 34-vuotissyntymäpäivillä, ja niistä on kaksitoista"_cp,
                      "          vuotta.\" Tarjoat pizzaa silti. Palvelijan kasvot kirkastuvat,"_cp,
                      "          kunnes hän huomaa, että pizza on pahvia ja kuului puvun mukana."_cp,
                      "          Ovi paukahtaa kiinni niin, että pensaskin tärisee."_cp,
                  }),
                  bit(Flag::turnedAwayAsPizzaMan)),
              once(
                  "4", Flag::noSuitTried,
                  lines({
                      "          Yrität uudestaan ilman valeasua. Tulos on sama, mutta nopeammin."_cp,
                  })),
          },
  };
}

// Only the rescue leads on; the sausage can be had any number of times.
Scene hall() {
  return {
      .id = SceneId::ep3_hall,
      .items = screen(
          {
              "          Astut sisään valtavaan eteisaulaan, jossa palvelija lähtee"_cp,
              "          johdattamaan sinua Hekan luo. Käytävän seinällä on kyltti:"_cp,
              "          \"<- Hekan toimisto 1,5 km\". Kävelette ja kävelette."_cp,
              "          Toisessa kerroksessa vilkaiset ikkunasta alas kadulle ja hätkähdät."_cp,
              "          Siellä seisoo rallikuski Klaus, tuttavallisemmin Klasu, jonka"_cp,
              "          julisteet peittävät makuuhuoneesi seinät. Ja joku uhkailee häntä"_cp,
              "          kynällä! Korkkikin on jo irti."_cp,
          },
          {
              option("1) Syöksyt auttamaan Klasua"_cp),
              option("2) Jatkat matkaasi Hekan toimistoon"_cp, Flag::skipRescueTried),
              option("3) Syöt grillimakkaran"_cp),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              answer(
                  "1",
                  tell(
                      lines({
                          "          Peität kasvosi takillasi ja hyppäät ikkunan läpi. Putoat toisesta"_cp,
                          "          kerroksesta kyljellesi ja koet äkkiä voimakkaan déjà vu -tunteen:"_cp,
                          "          rallikuskien tee-se-itse-pelastuskurssi, vuosi -74. Ponnistat"_cp,
                          "          jaloillesi, juokset pensaiden ja suihkulähteiden läpi, kompastut,"_cp,
                          "          revit housusi ja heittäydyt hyökkääjän päälle."_cp,
                          "          \"Au! Minä vain pyysin nimikirjoitusta!\" hyökkääjä parkaisee."_cp,
                          "          Hän on siis nimikirjoitusten metsästäjä. Toteat nopeasti, että"_cp,
                          "          olit itsekin nimikirjoitusjahdissa, ja ojennat Klasulle kynän."_cp,
                          "          Ainakin tapasit sankarisi ja sait hänen nimikirjoituksensa."_cp,
                          "          Kaikki meni siis täsmälleen suunnitelman mukaan."_cp,
                      }),
                      goTo(SceneId::ep3_shoelaces))),
              once("2", Flag::skipRescueTried,
                   lines({
                       "          Sinun pitäisi kiirehtiä Hekan luo, mutta omatuntosi on eri"_cp,
                       "          mieltä. Se muistuttaa, kenen julisteiden alla nukut joka yö."_cp,
                   })),
              answer(
                  "3",
                  tell(
                      lines({
                          "          Ikkunan vieressä hurisee Hekan grillimakkara-automaatti. Valitset"_cp,
                          "          makkaran, sen värin, mausteet sekä laulun, joka soi paistamisen"_cp,
                          "          ajan. Luukusta putoaa vaaleanvihreä makkara erään iskelmätähden"_cp,
                          "          hitin tahdissa. Olet tyytyväinen: makkara maistuu ihan laululta."_cp,
                      }),
                      sameScene())),
          },
  };
}

Scene shoelaces() {
  return {
      .id = SceneId::ep3_shoelaces,
      .items = screen(
          {
              "          Vihdoin saavut Hekan toimiston ovelle, M U T T A kengännauhasi"_cp,
              "          ovat auki."_cp,
          },
          {
              option("1) Sidot kengän nauhat kiinni"_cp),
              option("2) Et sido kengän nauhoja kiinni"_cp),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              answer(
                  "1",
                  tell(
                      lines({
                          "          Sidot nauhat tiukalle rusetille, mutta ne aukeavat saman tien."_cp,
                      }),
                      sameScene())),
              answer("2",
                     tell(lines({
                              "          Et sido kengännauhoja. Agentti elää vaarallisesti."_cp,
                          }),
                          goTo(SceneId::ep3_talk))),
          },
  };
}

// Every question may be asked again; the talk ends right after the dialogue
// that completes the set of three.
Scene talk() {
  constexpr FlagSet allAsked = Flag::askedTheTime | Flag::askedAboutNeighbour | Flag::askedWhy;
  const Next afterDialogue = goToWhenAllSet(allAsked, SceneId::ep3_farewell, SceneId::ep3_talk);
  return {
      .id = SceneId::ep3_talk,
      .items = screen(
          {
              "          Saat kuin saatkin keskustelun Hekan kanssa käyntiin."_cp,
          },
          {
              option("1) 'Paljonko kello on?'"_cp),
              option("2) 'Tuota noin...'"_cp),
              option("3) 'Miksi?'"_cp),
              blank(),
          }),
      .prompt = Prompt{kQuestion},
      .answers =
          {
              answer(
                  "1",
                  tell(
                      lines({
                          "          SINÄ: 'Paljonko kello on?'"_cp,
                          "          HEKA: 'Ei minulla ole kelloa. Myin sen silloin, kun perustin"_cp,
                          "                 kirpputorini. Hyvä kello se oli, tikitti ihan itsestään.'"_cp,
                          "          SINÄ: 'Miksi sinä sitten perustit kirpputorin?'"_cp,
                          "          HEKA: 'No, se oli vuonna -74 Norjassa. Kävin siellä rallikuskien"_cp,
                          "                 tee-se-itse-pelastuskurssin. Loppukokeissa hävisin"_cp,
                          "                 yhdelle Karpo-nimiselle kaverille, enkä sen jälkeen"_cp,
                          "                 keksinyt itselleni mitään työtä. Niinpä perustin"_cp,
                          "                 kirpputorin. Jos olisin voittanut sen kaverin, minusta"_cp,
                          "                 olisi ehkä tullut roskakuski.'"_cp,
                          "          SINÄ: 'Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"_cp,
                          "                 aaaaaaaaaaaaaaaaaaaaaaaa-haa.'"_cp,
                      }),
                      afterDialogue, bit(Flag::askedTheTime))),
              answer(
                  "2",
                  tell(
                      lines({
                          "          SINÄ: 'Tuota noin...'"_cp,
                          "          HEKA: 'Niin?'"_cp,
                          "          SINÄ: 'Tuota noin... öh... tuota...'"_cp,
                          "          HEKA: 'Niin, niin? Sano nyt jo.'"_cp,
                          "          SINÄ: 'Asiaan siis. Kyse on kirpputoristasi ja naapuristasi"_cp,
                          "                 Pentistä. Voisitko mitenkään palata töihin kirpputorille?"_cp,
                          "                 Maailmantalous kiittäisi.'"_cp,
                          "          HEKA: 'Pena, niin kuin ystävät Penttiä kutsuvat, on ihan hyvä"_cp,
                          "                 kaveri, mutta viime aikoina hän on alkanut kurkkia"_cp,
                          "                 postilaatikkooni. En voi pitää kirpputoria, kun minun"_cp,
                          "                 täytyy koko ajan vahtia laatikkoani. Jos Pena lupaisi"_cp,
                          "                 vain avata laatikon ja sulkea sen eikä mitään muuta,"_cp,
                          "                 voisin palata töihin. Mutta nyt pelkään, että hän"_cp,
                          "                 samalla lukee postini. Ja vastaa kirjeisiini.'"_cp,
                      }),
                      afterDialogue, bit(Flag::askedAboutNeighbour))),
              answer(
                  "3",
                  tell(
                      lines({
                          "          SINÄ: 'Miksi?'"_cp,
                          "          HEKA: 'Hah, kenkävitsi! Miksi kenkä ei puhu, vaikka sillä on kieli?'"_cp,
                          "          SINÄ: 'Juuri sitä tarkoitin. Koska sen suu on nyöritetty kiinni.'"_cp,
                          "          HEKA: 'Hah hah! Pidä kieli keskellä suuta äläkä pihistä mitään.'"_cp,
                          "          SINÄ: 'En tietenkään. En ikinä.'"_cp,
                      }),
                      afterDialogue, bit(Flag::askedWhy))),
          },
  };
}

Scene farewell() {
  return {
      .id = SceneId::ep3_farewell,
      .items = screen(
          {
              "          Heka vilkaisee paljasta rannettaan ja ilmoittaa yllättäen, että"_cp,
              "          tapaaminen on päättynyt. Palvelija saattaa sinut ovelle. Seisot"_cp,
              "          kadulla ja mietit, mitä tekisit seuraavaksi. Sitten keksit: voisit"_cp,
              "          pistäytyä Penan luona. Naapurina hän asuu kätevästi ihan vieressä."_cp,
          },
          {line("                        JATKA painamalla nappia..."_cp, 14)}),
      .then = goTo(SceneId::ep4_heading),
  };
}

}  // namespace

std::span<const Scene> episode3Scenes() {
  static const std::vector<Scene> scenes = {
      episodeHeading(SceneId::ep3_heading, "E P I S O D E   3"_cp, "    - Heka -"_cp,
                     SceneId::ep3_gate),
      gate(),
      hall(),
      shoelaces(),
      talk(),
      farewell()};
  return scenes;
}

}  // namespace orvokki
