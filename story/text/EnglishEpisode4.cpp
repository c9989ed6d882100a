// SPDX-License-Identifier: GPL-2.0-or-later
// Episode4: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

// Supplies the English wording for the pen man's story, from Pena's window to the arrest, as one
// constant table whose scenes lean on each other's props. The roof text yields the brush and the
// watch text the detergent, and the cleaning reply has both in hand, with noSupplies as its
// counterpart. The closet lists three options but only two replies, struggle and chat;
// escape.story opens with the third, the teeth clacking. In the same way shot.story begins by
// thanking the autograph found in sling. Reword a prop in one scene and its later mentions must
// follow. Finale rows are indented by 7 spaces, not 10.
constexpr Episode4Text kEnglishEpisode4 = {
    .pressKey = "                           PRESS any key..."_cp,
    .window =
        {
            .intro =
                {
                    "          Your finger is already on Pena's doorbell when there is a thud from"_cp,
                    "          inside, then a shout. You creep along under the window."_cp,
                    "          Your first observation is shocking: these windows have NOT been"_cp,
                    "          washed for at least seven months. The second is worse still: a man"_cp,
                    "          in there is threatening another with a p e n."_cp,
                },
            .cleaning =
                {
                    "          Brush and detergent in hand, you finally set to washing the windows."_cp,
                    "          The man with the pen spots you at the second pane, pulls a gun from"_cp,
                    "          his pocket and orders you inside. The third pane stays unwashed."_cp,
                },
            .noSupplies =
                {
                    "          The windows cry out for a wash, but you have nothing to do it with."_cp,
                },
            .roof =
                {
                    "          You shin up the drainpipe onto the roof. There is a big roof hatch"_cp,
                    "          up there, which you open with ease using your agent's hatch opener."_cp,
                    "          You drop through it, shouting: \"Fear not, help is at hand!\" Help"_cp,
                    "          ends up, however, in a broom cupboard holding nothing but a vacuum"_cp,
                    "          cleaner, a pile of brushes and other junk. The door is locked, and"_cp,
                    "          when you produce your door opener, you find its batteries are flat."_cp,
                    "          Typical. You take one of the brushes, climb back the way you came"_cp,
                    "          and return to the window as if nothing had happened."_cp,
                },
            .watchGame =
                {
                    "          Raija, Our Man in Helsinki, is all but rescued when you press the"_cp,
                    "          wrong button. A little hatch opens in the side of the watch, and"_cp,
                    "          out oozes detergent. \"Oh yes, it does that too,\" you muse. \"I'd"_cp,
                    "          quite forgotten. Well, at least I've got detergent now. Handy"_cp,
                    "          things, these agent watches.\" Raija goes unrescued this time."_cp,
                },
            .options =
                {
                    "1) Clean the windows"_cp,
                    "2) Climb onto the roof"_cp,
                    "3) Play Rescue Raija, Our Man in Helsinki, on your wristwatch"_cp,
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
                    "          \"Pentti,\" the man hisses, wagging his pen, \"unless you get me the"_cp,
                    "          bottom of Heka's letterbox soon, you know what will happen.\""_cp,
                    "          \"The bottom of the letterbox?\" you ask, baffled. \"What would anyone"_cp,
                    "          want with the bottom of a letterbox?\""_cp,
                    "          \"Now you know too much, agent,\" he says coldly. \"You will have to"_cp,
                    "          be disposed of.\""_cp,
                    "          At that moment the doorbell rings. He waves his gun at the door,"_cp,
                    "          and Pena has no choice but to open it. On the doorstep stands"_cp,
                    "          Heka, who at once starts to make peace: \"Pena, old friend, let's"_cp,
                    "          forget this letterbox business and talk like grown-ups...\" He gets"_cp,
                    "          no further, for the pen man lunges at the door and drags him in."_cp,
                },
        },
    .closet =
        {
            .intro =
                {
                    "          The pen man hauls you into the very broom cupboard your brush"_cp,
                    "          came from and locks the door. Soon it opens again, and Heka and"_cp,
                    "          Pena come flying in beside you. \"All I wanted was the bottom of"_cp,
                    "          that letterbox for my collection!\" the man shouts through the door."_cp,
                    "          \"But Heka gets so much post that nobody can prise the bottom off"_cp,
                    "          unnoticed. So I'm taking the whole box! And an apple from"_cp,
                    "          Pentti's fruit bowl while I'm at it! MUAHAHAHAHAA!\""_cp,
                    "          Pena explains that the man is one of his card-playing friends and"_cp,
                    "          has been collecting letterbox bottoms for seven years. He has long"_cp,
                    "          coveted Heka's, but never dared to take it himself, so he made Pena"_cp,
                    "          do the job by threatening to carry off Pena's sons. Pena has no"_cp,
                    "          sons, but it was a nasty threat all the same. Panic grips you: the"_cp,
                    "          ropes will not give a millimetre, and in a quarter of an hour the"_cp,
                    "          quiz show starts on television, the one you must not miss."_cp,
                },
            .struggle =
                {
                    "          You squirm and roll like a worm on a hook, but the ropes hold."_cp,
                },
            .chat =
                {
                    "          Heka and Pena are playing noughts and crosses with their toes in"_cp,
                    "          the dust of the cupboard floor. The game is too tense to interrupt."_cp,
                },
            .options =
                {
                    "1) You try to wriggle free of the ropes"_cp,
                    "2) You chat with Heka and Pena"_cp,
                    "3) You clack your teeth"_cp,
                },
            .prompt = "What do you do??? "_cp,
        },
    .escape =
        {
            .story =
                {
                    "          To pass the time, you clack your teeth so keenly that one of them"_cp,
                    "          comes loose. The tooth drops into the tube of the vacuum cleaner on"_cp,
                    "          the floor, shoots out of the other end and bounces up against a"_cp,
                    "          cabinet door. A tin of detergent falls out of the cabinet, and"_cp,
                    "          the thud topples the brush leaning on the wall: it lands on Heka's"_cp,
                    "          head with a clonk. Heka keels over sideways, and under him lies"_cp,
                    "          your anti-binding device! It fell from your pocket when you dropped"_cp,
                    "          into the cupboard, and Heka has been sitting on it all along."_cp,
                },
        },
    .sling =
        {
            .intro =
                {
                    "          The anti-binding device makes short work of the ropes: you free"_cp,
                    "          yourself, Pena and Heka, and Pena finds the cupboard's spare key in"_cp,
                    "          his pocket. You rush out in front of Heka's house, but too late: far"_cp,
                    "          down the road the man is pedalling off, alone on a tandem, with the"_cp,
                    "          letterbox under his arm. You empty your pockets. The haul: a spoon,"_cp,
                    "          a coat hanger that caught on your coat this morning, nail varnish,"_cp,
                    "          your shoelaces and Pena's pocket calculator stand. From these you"_cp,
                    "          build a bazooka of sorts that might stop the man before he vanishes."_cp,
                },
            .hesitation =
                {
                    "          Just as you are about to fire, doubt creeps in. A home-made weapon"_cp,
                    "          like this cannot possibly work. There is not a single expert's"_cp,
                    "          recommendation on its side, and every decent device has one of"_cp,
                    "          those. You lower the bazooka."_cp,
                },
            .seriousness =
                {
                    "          If the man is not stopped now, Heka will never see his letterbox"_cp,
                    "          again, and you will miss taping today's quiz show, which has a real"_cp,
                    "          celebrity as its guest. The situation is, in short, VERY serious."_cp,
                },
            .autograph =
                {
                    "          An agent always has one more pocket, and in it you find Klausie's"_cp,
                    "          autograph. You varnish it to the bazooka as a certificate of"_cp,
                    "          authenticity. Now it has an expert's recommendation, as it should."_cp,
                },
            .options =
                {
                    "1) Fire the makeshift bazooka at the man"_cp,
                    "2) Remind yourself how serious the situation is"_cp,
                    "3) Look at the autograph"_cp,
                },
            .prompt = "What do you do ??? "_cp,
        },
    .shot =
        {
            .story =
                {
                    "          Thanks to the autograph your self-confidence soars. You load the"_cp,
                    "          weapon: the spoon is the sight, and the shell is made of your laces,"_cp,
                    "          tied to the hanger, with Pena's calculator stand on the end."_cp,
                    "          You grease the shell with nail varnish so that it flies better."_cp,
                    "          Hands trembling, you aim and fire. The laces stretch and stretch,"_cp,
                    "          and the shell catches on the tandem's luggage rack. For a moment"_cp,
                    "          it looks good. Then the laces snap. Just as you decide the chance"_cp,
                    "          is gone, a policeman pops up by the road, stops the man and arrests"_cp,
                    "          him for carrying a pocket calculator stand on a tandem. That, as"_cp,
                    "          everyone knows, is strictly against the law."_cp,
                },
        },
    .finale =
        {
            .story =
                {
                    "       When you get there, the man is still arguing his case with the"_cp,
                    "       police. The letterbox affair proves hard to explain, and you are"_cp,
                    "       about to be locked up yourself when you remember to show your badge."_cp,
                    "       The rest is history. Heka ran his market just as before and got a new"_cp,
                    "       letterbox, this time bolted firmly to the wall. Pena found a new card"_cp,
                    "       partner. You got the quiz show on tape, later took part in it"_cp,
                    "       yourself and won a letterbox full of the latest magazines. Among"_cp,
                    "       them lay a loose letterbox lid, and on it a note: \"Thanks for"_cp,
                    "       the bottom, agent. Keep the lid as a souvenir. See you again!"_cp,
                    "       MUAHAHAHAHAA! Regards, the pen man\""_cp,
                    "       And the windows? They are still unwashed."_cp,
                },
        },
    .heading = "   E P I S O D E   4"_cp,
    .name = "       - Pena -"_cp,
};

}  // namespace orvokki
