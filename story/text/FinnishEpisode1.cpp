// SPDX-License-Identifier: GPL-2.0-or-later
// The Finnish texts of Episode 1, the house.
#include "console/Cp437.h"
#include "story/text/Finnish.h"

namespace orvokki {

// Holds every line the first episode prints in Finnish as one compile-time constant, with a nested
// block per scene from office to landing. Designated initialisers must follow the member order of
// the struct, so a block cannot be moved here alone. Options carry their own "1) " numbers inside
// the string, so reordering them also means renumbering. Paired replies depend on what the player
// carries: doorOpens speaks of the key that watering reveals and doorLocked of having none, while
// hatchShut needs the torch and noHatch describes the dark ceiling. Landing relies on roof option
// 3, since sheet, comb, guitar string and dictionary each act in flight.
constexpr Episode1Text kFinnishEpisode1 = {
    .action = "Mitä teet??? "_cp,
    .office =
        {
            .watering =
                {
                    "          Astelet ikkunan luo ja kastelet kukat huolellisesti, kuten agentin"_cp,
                    "          käsikirjan ensimmäinen luku neuvoo. Kukkien seasta paljastuu"_cp,
                    "          yllättäen ulko-oven avain! Sujautat sen taskuusi ja kiität kukkia"_cp,
                    "          hyvästä yhteistyöstä."_cp,
                },
            .intro =
                "Istut toimistossasi ja pohdit, mitä maailman pelastaja tekisi seuraavaksi."_cp,
            .options =
                {
                    "1) Kastelet kukat "_cp,
                    "2) Ota pöydällä oleva taskulamppu mukaasi "_cp,
                    "3) Lähdet tapaamaan Hekaa "_cp,
                },
            .prompt = "Mitä teet??"_cp,
            .torch =
                {
                    "          Nappaat taskulampun pöydältä ja tunget sen isoon laukkuusi,"_cp,
                    "          eväsleipien, varasukkien ja varavarasukkien sekaan."_cp,
                },
            .doorOpens =
                {
                    "          Kukkien seasta löytynyt avain kääntyy, ja lukko naksahtaa"_cp,
                    "          tyytyväisenä auki. Astut käytävään. Menisitkö tänään hissillä vai"_cp,
                    "          portaita pitkin?"_cp,
                },
            .doorLocked =
                {
                    "          \"Joku on lukinnut oven! En minä, minä olen syytön. Avain olisi"_cp,
                    "          nyt kova sana, mutta minne ihmeeseen olen sen pannut? Tuskin"_cp,
                    "          ainakaan kukkien sekaan. Niin hölmö en sentään ole.\""_cp,
                },
            .flowerPotPicture = "kukkaruukku"_cp,
        },
    .corridor =
        {
            .intro =
                {
                    "          Seisot käytävässä suuren päätöksen edessä: mitä kautta lähdet ulos?"_cp,
                    "          Aikaa ei ole hukattavaksi, sillä maailma ei pelastu itsestään."_cp,
                },
            .options =
                {
                    "1) Menet hissillä"_cp,
                    "2) Menet portaita pitkin"_cp,
                    "3) Menet kattoluukusta"_cp,
                    "4) Menet takaisin toimistoosi"_cp,
                },
            .prompt = "MITÄ teet?"_cp,
            .liftStops =
                {
                    "          Astut hissiin ja painat pohjakerroksen nappia. Hissi lähtee"_cp,
                    "          hitaasti laskeutumaan rauhoittavan hissimusiikin tahdissa,"_cp,
                    "          kunnes yhtäkkiä kuuluu kumea TÖMPS ja hissi pysähtyy kuin seinään."_cp,
                    "          Mitäs nyt?"_cp,
                },
            .stairs =
                {
                    "          Ryntäät porraskäytävään täyttä vauhtia ja törmäät kokonaiseen"_cp,
                    "          laumaan remonttimiehiä, jotka ovat ilmestyneet sinne yön aikana."_cp,
                    "          Portaat on purettu viimeistä askelmaa myöten, joten tätä tietä et"_cp,
                    "          pääse ulos. Uudet tulevat keväällä. Minkä kevään, sitä ei kerrota."_cp,
                },
            .hatchShut =
                {
                    "          Taskulampun valossa katosta todellakin löytyy luukku, mutta se"_cp,
                    "          näyttää olevan tiukasti kiinni. Mikähän sen saisi auki? Agentin"_cp,
                    "          vakiotiirikka ei ainakaan tähän pure."_cp,
                },
            .noHatch =
                {
                    "          Täällä ei ole kattoluukkua. Ainakaan sellaista ei näy, sillä"_cp,
                    "          käytävän valaistus on, sanotaanko, vaatimaton."_cp,
                },
        },
    .lift =
        {
            .intro = "          Hissi on jumissa, ja sinulla on kauhea kiire Hekan luo."_cp,
            .options =
                {
                    "1) Painat hätä nappulaa"_cp,
                    "2) Tönäiset hissin kattoluukun auki ja kiipeät hissin päälle"_cp,
                },
            .button =
                {
                    "          Hädissäsi lyöt hätänappia, ja se jää käteesi. Mukana irtoaa"_cp,
                    "          nappitaulun koko suojalevy, ja sen takaa putoaa syliisi outo"_cp,
                    "          metalliputki. Reipas mies ei jää ihmettelemään: putki taskuun ja"_cp,
                    "          ajatukset seuraavaan siirtoon. Huoltoyhtiölle ei ehkä kannata"_cp,
                    "          kertoa tästä."_cp,
                },
            .hatchFirst =
                {
                    "          Sivistynyt agentti painaa ensin hätänappia. Katto on hätävara."_cp,
                },
            .skipCodeFound =
                {
                    " EI PERKELE KEKSIT SALAKOODIN"_cp,
                },
        },
    .shaft =
        {
            .intro =
                {
                    "          Tönäiset luukun auki ja kömmit hissin katolle. Katsot ylös:"_cp,
                    "          tuonne pitäisi päästä, mutta miten?"_cp,
                },
            .options =
                {
                    "1) Huudat äitiä"_cp,
                    "2) Tanssit ripaskaa"_cp,
                    "3) Kiipeät"_cp,
                },
            .shout =
                {
                    "          Huudat äitiä keuhkojesi täydeltä. Kukaan ei kuule sinua, paitsi"_cp,
                    "          eräs 97-vuotias mummo, joka huutaa takaisin: \"Ei nyt, Karpo!"_cp,
                    "          Minulla on televisiovisailu kesken, ja kohta ratkeaa pääpalkinto.\""_cp,
                    "          Toivotonta. Äitisikin katsoo varmasti samaa visailua."_cp,
                },
            .dance =
                {
                    "          Opit kauan sitten, että ripaska nopeuttaa aivojen toimintaa."_cp,
                    "          Kesken kiihkeimmän tanssin hissi alkaa täristä tahdissa, kuuluu"_cp,
                    "          valtava RAKS, ja vaijerit pettävät silmänräpäyksessä. Ajatuksesi"_cp,
                    "          kulkevat nyt todella nopeasti, ja niin kuljet sinäkin: syöksyt"_cp,
                    "          huimaa vauhtia kohti kuilun pohjaa."_cp,
                },
            .climb =
                {
                    "          Seinät ovat liian jyrkät. Agenttikoulussa jokainen saa omat"_cp,
                    "          kiipeilyvarusteet, mutta sinun omasi jäivät kotiin sukkalaatikkoon."_cp,
                },
        },
    .crash =
        {
            .intro =
                {
                    "          Hissi iskeytyy kuilun pohjaan hirvittävällä rytinällä ja hajoaa"_cp,
                    "          tuhansiksi pikkuruisiksi palasiksi. Nokkela kun olet, tajuat pian"_cp,
                    "          jääneesi henkiin henkseliesi ansiosta: ne ovat tarttuneet johonkin"_cp,
                    "          ylhäällä, ja roikut nyt kuilussa kuin pyykki narulla. Ainoa tie"_cp,
                    "          on ylöspäin."_cp,
                },
            .options =
                {
                    "1) Kiipeät"_cp,
                    "2) Et kiipeä"_cp,
                },
            .climb =
                {
                    "          Alat kivuta ylöspäin henkselit paukkuen."_cp,
                },
            .stay =
                {
                    "          Viisikymmentäkolme vuotta myöhemmin iltapäivälehden etusivu"_cp,
                    "          kertoo: \"MIEHEN LUURANKO ROIKKUI HISSIKUILUSSA HENKSELEISTÄÄN!\""_cp,
                    "          Asiantuntijat epäilevät, että löydöllä on yhteys viime aikojen"_cp,
                    "          lukuisiin avaruushirvihavaintoihin. Henkselien valmistaja ei"_cp,
                    "          halua kommentoida asiaa."_cp,
                },
        },
    .roof =
        {
            .intro =
                {
                    "          Seisot kerrostalon katolla, ja kiire painaa päälle. Alas pitäisi"_cp,
                    "          päästä, mieluiten yhtenä kappaleena."_cp,
                },
            .options =
                {
                    "1) Hyppää alas"_cp,
                    "2) Yhdistä hius, sinitarraa, jakoavain ja tennispallo toisiinsa"_cp,
                    "3) Yhdistä lakana, kampa, kitarankieli ja sanakirja toisiinsa"_cp,
                },
            .jump =
                {
                    "          Hyppäät. Loppu on sanomattakin selvä, ja se tulee nopeasti."_cp,
                    "          Juttu olisi kannattanut jättää muille ja jäädä itse kotiin"_cp,
                    "          kutomaan villasukkia."_cp,
                },
            .ball =
                {
                    "          Aineksista syntyy omituisen näköinen pallo, joka tarttuu käsiin"_cp,
                    "          helposti mutta ei irtoa niistä yhtä helposti. Muuhun siitä ei ole."_cp,
                    "          Seuraava yhdistelmä, kiitos."_cp,
                },
            .gadget =
                {
                    "          Tuloksena on varsin mielenkiintoinen vempele. Onneksi kävit"_cp,
                    "          aikoinaan kansalaisopiston kurssin \"Välineitä lakanasta, kammasta,"_cp,
                    "          kitarankielestä ja sanakirjasta\". Sen viimeinen tunti, jolla"_cp,
                    "          kerrottiin, mihin vempelettä käytetään, jäi sinulta tosin väliin."_cp,
                },
        },
    .landing =
        {
            .flight =
                {
                    "          Viisikerroksisesta talosta hyppääminen ei ole terveellisintä, mitä"_cp,
                    "          ihminen voi tehdä, MUTTA vempele putoaa taskustasi ja alkaa toimia:"_cp,
                    "          kitarankieli kietoutuu tiukasti vyötärösi ympärille, lakana aukeaa"_cp,
                    "          ja hidastaa pudotusta, ja sanakirjan sivuja kääntämällä ohjaat"_cp,
                    "          lentoa (hakusana \"laskeutuminen\", sivu 412). Kampa puolestaan"_cp,
                    "          siistii hiukset, jotka hyppy ehti pörröttää. Laskeudut"_cp,
                    "          jalkakäytävälle tyylikkäästi, jakaus suorana."_cp,
                },
            .pressKey = "                        JATKA painamalla nappia..."_cp,
        },
    .heading = "E P I S O D E   1"_cp,
    .name = "    - Talo -"_cp,
};

}  // namespace orvokki
