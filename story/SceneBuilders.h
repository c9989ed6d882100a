// SPDX-License-Identifier: GPL-2.0-or-later
// The one vocabulary in which every scene group writes its scenes: conditions,
// printed items, where play goes next, outcomes, and the shapes that recur in
// the story (narration blocks, the usual screen layout, one-shot answers, the
// episode heading screens). They live in their own namespace; a scene group
// opens it with `using namespace build;`.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "story/Scene.h"
#include "story/text/Block.h"

namespace orvokki::build {

// When an item is printed or an alternative taken.
constexpr Condition always() {
  return {};
}
constexpr Condition whenSet(FlagSet set) {
  return {set, 0};
}
constexpr Condition whenSet(Flag f) {
  return {bit(f), 0};
}
constexpr Condition whenClear(FlagSet set) {
  return {0, set};
}
constexpr Condition whenClear(Flag f) {
  return {0, bit(f)};
}
constexpr Condition whenSetAndClear(Flag set, Flag clear) {
  return {bit(set), bit(clear)};
}

// A line of text, ending its line.
inline Item line(std::string_view text, std::uint8_t colour = 7) {
  return {.kind = Item::Kind::line, .text = text, .colour = colour};
}
// A run of n blanks (at most 80), for the lines that are nothing but blanks.
inline std::string_view blanks(std::size_t n) {
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  return kBlanks.substr(0, n);
}

// An empty line.
inline Item blank(std::uint8_t colour = 7) {
  return line({}, colour);
}
// An option line in colour 14, listed only while `hiddenBy` is 0.
inline Item option(std::string_view text, std::optional<Flag> hiddenBy = std::nullopt) {
  return {.kind = Item::Kind::line,
          .text = text,
          .colour = 14,
          .when = hiddenBy ? whenClear(*hiddenBy) : always()};
}
inline Item onlyWhen(Condition when, Item item) {
  item.when = when;
  return item;
}
inline Item heading(int row, int column, std::string_view text) {
  return {.kind = Item::Kind::heading,
          .text = text,
          .colour = 7,
          .row = static_cast<std::uint8_t>(row),
          .column = static_cast<std::uint8_t>(column)};
}
// A picture (or a piece of one: no description) drawn in `colour`.
inline Item picture(PictureId id, std::uint8_t colour, std::string_view description = {}) {
  return {.kind = Item::Kind::picture, .text = description, .colour = colour, .picture = id};
}
// The cover-name prompt; an empty answer gives the agent `defaultName`.
inline Item coverNamePrompt(std::string_view prompt, std::string_view defaultName) {
  return {.kind = Item::Kind::coverNamePrompt, .text = prompt, .after = defaultName};
}
inline Item coverNameLine(std::string_view before, std::string_view after, std::uint8_t colour) {
  return {.kind = Item::Kind::coverNameLine, .text = before, .colour = colour, .after = after};
}

// Where play goes next.
inline Next sameScene() {
  return {};
}
inline Next goTo(SceneId id) {
  return {.kind = Next::Kind::scene, .scene = id};
}
inline Next goToWhenAllSet(FlagSet set, SceneId then, SceneId otherwise) {
  return {.kind = Next::Kind::byFlags, .scene = then, .whenAllSet = set, .otherwise = otherwise};
}
inline Next endOfStory() {
  return {.kind = Next::Kind::endOfStory};
}

// An outcome with narration and a key wait.
inline Outcome tell(std::vector<Item> text, Next next, FlagSet sets = 0) {
  return {.text = std::move(text), .sets = sets, .next = next};
}
// Shows the scene again at once: no text, no key wait.
inline Outcome silentRedisplay() {
  return {};
}
// Goes to another scene at once: no text, no key wait.
inline Outcome directMove(SceneId id) {
  return {.next = goTo(id)};
}
// One blank line and another scene, no key wait.
inline Outcome blankLineThen(SceneId id) {
  return {.blankLineOnly = true, .next = goTo(id)};
}

// A block of narration, each line carrying its own indent.
template <std::size_t N>
std::vector<Item> lines(const Block<N>& block, std::uint8_t colour = 7) {
  std::vector<Item> items;
  for (const std::string_view text : block) items.push_back(line(text, colour));
  return items;
}

// `more` added at the end of `items`.
inline void append(std::vector<Item>& items, const std::vector<Item>& more) {
  items.insert(items.end(), more.begin(), more.end());
}

// The usual screen: a blank line, the narration, a blank line, then the rest
// (the options and the blank line before the prompt, or the closing key-wait
// line).
inline std::vector<Item> screen(const std::vector<Item>& narration,
                                std::initializer_list<Item> rest, std::uint8_t colour = 7) {
  std::vector<Item> items{blank(colour)};
  append(items, narration);
  items.push_back(blank(colour));
  items.insert(items.end(), rest);
  return items;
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

}  // namespace orvokki::build
