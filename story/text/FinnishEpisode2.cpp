// SPDX-License-Identifier: GPL-2.0-or-later
// The Finnish texts of Episode 2, the journey.
#include "console/Cp437.h"
#include "story/text/Finnish.h"

namespace orvokki {

// Supplies the second episode's Finnish wording, from the walk through the costume shop to the
// speech that wins the suits. All three street replies end by heading for the same shop, so that
// choice changes only the text. Later scenes lean on earlier ones: the scissors reply also brings
// the tattoo sticker, plan assumes scissors and screwdriver are both in hand, and roar only makes
// sense once the sticker is on, the screw is loose and the screwdriver is back, with notYet
// covering a roar made too early. Keep the comma after each string, because adjacent literals
// merge silently into one line.
constexpr Episode2Text kFinnishEpisode2 = {
    .action = "Mitä teet??? "_cp,
    .street =
        {
            .intro =
                {
                    "          Hekan luo ei ole pitkä matka, joten päätät kävellä. Raitis"_cp,
                    "          ilma tekee agentille hyvää. Matkalla tuumit, miten pääsisit"_cp,
                    "          sisään Hekan taloon, sillä Heka ei kuulemma pidä vieraista."_cp,
                    "          Mieleesi juolahtaa kolme ideaa:"_cp,
                },
            .options =
                {
                    "1) Pukeudut kaiuttimeksi"_cp,
                    "2) Näyttelet pizzalähettiä"_cp,
                    "3) näyttelet putkimiestä"_cp,
                },
            .loudspeaker =
                {
                    "          Kaiutinpuku on ilman muuta paras valeasu. Kukapa epäilisi kaiutinta?"_cp,
                    "          Hyvä agentti ei silti luota yhteen kaiuttimeen. Tarvitaan kaikki"_cp,
                    "          kolme asua, ja ne saa liikkeestä \"Puvut & Naamiaiset\". Matkaan!"_cp,
                },
            .pizza =
                {
                    "          Pizzalähetti on aina tervetullut, ainakin nälkäisten luo. Entä jos"_cp,
                    "          Heka on juuri syönyt? Parasta hankkia varmuuden vuoksi kolme asua."_cp,
                    "          Suuntaat liikkeeseen \"Puvut & Naamiaiset\". Vatsassasi kurnii."_cp,
                },
            .plumber =
                {
                    "          Putkimies pääsee taloon kuin taloon, sillä jokin vuotaa aina."_cp,
                    "          Paitsi ehkä Hekan talossa. Kolme valeasua on kolme kertaa parempi"_cp,
                    "          kuin yksi, päätät, ja marssit liikkeeseen \"Puvut & Naamiaiset\"."_cp,
                },
        },
    .shop =
        {
            .intro =
                {
                    "          Liikkeen hyllyllä odottavat kaikki haluamasi puvut, MUTTA"_cp,
                    "          ne ovat hävyttömän kalliita. Taskussasi on tasan 7 markkaa."_cp,
                },
            .options =
                {
                    "1) Pyydät 'pientä' alennusta"_cp,
                    "2) Pyydät saisitko lainata pöydällä olevia saksia"_cp,
                    "3) Otat myyjän huomaamatta pöydältä ruuvimeisselin"_cp,
                },
            .discount =
                {
                    "          Kysyt kohteliaasti, saisitko puvut mukavaan yhteishintaan, jos"_cp,
                    "          maksaisit heti käteisellä. Vaikkapa pyöreät seitsemän markkaa?"_cp,
                    "          Myyjä hörähtää: \"Seitsemällä markalla ette saisi näistä puvuista"_cp,
                    "          edes nappia. Tuskin edes napinläpeä.\""_cp,
                },
            .scissors =
                {
                    "          Rykäiset ja kysyt, saisitko lainata pöydällä olevia saksia"_cp,
                    "          hetkeksi. Myyjä katsoo sinua ihmeissään ja murahtaa myöntävästi."_cp,
                    "          Saksia ottaessasi sujautat salavihkaa käteesi myös tiskillä"_cp,
                    "          lojuvan haavatatuointitarran. Se näyttää hälyttävän aidolta."_cp,
                },
            .screwdriver =
                {
                    "          Loihdit kasvoillesi kauhistuneen ilmeen, osoitat kattoa ja huudat:"_cp,
                    "          \"Tuolla! Tuolla ylhäällä on jotain!\" Myyjän kääntyessä nappaat"_cp,
                    "          ruuvimeisselin taskuusi ja toteat: \"Ai, se olikin vain katto.\""_cp,
                    "          Myyjä näyttää hyvin epävarmalta ja palaa töidensä pariin, mutta"_cp,
                    "          vilkuilee kattoa vielä pitkään."_cp,
                },
        },
    .plan =
        {
            .intro =
                {
                    "          Sakset ja ruuvimeisseli ovat nyt hallussasi. Niillä saisi aikaan"_cp,
                    "          ovelan tempun, kunhan vain keksisit millaisen. Kolme pukua ei"_cp,
                    "          hyppää hyllystä laukkuusi itsestään. Hmm..."_cp,
                },
            .options =
                {
                    "1) Käytät tatuointitarraa"_cp,
                    "2) Käytät saksia"_cp,
                    "3) Käytät ruuvimeisseliä"_cp,
                },
            .sticker =
                {
                    "          Läimäytät tatuointitarran kämmenselkääsi. Näyttää ilkeältä."_cp,
                },
            .nails =
                {
                    "          Leikkaat kyntesi saksilla. Ainakin ne ovat nyt edustuskunnossa."_cp,
                },
            .screw =
                {
                    "          Kierrät ruuvimeisselillä saksien ruuvin löysälle. Todiste on valmis."_cp,
                },
        },
    .counter =
        {
            .intro =
                {
                    "          Hyräilet itseksesi. Miten tästä eteenpäin?"_cp,
                },
            .options =
                {
                    "1) KARJAISET kovalla äänellä näyttäen tatuointia myyjälle"_cp,
                    "2) Pistät ruuvimeisselin takaisin paikalleen"_cp,
                    "3) Lyöt nyrkkisi tiskiin..."_cp,
                },
            .roar =
                {
                    "          \"AAAAARGH!\" karjaiset täyttä kurkkua, ja myyjä hypähtää ilmaan."_cp,
                    "          Näytät kättäsi, ja myyjä luulee tatuointia oikeaksi haavaksi."_cp,
                    "          \"Hyvänen aika, mistä te tuon saitte?\" hän kysyy kauhuissaan."_cp,
                    "          \"Teidän saksistanne\", vaikerrat. \"Niiden ruuvi on ihan löysällä!\""_cp,
                    "          \"Mahdotonta! Tarkastamme saksemme joka ikinen päivä!\" myyjä inttää."_cp,
                    "          \"Katsokaa itse.\" Myyjä katsoo, ja ruuvi on todellakin löysällä."_cp,
                    "          Hymyilet sisäisesti. Oikein leveästi, mutta sisäisesti."_cp,
                },
            .notYet =
                {
                    "          Ei vielä. Taskussa kilisevä ruuvimeisseli paljastaisi koko tempun."_cp,
                },
            .screwdriverBack =
                {
                    "          Pistät ruuvimeisselin takaisin pöydälle täsmälleen samaan kohtaan,"_cp,
                    "          eikä kukaan saa ikinä tietää. Sitten itse näytökseen."_cp,
                },
            .fist =
                {
                    "          Lyöt nyrkkisi tiskiin ja vaadit pukuja heti. Myyjä ei edes nosta"_cp,
                    "          katsettaan. Käteen sattuu, mutta se ei ole myyjän vika. Vielä."_cp,
                },
        },
    .complaint =
        {
            .speech =
                {
                    "          \"Senkin madonsyömä CD-kotelon kansi!\" aloitat armottoman saarnasi."_cp,
                    "          \"Tulin tänne saamaan palvelua, ja mitä sain? Ison haavan käteeni!"_cp,
                    "          Haastan teidät oikeuteen ja vaadin vahingonkorvauksia henkisestä"_cp,
                    "          ja fyysisestä kärsimyksestä, huonosta palvelusta, oven huonoista"_cp,
                    "          saranoista, heitteillejätöstä sekä työturvallisuusmääräysten"_cp,
                    "          rikkomisesta! Tämä maksaa teille maltaita. Koko liike voidaan"_cp,
                    "          sulkea, tai pahimmassa tapauksessa istutte pian linnassa."_cp,
                    "          Toisaalta, JOS te nyt sattuisitte antamaan minulle ne kolme pukua,"_cp,
                    "          voisin ehkä unohtaa koko ikävän välikohtauksen.\""_cp,
                    "          Myyjä on aivan sanaton. Hän tuijottaa sinua suu auki, hakee sitten"_cp,
                    "          puolijuoksua puvut ja tunkee ne käsiisi. \"Ottakaa ne, olkaa hyvä,"_cp,
                    "          ja ottakaa tämä kampakin, kaikki ihan ilmaiseksi!\" hän anelee."_cp,
                    "          Otat tarjouksen armollisesti vastaan."_cp,
                },
            .pressKey = "                           JATKA painamalla nappia..."_cp,
        },
    .heading = "E P I S O D E   2"_cp,
    .name = "    - Matka -"_cp,
};

}  // namespace orvokki
