// SPDX-License-Identifier: GPL-2.0-or-later
#include "story/GameState.h"

namespace orvokki {

// The names are generated from the same list as SceneId, so index and id stay in step when scenes
// are added or moved: ep1_office is 4 in both.
std::string_view sceneName(SceneId id) {
  static constexpr std::array<std::string_view, kSceneCount> kNames = {
#define ORVOKKI_SCENE_NAME(name) #name,
      ORVOKKI_SCENES(ORVOKKI_SCENE_NAME)
#undef ORVOKKI_SCENE_NAME
  };
  return kNames[static_cast<std::size_t>(id)];
}

// This list is kept by hand and must follow the order of Flag: died is 7 in both. An extra name
// fails to compile, but a missing one shifts those after it and leaves the last empty.
std::string_view flagName(Flag flag) {
  // Grouped by episode, as the flags are.
  // clang-format off
  static constexpr std::array<std::string_view, kFlagCount> kNames = {
      "flowersWatered", "torchTaken", "stairsTried", "emergencyButtonPressed", "shaftClimbed",
      "ballBuilt", "gadgetBuilt", "died",
      "discountAsked", "scissorsBorrowed", "screwdriverTaken", "stickerApplied", "nailsCut",
      "screwLoosened", "screwdriverReturned", "fistBanged",
      "plumberSuitTried", "turnedAwayAsPlumber", "pizzaSuitTried", "turnedAwayAsPizzaMan",
      "noSuitTried", "skipRescueTried", "askedTheTime", "askedAboutNeighbour", "askedWhy",
      "roofClimbed", "watchGamePlayed", "autographAttached",
  };
  // clang-format on
  return kNames[static_cast<std::size_t>(flag)];
}

}  // namespace orvokki
