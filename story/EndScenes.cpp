// SPDX-License-Identifier: GPL-2.0-or-later
// Where every road ends: the end screen (with the death line when the agent
// died) and its credits, then the closing screen.
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Credit rows: the role from column 19, dots up to column 53, the names from
// column 55.
Scene endScreen(const EndText::EndScreen& t) {
  std::vector<Item> items{
      onlyWhen(whenSet(Flag::died), line(t.died)),
      blank(14),
      line(t.theEnd, 14),
      blank(),
      line(t.credits),
      blank(),
  };
  append(items, lines(t.creditRows));
  items.push_back(blank());
  items.push_back(line(t.thanks));
  items.push_back(blank());
  append(items, lines(t.thanksRows));
  return {
      .id = SceneId::end_screen,
      .items = std::move(items),
      .waitKeyCount = 2,
      .then = goTo(SceneId::closing),
  };
}

Scene closing(const EndText::Closing& t) {
  return {
      .id = SceneId::closing,
      .items =
          {
              blank(),
              line(t.feedback),
              line(t.address, 14),
              line(t.homePage),
              line(t.homeAddress, 14),
              blank(),
              blank(),
              line(t.thanks),
              blank(),
              line(t.maker, 14),
          },
      .waitKeyCount = 2,
      .then = endOfStory(),
  };
}

}  // namespace

std::vector<Scene> endScenes(const EndText& t) {
  return {endScreen(t.endScreen), closing(t.closing)};
}

}  // namespace orvokki
