// Episode 1, the house: the agent's office with the key among the flowers and
// the torch on the desk, the corridor, the lift that gets stuck and falls, the
// shaft, and the roof, from which only the gliding gadget gets him down alive.
// The stuck lift also knows the hidden skip code, which leads on to the shaft.
#include <initializer_list>

#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

constexpr std::string_view kAction = "Mitä teet??? "_cp;

// Typed at the stuck lift, it reaches the shaft at once; typed before the
// emergency button, it leaves the metal tube behind, and so the hatch to the
// roof later on.
constexpr std::string_view kSkipCode = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8"_cp;
static_assert(kSkipCode.size() == 48, "every character of the skip code is one byte");

// The key among the flowers opens the door; the torch is needed only at the
// hatch, and the corridor leads back here to fetch it.
Scene office() {
  const Item gap = line(" ", 14);
  Outcome watering =
      tell(lines({
               "          Astelet ikkunan luo ja kastelet kukat huolellisesti, kuten agentin"_cp,
               "          käsikirjan ensimmäinen luku neuvoo. Kukkien seasta paljastuu"_cp,
               "          yllättäen ulko-oven avain! Reippaana miehenä otat sen talteen ja"_cp,
               "          alat saman tien suunnitella seuraavaa siirtoasi."_cp,
           }),
           sameScene(), bit(Flag::flowersWatered));
  watering.picture = OutcomePicture{PictureId::flowerPot, 6};
  return {
      .id = SceneId::ep1_office,
      .items =
          {
              line("Istut toimistossasi ja pohdit, mitä maailman pelastaja tekisi seuraavaksi."_cp),
              gap,
              option("1) Kastelet kukat "_cp, Flag::flowersWatered),
              gap,
              option("2) Ota pöydällä oleva taskulamppu mukaasi "_cp, Flag::torchTaken),
              gap,
              option("3) Lähdet tapaamaan Hekaa "_cp),
              gap,
          },
      .prompt = Prompt{"Mitä teet??"_cp, true},
      .answers =
          {
              {"1",
               {{whenClear(Flag::flowersWatered), std::move(watering)},
                {always(), silentRedisplay()}}},
              once("2", Flag::torchTaken,
                   lines({
                       "          Nappaat taskulampun pöydältä ja tunget sen isoon laukkuusi,"_cp,
                       "          eväsleipien, varasukkien ja varavarasukkien sekaan."_cp,
                   })),
              {"3",
               {{whenSet(Flag::flowersWatered),
                 tell(
                     lines({
                         "          Kukkalaatikon avain sopii lukkoon kuin valettu, ja lukko naksahtaa"_cp,
                         "          tyytyväisenä auki. Astut käytävään ja jäät miettimään, menisitkö"_cp,
                         "          tänään hissillä vai portaita pitkin."_cp,
                     }),
                     goTo(SceneId::ep1_corridor))},
                {whenClear(Flag::flowersWatered),
                 tell(
                     lines({
                         "          \"Joku on lukinnut oven! En minä, minä olen syytön. Avain olisi"_cp,
                         "          nyt kova sana, mutta minne ihmeeseen olen sen pannut? Parasta"_cp,
                         "          lähteä etsimään sitä.\""_cp,
                     }),
                     sameScene())}}},
          },
  };
}

// The hatch needs the torch to be seen and the metal tube from the lift to be
// opened; no text says which does what, the flags alone decide.
Scene corridor() {
  return {
      .id = SceneId::ep1_corridor,
      .items =
          {
              line(
                  "          Seisot käytävässä suuren päätöksen edessä: mitä kautta lähdet ulos?"_cp),
              line("          Aikaa ei ole hukattavaksi, sillä maailma ei pelastu itsestään."_cp),
              blank(14),
              option("1) Menet hissillä"_cp, Flag::shaftClimbed),
              option("2) Menet portaita pitkin"_cp, Flag::stairsTried),
              option("3) Menet kattoluukusta"_cp),
              option("4) Menet takaisin toimistoosi"_cp),
              blank(14),
          },
      .prompt = Prompt{"MITÄ teet?"_cp, true},
      .answers =
          {
              {"1",
               {{whenSet(Flag::shaftClimbed), silentRedisplay()},
                {always(),
                 tell(
                     lines({
                         "          Astut hissiin ja painat pohjakerroksen nappia. Hissi lähtee"_cp,
                         "          hitaasti laskeutumaan rauhoittavan hissimusiikin tahdissa,"_cp,
                         "          kunnes yhtäkkiä kuuluu kumea TÖMPS ja hissi pysähtyy kuin seinään."_cp,
                         "          Mitäs nyt?"_cp,
                     }),
                     goTo(SceneId::ep1_lift))}}},
              once(
                  "2", Flag::stairsTried,
                  lines({
                      "          Ryntäät porraskäytävään täyttä vauhtia ja törmäät kokonaiseen"_cp,
                      "          laumaan remonttimiehiä, jotka ovat ilmestyneet sinne yön aikana kuin"_cp,
                      "          sienet sateella. Portaikko on purettu viimeistä askelmaa myöten."_cp,
                      "          Ulos on päästävä jotakin muuta kautta."_cp,
                  })),
              {"3",
               {{whenSet(Flag::torchTaken | Flag::emergencyButtonPressed),
                 directMove(SceneId::ep1_roof)},
                {whenSet(Flag::torchTaken),
                 tell(
                     lines({
                         "          Taskulampun valossa katosta todellakin löytyy luukku, mutta se"_cp,
                         "          näyttää olevan tiukasti kiinni. Mietit, millä ihmeellä sen"_cp,
                         "          saisi auki. Agentin vakiotiirikka ei ainakaan tähän pure."_cp,
                     }),
                     sameScene())},
                {always(),
                 tell(
                     lines({
                         "          Täällä ei ole kattoluukkua. Ainakaan sellaista ei näy, sillä"_cp,
                         "          käytävän valaistus on, sanotaanko, vaatimaton."_cp,
                     }),
                     sameScene())}}},
              answer("4", directMove(SceneId::ep1_office)),
          },
  };
}

// The button yields the metal tube that opens the hatch; the skip code leads
// on to the shaft without it.
Scene lift() {
  return {
      .id = SceneId::ep1_lift,
      .items =
          {
              line("          Hissi on jumissa, ja sinulla on kauhea kiire Hekan luo."_cp),
              blank(),
              option("1) Painat hätä nappulaa"_cp, Flag::emergencyButtonPressed),
              option("2) Tönäiset hissin kattoluukun auki ja kiipeät hissin päälle"_cp),
              blank(),
          },
      .prompt = Prompt{kAction},
      .answers =
          {
              once(
                  "1", Flag::emergencyButtonPressed,
                  lines({
                      "          Hädissäsi lyöt hätänappia, ja se irtoaa käteesi. Mukana irtoaa"_cp,
                      "          koko nappien edessä ollut suojalevy, ja sen takaa putoaa syliisi"_cp,
                      "          outo metalliputki. Yhä yhtä reippaana miehenä sujautat putken"_cp,
                      "          taskuusi ja alat miettiä seuraavaa siirtoasi. Huoltoyhtiölle ei"_cp,
                      "          ehkä kannata kertoa tästä."_cp,
                  })),
              {"2",
               {{whenSet(Flag::emergencyButtonPressed), directMove(SceneId::ep1_shaft)},
                {always(),
                 tell(lines({
                          "          Ehkä sittenkin kannattaisi keksiä jotain sivistyneempää."_cp,
                      }),
                      sameScene())}}},
          },
      .continuation =
          Continuation{
              .answer = kSkipCode,
              .text = {line(" EI PERKELE KEKSIT SALAKOODIN"_cp)},
              .next = SceneId::ep1_shaft,
          },
  };
}

// Only the dance leads on, and it leads down.
Scene shaft() {
  return {
      .id = SceneId::ep1_shaft,
      .items = screen(
          {
              line("          Tönäiset luukun auki ja kömmit hissin katolle. Katsot ylös:"_cp),
              line("          tuonne pitäisi päästä, mutta miten?"_cp),
          },
          {
              option("1) Huudat äitiä"_cp),
              option("2) Tanssit ripaskaa"_cp),
              option("3) Kiipeät"_cp),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              answer(
                  "1",
                  lines({
                      "          Huudat äitiä keuhkojesi pohjasta. Kukaan ei kuule sinua, paitsi"_cp,
                      "          eräs 97-vuotias mummo, joka huutaa takaisin: \"Ei nyt, Karpo!"_cp,
                      "          Minulla on televisiovisailu kesken, ja kohta ratkeaa pääpalkinto.\""_cp,
                      "          Toivotonta. Jotain muuta on keksittävä."_cp,
                  }),
                  sameScene()),
              answer(
                  "2",
                  lines({
                      "          Opit kauan sitten, että ripaska nopeuttaa aivojen toimintaa."_cp,
                      "          Kesken kiihkeimmän tanssin hissi alkaa täristä tahdissa, kuuluu"_cp,
                      "          valtava RAKS, ja vaijerit irtoavat silmänräpäyksessä. Ajatuksesi"_cp,
                      "          kulkevat nyt todella nopeasti, ja niin kuljet sinäkin: syöksyt"_cp,
                      "          huimaa vauhtia kohti kuilun pohjaa."_cp,
                  }),
                  goTo(SceneId::ep1_crash)),
              answer(
                  "3",
                  lines({
                      "          Seinät ovat liian jyrkät. Agenttikoulussa jokainen saa omat"_cp,
                      "          kiipeilyvarusteet, mutta sinun omasi jäivät kotiin sukkalaatikkoon."_cp,
                  }),
                  sameScene()),
          },
  };
}

// The first of the two deaths: staying down.
Scene crash() {
  return {
      .id = SceneId::ep1_crash,
      .items = screen(
          {
              line("          Hissi iskeytyy kuilun pohjaan hirvittävällä rytinällä ja hajoaa"_cp),
              line(
                  "          tuhansiksi pikkuruisiksi palasiksi. Nokkela kun olet, tajuat pian"_cp),
              line(
                  "          jääneesi henkiin henkseliesi ansiosta: ne ovat tarttuneet johonkin"_cp),
              line("          ylhäällä, ja roikut nyt kuilussa kuin pyykki narulla. Ainoa tie"_cp),
              line("          on ylöspäin."_cp),
          },
          {
              option("1) Kiipeät"_cp),
              option("2) Et kiipeä"_cp),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              {"1",
               {{always(), tell(lines({"          Alat kivuta ylöspäin henkselit paukkuen."_cp}),
                                goTo(SceneId::ep1_corridor), bit(Flag::shaftClimbed))}}},
              {"2",
               {{always(),
                 tell(
                     lines({
                         "          Viisikymmentäkolme vuotta myöhemmin iltapäivälehden etusivu"_cp,
                         "          kertoo: \"MIEHEN LUURANKO ROIKKUI HISSIKUILUSSA HENKSELEISTÄÄN!\""_cp,
                         "          Asiantuntijat epäilevät, että löydöllä on yhteys viime aikojen"_cp,
                         "          lukuisiin avaruushirvihavaintoihin. Henkselien valmistaja ei"_cp,
                         "          halua kommentoida asiaa."_cp,
                     }),
                     goTo(SceneId::end_screen), bit(Flag::died))}}},
          },
  };
}

// The second death: jumping without the gadget. With it, the jump continues
// on the same screen with the landing.
Scene roof() {
  return {
      .id = SceneId::ep1_roof,
      .items = screen(
          {
              line("          Seisot kerrostalon katolla, ja kiire painaa päälle. Alas pitäisi"_cp),
              line("          päästä, mieluiten yhtenä kappaleena."_cp),
          },
          {
              option("1) Hyppää alas"_cp),
              option("2) Yhdistä hius, sinitarraa, jakoavain ja tennispallo toisiinsa"_cp,
                     Flag::ballBuilt),
              option("3) Yhdistä lakana, kampa, kitarankieli ja sanakirja toisiinsa"_cp,
                     Flag::gadgetBuilt),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              {"1",
               {{whenSet(Flag::gadgetBuilt), directMove(SceneId::ep1_landing)},
                {always(),
                 tell(
                     lines({
                         "          Hyppäät. Loppu onkin sitten sanomattakin selvää."_cp,
                         "          Olisit ehkä sittenkin voinut jättää jutun muille ja jäädä kotiin"_cp,
                         "          kutomaan villasukkia."_cp,
                     }),
                     goTo(SceneId::end_screen), bit(Flag::died))}}},
              once(
                  "2", Flag::ballBuilt,
                  lines({
                      "          Aineksista syntyy omituisen näköinen pallo, joka tarttuu käsiin"_cp,
                      "          helposti mutta ei irtoa niistä yhtä helposti. Hyötyä siitä ei ole"_cp,
                      "          mihinkään. Seuraava yhdistelmä, kiitos."_cp,
                  })),
              once(
                  "3", Flag::gadgetBuilt,
                  lines({
                      "          Tuloksena on varsin mielenkiintoinen vempele. Onneksi kävit"_cp,
                      "          aikoinaan kansalaisopiston kurssin \"Välineitä lakanasta, kammasta,"_cp,
                      "          kitarankielestä ja sanakirjasta\". Mutta mihin ihmeeseen tätä"_cp,
                      "          vempelettä oikein käytetään?"_cp,
                  })),
          },
  };
}

// Printed below the roof's answer line, without clearing.
Scene landing() {
  std::vector<Item> items{blank()};
  for (const Item& item : lines({
           "          Viisikerroksisesta talosta hyppääminen ei ole terveellisintä, mitä"_cp,
           "          ihminen voi tehdä, MUTTA vempele putoaa taskustasi ja alkaa toimia:"_cp,
           "          kitarankieli kietoutuu tiukasti vyötärösi ympäri, lakana aukeaa ja"_cp,
           "          hidastaa pudotusta, ja sanakirjan sivuja kääntämällä ohjaat lentoa"_cp,
           "          kuin haukka (hakusana \"laskeutuminen\", sivu 412). Kampa puolestaan"_cp,
           "          siistii hiukset, jotka hyppy ehti pörröttää. Laskeudut"_cp,
           "          jalkakäytävälle tyylikkäästi, tukka kuin uusi."_cp,
       })) {
    items.push_back(item);
  }
  items.push_back(blank());
  items.push_back(line("                        JATKA painamalla nappia..."_cp, 14));
  return {
      .id = SceneId::ep1_landing,
      .clearOnEntry = false,
      .items = std::move(items),
      .then = goTo(SceneId::ep2_heading),
  };
}

std::vector<Scene> makeEpisode1Scenes() {
  std::vector<Scene> scenes;
  scenes.push_back(episodeHeading(SceneId::ep1_heading, "E P I S O D E   1"_cp, "    - Talo -"_cp,
                                  SceneId::ep1_office));
  scenes.push_back(office());
  scenes.push_back(corridor());
  scenes.push_back(lift());
  scenes.push_back(shaft());
  scenes.push_back(crash());
  scenes.push_back(roof());
  scenes.push_back(landing());
  return scenes;
}

}  // namespace

std::span<const Scene> episode1Scenes() {
  static const std::vector<Scene> scenes = makeEpisode1Scenes();
  return scenes;
}

}  // namespace orvokki
