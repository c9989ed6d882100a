// SPDX-License-Identifier: GPL-2.0-or-later
// Plays the story on the headless host from a key script and reads the screen
// back, for the tests of the story's roads.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/Cp437.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tests/KeysFromUtf8.h"

namespace orvokki::testing {

enum class End { waiting, finished, breakKey, error };

class Play {
 public:
  // Types `keys` one by one, each when the game asks for a key.
  explicit Play(std::string_view keys = {}) { host.addKeys(keysFromUtf8(keys)); }

  Play& then(std::string_view keys) {
    host.addKeys(keysFromUtf8(keys));
    return *this;
  }
  Play& ahead(std::string_view keys) {
    host.addAhead(keysFromUtf8(keys));
    return *this;
  }

  // Runs until the script runs out at a wait, or the program ends.
  End run() {
    const PlayEnd played = playStory(console, state, start);
    switch (played.kind) {
      case PlayEnd::Kind::finished:
        end = End::finished;
        break;
      case PlayEnd::Kind::endedByHost:
        // The headless host ends a play only where its script runs out.
        end = End::waiting;
        break;
      case PlayEnd::Kind::breakKey:
        end = End::breakKey;
        break;
      case PlayEnd::Kind::error:
        end = End::error;
        errorCode = played.errorCode;
        break;
    }
    return end;
  }

  // The row's text as UTF-8, trailing blanks removed (row counted from 1).
  std::string row(int r) const { return readRowText(console.screen(), r); }
  std::string attributes(int r) const { return readRowAttributes(console.screen(), r); }
  // All 25 rows, one per line.
  std::string text() const {
    std::string all;
    for (int r = 1; r <= kRows; ++r) all += row(r) + "\n";
    return all;
  }
  // The scene of the wait the run stopped at.
  std::string scene() const { return std::string(host.lastWait().scene); }
  WaitKind waitKind() const { return host.lastWait().kind; }
  bool isSet(Flag f) const { return state.isSet(f); }

  HeadlessHost host;
  Console console{host};
  GameState state;
  // Where run() starts; a later scene with a preset `state` skips the episodes before it.
  SceneId start = SceneId::title;
  End end = End::waiting;
  int errorCode = 0;
};

// One wait of the program and the screen it waited on.
struct Wait {
  std::string scene;
  WaitKind kind = WaitKind::key;
  std::vector<std::string> rows;  // rows[0] is row 1
  std::vector<std::string> colours;
  std::array<int, 16> pixels{};  // of each colour, the whole screen
  Screen screen;
};

// A play that starts at `first` with `flags` preset and records every wait it
// reaches with the screen it waited on.
struct RecordedPlay {
  explicit RecordedPlay(std::string_view keys, SceneId first = SceneId::title, FlagSet flags = 0)
      : play(keys) {
    play.start = first;
    play.state.flags = flags;
    play.host.onWait = [this](const WaitInfo& info, const Screen& screen) {
      Wait wait{std::string(info.scene), info.kind, {}, {}, {}, screen};
      for (int r = 1; r <= kRows; ++r) {
        wait.rows.push_back(readRowText(screen, r));
        wait.colours.push_back(readRowAttributes(screen, r));
      }
      wait.pixels = countColours(screen, 0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1);
      waits.push_back(std::move(wait));
    };
  }

  End run() { return play.run(); }
  const Wait& last() const { return waits.back(); }
  // The waits as "scene:key" or "scene:line", in order.
  std::vector<std::string> road() const {
    std::vector<std::string> out;
    for (const Wait& w : waits) {
      out.push_back(w.scene + (w.kind == WaitKind::key ? ":key" : ":line"));
    }
    return out;
  }

  Play play;
  std::vector<Wait> waits;
};

// A recorded play of one episode: it starts at the episode's heading unless
// another of its scenes is given.
template <SceneId Heading>
struct EpisodePlay : RecordedPlay {
  explicit EpisodePlay(std::string_view keys, SceneId first = Heading, FlagSet flags = 0)
      : RecordedPlay(keys, first, flags) {}
};

// Every wait of a run, as "scene:key" or "scene:line".
struct WaitLog {
  explicit WaitLog(Play& play) {
    play.host.onWait = [this](const WaitInfo& info, const Screen&) {
      entries.push_back(std::string(info.scene) + (info.kind == WaitKind::key ? ":key" : ":line"));
    };
  }
  std::vector<std::string> entries;
};

// A play that starts at `first` with `flags` preset.
struct PlayFrom : Play {
  PlayFrom(SceneId first, std::string_view keys, FlagSet flags = 0) : Play(keys) {
    start = first;
    state.flags = flags;
  }
};

// The first row (counted from 1) whose text contains `needle`, or 0.
inline int rowContaining(const Play& play, std::string_view needle) {
  for (int r = 1; r <= kRows; ++r) {
    if (play.row(r).find(needle) != std::string::npos) return r;
  }
  return 0;
}

// The option lines on screen: rows that begin with a digit and ')'.
inline std::vector<std::string> optionRows(const Play& play) {
  std::vector<std::string> out;
  for (int r = 1; r <= kRows; ++r) {
    const std::string text = play.row(r);
    if (text.size() >= 2 && text[0] >= '1' && text[0] <= '9' && text[1] == ')') out.push_back(text);
  }
  return out;
}

// A used option's number, typed again: the scene shows again at once, with no
// text, no key wait and no flag changed, and the option stays hidden.
struct HiddenOption {
  SceneId scene;
  FlagSet preset;
  const char* answer;
};

// The answer typed at the scene's prompt brings the same screen straight back:
// no text, no key wait, no flag changed.
inline void expectSilentRedisplay(SceneId scene, FlagSet preset, std::string_view answer) {
  const std::string name = std::string(sceneName(scene));
  SCOPED_TRACE(name + " answer '" + std::string(answer) + "'");
  RecordedPlay play(std::string(answer) + "\n", scene, preset);
  ASSERT_EQ(play.run(), End::waiting);
  ASSERT_EQ(play.road(), (std::vector<std::string>{name + ":line", name + ":line"}));
  EXPECT_EQ(play.last().rows, play.waits[0].rows);
  EXPECT_EQ(play.play.state.flags, preset);
}

// The same for an option already used: it is not listed either.
inline void expectSilentRedisplay(const HiddenOption& c) {
  expectSilentRedisplay(c.scene, c.preset, c.answer);
  PlayFrom play(c.scene, "", c.preset);
  ASSERT_EQ(play.run(), End::waiting);
  for (const std::string& option : optionRows(play)) EXPECT_NE(option[0], c.answer[0]);
}

// An episode's closing screen: grey narration indented 10 blanks, a blank
// line, "JATKA painamalla nappia..." after `indent` blanks in yellow, and one
// key leading to `next`.
inline void expectClosingScreen(SceneId scene, std::size_t indent, std::string_view next) {
  PlayFrom play(scene, "");
  ASSERT_EQ(play.run(), End::waiting);
  EXPECT_EQ(play.waitKind(), WaitKind::key);
  const int closing = rowContaining(play, "JATKA painamalla nappia...");
  ASSERT_GT(closing, 2);
  EXPECT_EQ(play.row(closing), std::string(indent, ' ') + "JATKA painamalla nappia...");
  const std::string attributes = play.attributes(closing);
  EXPECT_EQ(attributes.substr(0, indent + 1), std::string(indent, '.') + "e");
  EXPECT_EQ(attributes.find_first_not_of(".e"), std::string::npos);
  EXPECT_EQ(play.row(closing - 1), "");
  for (int r = 2; r < closing - 1; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(play.attributes(r).find_first_not_of('.'), 10u);
    EXPECT_EQ(play.attributes(r).find_first_not_of(".7"), std::string::npos);
  }
  PlayFrom after(scene, "k");
  ASSERT_EQ(after.run(), End::waiting);
  EXPECT_EQ(after.scene(), next);
}

}  // namespace orvokki::testing
