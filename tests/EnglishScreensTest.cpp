// SPDX-License-Identifier: GPL-2.0-or-later
// A few screens of the English game as the player sees them: the briefing with
// its cover name, a prompt with its doubled question mark, a dialogue in its
// columns and the end screen after a death, row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/StoryHarness.h"

namespace orvokki {
namespace {

using testing::End;
using testing::RecordedPlay;

// Each case starts a play directly in one scene, feeds it the case's keys and compares the text of
// the screen at the wait where those keys run out. Screens shown at earlier waits are not
// compared, and neither are colours.
TEST(EnglishScreens, ShowEveryRowAsWritten) {
  struct Case {
    const char* name;
    SceneId start;
    // Set before the play starts, so a scene can be entered as if earlier choices had been made.
    FlagSet flags;
    // A newline ends a typed answer: "3\n" answers 3, while the newline in "k\n" enters an empty
    // name after the k has met a key wait. With no keys the scene stays at its first wait.
    const char* keys;
    std::vector<std::string> rows;  // from row 1; the rows below are empty
  };
  // Even with both flags set, the expected screen still lists questions 1 and 2.
  const FlagSet allButWhy = Flag::askedTheTime | Flag::askedAboutNeighbour;
  // A row ending in the block cursor is a prompt still waiting for its line; in the third case the
  // typed 3 stands in the cursor's place.
  const Case cases[] = {
      {"the briefing after an empty cover name",
       SceneId::title,
       0,
       "k\n",
       {"You are agent Karpo Koivisto", "",
        "Your first task is to think up a cover name for yourself", "So fire away",
        "All right, Agent-man, your second task is", "To save the world.", "",
        "For more information press 1    (recommended!)", "To start the game straight away press 2",
        "", "WHAT do you do? █"}},
      {"the corridor, whose prompt adds a question mark",
       SceneId::ep1_corridor,
       0,
       "",
       {"          You stand in the corridor facing a great decision: which way out?",
        "          There is no time to lose, for the world will not save itself.", "",
        "1) Take the lift", "2) Take the stairs", "3) Go through the ceiling hatch",
        "4) Go back to your office", "", "WHAT do you do?? █"}},
      {"the last question put to Heka",
       SceneId::ep3_talk,
       allButWhy,
       "3\n",
       {"", "          Against all odds, you get a conversation going with Heka.", "",
        "1) 'What time is it?'", "2) 'Well, um...'", "3) 'Why?'", "", "What do you ask??? 3", "",
        "          YOU:  'Why?'",
        "          HEKA: 'A shoe joke! Why can't a shoe talk, though it has a tongue?'",
        "          YOU:  'Exactly what I meant. Because its mouth is laced shut.'",
        "          HEKA: 'Ha ha! Then hold your tongue, and don't pinch anything.'",
        "          YOU:  'Of course not. Never.'"}},
      {"the end screen after a death",
       SceneId::end_screen,
       bit(Flag::died),
       "",
       {"                  - Sadly, you have died. Have another go -",
        "",
        "                                   The End",
        "",
        "                             *  C R E D I T S  *",
        "",
        "                  Idea .............................. R&V-SOFTWARE",
        "                  Plot .............................. Rölli and Väiski",
        "                  Code .............................. Väiski \"Bits\" V.",
        "                  Pictures .......................... Rölli \"Paintbrush\" R.",
        "                  Compooter ......................... Grandma's old junk",
        "                  Making the backups ................ Nobody (oops)",
        "",
        "                       *   S P E C I A L  T H A N K S  *",
        "",
        "                  iNSPIRATIOn ....................... Top bench of the sauna",
        "                  Beta-testers ...................... Uncle & next door's cat",
        "                  Just because ...................... The coffee maker",
        "                                                      The woolly socks",
        "                                                      All the letterboxes",
        "                                                      The world's flea markets",
        "                                                      You, dear player"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedPlay play(c.keys, c.start, c.flags);
    // The constructor is given no language, so it has to be set here, before run() draws the first
    // screen.
    play.play.state.language = Language::english;
    // A play that ends otherwise stops the whole test, leaving later cases unrun, whereas a wrong
    // row below is reported and the comparison goes on.
    ASSERT_EQ(play.run(), End::waiting);
    // Going through all kRows rows also catches stray text below the listed ones: the corridor
    // lists 9, so row 10 onwards must be empty.
    for (std::size_t r = 0; r < kRows; ++r) {
      // The size check comes first so that c.rows is not read past its end; r counts from 0, the
      // message from 1.
      EXPECT_EQ(play.last().rows[r], r < c.rows.size() ? c.rows[r] : "") << "row " << r + 1;
    }
  }
}

}  // namespace
}  // namespace orvokki
