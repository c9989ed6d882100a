// SPDX-License-Identifier: GPL-2.0-or-later
// The story as data. A Scene is one screen: the items it prints, its prompt and
// the answers it knows, each with alternatives tried in order; an Outcome is
// what one accepted answer does. One runner (Runner.cpp) plays every scene.
// The few screens that depart from the common pattern do so through the named
// fields below (an entry guard, a screen that is not cleared, a continuation
// answer, a next scene chosen by flags, the cover-name items), never through
// special cases in the runner.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "pictures/Pictures.h"
#include "story/GameState.h"
#include "story/text/StoryText.h"

namespace orvokki {

// Holds when every flag of `allSet` is 1 and every flag of `allClear` is 0.
// The scene groups write all of these through the builders of
// story/SceneBuilders.h.
struct Condition {
  FlagSet allSet = 0;
  FlagSet allClear = 0;
  bool holds(const GameState& state) const {
    return state.allSet(allSet) && state.noneSet(allClear);
  }
};

// One printed item of a scene or an outcome. Texts are code page 437 bytes
// (write them as "..."_cp), with their leading blanks.
struct Item {
  enum class Kind : std::uint8_t {
    line,             // printed with printText, ending its line
    heading,          // placed with locate at (row, column), ending its line
    picture,          // the colour is set and the picture drawn; `text` says what it
                      // shows (empty for a piece of a picture)
    coverNamePrompt,  // the cover-name prompt, asked only while the cover name is empty;
                      // an empty answer takes `after` for the name
    coverNameLine,    // `text`, the cover name and `after`, as three items on one line
  };
  Kind kind = Kind::line;
  std::string_view text{};
  std::uint8_t colour = 7;
  Condition when{};  // the item is printed only while this holds
  std::uint8_t row = 0;
  std::uint8_t column = 0;
  PictureId picture = PictureId::titleCircle;
  std::string_view after{};
};

// Where play goes after an outcome or an information screen.
struct Next {
  enum class Kind : std::uint8_t {
    sameScene,   // the scene is shown again
    scene,       // another scene
    byFlags,     // `scene` when every flag of `whenAllSet` is 1, else `otherwise`
    endOfStory,  // the play is finished
  };
  Kind kind = Kind::sameScene;
  SceneId scene = SceneId::title;
  FlagSet whenAllSet = 0;
  SceneId otherwise = SceneId::title;
};
struct OutcomePicture {
  PictureId id = PictureId::titleCircle;
  std::uint8_t colour = 7;
  std::string_view description{};  // what it shows, for hosts that describe pictures
};

struct Outcome {
  // Narration, printed after one blank line and followed by a key wait. An
  // outcome without text prints nothing and does not wait.
  std::vector<Item> text;
  FlagSet sets = 0;  // set before anything is printed
  // Drawn after the text: the screen mode is entered again (which keeps the
  // screen) and the colour set first.
  std::optional<OutcomePicture> picture;
  // One blank line and nothing else, no key wait (the briefing's answers).
  bool blankLineOnly = false;
  Next next;
};

struct Alternative {
  Condition when;
  Outcome outcome;
};

struct Answer {
  std::string_view text;  // compared whole and exactly with what inputLine returned
  std::vector<Alternative> alternatives;
};

struct Prompt {
  std::string_view text;
  bool withQuestionMark = false;
};

// The answer that leads on from a scene when none of its own answers took it
// (the hidden skip code of the stuck lift), with its notice.
struct Continuation {
  std::string_view answer;
  std::vector<Item> text;  // printed after one blank line, then a key wait
  SceneId next;
};

// When every flag of the set is 1 as the scene is entered, play passes at once
// to `target`, before anything is cleared or printed.
struct EntryGuard {
  FlagSet allSet = 0;
  SceneId target = SceneId::title;
};

struct Scene {
  SceneId id = SceneId::title;
  std::optional<EntryGuard> entryGuard;
  bool clearOnEntry = true;  // continuation screens print below what is there
  std::vector<Item> items;
  // A scene with a prompt asks and dispatches; a scene without one is an
  // information screen that waits for `waitKeyCount` keystrokes and goes on to
  // `then`.
  std::optional<Prompt> prompt;
  std::vector<Answer> answers;
  std::optional<Continuation> continuation;
  int waitKeyCount = 1;
  Next then;
};

// The scenes of each group, in order of play, told in the group's texts.
std::vector<Scene> titleScenes(const TitleText& text);
std::vector<Scene> episode1Scenes(const Episode1Text& text);
std::vector<Scene> episode2Scenes(const Episode2Text& text);
std::vector<Scene> episode3Scenes(const Episode3Text& text);
std::vector<Scene> episode4Scenes(const Episode4Text& text);
std::vector<Scene> endScenes(const EndText& text);

// Every scene of the story in one language, indexed by SceneId. Each group of
// scenes is made once in each language, when one of its scenes is first asked
// for; allScenes makes them all.
std::span<const Scene* const> allScenes(Language language = Language::finnish);
const Scene& sceneById(SceneId id, Language language = Language::finnish);

}  // namespace orvokki
