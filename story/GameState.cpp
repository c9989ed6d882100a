#include "story/GameState.h"

namespace orvokki {

std::string_view sceneName(SceneId id) {
  static constexpr std::array<std::string_view, kSceneCount> kNames = {
      "title", "briefing", "background",
      "ep1_heading", "ep1_office", "ep1_corridor", "ep1_lift", "ep1_shaft", "ep1_crash",
      "ep1_roof", "ep1_landing",
      "ep2_heading", "ep2_street", "ep2_shop", "ep2_plan", "ep2_counter", "ep2_complaint",
      "ep3_heading", "ep3_gate", "ep3_hall", "ep3_shoelaces", "ep3_talk", "ep3_farewell",
      "ep4_heading", "ep4_window", "ep4_captured", "ep4_closet", "ep4_escape", "ep4_sling",
      "ep4_shot", "ep4_finale",
      "end_screen", "closing",
  };
  return kNames[static_cast<std::size_t>(id)];
}

std::string_view flagName(Flag flag) {
  static constexpr std::array<std::string_view, kFlagCount> kNames = {
      "flowersWatered", "torchTaken", "stairsTried", "emergencyButtonPressed", "shaftClimbed",
      "ballBuilt", "gadgetBuilt", "died",
      "discountAsked", "scissorsBorrowed", "screwdriverTaken", "stickerApplied", "nailsCut",
      "screwLoosened", "screwdriverReturned", "fistBanged",
      "plumberSuitTried", "turnedAwayAsPlumber", "pizzaSuitTried", "turnedAwayAsPizzaMan",
      "noSuitTried", "skipRescueTried", "askedTheTime", "askedAboutNeighbour", "askedWhy",
      "roofClimbed", "watchGamePlayed", "autographAttached",
  };
  return kNames[static_cast<std::size_t>(flag)];
}

}  // namespace orvokki
