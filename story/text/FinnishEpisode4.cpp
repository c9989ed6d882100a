// SPDX-License-Identifier: GPL-2.0-or-later
// The Finnish texts of Episode 4, the neighbour.
#include "console/Cp437.h"
#include "story/text/Finnish.h"

namespace orvokki {

// Provides the fourth episode's Finnish text, alternating choice scenes (window, closet, sling)
// with plain story scenes (captured, escape, shot, finale) that have no options. Cleaning needs a
// brush and detergent, which the roof and watchGame replies give, and noSupplies answers a player
// with neither. Escape explains that the device fell out during the jump through the roof hatch,
// so its wording depends on that visit. In sling, hesitation answers a shot tried before the
// autograph is attached, and shot opens with the confidence it gives. One pressKey serves the
// whole episode, while each choice scene has its own prompt. Finale lines are indented seven
// spaces, not ten.
constexpr Episode4Text kFinnishEpisode4 = {
    .pressKey = "                           PAINA jotain nappia..."_cp,
    .window =
        {
            .intro =
                {
                    "          Sormesi on jo Penan ovikellolla, kun sisältä kuuluu outo tömähdys"_cp,
                    "          ja heti perään huuto. Hiivit ääneti ikkunan alle."_cp,
                    "          Ensimmäinen havainto on järkyttävä: ikkunoita EI ole pesty ainakaan"_cp,
                    "          seitsemään kuukauteen. Toinen on vielä pahempi: sisällä mies uhkaa"_cp,
                    "          toista miestä k y n ä l l ä."_cp,
                },
            .cleaning =
                {
                    "          Harja ja pesuaine käsissäsi ryhdyt vihdoin pesemään ikkunoita."_cp,
                    "          Kynämies huomaa sinut jo toisen ruudun kohdalla, kaivaa taskustaan"_cp,
                    "          aseen ja komentaa sinut sisään. Kolmas ruutu jää pesemättä."_cp,
                },
            .noSupplies =
                {
                    "          Ikkunat huutavat pesua, mutta sinulla ei ole ainuttakaan välinettä."_cp,
                },
            .roof =
                {
                    "          Kiipeät syöksytorvea pitkin katolle. Siellä on iso kattoluukku,"_cp,
                    "          jonka avaat kerrankin vaivatta kattoluukunavaajallasi. Pudottaudut"_cp,
                    "          luukusta alas huutaen: \"Pelko pois, apu on tulossa!\" Apu päätyy"_cp,
                    "          kuitenkin siivouskomeroon, jossa on vain pölynimuri, kasa harjoja"_cp,
                    "          ja muuta sälää. Komeron ovi on lukossa, ja kun kaivat esiin"_cp,
                    "          ovenavaajasi, huomaat, että sen paristot ovat loppu. Tyypillistä."_cp,
                    "          Otat mukaasi yhden harjan, kiipeät samaa tietä takaisin ja palaat"_cp,
                    "          ikkunan alle, kuin mitään ei olisi tapahtunut."_cp,
                },
            .watchGame =
                {
                    "          Agenttimies Raija on melkein pelastettu, kun painat väärää nappia."_cp,
                    "          Kellon kyljestä aukeaa pieni luukku, ja sieltä valuu pesuainetta."_cp,
                    "          \"Ai niin, tämäkin toiminto tässä oli\", mietit. \"Olin ihan unohtanut."_cp,
                    "          No, nyt minulla on ainakin pesuainetta. Ovat nämä agenttikellot"_cp,
                    "          käteviä.\" Raija jää tällä kertaa pelastamatta."_cp,
                },
            .options =
                {
                    "1) Siivoat ikkunat"_cp,
                    "2) Kiipeät katolle"_cp,
                    "3) Pelaat kellossasi olevaa Pelastakaa agenttimies Raija -peliä"_cp,
                },
            .prompt = "Mitä teet ??? "_cp,
        },
    .captured =
        {
            .story =
                {
                    "          Sisällä mies istuttaa sinut penkille ja sitoo köydellä tiukasti"_cp,
                    "          kiinni. Hapuilet taskustasi sitomisenestolaitetta, jonka sait"_cp,
                    "          agenttikoulun päättäjäislahjaksi, mutta laite on pudonnut jonnekin."_cp,
                    "          Toinen mies, ilmeisesti Pena, ei sano sanaakaan. Hän vain vilkuilee"_cp,
                    "          epätoivoisena ympärilleen."_cp,
                    "          \"Pentti\", mies sihisee ja heristää kynäänsä, \"jos et pian hanki"_cp,
                    "          minulle Hekan postilaatikon pohjaa, tiedät kyllä, mitä tapahtuu.\""_cp,
                    "          \"Postilaatikon pohjaa?\" kysyt ymmällään. \"Mihin kukaan tarvitsisi"_cp,
                    "          postilaatikon pohjaa?\""_cp,
                    "          \"Nyt sinä tiedät liikaa, agentti\", mies sanoo kylmästi. \"Sinusta"_cp,
                    "          on päästävä eroon.\""_cp,
                    "          Samassa ovikello soi. Mies viittaa aseellaan ovelle, ja Penan"_cp,
                    "          on pakko mennä avaamaan. Ovella seisoo Heka, joka alkaa heti"_cp,
                    "          sovitella: \"Pena hyvä, unohdetaan jo koko postilaatikkoriita ja"_cp,
                    "          puhutaan kuin aikuiset ihmiset...\" Pidemmälle Heka ei ehdi, sillä"_cp,
                    "          kynämies syöksyy ovelle ja raahaa hänet kauluksesta sisään."_cp,
                },
        },
    .closet =
        {
            .intro =
                {
                    "          Kynämies kantaa sinut samaan siivouskomeroon, josta harja oli"_cp,
                    "          peräisin, ja lukitsee oven. Pian ovi käy taas, ja Heka ja Pena"_cp,
                    "          lentävät sisään viereesi. \"Minä halusin vain sen postilaatikon"_cp,
                    "          pohjan kokoelmaani!\" mies huutaa oven takaa. \"Mutta Hekalle tulee"_cp,
                    "          niin paljon postia, ettei pohjaa saa irti kenenkään huomaamatta."_cp,
                    "          Niinpä vien koko laatikon! Ja otan vielä omenan Pentin"_cp,
                    "          hedelmäkulhosta! MUAHAHAHAHAA!\""_cp,
                    "          Pena kertoo, että mies on hänen korttikavereitaan ja on kerännyt"_cp,
                    "          postilaatikon pohjia jo seitsemän vuotta. Hekan laatikon pohjaa"_cp,
                    "          hän on himoinnut pitkään, mutta ei ole uskaltanut viedä sitä itse."_cp,
                    "          Siksi hän uhkasi viedä Penan pojat, ellei tämä hoitaisi hommaa."_cp,
                    "          Penalla ei ole poikia, mutta uhkaus kuulosti silti pahalta."_cp,
                    "          Sinut valtaa paniikki: köydet eivät anna periksi, ja vartin päästä"_cp,
                    "          alkaa televisiovisailu, jota et voi missään nimessä jättää väliin."_cp,
                },
            .struggle =
                {
                    "          Kierit ja kiemurtelet kuin mato koukussa, mutta köydet pitävät."_cp,
                },
            .chat =
                {
                    "          Heka ja Pena pelaavat ristinollaa varpaillaan komeron pölyiseen"_cp,
                    "          lattiaan. Peli on niin tiukka, ettet kehtaa häiritä heitä."_cp,
                },
            .options =
                {
                    "1) Riuhdot itseäsi irti köysistä"_cp,
                    "2) Juttelet Hekalla ja Penalla"_cp,
                    "3) Kalisuttelet hampaitasi"_cp,
                },
            .prompt = "Mitä teet??? "_cp,
        },
    .escape =
        {
            .story =
                {
                    "          Kalisuttelet ajankuluksi hampaitasi niin innokkaasti, että yksi"_cp,
                    "          niistä irtoaa. Hammas putoaa lattialla lojuvan pölynimurin putkeen,"_cp,
                    "          sinkoaa ulos toisesta päästä ja kimpoaa ylös kaapin oveen. Kaapista"_cp,
                    "          putoaa pesuainepurkki. Tärähdys kaataa seinää vasten nojanneen"_cp,
                    "          harjan, joka kolahtaa suoraan Hekan päähän. Heka kellahtaa"_cp,
                    "          kyljelleen, ja hänen altaan paljastuu sitomisenestolaitteesi! Se oli"_cp,
                    "          pudonnut taskustasi, kun hyppäsit kattoluukusta komeroon, ja Heka"_cp,
                    "          on istunut sen päällä koko ajan."_cp,
                },
        },
    .sling =
        {
            .intro =
                {
                    "          Sitomisenestolaite hoitaa köydet hetkessä: vapautat itsesi, Penan ja"_cp,
                    "          Hekan. Vasta nyt Pena muistaa taskussaan olevan vara-avaimen."_cp,
                    "          Ryntäätte Hekan talon eteen, mutta liian myöhään: kaukana tien"_cp,
                    "          päässä mies polkee yksin tandemilla pakoon postilaatikko"_cp,
                    "          kainalossaan. Kaivatte taskunne tyhjiksi. Saalis: lusikka, aamulla"_cp,
                    "          takkiisi tarttunut henkari, kynsilakkaa, kengännauhasi ja Penan"_cp,
                    "          taskulaskinteline. Niistä rakennat käden käänteessä singontapaisen"_cp,
                    "          vehkeen, jolla miehen voisi vielä pysäyttää. Teoriassa."_cp,
                },
            .hesitation =
                {
                    "          Juuri kun olet laukaisemassa, sinua alkaa epäilyttää. Ei tällainen"_cp,
                    "          kotitekoinen vehje voi toimia. Eihän sen kyljessä ole yhdenkään"_cp,
                    "          asiantuntijan suositusta, ja sellainen on aina kaikissa kunnon"_cp,
                    "          laitteissa. Lasket vehkeen alas. Mies ehtii polkea palan kauemmas."_cp,
                },
            .seriousness =
                {
                    "          Jos miestä ei pysäytetä nyt, Heka ei saa postilaatikkoaan ikinä"_cp,
                    "          takaisin, etkä sinä ehdi nauhoittaa tämänpäiväistä visailua, jossa"_cp,
                    "          on vieraana oikea julkkis. Tilanne on TODELLA vakava."_cp,
                },
            .autograph =
                {
                    "          Agentin taskut eivät tyhjene ikinä: pohjalta löytyy Klasun nimmari."_cp,
                    "          Kiinnität sen kynsilakalla singon kylkeen aitoustodistukseksi."_cp,
                    "          Nyt vehkeessä on asiantuntijan suositus, niin kuin kuuluukin."_cp,
                },
            .options =
                {
                    "1) Ammut singontapaisella vehkeellä miehen perään"_cp,
                    "2) Selvität itsellesi tilanteen vakavuuden"_cp,
                    "3) Katsot nimmariasi"_cp,
                },
            .prompt = "Mitä teet ??? "_cp,
        },
    .shot =
        {
            .story =
                {
                    "          Nimmarin ansiosta itseluottamuksesi nousee kohisten. Lataat aseen:"_cp,
                    "          lusikka on tähtäin, ja ammuksena ovat henkariin solmitut"_cp,
                    "          kengännauhat, joiden päässä heiluu Penan taskulaskinteline."_cp,
                    "          Kynsilakalla voitelet ammuksen, jotta se lentäisi liukkaammin."_cp,
                    "          Tähtäät kädet täristen ja laukaiset. Kengännauhat venyvät ja"_cp,
                    "          venyvät, ja ammus tarttuu kiinni tandemin tavaratelineeseen. Hetken"_cp,
                    "          näyttää hyvältä, mutta sitten nauhat katkeavat. Juuri kun ehdit"_cp,
                    "          ajatella, että tilaisuus meni, tien varteen ilmestyy poliisi, joka"_cp,
                    "          pysäyttää miehen ja pidättää hänet taskulaskintelineen"_cp,
                    "          kuljettamisesta tandemilla. Se on nimittäin ankarasti kiellettyä."_cp,
                },
        },
    .finale =
        {
            .story =
                {
                    "       Kun ehdit paikalle, mies vakuuttelee yhä poliisille syyttömyyttään."_cp,
                    "       Postilaatikkojuttua on vaikea saada kuulostamaan järkevältä, ja olet"_cp,
                    "       jo itse joutumassa putkaan, kun muistat näyttää virkamerkkisi."_cp,
                    "       Elämä palasi pian uomiinsa. Heka piti kirpputoriaan kuten ennenkin ja"_cp,
                    "       hankki uuden postilaatikon, tällä kertaa tukevasti seinään pultatun."_cp,
                    "       Pena löysi uuden korttikaverin. Sinä sait visailun nauhalle, pääsit"_cp,
                    "       myöhemmin itse kilpailemaan ja voitit postilaatikollisen uusimpia"_cp,
                    "       lehtiä. Niiden välissä lojui irtonainen postilaatikon kansi ja lappu:"_cp,
                    "       \"Kiitos pohjasta, agentti. Kannen saat pitää muistoksi. Tavataan taas!"_cp,
                    "       MUAHAHAHAHAA! Terveisin kynämies\""_cp,
                    "       Ja ikkunat? Ne ovat yhä pesemättä."_cp,
                },
        },
    .heading = "   E P I S O D E   4"_cp,
    .name = "       - Pena -"_cp,
};

}  // namespace orvokki
