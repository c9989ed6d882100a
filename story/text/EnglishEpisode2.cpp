// SPDX-License-Identifier: GPL-2.0-or-later
// Episode2: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

constexpr Episode2Text kEnglishEpisode2 = {
    .action = "What do you do??? "_cp,
    .street =
        {
            .intro =
                {
                    "          It is not far to Heka's, so you decide to walk. Fresh air does an"_cp,
                    "          agent good. On the way you wonder how to get into Heka's house,"_cp,
                    "          for Heka, they say, does not care for visitors. The following"_cp,
                    "          ideas pop into your head:"_cp,
                },
            .options =
                {
                    "1) You dress up as a loudspeaker"_cp,
                    "2) You play a pizza courier"_cp,
                    "3) you play a plumber"_cp,
                },
            .loudspeaker =
                {
                    "          The loudspeaker suit is obviously the best disguise. Who would ever"_cp,
                    "          suspect a loudspeaker? Still, a good agent never relies on just one"_cp,
                    "          speaker. All three costumes it is, from \"Suits & Masks\". Off you go!"_cp,
                },
            .pizza =
                {
                    "          A pizza courier is always welcome, at least where people are hungry."_cp,
                    "          But what if Heka has just eaten? Best get all three costumes, to be"_cp,
                    "          safe. They sell them round the corner, at \"Suits & Masks\"."_cp,
                },
            .plumber =
                {
                    "          A plumber gets into any house, because something is always leaking."_cp,
                    "          Except perhaps at Heka's. Three disguises are three times better"_cp,
                    "          than one, you decide, and march into \"Suits & Masks\"."_cp,
                },
        },
    .shop =
        {
            .intro =
                {
                    "          You are in the shop, and every costume you want is on the shelf,"_cp,
                    "          BUT they are very expensive. In your pocket: exactly 7 marks."_cp,
                },
            .options =
                {
                    "1) You ask for a 'small' discount"_cp,
                    "2) You ask could you borrow the scissors on the table"_cp,
                    "3) Unseen by the seller, you take the screwdriver off the table"_cp,
                },
            .discount =
                {
                    "          You ask politely whether you might have the costumes at a special"_cp,
                    "          price if you paid cash on the spot. Say, a nice round seven marks?"_cp,
                    "          The seller snorts: \"For seven marks you wouldn't get so much as a"_cp,
                    "          button off these costumes. Hardly even a buttonhole.\""_cp,
                },
            .scissors =
                {
                    "          You clear your throat and ask whether you might borrow the scissors"_cp,
                    "          on the table for a moment. The seller gives you a baffled look and"_cp,
                    "          grunts a yes. As you take them, you quietly palm the fake-wound"_cp,
                    "          tattoo sticker that is lying about on the counter."_cp,
                },
            .screwdriver =
                {
                    "          You put on a horrified face, point at the ceiling and shout:"_cp,
                    "          \"There! Up there! There's something up there!\" As the seller turns,"_cp,
                    "          you whip the screwdriver into your pocket and remark: \"Oh. It was"_cp,
                    "          only the ceiling.\" The seller looks deeply unsure of himself, but"_cp,
                    "          then goes back to his work."_cp,
                },
        },
    .plan =
        {
            .intro =
                {
                    "          The scissors and the screwdriver are now in your hands, which means"_cp,
                    "          you have everything a cunning trick calls for. But how do you"_cp,
                    "          get your hands on the costumes? Hmm..."_cp,
                },
            .options =
                {
                    "1) You use the tattoo sticker"_cp,
                    "2) You use the scissors"_cp,
                    "3) You use the screwdriver"_cp,
                },
            .sticker =
                {
                    "          You slap the tattoo sticker onto the back of your hand. Looks nasty."_cp,
                },
            .nails =
                {
                    "          You cut your nails with the scissors. They are now fit for company."_cp,
                },
            .screw =
                {
                    "          You loosen the scissors' screw with the screwdriver. Exhibit A."_cp,
                },
        },
    .counter =
        {
            .intro =
                {
                    "          You hum to yourself and wonder where to go from here."_cp,
                },
            .options =
                {
                    "1) You ROAR loudly, showing the tattoo to the seller"_cp,
                    "2) You put the screwdriver back in its place"_cp,
                    "3) You bang your fist on the counter..."_cp,
                },
            .roar =
                {
                    "          \"AAAAARGH!\" you roar at the top of your lungs, and the seller jumps."_cp,
                    "          You show him your hand, and he takes the tattoo for a real wound."_cp,
                    "          \"Good heavens, where did that come from?\" he asks in horror."_cp,
                    "          \"Your scissors,\" you whimper. \"Their screw is completely loose!\""_cp,
                    "          \"Impossible! We inspect our scissors every single day!\" he insists."_cp,
                    "          \"See for yourself.\" The seller looks, and the screw is indeed loose."_cp,
                    "          You smile inwardly. Very broadly, but inwardly."_cp,
                },
            .notYet =
                {
                    "          Not quite yet. Some small matter has still not been seen to."_cp,
                },
            .screwdriverBack =
                {
                    "          You put the screwdriver back on the table in exactly the same spot,"_cp,
                    "          and nobody will ever know. Now for the performance itself."_cp,
                },
            .fist =
                {
                    "          You bang your fist on the counter and demand the costumes. The"_cp,
                    "          seller does not even look up. Your hand hurts. Time to be craftier."_cp,
                },
        },
    .complaint =
        {
            .speech =
                {
                    "          \"You moth-eaten lid of a CD case!\" you begin your merciless sermon."_cp,
                    "          \"I came here for service, and what did I get? A huge wound in my"_cp,
                    "          hand! I shall take you to court and claim damages for mental and"_cp,
                    "          physical suffering, for poor service, for the poor hinges on your"_cp,
                    "          door, for abandoning a man in need and for breaking the health"_cp,
                    "          and safety regulations! This will cost you a fortune. The whole"_cp,
                    "          shop may be shut down, or at worst you will soon be behind bars."_cp,
                    "          Then again, IF you happened to hand me those three costumes, I might"_cp,
                    "          perhaps forget the whole unfortunate incident.\""_cp,
                    "          The seller is speechless. He stares at you open-mouthed, then"_cp,
                    "          scurries off for the costumes and thrusts them into your arms."_cp,
                    "          \"Take them, please, and take this comb as well, all free of"_cp,
                    "          charge!\" he begs. You graciously accept the offer."_cp,
                },
            .pressKey = "                           CONTINUE by pressing a button..."_cp,
        },
    .heading = "E P I S O D E   2"_cp,
    .name = "    - The Journey -"_cp,
};

}  // namespace orvokki
