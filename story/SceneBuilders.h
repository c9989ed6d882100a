// Shorthands that the scene groups share for the shapes that recur in the
// story: narration blocks, the usual screen layout, one-shot answers and the
// episode heading screens.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "story/Scene.h"

namespace orvokki {

// Narration in colour 7; every text carries its own indent.
inline std::vector<Item> lines(std::initializer_list<std::string_view> texts) {
  std::vector<Item> items;
  for (const std::string_view text : texts) items.push_back(line(text));
  return items;
}

// The usual screen: a blank line, the narration, a blank line, then the rest
// (the options and the blank line before the prompt, or the closing key-wait
// line).
inline std::vector<Item> screen(std::vector<Item> narration, std::initializer_list<Item> rest,
                                std::uint8_t colour = 7) {
  std::vector<Item> items{blank(colour)};
  items.insert(items.end(), narration.begin(), narration.end());
  items.push_back(blank(colour));
  items.insert(items.end(), rest);
  return items;
}
inline std::vector<Item> screen(std::initializer_list<std::string_view> narration,
                                std::initializer_list<Item> rest) {
  return screen(lines(narration), rest);
}

// An answer with one outcome whatever the flags.
inline Answer answer(std::string_view number, Outcome outcome) {
  return {number, {{always(), std::move(outcome)}}};
}

// An answer that prints the same text whatever the flags and goes to `next`.
inline Answer answer(std::string_view number, std::vector<Item> text, Next next) {
  return answer(number, tell(std::move(text), next));
}

// A one-shot answer: its text while `flag` is 0 (setting it and `alsoSets`),
// a silent redisplay after that.
inline Answer once(std::string_view number, Flag flag, std::vector<Item> text,
                   FlagSet alsoSets = 0) {
  return {number,
          {{whenClear(flag), tell(std::move(text), sameScene(), bit(flag) | alsoSets)},
           {always(), silentRedisplay()}}};
}

// An episode's heading screen: the heading on row 13 and the episode's name on
// row 15, both from column 28 (with the blanks each text starts with), then a
// key and the episode's first scene.
inline Scene episodeHeading(SceneId id, std::string_view title, std::string_view name,
                            SceneId first) {
  return {
      .id = id,
      .items = {heading(13, 28, title), heading(15, 28, name)},
      .then = goTo(first),
  };
}

}  // namespace orvokki
