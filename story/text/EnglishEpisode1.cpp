// SPDX-License-Identifier: GPL-2.0-or-later
// Episode1: the English texts.
#include "console/Cp437.h"
#include "story/text/English.h"

namespace orvokki {

// Supplies the first episode's English wording, from the office to the landing. Options carry
// their own numbers, so their order must agree with the answers the scenes accept. Some choices
// have two replies that depend on earlier finds: doorOpens and doorLocked turn on the key from
// watering, hatchShut and noHatch on the torch. The tube that button hands over is what opens the
// hatch in roof.intro, so a reworded reply must still mention the item. Rows are broken and
// indented by hand, as Block stores them unchanged. The space ending action keeps typed input off
// the question marks.
constexpr Episode1Text kEnglishEpisode1 = {
    .action = "What do you do??? "_cp,
    .office =
        {
            .watering =
                {
                    "          You stroll over to the window and water the flowers thoroughly, as"_cp,
                    "          chapter one of the agent's handbook advises. Among the leaves, to"_cp,
                    "          your surprise, lies the key to the front door! You pocket it at"_cp,
                    "          once. Chapter two of the handbook, presumably, is about doors."_cp,
                },
            .intro =
                "You sit in your office, wondering what a saviour of the world would do next."_cp,
            .options =
                {
                    "1) You water the flowers "_cp,
                    "2) Take the torch on the desk with you "_cp,
                    "3) You set off to meet Heka "_cp,
                },
            .prompt = "What do you do??"_cp,
            .torch =
                {
                    "          You grab the torch off the desk and stuff it into your holdall,"_cp,
                    "          among the sandwiches, the spare socks and the spare spare socks."_cp,
                },
            .doorOpens =
                {
                    "          The key from the flowers turns in the lock, and the door clicks open"_cp,
                    "          with a contented little sound. You step out into the corridor. The"_cp,
                    "          lift today, or the stairs?"_cp,
                },
            .doorLocked =
                {
                    "          \"Someone has locked the door! Not me, I'm innocent. A key would"_cp,
                    "          come in very handy now, but where on earth did I put it? Somewhere"_cp,
                    "          sensible, no doubt.\""_cp,
                },
            .flowerPotPicture = "flower pot"_cp,
        },
    .corridor =
        {
            .intro =
                {
                    "          You stand in the corridor facing a great decision: which way out?"_cp,
                    "          There is no time to lose, for the world will not save itself."_cp,
                },
            .options =
                {
                    "1) Take the lift"_cp,
                    "2) Take the stairs"_cp,
                    "3) Go through the ceiling hatch"_cp,
                    "4) Go back to your office"_cp,
                },
            .prompt = "WHAT do you do?"_cp,
            .liftStops =
                {
                    "          You step into the lift and press the button for the ground floor."_cp,
                    "          The lift glides slowly down to the sound of soothing lift music,"_cp,
                    "          until all of a sudden there is a dull THUMP and it stops dead."_cp,
                    "          Now what?"_cp,
                },
            .stairs =
                {
                    "          You charge into the stairwell at full tilt and crash into a gang of"_cp,
                    "          workmen who have sprung up there overnight. The stairs have been"_cp,
                    "          taken apart down to the very last step, and the new ones are"_cp,
                    "          promised for the spring. The world cannot wait that long."_cp,
                },
            .hatchShut =
                {
                    "          In the torchlight there is indeed a hatch in the ceiling, but it"_cp,
                    "          seems to be shut tight. What could open it? Your lock pick merely"_cp,
                    "          bends. Standard issue."_cp,
                },
            .noHatch =
                {
                    "          There is no ceiling hatch here. At least none can be seen, for the"_cp,
                    "          lighting in this corridor is, shall we say, modest."_cp,
                },
        },
    .lift =
        {
            .intro =
                "          The lift is stuck, and you are in a terrible hurry to get to Heka."_cp,
            .options =
                {
                    "1) You press the emergency button"_cp,
                    "2) You shove the roof hatch open and climb on top of the lift"_cp,
                },
            .button =
                {
                    "          In your distress you thump the emergency button, and it comes off"_cp,
                    "          in your hand. With it comes the whole cover plate in front of the"_cp,
                    "          buttons, and from behind it a strange metal tube drops into your"_cp,
                    "          hands. A man of action wastes no time: tube in pocket, mind on the"_cp,
                    "          next move. The caretaker need never hear of this."_cp,
                },
            .hatchFirst =
                {
                    "          A civilised agent tries the button first. The roof is a last resort."_cp,
                },
            .skipCodeFound =
                {
                    " BLOODY HELL YOU FOUND THE SECRET CODE"_cp,
                },
        },
    .shaft =
        {
            .intro =
                {
                    "          You shove the hatch open and clamber onto the roof of the lift."_cp,
                    "          You look up: that is where you need to get, but how?"_cp,
                },
            .options =
                {
                    "1) Shout for your mum"_cp,
                    "2) Dance a jig"_cp,
                    "3) Climb"_cp,
                },
            .shout =
                {
                    "          You shout for your mum at the top of your lungs. Nobody hears you"_cp,
                    "          except a granny of 97, who shouts back: \"Not now, Karpo! I'm in"_cp,
                    "          the middle of a quiz show, and the star prize is coming up.\""_cp,
                    "          Hopeless. Your mum is no doubt watching the same show."_cp,
                },
            .dance =
                {
                    "          You learned long ago that a good jig speeds up the brain. In the"_cp,
                    "          thick of the wildest dancing the lift starts shaking in time, a"_cp,
                    "          mighty CRACK rings out, and the cables snap in the blink of an eye."_cp,
                    "          Your thoughts are racing now, and so are you: you plunge down the"_cp,
                    "          shaft at a dizzying speed."_cp,
                },
            .climb =
                {
                    "          The walls are too steep. At agent school everyone is issued with"_cp,
                    "          climbing gear, but yours is at home in the sock drawer."_cp,
                },
        },
    .crash =
        {
            .intro =
                {
                    "          The lift hits the bottom of the shaft with a horrible crash and"_cp,
                    "          breaks into thousands of tiny pieces. Quick-witted as you are, you"_cp,
                    "          soon realise that your braces have saved your life: they caught on"_cp,
                    "          something up above, and now you hang in the shaft like washing on"_cp,
                    "          a line. The only way is up."_cp,
                },
            .options =
                {
                    "1) You climb"_cp,
                    "2) You do not climb"_cp,
                },
            .climb =
                {
                    "          You start hauling yourself upwards, braces twanging."_cp,
                },
            .stay =
                {
                    "          Fifty-three years later the front page of an evening tabloid reads:"_cp,
                    "          \"MAN'S SKELETON FOUND DANGLING BY BRACES IN LIFT SHAFT!\""_cp,
                    "          Experts suspect that the find is linked to the recent wave of"_cp,
                    "          space moose sightings. The makers of the braces have declined"_cp,
                    "          to comment."_cp,
                },
        },
    .roof =
        {
            .intro =
                {
                    "          The lift's metal tube has prised the hatch open. Now you are on the"_cp,
                    "          roof, in a hurry to get down, preferably in one piece."_cp,
                },
            .options =
                {
                    "1) Jump down"_cp,
                    "2) Combine a hair, Blu-Tack, a spanner and a tennis ball"_cp,
                    "3) Combine a sheet, a comb, a guitar string and a dictionary"_cp,
                },
            .jump =
                {
                    "          You jump. The rest goes without saying, and goes very quickly."_cp,
                    "          Perhaps you should have left the case to someone else and stayed"_cp,
                    "          at home knitting woolly socks."_cp,
                },
            .ball =
                {
                    "          The ingredients make a strange-looking ball that sticks to your"_cp,
                    "          hands very easily and comes off them nowhere near as easily. That"_cp,
                    "          is all it does. Next combination, please."_cp,
                },
            .gadget =
                {
                    "          The result is a most interesting gadget. Luckily you once took the"_cp,
                    "          evening class \"Gadgets from a Sheet, a Comb, a Guitar String and a"_cp,
                    "          Dictionary\". Sadly, you missed the last lesson, the one on what the"_cp,
                    "          thing is actually for."_cp,
                },
        },
    .landing =
        {
            .flight =
                {
                    "          Jumping off a five-storey building is not the healthiest thing a"_cp,
                    "          person can do, BUT the gadget falls out of your pocket and gets to"_cp,
                    "          work: the guitar string wraps itself tight round your waist, the"_cp,
                    "          sheet opens and slows your fall, and you steer by turning the"_cp,
                    "          dictionary's pages (see \"landing\", page 412). The comb, meanwhile,"_cp,
                    "          tidies the hair that the jump has ruffled. You touch down on the"_cp,
                    "          pavement in style, your parting perfectly straight."_cp,
                },
            .pressKey = "                        CONTINUE by pressing a key..."_cp,
        },
    .heading = "E P I S O D E   1"_cp,
    .name = "    - The House -"_cp,
};

}  // namespace orvokki
