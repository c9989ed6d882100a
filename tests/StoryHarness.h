// Plays the story on the headless host from a key script and reads the screen
// back, for the tests of the story's roads.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/Cp437.h"
#include "console/Errors.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"

namespace orvokki::testing {

// Converts a UTF-8 key script to code page 437 key presses, '\n' being Enter.
inline std::string keysFromUtf8(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto c = decodeUtf8(utf8, pos);
    if (!c) throw std::invalid_argument("malformed UTF-8 in a key script");
    if (*c == U'\n') {
      out.push_back('\r');
      continue;
    }
    const auto b = unicodeToCp437(*c);
    if (!b) throw std::invalid_argument("a key script holds a character outside code page 437");
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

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
    try {
      runStoryFrom(console, state, start);
      end = End::finished;
    } catch (const ScriptExhausted&) {
      end = End::waiting;
    } catch (const BreakRequested&) {
      end = End::breakKey;
    } catch (const RuntimeError& e) {
      end = End::error;
      errorCode = e.code();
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

}  // namespace orvokki::testing
