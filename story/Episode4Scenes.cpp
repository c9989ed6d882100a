// Episode 4, the neighbour: under Pentti's window, the capture that runs on
// below the window scene, the cleaning closet, the chain reaction that frees
// the agent, the home-made sling, the shot, and the happy ending, which falls
// through to the end screen.
#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Every information screen of this episode closes with this line; only the
// happy ending shows it in light grey instead of yellow.
constexpr std::string_view kPressKey = "                           PAINA jotain nappia..."_cp;

Item pressKeyLine(std::uint8_t colour = 14) {
  return line(kPressKey, colour);
}

// The windows get washed only with both the brush from the roof and the
// detergent from the watch, fetched in either order.
Scene window() {
  std::vector<Item> narration = {
      line("          Sormesi on jo Penan ovikellolla, kun sisältä kuuluu outo tömähdys"_cp),
      line("          ja heti perään huuto. Hiivit ikkunan alle ääneti kuin ilves."_cp),
      line("          Ensimmäinen havainto on järkyttävä: ikkunoita EI ole pesty ainakaan"_cp),
      line("          seitsemään kuukauteen. Toinen on vielä pahempi: sisällä mies uhkaa"_cp),
      line("          toista miestä k y n ä l l ä."_cp),
  };
  std::vector<Item> cleaning = {
      line("          Harja ja pesuaine käsissäsi ryhdyt vihdoin pesemään ikkunoita."_cp),
      line("          Kynämies huomaa sinut jo toisen ruudun kohdalla, kaivaa taskustaan"_cp),
      line("          aseen ja komentaa sinut sisään. Kolmas ruutu jää pesemättä."_cp),
  };
  std::vector<Item> noSupplies = {
      line("          Ikkunat huutavat pesua, mutta sinulla ei ole ainuttakaan välinettä."_cp),
  };
  std::vector<Item> roof = {
      line("          Kiipeät syöksytorvea pitkin katolle. Siellä on iso kattoluukku,"_cp),
      line("          jonka avaat vaivatta agentin kattoluukunavaajalla. Pudottaudut"_cp),
      line("          luukusta alas huutaen: \"Pelko pois, apu on tulossa!\" Apu päätyy"_cp),
      line("          kuitenkin siivouskomeroon, jossa on vain pölynimuri, kasa harjoja"_cp),
      line("          ja muuta sälää. Komeron ovi on lukossa, ja kun kaivat esiin"_cp),
      line("          ovenavaajasi, huomaat, että sen paristot ovat loppu. Mikäs siinä."_cp),
      line("          Otat mukaasi yhden harjan, kiipeät samaa tietä takaisin ja palaat"_cp),
      line("          ikkunan alle kuin mitään ei olisi tapahtunut."_cp),
  };
  std::vector<Item> watchGame = {
      line("          Pelastat agenttimies Raijaa urheasti, kunnes painat väärää nappia."_cp),
      line("          Kellon kyljestä aukeaa pieni luukku, ja sieltä valuu pesuainetta."_cp),
      line("          \"Ai niin, tämäkin toiminto tässä oli\", mietit. \"Olin ihan unohtanut."_cp),
      line("          No, nyt minulla on ainakin pesuainetta. Ovat nämä agenttikellot"_cp),
      line("          käteviä.\" Raija jää tällä kertaa pelastamatta."_cp),
  };
  return {
      .id = SceneId::ep4_window,
      .items =
          screen(std::move(narration),
                 {
                     option("1) Siivoat ikkunat"_cp),
                     option("2) Kiipeät katolle"_cp, Flag::roofClimbed),
                     option("3) Pelaat kellossasi olevaa Pelastakaa agenttimies Raija -peliä"_cp,
                            Flag::watchGamePlayed),
                     blank(),
                 }),
      .prompt = Prompt{"Mitä teet ??? "_cp, false},
      .answers =
          {
              {"1",
               {
                   {whenSet(Flag::roofClimbed | Flag::watchGamePlayed),
                    tell(std::move(cleaning), goTo(SceneId::ep4_captured))},
                   {always(), tell(std::move(noSupplies), sameScene())},
               }},
              once("2", Flag::roofClimbed, std::move(roof)),
              once("3", Flag::watchGamePlayed, std::move(watchGame)),
          },
  };
}

// Runs on below the window scene's success text on the same screen; the two
// together are longer than the screen, so the top scrolls away.
Scene captured() {
  std::vector<Item> narration = {
      line("          Hän istuttaa sinut penkille ja sitoo köydellä tiukasti"_cp),
      line("          kiinni. Hapuilet taskustasi sitomisenestolaitetta, jonka sait"_cp),
      line("          agenttikoulun päättäjäislahjaksi, mutta laite on pudonnut jonnekin."_cp),
      line("          Toinen mies, ilmeisesti Pena, ei sano sanaakaan. Hän vain vilkuilee"_cp),
      line("          epätoivoisena ympärilleen."_cp),
      line("          \"Pentti\", kynämies sihisee ja heristää kynäänsä, \"jos et pian hanki"_cp),
      line("          minulle Hekan postilaatikon pohjaa, tiedät kyllä, mitä tapahtuu.\""_cp),
      line("          \"Postilaatikon pohjaa?\" kysyt ymmällään. \"Mihin kukaan tarvitsee"_cp),
      line("          postilaatikon pohjaa?\""_cp),
      line("          \"Nyt sinä tiedät liikaa, agentti\", kynämies sanoo kylmästi. \"Sinusta"_cp),
      line("          on päästävä eroon.\""_cp),
      line("          Samassa ovikello soi. Kynämies viittaa aseellaan ovelle, ja Penan"_cp),
      line("          on pakko mennä avaamaan. Ovella seisoo Heka, joka alkaa heti"_cp),
      line("          sovitella: \"Pena hyvä, unohdetaan jo koko postilaatikkoriita ja"_cp),
      line("          puhutaan kuin aikuiset ihmiset...\" Pidemmälle Heka ei ehdi, sillä"_cp),
      line("          kynämies syöksyy ovelle ja raahaa hänet kauluksesta sisään."_cp),
  };
  return {
      .id = SceneId::ep4_captured,
      .clearOnEntry = false,
      .items = screen(std::move(narration), {pressKeyLine()}),
      .then = goTo(SceneId::ep4_closet),
  };
}

Scene closet() {
  std::vector<Item> narration = {
      line("          Kynämies kantaa sinut samaan siivouskomeroon, josta harja oli"_cp),
      line("          peräisin, ja lukitsee oven. Pian ovi käy taas, ja Heka ja Pena"_cp),
      line("          lentävät sisään viereesi. \"Minä halusin vain sen postilaatikon"_cp),
      line("          pohjan kokoelmaani!\" mies huutaa oven takaa. \"Mutta Hekalle tulee"_cp),
      line("          niin paljon postia, ettei pohjaa saa irti kenenkään huomaamatta."_cp),
      line("          Niinpä vien koko laatikon! Ja otan vielä omenan Pentin"_cp),
      line("          hedelmäkulhosta! MUAHAHAHAHAA!\""_cp),
      line("          Pena kertoo, että mies on hänen korttikavereitaan ja on kerännyt"_cp),
      line("          postilaatikonpohjia jo seitsemän vuotta. Hekan pohjaa hän on"_cp),
      line("          himoinnut pitkään, mutta ei ole uskaltanut viedä sitä itse. Siksi"_cp),
      line("          hän pakotti Penan hommiin uhkaamalla viedä kummankin pojat."_cp),
      line("          Sinut valtaa paniikki. Köydet eivät anna periksi millimetriäkään, ja"_cp),
      line("          vartin päästä televisiossa alkaa visailu, jota et voi missään"_cp),
      line("          nimessä jättää väliin."_cp),
  };
  std::vector<Item> struggle = {
      line("          Riuhdot ja kierit lattialla kuin mato, mutta köydet eivät hellitä."_cp),
  };
  std::vector<Item> chat = {
      line("          Heka ja Pena pelaavat ristinollaa sormella komeron pölyiseen"_cp),
      line("          lattiaan. Peli on niin tiukka, ettet kehtaa häiritä heitä."_cp),
  };
  return {
      .id = SceneId::ep4_closet,
      .items = screen(std::move(narration),
                      {
                          option("1) Riuhdot itseäsi irti köysistä"_cp),
                          option("2) Juttelet Hekalla ja Penalla"_cp),
                          option("3) Kalisuttelet hampaitasi"_cp),
                          blank(),
                      }),
      .prompt = Prompt{"Mitä teet??? "_cp, false},
      .answers =
          {
              answer("1", std::move(struggle), sameScene()),
              answer("2", std::move(chat), sameScene()),
              answer("3", directMove(SceneId::ep4_escape)),
          },
  };
}

Scene escape() {
  std::vector<Item> narration = {
      line("          Kalisuttelet ajankuluksi hampaitasi niin innokkaasti, että yksi"_cp),
      line("          niistä irtoaa. Hammas putoaa lattialla lojuvan pölynimurin putkeen,"_cp),
      line("          sinkoaa ulos toisesta päästä ja kimpoaa ylös kaapin oveen. Kaapista"_cp),
      line("          putoaa pesuainepurkki. Tärähdys kaataa seinää vasten nojanneen"_cp),
      line("          harjan, joka kolahtaa suoraan Hekan päähän. Heka kellahtaa"_cp),
      line("          kyljelleen, ja hänen altaan paljastuu sitomisenestolaitteesi! Se oli"_cp),
      line("          pudonnut taskustasi, kun hyppäsit kattoluukusta komeroon, ja Heka"_cp),
      line("          on istunut sen päällä koko ajan."_cp),
  };
  return {
      .id = SceneId::ep4_escape,
      .items = screen(std::move(narration), {pressKeyLine()}),
      .then = goTo(SceneId::ep4_sling),
  };
}

// The sling is trusted, and fired, only with the rally driver's autograph on
// its side.
Scene sling() {
  std::vector<Item> narration = {
      line("          Sitomisenestolaite hoitaa köydet hetkessä: vapautat itsesi, Penan ja"_cp),
      line("          Hekan. Ryntäätte Hekan talon eteen, mutta liian myöhään. Kaukana"_cp),
      line("          tien päässä kynämies polkee yksin tandemilla pakoon postilaatikko"_cp),
      line("          kainalossaan. Kaivatte taskunne tyhjiksi. Saalis: lusikka, henkari,"_cp),
      line("          joka oli aamulla tarttunut huomaamatta takkiisi, kynsilakkaa,"_cp),
      line("          kengännauhasi ja Penan taskulaskinteline. Näistä rakennat käden"_cp),
      line("          käänteessä singontapaisen vehkeen, jolla miehen voisi ehkä vielä"_cp),
      line("          pysäyttää, ennen kuin hän ehtii liian kauas."_cp),
  };
  std::vector<Item> hesitation = {
      line("          Juuri kun olet laukaisemassa, sinua alkaa epäilyttää. Ei tällainen"_cp),
      line("          kotitekoinen vehje voi toimia. Eihän sen kyljessä ole yhdenkään"_cp),
      line("          asiantuntijan suositusta, ja sellainen on aina kaikissa kunnon"_cp),
      line("          laitteissa. Lasket vehkeen alas."_cp),
  };
  std::vector<Item> seriousness = {
      line("          Jos miestä ei pysäytetä nyt, Heka ei saa postilaatikkoaan ikinä"_cp),
      line("          takaisin, etkä sinä ehdi nauhoittaa tämänpäiväistä visailua, jossa"_cp),
      line("          on vieraana oikea julkkis. Tilanne on siis TODELLA vakava."_cp),
  };
  std::vector<Item> autograph = {
      line("          Tyhjiksi kaivetuista taskuistasi löytyy sittenkin Klasun nimmari."_cp),
      line("          Kiinnität sen kynsilakalla singon kylkeen aitoustodistukseksi."_cp),
      line("          Nyt vehkeessä on asiantuntijan suositus, niin kuin kuuluukin."_cp),
  };
  return {
      .id = SceneId::ep4_sling,
      .items = screen(std::move(narration),
                      {
                          option("1) Ammut singontapaisella vehkeellä miehen perään"_cp),
                          option("2) Selvität itsellesi tilanteen vakavuuden"_cp),
                          option("3) Katsot nimmariasi"_cp, Flag::autographAttached),
                          blank(),
                      }),
      .prompt = Prompt{"Mitä teet ??? "_cp, false},
      .answers =
          {
              {"1",
               {
                   {whenClear(Flag::autographAttached), tell(std::move(hesitation), sameScene())},
                   {always(), directMove(SceneId::ep4_shot)},
               }},
              answer("2", std::move(seriousness), sameScene()),
              once("3", Flag::autographAttached, std::move(autograph)),
          },
  };
}

Scene shot() {
  std::vector<Item> narration = {
      line("          Nimmarin ansiosta itseluottamuksesi nousee kohisten. Lataat aseen:"_cp),
      line("          lusikka on tähtäin, ja ammuksena ovat henkariin solmitut"_cp),
      line("          kengännauhat, joiden päässä heiluu Penan taskulaskinteline."_cp),
      line("          Kynsilakalla voitelet ammuksen, jotta se lentäisi liukkaammin."_cp),
      line("          Tähtäät kädet täristen ja laukaiset. Kengännauhat venyvät ja"_cp),
      line("          venyvät, ja ammus tarttuu kiinni tandemin tavaratelineeseen. Hetken"_cp),
      line("          näyttää hyvältä, kunnes nauhat katkeavat yhtäkkiä. Juuri kun ehdit"_cp),
      line("          ajatella, että tilaisuus meni, tien varteen ilmestyy poliisi, joka"_cp),
      line("          pysäyttää miehen ja pidättää hänet taskulaskintelineen"_cp),
      line("          kuljettamisesta tandemilla. Se on nimittäin ankarasti kiellettyä."_cp),
  };
  return {
      .id = SceneId::ep4_shot,
      .items = screen(std::move(narration), {pressKeyLine()}),
      .then = goTo(SceneId::ep4_finale),
  };
}

// The happy ending in brown with its own indent; its closing line is grey,
// which leaves grey in force for the end screen.
Scene finale() {
  std::vector<Item> narration = {
      line("       Kun ehdit paikalle, mies yrittää yhä selittää asiaa poliisille."_cp, 6),
      line("       Postilaatikkojutun selittäminen osoittautuu hankalaksi, ja olet jo"_cp, 6),
      line("       itse joutumassa putkaan, kunnes muistat näyttää virkamerkkiäsi."_cp, 6),
      line("       Loppu onkin historiaa. Heka piti kirpputoriaan entiseen malliin ja"_cp, 6),
      line("       hankki uuden postilaatikon, tällä kertaa tukevasti seinään pultatun."_cp, 6),
      line("       Pena löysi uuden korttikaverin. Sinä sait visailun nauhalle, pääsit"_cp, 6),
      line("       myöhemmin itse kilpailemaan ja voitit postilaatikollisen uusimpia"_cp, 6),
      line("       lehtiä. Niiden välissä lojui irtonainen postilaatikon kansi ja lappu:"_cp, 6),
      line("       \"Kiitos pohjasta, agentti. Kannen saat pitää muistoksi. Tavataan taas!"_cp, 6),
      line("       MUAHAHAHAHAA! Terveisin kynämies\""_cp, 6),
      line("       Ja ikkunat? Ne ovat yhä pesemättä."_cp, 6),
  };
  return {
      .id = SceneId::ep4_finale,
      .items = screen(std::move(narration), {pressKeyLine(7)}, 6),
      .then = goTo(SceneId::end_screen),
  };
}

}  // namespace

std::span<const Scene> episode4Scenes() {
  static const std::vector<Scene> scenes = {
      episodeHeading(SceneId::ep4_heading, "   E P I S O D E   4"_cp, "       - Pena -"_cp,
                     SceneId::ep4_window),
      window(),
      captured(),
      closet(),
      escape(),
      sling(),
      shot(),
      finale()};
  return scenes;
}

}  // namespace orvokki
