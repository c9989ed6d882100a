// SPDX-License-Identifier: GPL-2.0-or-later
// The Finnish texts of Episode 3, the mansion.
#include "console/Cp437.h"
#include "story/text/Finnish.h"

namespace orvokki {

// Gathers the third episode's Finnish text, taking the player from the gate through hall and
// shoelaces to the talk with Heka. The gate has four options but five replies, because the
// loudspeaker suit has two: loudspeakerDoubt dismisses the idea, while loudspeakerWelcome is
// worded as the last resort and opens the door. In the hall, conscience holds the player back from
// the office in favour of the rescue, whose autograph is used again in Episode 4. Dialogue in talk
// is aligned by hand: ten spaces plus the seven characters of "HEKA: '" put continuation lines at
// seventeen spaces, so a changed speaker label needs new padding.
constexpr Episode3Text kFinnishEpisode3 = {
    .action = "Mitä teet??? "_cp,
    .question = "Mitä kysyt??? "_cp,
    .gate =
        {
            .intro =
                {
                    "          Saavut Hekan suurelle kartanolle. Jo portilta näkee, että"_cp,
                    "          kirpputoribisnes kannattaa: palvelijat leikkaavat nurmikkoa"_cp,
                    "          kynsisaksilla, ja pihaa koristaa kolme suihkulähdettä, joista yksi"_cp,
                    "          pulppuaa limonadia. Piiloudut lähimpään pensaaseen ja päätät"_cp,
                    "          hetken tuumailtuasi mennä yksinkertaisesti ovelle kertomaan asiasi."_cp,
                    "          Palvelija ilmoittaa, ettei Heka ota juuri nyt ketään vastaan, joten"_cp,
                    "          palaat nolona takaisin pensaaseen."_cp,
                },
            .options =
                {
                    "1) Käytät kaiutinpukua"_cp,
                    "2) Käytät putkimiespukua"_cp,
                    "3) Käytät pizzalähetinpukua"_cp,
                    "4) Et käytä mitään"_cp,
                },
            .loudspeakerWelcome =
                {
                    "          Nyt ei auta enää muu kuin kaiutinpuku. Pukeudut siihen ja"_cp,
                    "          kopautat ovea. \"Kas, herra Kaiutin! Tervetuloa, olkaa hyvä\","_cp,
                    "          palvelija tervehtii ja päästää sinut sisään syvään kumartaen."_cp,
                },
            .loudspeakerDoubt =
                {
                    "          Kaiutinpuku? Ei kai sentään. Ihan kuin ovella nyt vain"_cp,
                    "          sanottaisiin: \"Kas, herra Kaiutin! Tervetuloa, olkaa hyvä.\""_cp,
                    "          Tuollaista tapahtuu vain elokuvissa. Huonoissa elokuvissa."_cp,
                },
            .plumber =
                {
                    "          Puet putkimiehen haalarit, marssit ovelle ja mutiset jotain"_cp,
                    "          putkiston ongelmista. Palvelija mittailee sinua katseellaan ja"_cp,
                    "          painaa oven melkein kiinni. Raosta kuuluu vielä: \"Meidän putkemme"_cp,
                    "          ovat kultaa eivätkä vuoda. Ainoa vuoto tässä talossa olisitte te.\""_cp,
                },
            .pizza =
                {
                    "          Soitat ovikelloa pizzalähetin asussa, mutta ennen kuin saat"_cp,
                    "          suutasi auki, palvelija tokaisee: \"Heka ei syö ikinä pizzaa,"_cp,
                    "          paitsi tätinsä 34-vuotispäivillä, ja niistä on kaksitoista vuotta.\""_cp,
                    "          Tarjoat pizzaa silti. Palvelijan kasvot kirkastuvat, mutta vain"_cp,
                    "          hetkeksi: pizza on pahvia ja kuului puvun mukana. Ovi paukahtaa"_cp,
                    "          kiinni niin, että pensaskin tärisee."_cp,
                },
            .noSuit =
                {
                    "          Yrität uudestaan ilman valeasua. Tulos on sama, mutta nopeammin."_cp,
                },
        },
    .hall =
        {
            .intro =
                {
                    "          Astut valtavaan eteisaulaan, ja palvelija lähtee saattamaan sinua."_cp,
                    "          Käytävän seinällä on kyltti: \"<- Hekan toimisto 1,5 km\"."_cp,
                    "          Kävelette ja kävelette. Puolivälissä pidätte juomatauon."_cp,
                    "          Toisessa kerroksessa vilkaiset ikkunasta alas kadulle ja hätkähdät."_cp,
                    "          Siellä seisoo rallikuski Klaus, tuttavallisemmin Klasu, jonka"_cp,
                    "          julisteet peittävät makuuhuoneesi seinät. Ja joku uhkailee häntä"_cp,
                    "          kynällä! Korkkikin on jo irti."_cp,
                },
            .options =
                {
                    "1) Syöksyt auttamaan Klasua"_cp,
                    "2) Jatkat matkaasi Hekan toimistoon"_cp,
                    "3) Syöt grillimakkaran"_cp,
                },
            .rescue =
                {
                    "          Peität kasvosi takillasi ja hyppäät ikkunan läpi. Putoat toisesta"_cp,
                    "          kerroksesta kyljellesi ja koet äkkiä voimakkaan déjà vu -tunteen:"_cp,
                    "          rallikuskien tee-se-itse-pelastuskurssi, vuosi -74. Ponnistat"_cp,
                    "          jaloillesi, juokset pensaiden ja suihkulähteiden läpi kadulle,"_cp,
                    "          kompastut, revit housusi ja heittäydyt hyökkääjän päälle."_cp,
                    "          \"Au! Minä vain pyysin nimmaria!\" kuuluu altasi. Hyökkääjä onkin"_cp,
                    "          pelkkä nimikirjoitusten kerääjä. Selität nopeasti, että olit itsekin"_cp,
                    "          samalla asialla, ja ojennat Klasulle maasta poimimasi kynän. Ainakin"_cp,
                    "          tapasit sankarisi ja sait hänen nimmarinsa."_cp,
                    "          Kaikki meni täsmälleen suunnitelman mukaan."_cp,
                },
            .conscience =
                {
                    "          Sinun pitäisi kiirehtiä Hekan luo, mutta omatuntosi on eri"_cp,
                    "          mieltä. Se muistuttaa, kenen julisteiden alla nukut joka yö."_cp,
                },
            .sausage =
                {
                    "          Ikkunan vieressä hurisee Hekan grillimakkara-automaatti. Valitset"_cp,
                    "          makkaran, sen värin, mausteet sekä laulun, joka soi paistamisen"_cp,
                    "          ajan. Luukusta putoaa vaaleanvihreä makkara erään iskelmätähden"_cp,
                    "          hitin tahdissa. Olet tyytyväinen. Kertosäe soi päässäsi viikon."_cp,
                },
        },
    .shoelaces =
        {
            .intro =
                {
                    "          Vihdoin olet Hekan toimiston ovella, M U T T A kengännauhasi ovat"_cp,
                    "          auki. Niin ne ovat aina, kun agentilla on kiire."_cp,
                },
            .options =
                {
                    "1) Sidot kengän nauhat kiinni"_cp,
                    "2) Et sido kengän nauhoja kiinni"_cp,
                },
            .tie =
                {
                    "          Sidot nauhat tiukalle rusetille. Ne aukeavat heti, ihan kiusallaan."_cp,
                },
            .leave =
                {
                    "          Et sido kengännauhoja. Agentti elää vaarallisesti."_cp,
                },
        },
    .talk =
        {
            .intro =
                {
                    "          Saat kuin saatkin keskustelun Hekan kanssa käyntiin."_cp,
                },
            .options =
                {
                    "1) 'Paljonko kello on?'"_cp,
                    "2) 'Tuota noin...'"_cp,
                    "3) 'Miksi?'"_cp,
                },
            .time =
                {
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
                },
            .neighbour =
                {
                    "          SINÄ: 'Tuota noin...'"_cp,
                    "          HEKA: 'Niin?'"_cp,
                    "          SINÄ: 'Tuota noin... öh... tuota...'"_cp,
                    "          HEKA: 'Niin, niin? Sano nyt jo.'"_cp,
                    "          SINÄ: 'No niin, asiaan. Kyse on kirpputoristasi ja naapuristasi"_cp,
                    "                 Pentistä. Voisitko mitenkään avata ovesi taas asiakkaille?"_cp,
                    "                 Maailmantalous kiittäisi.'"_cp,
                    "          HEKA: 'Pena on ihan hyvä kaveri. Pentti siis, mutta kavereille hän"_cp,
                    "                 on Pena. Viime aikoina hän on kuitenkin alkanut kurkkia"_cp,
                    "                 postilaatikkooni. En voi pitää kirpputoria auki, kun minun"_cp,
                    "                 täytyy koko ajan vahtia laatikkoani. Jos Pena lupaisi"_cp,
                    "                 vain kurkistaa eikä koskea mihinkään, voisin palata"_cp,
                    "                 töihin. Mutta nyt pelkään, että hän samalla lukee postini."_cp,
                    "                 Ja vastaa kirjeisiini.'"_cp,
                },
            .why =
                {
                    "          SINÄ: 'Miksi?'"_cp,
                    "          HEKA: 'Hah, kenkävitsi! Miksi kenkä ei puhu, vaikka sillä on kieli?'"_cp,
                    "          SINÄ: 'Juuri sitä tarkoitin. Koska sen suu on nyöritetty kiinni.'"_cp,
                    "          HEKA: 'Hah hah! Pidä kieli keskellä suuta äläkä pihistä mitään.'"_cp,
                    "          SINÄ: 'En tietenkään. En ikinä.'"_cp,
                },
        },
    .farewell =
        {
            .story =
                {
                    "          Heka vilkaisee paljasta rannettaan ja ilmoittaa yllättäen, että"_cp,
                    "          tapaaminen on päättynyt. Palvelija saattaa sinut ulos. Kadulla"_cp,
                    "          keksit, mihin menet seuraavaksi: naapuriin Penan luo. Sinne on"_cp,
                    "          lyhyempi matka kuin Hekan eteisestä hänen toimistoonsa."_cp,
                },
            .pressKey = "                        JATKA painamalla nappia..."_cp,
        },
    .heading = "E P I S O D E   3"_cp,
    .name = "    - Heka -"_cp,
};

}  // namespace orvokki
