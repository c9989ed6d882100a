// SPDX-License-Identifier: GPL-2.0-or-later
// The Finnish texts of the end screen and the closing screen.
#include "console/Cp437.h"
#include "story/text/Finnish.h"

namespace orvokki {

// Gives the Finnish wording of the end screen, with its credits and thanks, and of the closing
// screen as one constant table. Finnish.h declares kFinnishEnd extern, and including it gives this
// constexpr definition external linkage; otherwise it would be local to this translation unit and
// kFinnish could not link to it. Credit rows are aligned by hand: 18 spaces, then label, dots and
// spaces filling 36 columns, so values start after column 54. "Idea" takes 4 + 1 + 30 dots + 1,
// "Juoni" 5 + 1 + 29 + 1. The last four thanks rows have no label and continue "Muuten vaan" with
// spaces alone.
constexpr EndText kFinnishEnd = {
    .endScreen =
        {
            .died = "                  - Valitettavasti kuolit, pelaa uudelleen -"_cp,
            .theEnd = "                                   The End"_cp,
            .credits = "                             *  C R E D I T S  *"_cp,
            .creditRows =
                {
                    "                  Idea .............................. R&V-SOFTWARE"_cp,
                    "                  Juoni ............................. Rölli ja Väiski"_cp,
                    "                  Koodi ............................. Väiski \"Bitti\" V."_cp,
                    "                  Kuvat ............................. Rölli \"Pensseli\" R."_cp,
                    "                  Kompuutteri ....................... Mummon vanha romu"_cp,
                    "                  Varmuuskopioiden teko ............. Ei kukaan (hups)"_cp,
                },
            .thanks = "                       *   S P E C I A L  T H A N K S  *"_cp,
            .thanksRows =
                {
                    "                  iNSPIROINTi ....................... Saunan ylälauteet"_cp,
                    "                  Beta-testaajat .................... Eno ja naapurin kissa"_cp,
                    "                  Muuten vaan ....................... Kahvinkeitin"_cp,
                    "                                                      Villasukat"_cp,
                    "                                                      Kaikki postilaatikot"_cp,
                    "                                                      Maailman kirpputorit"_cp,
                    "                                                      Sinä, rakas pelaaja"_cp,
                },
        },
    .closing =
        {
            .feedback = "                  Palautetta voit lähettää osoitteeseen:"_cp,
            .address = "                  palaute@orvokki.example"_cp,
            .homePage = "                  Kotisivut:"_cp,
            .homeAddress = "                  http://www.orvokki.example/"_cp,
            .thanks = "                  Kiitos pelaamisesta!"_cp,
            .maker = "                  R&V-SOFTWARE 1997"_cp,
        },
};

}  // namespace orvokki
