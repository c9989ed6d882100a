// SPDX-License-Identifier: GPL-2.0-or-later
// Episode4: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

constexpr Episode4Text kEnglishEpisode4 = {
    .pressKey = "                           PRESS some button..."_cp,
    .window =
        {
            .intro =
                {
                    "          Your finger is already on Pena's doorbell when a strange thud comes"_cp,
                    "          from inside, followed at once by a shout. Silent as a lynx, you"_cp,
                    "          creep under the window. Your first observation is shocking: these"_cp,
                    "          windows have NOT been washed for at least seven months. The second"_cp,
                    "          is worse still: a man in there is threatening another with a p e n."_cp,
                },
            .cleaning =
                {
                    "          Brush and detergent in hand, you finally set to washing the windows."_cp,
                    "          The man with the pen spots you at the second pane, pulls a gun from"_cp,
                    "          his pocket and orders you inside. The third pane stays unwashed."_cp,
                },
            .noSupplies =
                {
                    "          The windows cry out for a wash, but you haven't a single tool."_cp,
                },
            .roof =
                {
                    "          You shin up the drainpipe onto the roof. There is a big roof hatch"_cp,
                    "          up there, which you open with ease using your agent's hatch opener."_cp,
                    "          You drop through it, shouting: \"Fear not, help is at hand!\" Help"_cp,
                    "          ends up, however, in a cleaning closet holding nothing but a vacuum"_cp,
                    "          cleaner, a pile of brushes and other junk. The door is locked, and"_cp,
                    "          when you produce your door opener, you find its batteries are flat."_cp,
                    "          Oh well. You take one of the brushes, climb back the way you came"_cp,
                    "          and return to the window as if nothing had happened."_cp,
                },
            .watchGame =
                {
                    "          Agentman Raija is all but rescued when you press the wrong button."_cp,
                    "          A little hatch opens in the side of the watch, and out oozes"_cp,
                    "          detergent. \"Oh yes, it does that too,\" you muse. \"I'd quite"_cp,
                    "          forgotten. Well, at least I've got detergent now. Handy things,"_cp,
                    "          these agent watches.\" Raija goes unrescued this time."_cp,
                },
            .options =
                {
                    "1) You clean the windows"_cp,
                    "2) You climb onto the roof"_cp,
                    "3) You play the Rescue Agentman Raija game on your wristwatch"_cp,
                },
            .prompt = "What do you do ??? "_cp,
        },
    .captured =
        {
            .story =
                {
                    "          Inside, the pen man ties you tightly to a bench. You fumble in"_cp,
                    "          your pocket for the anti-binding device you got as a leaving"_cp,
                    "          present from agent school, but it has fallen out somewhere. The"_cp,
                    "          other man, presumably Pena, says not a word. He just glances"_cp,
                    "          around him in despair."_cp,
                    "          \"Pentti,\" the pen man hisses, wagging his pen, \"unless you get me"_cp,
                    "          the bottom of Heka's mailbox soon, you know what will happen.\""_cp,
                    "          \"The bottom of the mailbox?\" you ask, baffled. \"What would anyone"_cp,
                    "          want with the bottom of a mailbox?\""_cp,
                    "          \"Now you know too much, agent,\" the pen man says coldly. \"You will"_cp,
                    "          have to be disposed of.\""_cp,
                    "          At that moment the doorbell rings. The pen man waves his gun at the"_cp,
                    "          door, and Pena has no choice but to open it. On the doorstep stands"_cp,
                    "          Heka, who at once starts to make peace: \"Pena, old friend, let's"_cp,
                    "          forget this mailbox business and talk like grown-ups...\" He gets"_cp,
                    "          no further, for the pen man lunges at the door and drags him in."_cp,
                },
        },
    .closet =
        {
            .intro =
                {
                    "          The pen man carries you into the very cleaning closet your brush"_cp,
                    "          came from and locks the door. Soon it opens again, and Heka and"_cp,
                    "          Pena come flying in beside you. \"All I wanted was the bottom of"_cp,
                    "          that mailbox for my collection!\" the man shouts through the door."_cp,
                    "          \"But Heka gets so much post that nobody can get the bottom off"_cp,
                    "          unnoticed. So I'm taking the whole box! And an apple from"_cp,
                    "          Pentti's fruit bowl while I'm at it! MUAHAHAHAHAA!\""_cp,
                    "          Pena explains that the man is one of his card-playing friends and"_cp,
                    "          has been collecting mailbox bottoms for seven years. He has long"_cp,
                    "          coveted Heka's, but never dared to take it himself. So he made"_cp,
                    "          Pena do the job by threatening to carry off both men's sons."_cp,
                    "          Panic grips you. The ropes will not give a millimetre, and in a"_cp,
                    "          quarter of an hour the quiz show starts on television, the one you"_cp,
                    "          must not miss on any account."_cp,
                },
            .struggle =
                {
                    "          You roll and wriggle like a worm on a hook, but the ropes hold."_cp,
                },
            .chat =
                {
                    "          Heka and Pena are playing noughts and crosses with a finger in the"_cp,
                    "          dust of the closet floor. The game is too tense to interrupt."_cp,
                },
            .options =
                {
                    "1) You wrestle yourself free of the ropes"_cp,
                    "2) You chat with Heka and Pena"_cp,
                    "3) You chatter your teeth"_cp,
                },
            .prompt = "What do you do??? "_cp,
        },
    .escape =
        {
            .story =
                {
                    "          To pass the time, you chatter your teeth so keenly that one of them"_cp,
                    "          comes loose. The tooth drops into the tube of the vacuum cleaner on"_cp,
                    "          the floor, shoots out of the other end and bounces up against a"_cp,
                    "          cupboard door. A tin of detergent falls out of the cupboard, and"_cp,
                    "          the thud topples the brush leaning on the wall: it lands on Heka's"_cp,
                    "          head with a clonk. Heka keels over sideways, and under him lies"_cp,
                    "          your anti-binding device! It fell out of your pocket when you"_cp,
                    "          dropped into the closet, and Heka has been sitting on it all along."_cp,
                },
        },
    .sling =
        {
            .intro =
                {
                    "          The anti-binding device makes short work of the ropes: you free"_cp,
                    "          yourself, Pena and Heka. You rush out in front of Heka's house, but"_cp,
                    "          too late. Far down the road the pen man is pedalling off, alone on a"_cp,
                    "          tandem, with the mailbox under his arm. You empty your pockets. The"_cp,
                    "          haul: a spoon, a coat hanger that caught on your coat unnoticed"_cp,
                    "          this morning, nail varnish, your shoelaces and Pena's pocket"_cp,
                    "          calculator stand. In no time you build a sling-like contraption"_cp,
                    "          that might just stop the man before he gets too far."_cp,
                },
            .hesitation =
                {
                    "          Just as you are about to fire, doubt creeps in. A home-made gadget"_cp,
                    "          like this cannot possibly work. There is not a single expert's"_cp,
                    "          recommendation on its side, and every decent device has one of"_cp,
                    "          those. You lower the contraption."_cp,
                },
            .seriousness =
                {
                    "          If the man is not stopped now, Heka will never see his mailbox"_cp,
                    "          again, and you will miss taping today's quiz show, which has a real"_cp,
                    "          celebrity as its guest. The situation is, in short, VERY serious."_cp,
                },
            .autograph =
                {
                    "          An agent always has one more pocket, and in it you find Klasu's"_cp,
                    "          autograph. Nail varnish fixes it to the side of the sling. Now the"_cp,
                    "          contraption carries an expert's recommendation, as it should."_cp,
                },
            .options =
                {
                    "1) You fire the sling-like contraption after the man"_cp,
                    "2) You remind yourself how serious the situation is"_cp,
                    "3) You look at your autograph"_cp,
                },
            .prompt = "What do you do ??? "_cp,
        },
    .shot =
        {
            .story =
                {
                    "          Thanks to the autograph your self-confidence soars. You load the"_cp,
                    "          weapon: the spoon is the sight, and the projectile is the laces,"_cp,
                    "          tied to the hanger, with Pena's calculator stand on the end."_cp,
                    "          You grease the projectile with nail varnish so that it flies better."_cp,
                    "          Hands trembling, you aim and fire. The laces stretch and stretch,"_cp,
                    "          and the projectile catches on the tandem's luggage rack. For a"_cp,
                    "          moment it looks good, until the laces suddenly snap. Just as you"_cp,
                    "          decide the chance is gone, a policeman pops up by the road, stops"_cp,
                    "          the man and arrests him for carrying a pocket calculator stand on"_cp,
                    "          a tandem. That, as everyone knows, is strictly against the law."_cp,
                },
        },
    .finale =
        {
            .story =
                {
                    "       When you get there, the man is still arguing his case with"_cp,
                    "       the police. The mailbox affair turns out to be hard to explain, and"_cp,
                    "       you are about to be locked up yourself when you remember to show"_cp,
                    "       your badge. The rest is history. Heka kept his flea market going as"_cp,
                    "       ever and got a new mailbox, this time bolted firmly to the wall. Pena"_cp,
                    "       found a new card partner. You got the quiz show on tape, later took"_cp,
                    "       part in it yourself and won a mailbox full of the latest magazines."_cp,
                    "       Among them lay a loose mailbox lid, and on it a note: \"Thanks for"_cp,
                    "       the bottom, agent. Keep the lid as a souvenir. See you again!"_cp,
                    "       MUAHAHAHAHAA! Regards, the pen man\""_cp,
                    "       And the windows? They are still unwashed."_cp,
                },
        },
    .heading = "   E P I S O D E   4"_cp,
    .name = "       - Pena -"_cp,
};

}  // namespace orvokki
