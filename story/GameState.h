// SPDX-License-Identifier: GPL-2.0-or-later
// The state of one play: the language it is told in, the story's 28 flags
// (only ever set, never cleared), the cover name and the last answer typed at
// each prompting scene. One per run, never saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/Language.h"

namespace orvokki {

// Every scene of the story, in order of play, by the name that hosts and
// tools show for it: the one list that both the ids and their names come from,
// so that no scene can be without its name.
// clang-format off
#define ORVOKKI_SCENES(scene)                                                                   \
  scene(title) scene(briefing) scene(background)                                                \
  scene(ep1_heading) scene(ep1_office) scene(ep1_corridor) scene(ep1_lift) scene(ep1_shaft)     \
  scene(ep1_crash) scene(ep1_roof) scene(ep1_landing)                                           \
  scene(ep2_heading) scene(ep2_street) scene(ep2_shop) scene(ep2_plan) scene(ep2_counter)       \
  scene(ep2_complaint)                                                                          \
  scene(ep3_heading) scene(ep3_gate) scene(ep3_hall) scene(ep3_shoelaces) scene(ep3_talk)       \
  scene(ep3_farewell)                                                                           \
  scene(ep4_heading) scene(ep4_window) scene(ep4_captured) scene(ep4_closet) scene(ep4_escape)  \
  scene(ep4_sling) scene(ep4_shot) scene(ep4_finale)                                            \
  scene(end_screen) scene(closing)
// clang-format on

enum class SceneId : std::uint8_t {
#define ORVOKKI_SCENE_ID(name) name,
  ORVOKKI_SCENES(ORVOKKI_SCENE_ID)
#undef ORVOKKI_SCENE_ID
};
inline constexpr std::size_t kSceneCount = 0
#define ORVOKKI_COUNT_SCENE(name) +1
    ORVOKKI_SCENES(ORVOKKI_COUNT_SCENE)
#undef ORVOKKI_COUNT_SCENE
    ;

std::string_view sceneName(SceneId id);

// Grouped by episode, as the story sets them.
// clang-format off
enum class Flag : std::uint8_t {
  // Episode 1
  flowersWatered, torchTaken, stairsTried, emergencyButtonPressed, shaftClimbed, ballBuilt,
  gadgetBuilt, died,
  // Episode 2
  discountAsked, scissorsBorrowed, screwdriverTaken, stickerApplied, nailsCut, screwLoosened,
  screwdriverReturned, fistBanged,
  // Episode 3
  plumberSuitTried, turnedAwayAsPlumber, pizzaSuitTried, turnedAwayAsPizzaMan, noSuitTried,
  skipRescueTried, askedTheTime, askedAboutNeighbour, askedWhy,
  // Episode 4
  roofClimbed, watchGamePlayed, autographAttached,
};
// clang-format on
inline constexpr std::size_t kFlagCount = static_cast<std::size_t>(Flag::autographAttached) + 1;
static_assert(kFlagCount == 28);

std::string_view flagName(Flag flag);

// A set of flags, one bit each.
using FlagSet = std::uint32_t;
constexpr FlagSet bit(Flag f) {
  return FlagSet{1} << static_cast<unsigned>(f);
}
constexpr FlagSet operator|(Flag a, Flag b) {
  return bit(a) | bit(b);
}
constexpr FlagSet operator|(FlagSet a, Flag b) {
  return a | bit(b);
}

struct GameState {
  Language language = Language::finnish;  // the play is told in it from start to end
  FlagSet flags = 0;
  std::string codeName;  // code page 437
  std::array<std::string, kSceneCount> answers{};

  bool isSet(Flag f) const { return (flags & bit(f)) != 0; }
  bool allSet(FlagSet set) const { return (flags & set) == set; }
  bool noneSet(FlagSet set) const { return (flags & set) == 0; }
  void set(FlagSet set) { flags |= set; }
  std::string& answer(SceneId id) { return answers[static_cast<std::size_t>(id)]; }
};

}  // namespace orvokki
