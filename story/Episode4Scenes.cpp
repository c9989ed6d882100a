// SPDX-License-Identifier: GPL-2.0-or-later
// Episode 4, the neighbour: under Pentti's window, the capture that runs on
// below the window scene, the cleaning closet, the chain reaction that frees
// the agent, the home-made sling, the shot, and the happy ending, which falls
// through to the end screen.
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Every information screen of this episode closes with the same key-wait
// line; only the happy ending shows it in light grey instead of yellow.
Item pressKeyLine(const Episode4Text& episode, std::uint8_t colour = 14) {
  return line(episode.pressKey, colour);
}

// The windows get washed only with both the brush from the roof and the
// detergent from the watch, fetched in either order.
Scene window(const Episode4Text& episode) {
  const Episode4Text::Window& t = episode.window;
  return {
      .id = SceneId::ep4_window,
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0]),
                          option(t.options[1], Flag::roofClimbed),
                          option(t.options[2], Flag::watchGamePlayed),
                          blank(),
                      }),
      .prompt = Prompt{t.prompt, false},
      .answers =
          {
              {"1",
               {
                   {whenSet(Flag::roofClimbed | Flag::watchGamePlayed),
                    tell(lines(t.cleaning), goTo(SceneId::ep4_captured))},
                   {always(), tell(lines(t.noSupplies), sameScene())},
               }},
              once("2", Flag::roofClimbed, lines(t.roof)),
              once("3", Flag::watchGamePlayed, lines(t.watchGame)),
          },
  };
}

// Runs on below the window scene's success text on the same screen; the two
// together are longer than the screen, so the top scrolls away.
Scene captured(const Episode4Text& episode) {
  return {
      .id = SceneId::ep4_captured,
      .clearOnEntry = false,
      .items = screen(lines(episode.captured.story), {pressKeyLine(episode)}),
      .then = goTo(SceneId::ep4_closet),
  };
}

Scene closet(const Episode4Text& episode) {
  const Episode4Text::Closet& t = episode.closet;
  return {
      .id = SceneId::ep4_closet,
      .items = screen(lines(t.intro),
                      {option(t.options[0]), option(t.options[1]), option(t.options[2]), blank()}),
      .prompt = Prompt{t.prompt, false},
      .answers =
          {
              answer("1", lines(t.struggle), sameScene()),
              answer("2", lines(t.chat), sameScene()),
              answer("3", directMove(SceneId::ep4_escape)),
          },
  };
}

Scene escape(const Episode4Text& episode) {
  return {
      .id = SceneId::ep4_escape,
      .items = screen(lines(episode.escape.story), {pressKeyLine(episode)}),
      .then = goTo(SceneId::ep4_sling),
  };
}

// The sling is trusted, and fired, only with the rally driver's autograph on
// its side.
Scene sling(const Episode4Text& episode) {
  const Episode4Text::Sling& t = episode.sling;
  return {
      .id = SceneId::ep4_sling,
      .items = screen(lines(t.intro),
                      {
                          option(t.options[0]),
                          option(t.options[1]),
                          option(t.options[2], Flag::autographAttached),
                          blank(),
                      }),
      .prompt = Prompt{t.prompt, false},
      .answers =
          {
              {"1",
               {
                   {whenClear(Flag::autographAttached), tell(lines(t.hesitation), sameScene())},
                   {always(), directMove(SceneId::ep4_shot)},
               }},
              answer("2", lines(t.seriousness), sameScene()),
              once("3", Flag::autographAttached, lines(t.autograph)),
          },
  };
}

Scene shot(const Episode4Text& episode) {
  return {
      .id = SceneId::ep4_shot,
      .items = screen(lines(episode.shot.story), {pressKeyLine(episode)}),
      .then = goTo(SceneId::ep4_finale),
  };
}

// The happy ending in brown with its own indent; its closing line is grey,
// which leaves grey in force for the end screen.
Scene finale(const Episode4Text& episode) {
  return {
      .id = SceneId::ep4_finale,
      .items = screen(lines(episode.finale.story, 6), {pressKeyLine(episode, 7)}, 6),
      .then = goTo(SceneId::end_screen),
  };
}

}  // namespace

std::vector<Scene> episode4Scenes(const Episode4Text& t) {
  return {
      episodeHeading(SceneId::ep4_heading, t.heading, t.name, SceneId::ep4_window),
      window(t),
      captured(t),
      closet(t),
      escape(t),
      sling(t),
      shot(t),
      finale(t),
  };
}

}  // namespace orvokki
