// SPDX-License-Identifier: GPL-2.0-or-later
// Episode3: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

constexpr Episode3Text kEnglishEpisode3 = {
    .action = "What do you do??? "_cp,
    .question = "What do you ask??? "_cp,
    .gate =
        {
            .intro =
                {
                    "          You arrive at Heka's great mansion. One look from the gate tells"_cp,
                    "          you that flea markets pay: servants are weeding the lawn with nail"_cp,
                    "          scissors, and three fountains grace the yard, one of them spouting"_cp,
                    "          lemonade. You hide in the nearest bush, think for a moment, and then"_cp,
                    "          decide simply to walk up to the door and state your business. A"_cp,
                    "          servant informs you that Heka is not receiving anyone just now, so"_cp,
                    "          you slink back to your bush, red in the face."_cp,
                },
            .options =
                {
                    "1) You wear the loudspeaker suit"_cp,
                    "2) You wear the plumber suit"_cp,
                    "3) You wear the pizza courier suit"_cp,
                    "4) You wear nothing"_cp,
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
                    "          That only happens in films. You would rather try something else."_cp,
                },
            .plumber =
                {
                    "          You pull on the plumber's overalls, march up to the door and mumble"_cp,
                    "          something about having heard the house has trouble with its pipes."_cp,
                    "          The servant looks you up and down and remarks that the pipes of"_cp,
                    "          this house are solid gold and do not leak. The door closes."_cp,
                },
            .pizza =
                {
                    "          You ring the doorbell dressed as a pizza courier, but the servant"_cp,
                    "          gets in first, before you can open your mouth: \"Heka never eats"_cp,
                    "          pizza, except at his aunt's 34th birthday party, and that was"_cp,
                    "          twelve years ago.\" You offer him the pizza anyway. His face lights"_cp,
                    "          up, until he notices that the pizza is cardboard and came with the"_cp,
                    "          suit. The door slams so hard that even your bush shudders."_cp,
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
                    "          You step into a vast entrance hall, and a servant sets off to lead"_cp,
                    "          you to Heka. A sign on the corridor wall says:"_cp,
                    "          \"<- Heka's office 1.5 km\". You walk, and walk, and walk."_cp,
                    "          Upstairs, you glance out of a window into the street and freeze."_cp,
                    "          Down there stands the rally driver Klaus, Klasu to his friends,"_cp,
                    "          whose posters paper your bedroom walls. And someone is threatening"_cp,
                    "          him with a pen! The cap is already off."_cp,
                },
            .options =
                {
                    "1) You rush to help Klasu"_cp,
                    "2) You carry on to Heka's office"_cp,
                    "3) You eat a barbecue sausage"_cp,
                },
            .rescue =
                {
                    "          You cover your face with your coat and leap through the window."_cp,
                    "          You land on your side one floor down, and a powerful déjà vu hits"_cp,
                    "          you: the do-it-yourself rescue course for rally drivers, class of"_cp,
                    "          '74. You spring to your feet, run through bushes and fountains,"_cp,
                    "          trip, tear your trousers and hurl yourself upon the attacker."_cp,
                    "          \"Ow! I only asked for an autograph!\" the attacker yelps."_cp,
                    "          So he is an autograph hunter. You explain quickly that you, too,"_cp,
                    "          are after an autograph, and you hand Klasu your pen."_cp,
                    "          At least you have met your hero and got his autograph."_cp,
                    "          So everything went exactly according to plan."_cp,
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
                    "          while it grills. Out drops a pale green sausage to a famous"_cp,
                    "          crooner's hit. Delicious. You will be humming the chorus for a week."_cp,
                },
        },
    .shoelaces =
        {
            .intro =
                {
                    "          At last you reach the door of Heka's office, B U T your shoelaces"_cp,
                    "          are undone."_cp,
                },
            .options =
                {
                    "1) You tie your shoe laces"_cp,
                    "2) You do not tie your shoe laces"_cp,
                },
            .tie =
                {
                    "          You tie the laces in a tight bow, but they come undone at once."_cp,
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
                    "          HEKA: 'Pena, as his friends call Pentti, is a decent enough"_cp,
                    "                 fellow, but lately he has taken to peeking into my"_cp,
                    "                 mailbox. I can't run a flea market when I have to guard"_cp,
                    "                 my mailbox all day. If Pena promised just to open the box"_cp,
                    "                 and close it again, and nothing else, I could go back to"_cp,
                    "                 work. But as things are, I'm afraid he reads my post"_cp,
                    "                 while he's at it. And answers my letters.'"_cp,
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
                    "          the meeting is over. A servant shows you out. In the street you"_cp,
                    "          wonder what to do next. Then it comes to you: why not drop in on"_cp,
                    "          Pena? Being the neighbour, he very conveniently lives next door."_cp,
                },
            .pressKey = "                        CONTINUE by pressing a button..."_cp,
        },
    .heading = "E P I S O D E   3"_cp,
    .name = "    - Heka -"_cp,
};

}  // namespace orvokki
