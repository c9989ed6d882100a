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

// Every road above under its name, for orvokki-road.
struct NamedRoad {
  std::string_view name;
  std::string_view keys;
};
inline constexpr NamedRoad kRoads[] = {
    {"kHappyEnding", kHappyEnding},
    {"kDeathInTheShaft", kDeathInTheShaft},
};

}  // namespace orvokki::roads
