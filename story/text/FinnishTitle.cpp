// SPDX-License-Identifier: GPL-2.0-or-later
// The Finnish texts of the title screen, the briefing and the background.
#include "console/Cp437.h"
#include "story/text/Finnish.h"

namespace orvokki {

// Holds the Finnish title, briefing and background texts as one compile-time TitleText, which a
// StoryText can refer to without copying. The designators must stay in the order in which
// TitleText declares its members, and options must fit in two lines and each paragraph in three.
// Leading spaces are part of a text and set how far in it starts. The two cover-name pieces carry
// their own spacing and comma, so a name placed between them reads "Hyvä on Agentti-man, toinen
// tehtäväsi on". The longest paragraph line has 74 characters, which leaves room within the
// console's 80 columns when a line is edited.
constexpr TitleText kFinnishTitle = {
    .title =
        {
            .welcome = "           Tervetuloa peliin O R V O K K I   4000X7ⁿ "_cp,
            .designedBy = "           Tämän pelin on suunnitellut ja toteuttanut"_cp,
            .maker = "                          R&V-SOFTWARE"_cp,
            .pressKey = "                        (paina näppäintä)  "_cp,
            .picture = "käsiase"_cp,
        },
    .briefing =
        {
            .youAre = "Olet agentti Karpo Koivisto"_cp,
            .firstTask = "Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi"_cp,
            .coverNamePrompt = "Joten anna palaa "_cp,
            .defaultCoverName = "Agentti-man"_cp,
            .coverNameBefore = "Hyvä on "_cp,
            .coverNameAfter = ", toinen tehtäväsi on"_cp,
            .secondTask = "Pelastaa maailma."_cp,
            .options =
                {
                    "Saadaksesi lisätietoja paina 1    (suositus!)"_cp,
                    "Aloittaaksesi pelin suoraan paina 2"_cp,
                },
            .prompt = "MITÄ teet? "_cp,
        },
    .background =
        {
            .paragraph1 =
                {
                    "Kirpputorikauppias Heka Oksanen on riitaantunut naapurinsa Pentti Nokomäen"_cp,
                    "kanssa. Heka uhkaa lopettaa kirpputorinsa pitämisen, ellei Pentti luovu"_cp,
                    "tavastaan kurkkia muiden postilaatikoihin. Jo nyt Hekan tiski on tyhjä."_cp,
                },
            .paragraph2 =
                {
                    "Hekan kirpputori on maailmankuulu kauppapaikka. Jos se suljetaan,"_cp,
                    "maailmanmarkkinat saavat kovan iskun, niin kovan, että kaupankäynti voi"_cp,
                    "halvaantua viikoiksi. Pörssimeklarit ovat jo varanneet nenäliinoja."_cp,
                },
            .paragraph3 =
                {
                    "Poliisi ei uskalla puuttua asiaan, ettei tilanne pahenisi entisestään."_cp,
                    "Niinpä sinun tehtäväsi on saada Pentti lakkaamaan kurkkimasta muiden"_cp,
                    "postilaatikoihin. Maailmantalous lepää harteillasi. Ei paineita."_cp,
                },
            .pressKey = "                      (paina jotain nappia)"_cp,
        },
};

}  // namespace orvokki
