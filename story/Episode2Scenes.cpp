// SPDX-License-Identifier: GPL-2.0-or-later
// Episode 2, the journey: from the agent's house to the costume shop, where
// three disguises are won without money. The shop and the plan each pass on by
// their entry guard once the two things that matter there are done.
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Every idea leads to the same shop; nothing remembers which came first.
Scene street(const Episode2Text& episode) {
  const Episode2Text::Street& t = episode.street;
  return {
      .id = SceneId::ep2_street,
      .items = screen(lines(t.intro),
                      {option(t.options[0]), option(t.options[1]), option(t.options[2]), blank()}),
      .prompt = Prompt{episode.action},
      .answers =
          {
              answer("1", lines(t.loudspeaker), goTo(SceneId::ep2_shop)),
              answer("2", lines(t.pizza), goTo(SceneId::ep2_shop)),
              answer("3", lines(t.plumber), goTo(SceneId::ep2_shop)),
          },
  };
}

// The guard passes right after the second of the scissors and the
// screwdriver; the discount is only for show.
Scene shop(const Episode2Text& episode) {
  const Episode2Text::Shop& t = episode.shop;
  return {
      .id = SceneId::ep2_shop,
      .entryGuard = EntryGuard{Flag::scissorsBorrowed | Flag::screwdriverTaken, SceneId::ep2_plan},
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0], Flag::discountAsked),
                          option(t.options[1], Flag::scissorsBorrowed),
                          option(t.options[2], Flag::screwdriverTaken),
                          blank(),
                      }),
      .prompt = Prompt{episode.action},
      .answers =
          {
              once("1", Flag::discountAsked, lines(t.discount)),
              once("2", Flag::scissorsBorrowed, lines(t.scissors)),
              once("3", Flag::screwdriverTaken, lines(t.screwdriver)),
          },
  };
}

// As in the shop: the sticker and the screw open the way, the nails do not.
Scene plan(const Episode2Text& episode) {
  const Episode2Text::Plan& t = episode.plan;
  return {
      .id = SceneId::ep2_plan,
      .entryGuard = EntryGuard{Flag::screwLoosened | Flag::stickerApplied, SceneId::ep2_counter},
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0], Flag::stickerApplied),
                          option(t.options[1], Flag::nailsCut),
                          option(t.options[2], Flag::screwLoosened),
                          blank(),
                      }),
      .prompt = Prompt{episode.action},
      .answers =
          {
              once("1", Flag::stickerApplied, lines(t.sticker)),
              once("2", Flag::nailsCut, lines(t.nails)),
              once("3", Flag::screwLoosened, lines(t.screw)),
          },
  };
}

// The roar is always offered but works only once the screwdriver is back.
Scene counter(const Episode2Text& episode) {
  const Episode2Text::Counter& t = episode.counter;
  return {
      .id = SceneId::ep2_counter,
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0]),
                          option(t.options[1], Flag::screwdriverReturned),
                          option(t.options[2], Flag::fistBanged),
                          blank(),
                      }),
      .prompt = Prompt{episode.action},
      .answers =
          {
              {"1",
               {{whenSet(Flag::screwdriverReturned),
                 tell(lines(t.roar), goTo(SceneId::ep2_complaint))},
                {always(), tell(lines(t.notYet), sameScene())}}},
              once("2", Flag::screwdriverReturned, lines(t.screwdriverBack)),
              once("3", Flag::fistBanged, lines(t.fist)),
          },
  };
}

Scene complaint(const Episode2Text::Complaint& t) {
  return {
      .id = SceneId::ep2_complaint,
      .items = screen(lines(t.speech), {line(t.pressKey, 14)}),
      .then = goTo(SceneId::ep3_heading),
  };
}

}  // namespace

std::vector<Scene> episode2Scenes(const Episode2Text& t) {
  return {
      episodeHeading(SceneId::ep2_heading, t.heading, t.name, SceneId::ep2_street),
      street(t),
      shop(t),
      plan(t),
      counter(t),
      complaint(t.complaint),
  };
}

}  // namespace orvokki
