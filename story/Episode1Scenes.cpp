// SPDX-License-Identifier: GPL-2.0-or-later
// Episode 1, the house: the agent's office with the key among the flowers and
// the torch on the desk, the corridor, the lift that gets stuck and falls, the
// shaft, and the roof, from which only the gliding gadget gets him down alive.
// The stuck lift also knows the hidden skip code, which leads on to the shaft.
#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Typed at the stuck lift, it reaches the shaft at once; typed before the
// emergency button, it leaves the metal tube behind, and so the hatch to the
// roof later on. A code, not a text: the same in every language.
constexpr std::string_view kSkipCode = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8"_cp;
static_assert(kSkipCode.size() == 48, "every character of the skip code is one byte");

// The key among the flowers opens the door; the torch is needed only at the
// hatch, and the corridor leads back here to fetch it.
Scene office(const Episode1Text::Office& t) {
  const Item gap = line(" ", 14);
  Outcome watering = tell(lines(t.watering), sameScene(), bit(Flag::flowersWatered));
  watering.picture = OutcomePicture{PictureId::flowerPot, 6, t.flowerPotPicture};
  return {
      .id = SceneId::ep1_office,
      .items =
          {
              line(t.intro),
              gap,
              option(t.options[0], Flag::flowersWatered),
              gap,
              option(t.options[1], Flag::torchTaken),
              gap,
              option(t.options[2]),
              gap,
          },
      .prompt = Prompt{t.prompt, true},
      .answers =
          {
              {"1",
               {{whenClear(Flag::flowersWatered), std::move(watering)},
                {always(), silentRedisplay()}}},
              once("2", Flag::torchTaken, lines(t.torch)),
              {"3",
               {{whenSet(Flag::flowersWatered),
                 tell(lines(t.doorOpens), goTo(SceneId::ep1_corridor))},
                {whenClear(Flag::flowersWatered), tell(lines(t.doorLocked), sameScene())}}},
          },
  };
}

// The hatch needs the torch to be seen and the metal tube from the lift to be
// opened; no text says which does what, the flags alone decide.
Scene corridor(const Episode1Text::Corridor& t) {
  return {
      .id = SceneId::ep1_corridor,
      .items =
          {
              line(t.intro[0]),
              line(t.intro[1]),
              blank(14),
              option(t.options[0], Flag::shaftClimbed),
              option(t.options[1], Flag::stairsTried),
              option(t.options[2]),
              option(t.options[3]),
              blank(14),
          },
      .prompt = Prompt{t.prompt, true},
      .answers =
          {
              {"1",
               {{whenSet(Flag::shaftClimbed), silentRedisplay()},
                {always(), tell(lines(t.liftStops), goTo(SceneId::ep1_lift))}}},
              once("2", Flag::stairsTried, lines(t.stairs)),
              {"3",
               {{whenSet(Flag::torchTaken | Flag::emergencyButtonPressed),
                 directMove(SceneId::ep1_roof)},
                {whenSet(Flag::torchTaken), tell(lines(t.hatchShut), sameScene())},
                {always(), tell(lines(t.noHatch), sameScene())}}},
              answer("4", directMove(SceneId::ep1_office)),
          },
  };
}

// The button yields the metal tube that opens the hatch; the skip code leads
// on to the shaft without it.
Scene lift(const Episode1Text& episode) {
  const Episode1Text::Lift& t = episode.lift;
  return {
      .id = SceneId::ep1_lift,
      .items =
          {
              line(t.intro),
              blank(),
              option(t.options[0], Flag::emergencyButtonPressed),
              option(t.options[1]),
              blank(),
          },
      .prompt = Prompt{episode.action},
      .answers =
          {
              once("1", Flag::emergencyButtonPressed, lines(t.button)),
              {"2",
               {{whenSet(Flag::emergencyButtonPressed), directMove(SceneId::ep1_shaft)},
                {always(), tell(lines(t.hatchFirst), sameScene())}}},
          },
      .continuation =
          Continuation{
              .answer = kSkipCode,
              .text = lines(t.skipCodeFound),
              .next = SceneId::ep1_shaft,
          },
  };
}

// Only the dance leads on, and it leads down.
Scene shaft(const Episode1Text& episode) {
  const Episode1Text::Shaft& t = episode.shaft;
  return {
      .id = SceneId::ep1_shaft,
      .items = screen(lines(t.intro),
                      {option(t.options[0]), option(t.options[1]), option(t.options[2]), blank()}),
      .prompt = Prompt{episode.action},
      .answers =
          {
              answer("1", lines(t.shout), sameScene()),
              answer("2", lines(t.dance), goTo(SceneId::ep1_crash)),
              answer("3", lines(t.climb), sameScene()),
          },
  };
}

// The first of the two deaths: staying down.
Scene crash(const Episode1Text& episode) {
  const Episode1Text::Crash& t = episode.crash;
  return {
      .id = SceneId::ep1_crash,
      .items = screen(lines(t.intro), {option(t.options[0]), option(t.options[1]), blank()}),
      .prompt = Prompt{episode.action},
      .answers =
          {
              answer("1",
                     tell(lines(t.climb), goTo(SceneId::ep1_corridor), bit(Flag::shaftClimbed))),
              answer("2", tell(lines(t.stay), goTo(SceneId::end_screen), bit(Flag::died))),
          },
  };
}

// The second death: jumping without the gadget. With it, the jump continues
// on the same screen with the landing.
Scene roof(const Episode1Text& episode) {
  const Episode1Text::Roof& t = episode.roof;
  return {
      .id = SceneId::ep1_roof,
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0]),
                          option(t.options[1], Flag::ballBuilt),
                          option(t.options[2], Flag::gadgetBuilt),
                          blank(),
                      }),
      .prompt = Prompt{episode.action},
      .answers =
          {
              {"1",
               {{whenSet(Flag::gadgetBuilt), directMove(SceneId::ep1_landing)},
                {always(), tell(lines(t.jump), goTo(SceneId::end_screen), bit(Flag::died))}}},
              once("2", Flag::ballBuilt, lines(t.ball)),
              once("3", Flag::gadgetBuilt, lines(t.gadget)),
          },
  };
}

// Printed below the roof's answer line, without clearing.
Scene landing(const Episode1Text::Landing& t) {
  return {
      .id = SceneId::ep1_landing,
      .clearOnEntry = false,
      .items = screen(lines(t.flight), {line(t.pressKey, 14)}),
      .then = goTo(SceneId::ep2_heading),
  };
}

}  // namespace

std::vector<Scene> episode1Scenes(const Episode1Text& t) {
  return {
      episodeHeading(SceneId::ep1_heading, t.heading, t.name, SceneId::ep1_office),
      office(t.office),
      corridor(t.corridor),
      lift(t),
      shaft(t),
      crash(t),
      roof(t),
      landing(t.landing),
  };
}

}  // namespace orvokki
