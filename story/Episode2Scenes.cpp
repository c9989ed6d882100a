// Episode 2, the journey: from the agent's house to the costume shop, where
// three disguises are won without money. The shop and the plan each pass on by
// their entry guard once the two things that matter there are done.
#include <initializer_list>

#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

constexpr std::string_view kAction = "Mitä teet??? "_cp;

// Every idea leads to the same shop; nothing remembers which came first.
Scene street() {
  auto toShop = [](std::initializer_list<std::string_view> text) {
    return std::vector<Alternative>{{always(), tell(lines(text), goTo(SceneId::ep2_shop))}};
  };
  return {
      .id = SceneId::ep2_street,
      .items = screen(
          {
              "          Hekan luo ei ole pitkä matka, joten päätät kävellä. Raitis"_cp,
              "          ilma tekee agentille hyvää. Matkalla mietit, miten pääsisit"_cp,
              "          sisään Hekan taloon, sillä Heka ei kuulemma pidä vieraista."_cp,
              "          Mieleesi juolahtaa seuraavia ideoita:"_cp,
          },
          {
              option("1) Pukeudut kaiuttimeksi"_cp),
              option("2) Näyttelet pizzalähettiä"_cp),
              option("3) näyttelet putkimiestä"_cp),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              {"1",
               toShop({
                   "          Kaiutinpuku on ilman muuta paras valeasu. Kukapa epäilisi kaiutinta?"_cp,
                   "          Hyvä agentti ei silti luota yhteen kaiuttimeen. Tarvitaan kaikki"_cp,
                   "          kolme asua, ja ne saa liikkeestä \"Puvut & Naamiaiset\". Sinne siis!"_cp,
               })},
              {"2",
               toShop({
                   "          Pizzalähetti on aina tervetullut, ainakin nälkäisten luo. Entä jos"_cp,
                   "          Heka on juuri syönyt? Varmuuden vuoksi hankit kaikki kolme asua."_cp,
                   "          Niitä myydään kulman takana liikkeessä \"Puvut & Naamiaiset\"."_cp,
               })},
              {"3",
               toShop({
                   "          Putkimies pääsee taloon kuin taloon, sillä jokin vuotaa aina."_cp,
                   "          Paitsi ehkä Hekan talossa. Kolme valeasua on kolme kertaa parempi"_cp,
                   "          kuin yksi, päätät, ja marssit liikkeeseen \"Puvut & Naamiaiset\"."_cp,
               })},
          },
  };
}

// The guard passes right after the second of the scissors and the
// screwdriver; the discount is only for show.
Scene shop() {
  return {
      .id = SceneId::ep2_shop,
      .entryGuard = EntryGuard{Flag::scissorsBorrowed | Flag::screwdriverTaken, SceneId::ep2_plan},
      .items = screen(
          {
              "          Olet liikkeessä ja kaikki haluamasi puvut ovat hyllyssä, MUTTA"_cp,
              "          ne ovat hyvin kalliita. Taskussasi on tasan 7 markkaa."_cp,
          },
          {
              option("1) Pyydät 'pientä' alennusta"_cp, Flag::discountAsked),
              option("2) Pyydät saisitko lainata pöydällä olevia saksia"_cp,
                     Flag::scissorsBorrowed),
              option("3) Otat myyjän huomaamatta pöydältä ruuvimeisselin"_cp,
                     Flag::screwdriverTaken),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              once(
                  "1", Flag::discountAsked,
                  lines({
                      "          Kysyt kohteliaasti, saisitko puvut mukavaan yhteishintaan, jos"_cp,
                      "          maksaisit heti käteisellä. Vaikkapa pyöreät seitsemän markkaa?"_cp,
                      "          Myyjä hörähtää: \"Seitsemällä markalla et saisi näistä puvuista"_cp,
                      "          edes nappia. Tuskin edes napinläpeä.\""_cp,
                  })),
              once(
                  "2", Flag::scissorsBorrowed,
                  lines({
                      "          Rykäiset ja kysyt, saisitko lainata pöydällä olevia saksia"_cp,
                      "          hetkeksi. Myyjä katsoo sinua ihmeissään ja murahtaa myöntävästi."_cp,
                      "          Saksia ottaessasi sujautat huomaamatta käteesi myös tiskillä"_cp,
                      "          lojuvan haavatatuointitarran."_cp,
                  })),
              once(
                  "3", Flag::screwdriverTaken,
                  lines({
                      "          Vedät kasvoillesi kauhistuneen ilmeen, osoitat kattoa ja huudat:"_cp,
                      "          \"Tuolla! Tuolla ylhäällä on jotain!\" Myyjän kääntyessä nappaat"_cp,
                      "          ruuvimeisselin taskuusi ja toteat: \"Ai, se olikin vain katto.\""_cp,
                      "          Myyjä näyttää hyvin epävarmalta, mutta palaa sitten töidensä"_cp,
                      "          pariin."_cp,
                  })),
          },
  };
}

// As in the shop: the sticker and the screw open the way, the nails do not.
Scene plan() {
  return {
      .id = SceneId::ep2_plan,
      .entryGuard = EntryGuard{Flag::screwLoosened | Flag::stickerApplied, SceneId::ep2_counter},
      .items = screen(
          {
              "          Sakset ja ruuvimeisseli ovat nyt hallussasi, eli sinulla on"_cp,
              "          kaikki, mitä ovela temppu vaatii. Mutta miten saisit puvut"_cp,
              "          itsellesi? Hmm..."_cp,
          },
          {
              option("1) Käytät tatuointitarraa"_cp, Flag::stickerApplied),
              option("2) Käytät saksia"_cp, Flag::nailsCut),
              option("3) Käytät ruuvimeisseliä"_cp, Flag::screwLoosened),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              once("1", Flag::stickerApplied,
                   lines({
                       "          Läimäytät tatuointitarran kämmenselkääsi. Näyttää ilkeältä."_cp,
                   })),
              once(
                  "2", Flag::nailsCut,
                  lines({
                      "          Leikkaat kyntesi saksilla. Ainakin ne ovat nyt edustuskunnossa."_cp,
                  })),
              once(
                  "3", Flag::screwLoosened,
                  lines({
                      "          Kierrät ruuvimeisselillä saksien ruuvin löysälle. Todiste on valmis."_cp,
                  })),
          },
  };
}

// The roar is always offered but works only once the screwdriver is back.
Scene counter() {
  return {
      .id = SceneId::ep2_counter,
      .items = screen(
          {
              "          Hyräilet itseksesi ja mietit, miten tästä eteenpäin."_cp,
          },
          {
              option("1) KARJAISET kovalla äänellä näyttäen tatuointia myyjälle"_cp),
              option("2) Pistät ruuvimeisselin takaisin paikalleen"_cp, Flag::screwdriverReturned),
              option("3) Lyöt nyrkkisi tiskiin..."_cp, Flag::fistBanged),
              blank(),
          }),
      .prompt = Prompt{kAction},
      .answers =
          {
              {"1",
               {{whenSet(Flag::screwdriverReturned),
                 tell(
                     lines({
                         "          \"AAAAARGH!\" karjaiset täyttä kurkkua ja myyjä hypähtää ilmaan."_cp,
                         "          Näytät kättäsi ja myyjä luulee tatuointia oikeaksi haavaksi."_cp,
                         "          \"Hyvänen aika, mistä tuo on tullut?\" hän kysyy kauhuissaan."_cp,
                         "          \"Teidän saksistanne\", vaikerrat. \"Niiden ruuvi on ihan löysällä!\""_cp,
                         "          \"Mahdotonta! Tarkastamme saksemme joka ikinen päivä!\" myyjä intää."_cp,
                         "          \"Katsokaa itse.\" Myyjä katsoo ja ruuvi on todellakin löysällä."_cp,
                         "          Hymyilet sisäisesti. Oikein leveästi, mutta sisäisesti."_cp,
                     }),
                     goTo(SceneId::ep2_complaint))},
                {always(),
                 tell(lines({
                          "          Ei ihan vielä. Jokin pikkuasia on yhä hoitamatta."_cp,
                      }),
                      sameScene())}}},
              once(
                  "2", Flag::screwdriverReturned,
                  lines({
                      "          Pistät ruuvimeisselin takaisin pöydälle täsmälleen samaan kohtaan,"_cp,
                      "          eikä kukaan saa ikinä tietää. Sitten itse näytökseen."_cp,
                  })),
              once(
                  "3", Flag::fistBanged,
                  lines({
                      "          Lyöt nyrkkisi tiskiin ja vaadit pukuja heti paikalla. Myyjä"_cp,
                      "          ei edes nosta katsettaan. Käteen sattuu. Tarvitaan ovelampi keino."_cp,
                  })),
          },
  };
}

Scene complaint() {
  return {
      .id = SceneId::ep2_complaint,
      .items = screen(
          {
              "          \"Senkin madonsyömä CD-kotelon kansi!\" aloitat armottoman saarnasi."_cp,
              "          \"Tulin tänne saamaan palvelua, ja mitä sain? Ison haavan käteeni!"_cp,
              "          Haastan teidät oikeuteen ja vaadin vahingonkorvauksia henkisestä"_cp,
              "          ja fyysisestä kärsimyksestä, huonosta palvelusta, oven huonoista"_cp,
              "          saranoista, heitteillejätöstä sekä työturvallisuusmääräysten"_cp,
              "          rikkomisesta! Tämä maksaa teille maltaita. Koko liike voidaan"_cp,
              "          sulkea, tai pahimmassa tapauksessa istutte pian linnassa."_cp,
              "          Toisaalta, JOS te nyt sattuisitte antamaan minulle ne 3 pukua,"_cp,
              "          voisin ehkä unohtaa koko ikävän välikohtauksen.\""_cp,
              "          Myyjä on aivan sanaton. Hän tuijottaa sinua suu auki, hakee sitten"_cp,
              "          puolijuoksua puvut ja tunkee ne käsiisi. \"Ottakaa ne, olkaa hyvä,"_cp,
              "          ja ottakaa tämä kampakin, kaikki ihan ilmaiseksi!\" hän anelee."_cp,
              "          Otat tarjouksen armollisesti vastaan."_cp,
          },
          {line("                           JATKA painamalla nappia..."_cp, 14)}),
      .then = goTo(SceneId::ep3_heading),
  };
}

}  // namespace

std::span<const Scene> episode2Scenes() {
  static const std::vector<Scene> scenes = {
      episodeHeading(SceneId::ep2_heading, "E P I S O D E   2"_cp, "    - Matka -"_cp,
                     SceneId::ep2_street),
      street(),
      shop(),
      plan(),
      counter(),
      complaint()};
  return scenes;
}

}  // namespace orvokki
