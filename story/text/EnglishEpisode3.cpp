// SPDX-License-Identifier: GPL-2.0-or-later
// Episode3: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

// Holds the English wording of the mansion story, from Heka's gate to the walk next door, as one
// constant table nested scene by scene. C++ requires designated initialisers to follow declaration
// order, so moving a scene or reply here means moving it in Episode3Text too. Row counts are fixed
// by that struct as well: the gate intro fills a Block<7> with seven rows, and resizing it also
// touches kFinnishEpisode3, which has the same type. Line breaks and indents are part of the text:
// in the talk, speech starts after 10 spaces plus the 7 characters of "HEKA: '", so continuation
// rows are indented by 17.
constexpr Episode3Text kEnglishEpisode3 = {
    .action = "What do you do??? "_cp,
    .question = "What do you ask??? "_cp,
    .gate =
        {
            .intro =
                {
                    "          You arrive at Heka's great mansion. One look from the gate tells"_cp,
                    "          you that flea markets pay: servants are trimming the lawn with nail"_cp,
                    "          scissors, and three fountains grace the grounds, one of them"_cp,
                    "          spouting lemonade. You hide in the nearest bush, think it over, and"_cp,
                    "          decide simply to walk up to the door and state your business. A"_cp,
                    "          servant informs you that Heka is not receiving anyone just now, so"_cp,
                    "          you slink back to your bush, red in the face."_cp,
                },
            .options =
                {
                    "1) Wear the loudspeaker suit"_cp,
                    "2) Wear the plumber's overalls"_cp,
                    "3) Wear the pizza delivery outfit"_cp,
                    "4) Wear nothing"_cp,
                },
            .loudspeakerWelcome =
                {
                    "          Nothing for it now but the loudspeaker suit. You climb into it and"_cp,
                    "          knock on the door. \"Ah, Mr Loudspeaker! Welcome, do come in,\" the"_cp,
                    "          servant greets you, and he shows you in with a deep bow."_cp,
                },
            .loudspeakerDoubt =
                {
                    "          The loudspeaker suit? Surely not. As if they would simply open the"_cp,
                    "          door and say: \"Ah, Mr Loudspeaker! Welcome, do come in.\""_cp,
                    "          That only happens in films. Bad films."_cp,
                },
            .plumber =
                {
                    "          You pull on the plumber's overalls, march up to the door and mumble"_cp,
                    "          something about trouble with the pipes. The servant looks you up"_cp,
                    "          and down, then pushes the door almost shut. Through the gap you"_cp,
                    "          hear: \"Our pipes are solid gold, sir. They would not dare to leak.\""_cp,
                },
            .pizza =
                {
                    "          You ring the doorbell in your pizza delivery outfit, but before you"_cp,
                    "          can open your mouth, the servant gets in first: \"Heka never eats"_cp,
                    "          pizza, except at his aunt's 34th birthday party, and that was"_cp,
                    "          twelve years ago.\" You offer the pizza anyway. His face lights up,"_cp,
                    "          but only for a moment: the pizza is cardboard, part of the outfit."_cp,
                    "          The door slams so hard that even your bush shudders."_cp,
                },
            .noSuit =
                {
                    "          You try again without a disguise. Same result, only faster."_cp,
                },
        },
    .hall =
        {
            .intro =
                {
                    "          You step into a vast entrance hall, and a servant leads the way."_cp,
                    "          A sign on the corridor wall says: \"<- Heka's office 1.5 km\"."_cp,
                    "          You walk, and walk, and walk. Halfway there you stop for tea."_cp,
                    "          Upstairs, you glance out of a window into the street and freeze."_cp,
                    "          Down there stands the rally driver Klaus, Klausie to his fans,"_cp,
                    "          whose posters paper your bedroom walls. And someone is threatening"_cp,
                    "          him with a pen! The cap is already off."_cp,
                },
            .options =
                {
                    "1) Rush to Klausie's aid"_cp,
                    "2) Carry on to Heka's office"_cp,
                    "3) Eat a barbecue sausage"_cp,
                },
            .rescue =
                {
                    "          You cover your face with your coat and leap through the window."_cp,
                    "          You land on your side one floor down, and a powerful déjà vu hits"_cp,
                    "          you: the do-it-yourself rescue course for rally drivers, class of"_cp,
                    "          '74. You spring to your feet, run through bushes and fountains out"_cp,
                    "          to the street, trip, tear your trousers and hurl yourself upon the"_cp,
                    "          attacker. \"Ow! I only asked for an autograph!\" he yelps."_cp,
                    "          An autograph hunter, then. You explain that you are one as well,"_cp,
                    "          and hand Klausie your own pen. He signs for you both."_cp,
                    "          You have met your hero, and you have his signature to prove it."_cp,
                    "          Everything went exactly according to plan."_cp,
                },
            .conscience =
                {
                    "          You ought to hurry on to Heka, but your conscience disagrees. It"_cp,
                    "          reminds you whose posters you sleep under every night."_cp,
                },
            .sausage =
                {
                    "          By the window hums Heka's barbecue sausage vending machine. You"_cp,
                    "          choose a sausage, its colour, its spices and the song that plays"_cp,
                    "          while it grills. Out drops a pale green sausage, to the strains of"_cp,
                    "          a famous crooner's hit. Delicious. You'll hum the chorus all week."_cp,
                },
        },
    .shoelaces =
        {
            .intro =
                {
                    "          At last you are at the door of Heka's office, B U T your shoelaces"_cp,
                    "          are undone. They always are when an agent is in a hurry."_cp,
                },
            .options =
                {
                    "1) You tie your shoelaces"_cp,
                    "2) You do not tie your shoelaces"_cp,
                },
            .tie =
                {
                    "          You tie the laces in a double knot. They come undone regardless."_cp,
                },
            .leave =
                {
                    "          You leave your laces untied. An agent lives dangerously."_cp,
                },
        },
    .talk =
        {
            .intro =
                {
                    "          Against all odds, you get a conversation going with Heka."_cp,
                },
            .options =
                {
                    "1) 'What time is it?'"_cp,
                    "2) 'Well, um...'"_cp,
                    "3) 'Why?'"_cp,
                },
            .time =
                {
                    "          YOU:  'What time is it?'"_cp,
                    "          HEKA: 'I haven't got a watch. I sold it back when I founded my"_cp,
                    "                 flea market. A good watch it was, ticked all by itself.'"_cp,
                    "          YOU:  'And why did you found a flea market?'"_cp,
                    "          HEKA: 'Well, it was in Norway, in seventy-four. I took the"_cp,
                    "                 do-it-yourself rescue course for rally drivers there. In"_cp,
                    "                 the final exams I lost to a fellow called Karpo, and after"_cp,
                    "                 that I couldn't think of a single job for myself. So I"_cp,
                    "                 founded a flea market. If I had beaten that fellow, I might"_cp,
                    "                 have ended up a dustman.'"_cp,
                    "          YOU:  'Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"_cp,
                    "                 aaaaaaaaaaaaaaaaaaaaaaaa-ha.'"_cp,
                },
            .neighbour =
                {
                    "          YOU:  'Well, um...'"_cp,
                    "          HEKA: 'Yes?'"_cp,
                    "          YOU:  'Well, um... er... well...'"_cp,
                    "          HEKA: 'Yes, yes? Out with it.'"_cp,
                    "          YOU:  'To the point, then. It's about your flea market and your"_cp,
                    "                 neighbour Pentti. Could you possibly go back to work at"_cp,
                    "                 the flea market? The world economy would thank you.'"_cp,
                    "          HEKA: 'Pena's a decent enough fellow. Pentti, that is, but his"_cp,
                    "                 friends call him Pena. Lately, though, he has taken to"_cp,
                    "                 peeking into my letterbox. I can't run a flea market when"_cp,
                    "                 I have to guard my letterbox all day. If Pena promised just"_cp,
                    "                 to peek and touch nothing, I could go back to work. But as"_cp,
                    "                 things are, I'm afraid he reads my post while he's at it."_cp,
                    "                 And answers my letters.'"_cp,
                },
            .why =
                {
                    "          YOU:  'Why?'"_cp,
                    "          HEKA: 'A shoe joke! Why can't a shoe talk, though it has a tongue?'"_cp,
                    "          YOU:  'Exactly what I meant. Because its mouth is laced shut.'"_cp,
                    "          HEKA: 'Ha ha! Then hold your tongue, and don't pinch anything.'"_cp,
                    "          YOU:  'Of course not. Never.'"_cp,
                },
        },
    .farewell =
        {
            .story =
                {
                    "          Heka glances at his bare wrist and announces, out of the blue, that"_cp,
                    "          the meeting is over. A servant shows you out. In the street it dawns"_cp,
                    "          on you where to go next: next door, to Pena's. It is a shorter walk"_cp,
                    "          than the one from Heka's front door to Heka's office."_cp,
                },
            .pressKey = "                        CONTINUE by pressing a key..."_cp,
        },
    .heading = "E P I S O D E   3"_cp,
    .name = "    - Heka -"_cp,
};

}  // namespace orvokki
