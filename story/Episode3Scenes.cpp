// SPDX-License-Identifier: GPL-2.0-or-later
// Episode 3, the mansion: into Heka's house by the one disguise left, a
// rescue in the street below, the shoelaces, and the talk with Heka, which
// goes on until all three questions have been asked.
//
// Dialogue lines: the speaker's label from column 11, the words in single
// quotes from column 17, continuation lines from column 18.
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// The door opens to the loudspeaker suit only once the plumber and the pizza
// courier have both been turned away, in either order.
Scene gate(const Episode3Text& episode) {
  const Episode3Text::Gate& t = episode.gate;
  constexpr FlagSet bothTurnedAway = Flag::turnedAwayAsPlumber | Flag::turnedAwayAsPizzaMan;
  return {
      .id = SceneId::ep3_gate,
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0]),
                          option(t.options[1], Flag::plumberSuitTried),
                          option(t.options[2], Flag::pizzaSuitTried),
                          option(t.options[3], Flag::noSuitTried),
                          blank(),
                      }),
      .prompt = Prompt{episode.action},
      .answers =
          {
              {"1",
               {{whenSet(bothTurnedAway),
                 tell(lines(t.loudspeakerWelcome), goTo(SceneId::ep3_hall))},
                {always(), tell(lines(t.loudspeakerDoubt), sameScene())}}},
              once("2", Flag::plumberSuitTried, lines(t.plumber), bit(Flag::turnedAwayAsPlumber)),
              once("3", Flag::pizzaSuitTried, lines(t.pizza), bit(Flag::turnedAwayAsPizzaMan)),
              once("4", Flag::noSuitTried, lines(t.noSuit)),
          },
  };
}

// Only the rescue leads on; the sausage can be had any number of times.
Scene hall(const Episode3Text& episode) {
  const Episode3Text::Hall& t = episode.hall;
  return {
      .id = SceneId::ep3_hall,
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0]),
                          option(t.options[1], Flag::skipRescueTried),
                          option(t.options[2]),
                          blank(),
                      }),
      .prompt = Prompt{episode.action},
      .answers =
          {
              answer("1", lines(t.rescue), goTo(SceneId::ep3_shoelaces)),
              once("2", Flag::skipRescueTried, lines(t.conscience)),
              answer("3", lines(t.sausage), sameScene()),
          },
  };
}

Scene shoelaces(const Episode3Text& episode) {
  const Episode3Text::Shoelaces& t = episode.shoelaces;
  return {
      .id = SceneId::ep3_shoelaces,
      .items = screen(lines(t.intro), {option(t.options[0]), option(t.options[1]), blank()}),
      .prompt = Prompt{episode.action},
      .answers =
          {
              answer("1", lines(t.tie), sameScene()),
              answer("2", lines(t.leave), goTo(SceneId::ep3_talk)),
          },
  };
}

// Every question may be asked again; the talk ends right after the dialogue
// that completes the set of three.
Scene talk(const Episode3Text& episode) {
  const Episode3Text::Talk& t = episode.talk;
  constexpr FlagSet allAsked = Flag::askedTheTime | Flag::askedAboutNeighbour | Flag::askedWhy;
  const Next afterDialogue = goToWhenAllSet(allAsked, SceneId::ep3_farewell, SceneId::ep3_talk);
  return {
      .id = SceneId::ep3_talk,
      .items = screen(lines(t.intro),
                      {option(t.options[0]), option(t.options[1]), option(t.options[2]), blank()}),
      .prompt = Prompt{episode.question},
      .answers =
          {
              answer("1", tell(lines(t.time), afterDialogue, bit(Flag::askedTheTime))),
              answer("2", tell(lines(t.neighbour), afterDialogue, bit(Flag::askedAboutNeighbour))),
              answer("3", tell(lines(t.why), afterDialogue, bit(Flag::askedWhy))),
          },
  };
}

Scene farewell(const Episode3Text::Farewell& t) {
  return {
      .id = SceneId::ep3_farewell,
      .items = screen(lines(t.story), {line(t.pressKey, 14)}),
      .then = goTo(SceneId::ep4_heading),
  };
}

}  // namespace

std::vector<Scene> episode3Scenes(const Episode3Text& t) {
  return {
      episodeHeading(SceneId::ep3_heading, t.heading, t.name, SceneId::ep3_gate),
      gate(t),
      hall(t),
      shoelaces(t),
      talk(t),
      farewell(t.farewell),
  };
}

}  // namespace orvokki
