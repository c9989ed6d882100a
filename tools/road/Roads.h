// SPDX-License-Identifier: GPL-2.0-or-later
// Whole roads through the story as key scripts ('\n' is Enter, any other
// character a key press), for tests, benchmarks and tools. Scripts and the
// page test get them from orvokki-road (tools/road), which prints a road of
// kRoads by its name.
#pragma once

#include <string_view>

namespace orvokki::roads {

// The shortest road from the title screen through all four episodes to the
// closing screen, with the default cover name; "k" answers each key wait.
inline constexpr std::string_view kHappyEnding =
    "k"                                   // title
    "\n2\n"                               // briefing: default name, start
    "k"                                   // episode 1 heading
    "1\nk2\nk3\nk"                        // office: flowers, torch, door
    "1\nk1\nk2\n2\nk1\nk3\n3\nk1\nk"      // corridor, lift, shaft, crash, corridor, roof, landing
    "k1\nk2\nk3\nk1\nk3\nk2\nk1\nkk"      // episode 2: street, shop, plan, counter, complaint
    "k2\nk3\nk1\nk1\nk2\nk1\nk2\nk3\nkk"  // episode 3: gate, hall, shoelaces, talk, farewell
    "k2\nk3\nk1\nkk3\nk3\nk1\nkk"  // episode 4: window, captured, closet, escape, sling, shot,
                                   // finale
    "kkkk";                        // end screen and closing screen

// From the title to the death at the bottom of the lift shaft, through the
// end screen and the closing screen.
inline constexpr std::string_view kDeathInTheShaft =
    "k\n2\nk"          // title, briefing, episode 1 heading
    "1\nk3\nk1\nk"     // office: flowers, door; corridor: lift
    "1\nk2\n2\nk2\nk"  // lift: button, hatch; shaft: dance; crash: stay down
    "kkkk";            // end screen and closing screen

// Every answer of every scene but the two deaths, with a wrong answer at the
// briefing and the answers that are turned down before they work (the locked
// door, the shut hatch, the early roar, the doubted loudspeaker, the window
// without tools, the sling without the autograph), from the title to the
// closing screen.
inline constexpr std::string_view kEveryAnswer =
    "k\n1\nk3\n2\nk"                // title; briefing: default name, background, wrong, start
    "3\nk1\nk2\nk3\nk"              // office: locked, flowers, torch, door
    "3\nk2\nk1\nk"                  // corridor: hatch shut, stairs, lift
    "2\nk1\nk2\n"                   // lift: hatch too early, button, hatch
    "1\nk3\nk2\nk1\nk3\n"           // shaft: mother, climb, dance; crash: climb; corridor
    "2\nk3\nk1\nkk"                 // roof: ball, gadget, jump; landing; episode 2 heading
    "3\nk1\nk2\nk3\nk2\nk1\nk3\nk"  // street; shop: discount, scissors, screwdriver; plan
    "1\nk3\nk2\nk1\nkk"             // counter: too early, fist, screwdriver, roar; complaint
    "k1\nk4\nk2\nk3\nk1\nk"         // episode 3 heading; gate: doubted, none, plumber, pizza, in
    "2\nk3\nk1\nk1\nk2\nk"          // hall: walk on, sausage, rescue; shoelaces: tie, leave
    "1\nk2\nk3\nkk"                 // talk: the time, the neighbour, why; farewell
    "k1\nk2\nk3\nk1\nkk"            // episode 4 heading; window: no tools, roof, watch, wash
    "1\nk2\nk3\nk"                  // closet: struggle, chat, teeth; escape
    "1\nk2\nk3\nk1\nkk"             // sling: doubt, seriousness, autograph, fire; shot; finale
    "kkkk";                         // end screen and closing screen

// Every road above under its name, for orvokki-road.
struct NamedRoad {
  std::string_view name;
  std::string_view keys;
};
inline constexpr NamedRoad kRoads[] = {
    {"kHappyEnding", kHappyEnding},
    {"kDeathInTheShaft", kDeathInTheShaft},
    {"kEveryAnswer", kEveryAnswer},
};

}  // namespace orvokki::roads
