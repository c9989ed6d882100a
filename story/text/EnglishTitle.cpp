// SPDX-License-Identifier: GPL-2.0-or-later
// Title: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

// Provides the English wording of the welcome screen, the mission briefing and the optional
// background story as one constant table. Some briefing entries are fragments of a sentence, so
// their spaces and punctuation matter: coverNameBefore ends in a space and coverNameAfter starts
// with a comma. With the default name they read "All right, Agent-man, your second task is", which
// secondTask then finishes with "To save the world." The digits 1 and 2 are written into the
// option rows themselves, so swapping the rows alone would change what the player is told each key
// does. Background paragraphs are broken by hand into three rows each.
constexpr TitleText kEnglishTitle = {
    .title =
        {
            .welcome = "           Welcome to O R V O K K I   4000X7ⁿ "_cp,
            .designedBy = "           This game was designed and made by"_cp,
            .maker = "                          R&V-SOFTWARE"_cp,
            .pressKey = "                        (press a key)  "_cp,
            .picture = "handgun"_cp,
        },
    .briefing =
        {
            .youAre = "You are agent Karpo Koivisto"_cp,
            .firstTask = "Your first task is to think up a cover name for yourself"_cp,
            .coverNamePrompt = "So fire away "_cp,
            .defaultCoverName = "Agent-man"_cp,
            .coverNameBefore = "All right, "_cp,
            .coverNameAfter = ", your second task is"_cp,
            .secondTask = "To save the world."_cp,
            .options =
                {
                    "For more information press 1    (recommended!)"_cp,
                    "To start the game straight away press 2"_cp,
                },
            .prompt = "WHAT do you do? "_cp,
        },
    .background =
        {
            .paragraph1 =
                {
                    "The flea-market trader Heka Oksanen has fallen out with his neighbour Pentti"_cp,
                    "Nokomäki. Heka threatens to shut his flea market for good unless Pentti gives"_cp,
                    "up peeking into other people's letterboxes. His counter already stands empty."_cp,
                },
            .paragraph2 =
                {
                    "Heka's flea market is a world-famous centre of trade. Should it close, the"_cp,
                    "world's markets would take a blow so hard that trade could seize up for weeks."_cp,
                    "Stockbrokers have already stocked up on handkerchiefs."_cp,
                },
            .paragraph3 =
                {
                    "The police dare not step in, for fear of making matters even worse. So it"_cp,
                    "falls to you to make Pentti stop peeking into letterboxes. The world economy"_cp,
                    "rests on your shoulders. No pressure."_cp,
                },
            .pressKey = "                      (press any key)"_cp,
        },
};

}  // namespace orvokki
