// The state of one play: the story's 28 flags (only ever set, never cleared),
// the cover name and the last answer typed at each prompting scene. One per
// run, never saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvokki {

enum class SceneId : std::uint8_t {
  title, briefing, background,
  ep1_heading, ep1_office, ep1_corridor, ep1_lift, ep1_shaft, ep1_crash, ep1_roof, ep1_landing,
  ep2_heading, ep2_street, ep2_shop, ep2_plan, ep2_counter, ep2_complaint,
  ep3_heading, ep3_gate, ep3_hall, ep3_shoelaces, ep3_talk, ep3_farewell,
  ep4_heading, ep4_window, ep4_captured, ep4_closet, ep4_escape, ep4_sling, ep4_shot, ep4_finale,
  end_screen, closing,
};
inline constexpr std::size_t kSceneCount = static_cast<std::size_t>(SceneId::closing) + 1;

std::string_view sceneName(SceneId id);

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
inline constexpr std::size_t kFlagCount = static_cast<std::size_t>(Flag::autographAttached) + 1;
static_assert(kFlagCount == 28);

std::string_view flagName(Flag flag);

// A set of flags, one bit each.
using FlagSet = std::uint32_t;
constexpr FlagSet bit(Flag f) { return FlagSet{1} << static_cast<unsigned>(f); }
constexpr FlagSet operator|(Flag a, Flag b) { return bit(a) | bit(b); }
constexpr FlagSet operator|(FlagSet a, Flag b) { return a | bit(b); }

struct GameState {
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
