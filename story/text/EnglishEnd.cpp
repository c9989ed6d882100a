// SPDX-License-Identifier: GPL-2.0-or-later
// End: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

// Fills the closing texts in English, with the layout held in the strings themselves. In the
// credit rows label, dots and spaces always take 36 columns, so the names line up: "Idea" has 30
// dots, "Pictures", four letters longer, has 26. A longer label needs as many dots fewer. The last
// three rows of thanksRows have no label and are padded with spaces to the name column. EndText
// fixes the blocks at 6 and 7 rows, so adding or dropping one means changing the struct and every
// language's table. The extern declaration in English.h gives this constant the external linkage
// that kEnglish needs.
constexpr EndText kEnglishEnd = {
    .endScreen =
        {
            .died = "                  - Sadly, you have died. Have another go -"_cp,
            .theEnd = "                                   The End"_cp,
            .credits = "                             *  C R E D I T S  *"_cp,
            .creditRows =
                {
                    "                  Idea .............................. R&V-SOFTWARE"_cp,
                    "                  Plot .............................. Rölli and Väiski"_cp,
                    "                  Code .............................. Väiski \"Bits\" V."_cp,
                    "                  Pictures .......................... Rölli \"Paintbrush\" R."_cp,
                    "                  Compooter ......................... Grandma's old junk"_cp,
                    "                  Making the backups ................ Nobody (oops)"_cp,
                },
            .thanks = "                       *   S P E C I A L  T H A N K S  *"_cp,
            .thanksRows =
                {
                    "                  iNSPIRATIOn ....................... Top bench of the sauna"_cp,
                    "                  Beta-testers ...................... Uncle & next door's cat"_cp,
                    "                  Just because ...................... The coffee maker"_cp,
                    "                                                      The woolly socks"_cp,
                    "                                                      All the letterboxes"_cp,
                    "                                                      The world's flea markets"_cp,
                    "                                                      You, dear player"_cp,
                },
        },
    .closing =
        {
            .feedback = "                  Please send your feedback to:"_cp,
            .address = "                  palaute@orvokki.example"_cp,
            .homePage = "                  Home page:"_cp,
            .homeAddress = "                  http://www.orvokki.example/"_cp,
            .thanks = "                  Thanks for playing!"_cp,
            .maker = "                  R&V-SOFTWARE 1997"_cp,
        },
};

}  // namespace orvokki
