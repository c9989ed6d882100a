// SPDX-License-Identifier: GPL-2.0-or-later
// Episode2: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

// Supplies the second episode's English wording, where each scene's text builds on the one before.
// All three street replies end at the same shop with three costumes in mind, so any choice fits
// shop.intro. The scissors reply also brings the sticker that plan and counter use, and the
// loosened screw is what the roar reply shows the shopkeeper. Counter has four replies for three
// options: roar and notYet both belong to the first, notYet while the screwdriver is still in the
// pocket. The sum of 7 marks appears in shop.intro and twice in discount, so change them together.
constexpr Episode2Text kEnglishEpisode2 = {
    .action = "What do you do??? "_cp,
    .street =
        {
            .intro =
                {
                    "          It is not far to Heka's, so you decide to walk. Fresh air does an"_cp,
                    "          agent good. On the way you consider how to get into Heka's house,"_cp,
                    "          since Heka, by all accounts, does not care for visitors. These"_cp,
                    "          ideas pop into your head:"_cp,
                },
            .options =
                {
                    "1) Dress up as a loudspeaker"_cp,
                    "2) Pose as a pizza delivery man"_cp,
                    "3) pose as a plumber"_cp,
                },
            .loudspeaker =
                {
                    "          The loudspeaker suit is obviously the best disguise. Who would ever"_cp,
                    "          suspect a loudspeaker? Still, a good agent always has a plan B and a"_cp,
                    "          plan C. All three costumes it is, from \"Suits & Masks\". Off you go!"_cp,
                },
            .pizza =
                {
                    "          A pizza man is always welcome, at least where people are hungry."_cp,
                    "          But what if Heka has just eaten? Best get all three costumes, to be"_cp,
                    "          safe. You set off for \"Suits & Masks\", feeling peckish already."_cp,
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
                    "          You are in the shop, and all the costumes you want are on the"_cp,
                    "          shelves, BUT they cost a fortune. In your pocket: exactly 7 marks."_cp,
                },
            .options =
                {
                    "1) Ask for a 'small' discount"_cp,
                    "2) Ask to borrow the scissors on the table"_cp,
                    "3) Take the screwdriver off the table behind the shopkeeper's back"_cp,
                },
            .discount =
                {
                    "          You ask politely whether you might have the costumes at a special"_cp,
                    "          price if you paid cash on the spot. Say, a nice round seven marks?"_cp,
                    "          The shopkeeper snorts: \"For seven marks you wouldn't get so much as"_cp,
                    "          a button off these costumes. Hardly even a buttonhole.\""_cp,
                },
            .scissors =
                {
                    "          You clear your throat and ask whether you might borrow the scissors"_cp,
                    "          on the table for a moment. The shopkeeper gives you a puzzled look"_cp,
                    "          and grunts a yes. As you take them, you quietly palm the fake-wound"_cp,
                    "          tattoo sticker lying on the counter. It looks alarmingly real."_cp,
                },
            .screwdriver =
                {
                    "          You put on a horrified face, point at the ceiling and shout:"_cp,
                    "          \"There! Up there! There's something up there!\" As the shopkeeper"_cp,
                    "          turns, you whip the screwdriver into your pocket and remark: \"Oh."_cp,
                    "          It was only the ceiling.\" The shopkeeper looks deeply unsure and"_cp,
                    "          goes back to his work, but keeps glancing at the ceiling for ages."_cp,
                },
        },
    .plan =
        {
            .intro =
                {
                    "          The scissors and the screwdriver are now yours. Somewhere in them"_cp,
                    "          lies a cunning trick, if only you could see it. Three costumes will"_cp,
                    "          not walk out from behind the counter by themselves. Hmm..."_cp,
                },
            .options =
                {
                    "1) Use the tattoo sticker"_cp,
                    "2) Use the scissors"_cp,
                    "3) Use the screwdriver"_cp,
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
                    "          You hum to yourself. Where do you go from here?"_cp,
                },
            .options =
                {
                    "1) ROAR loudly, showing the shopkeeper your tattoo"_cp,
                    "2) Put the screwdriver back where it was"_cp,
                    "3) Bang your fist on the counter..."_cp,
                },
            .roar =
                {
                    "          \"AAAAARGH!\" you roar, and the shopkeeper nearly jumps out of his"_cp,
                    "          skin. You show him your hand, and he takes the tattoo for a wound."_cp,
                    "          \"Good heavens, how did you get that?\" he asks in horror."_cp,
                    "          \"Your scissors,\" you whimper. \"Their screw is completely loose!\""_cp,
                    "          \"Impossible! We inspect our scissors every single day!\" he insists."_cp,
                    "          \"See for yourself.\" He looks, and the screw is indeed loose."_cp,
                    "          You smile inwardly. Very broadly, but inwardly."_cp,
                },
            .notYet =
                {
                    "          Not yet. A screwdriver in your pocket would give the game away."_cp,
                },
            .screwdriverBack =
                {
                    "          You put the screwdriver back on the table in exactly the same spot,"_cp,
                    "          and nobody will ever know. Now for the performance itself."_cp,
                },
            .fist =
                {
                    "          You bang your fist on the counter and demand the costumes. The"_cp,
                    "          shopkeeper doesn't look up. Your hand hurts. Not his fault. Yet."_cp,
                },
        },
    .complaint =
        {
            .speech =
                {
                    "          \"You moth-eaten lid of a CD case!\" you begin, and you show no mercy."_cp,
                    "          \"I came here for service, and what did I get? A huge wound in my"_cp,
                    "          hand! I shall take you to court and claim damages for mental and"_cp,
                    "          physical suffering, for poor service, for the poor hinges on your"_cp,
                    "          door, for abandoning a man in need and for breaching the health"_cp,
                    "          and safety regulations! This will cost you a fortune. The whole"_cp,
                    "          shop may be shut down, or at worst you will soon be behind bars."_cp,
                    "          Then again, IF you happened to hand me those three costumes, I"_cp,
                    "          might be persuaded to forget the whole unfortunate incident.\""_cp,
                    "          The shopkeeper is speechless. He stares at you open-mouthed, then"_cp,
                    "          scurries off for the costumes and thrusts them into your arms."_cp,
                    "          \"Take them, please, and take this comb as well, all free of"_cp,
                    "          charge!\" he begs. You accept graciously, comb and all."_cp,
                },
            .pressKey = "                           CONTINUE by pressing a key..."_cp,
        },
    .heading = "E P I S O D E   2"_cp,
    .name = "    - The Journey -"_cp,
};

}  // namespace orvokki
