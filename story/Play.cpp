// SPDX-License-Identifier: GPL-2.0-or-later
// The one place that learns how a play ended: the engine ends a play early by
// unwinding (console/Errors.h) and the unwinding stops here.
#include "console/Errors.h"
#include "story/Runner.h"
#include "story/Story.h"

namespace orvokki {

std::string PlayEnd::errorReport() const {
  return kind == Kind::error ? RuntimeError::report(errorCode, programCounter) : std::string();
}

PlayEnd playProgram(Console& console, const std::function<void(Console&)>& program) {
  try {
    program(console);
    return {};
  } catch (const BreakRequested&) {
    return {.kind = PlayEnd::Kind::breakKey};
  } catch (const PlayEndedByHost& end) {
    return {.kind = PlayEnd::Kind::endedByHost, .hostEnd = end.why()};
  } catch (const RuntimeError& error) {
    return {.kind = PlayEnd::Kind::error,
            .errorCode = error.code(),
            .programCounter = error.programCounter()};
  }
}

PlayEnd playStory(Console& console, GameState& state, SceneId first, StoryObserver* observer) {
  return playProgram(console, [&](Console& c) { runScenes(c, state, first, observer); });
}

PlayEnd playStory(Console& console, Language language) {
  GameState state;
  state.language = language;
  return playStory(console, state);
}

}  // namespace orvokki
