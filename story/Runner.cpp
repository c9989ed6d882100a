// SPDX-License-Identifier: GPL-2.0-or-later
// The one scene runner: shows a scene, asks, matches the answer exactly and
// runs the outcome, for every scene of the story.
#include "story/Runner.h"

#include "console/Keyboard.h"
#include "story/Scene.h"
#include "story/Story.h"

namespace orvokki {

namespace {

// Plays the story as a loop over scene data. Each turn prints one scene, waits for keys or reads
// an answer, and yields a Next that the loop turns into the following scene id. The console and
// the game state are shared by every step, so a flag set by one outcome steers the conditions,
// guards and branches evaluated after it. Only an endOfStory step returns normally; exceptions
// pass through uncaught.
constexpr std::uint8_t kPromptColour = 7;

class Runner {
 public:
  Runner(Console& console, GameState& state, StoryObserver* observer)
      : console_(console), state_(state), observer_(observer) {}

  // Shows the scene and acts on it; returns where play goes next.
  Next show(const Scene& scene) {
    // A guarded scene that is passed over leaves no trace: its name is not set and the observer is
    // not told.
    if (scene.entryGuard && state_.allSet(scene.entryGuard->allSet)) {
      return {.kind = Next::Kind::scene, .scene = scene.entryGuard->target};
    }
    console_.setSceneName(sceneName(scene.id));
    if (observer_) observer_->sceneShown(scene.id);
    if (scene.clearOnEntry) console_.clearScreen();
    printItems(scene.items);
    // Items leave their own colour behind, so it is reset before the wait or the typed answer.
    console_.setColor(kPromptColour);
    if (!scene.prompt) {
      waitKeys(console_, scene.waitKeyCount);
      return scene.then;
    }
    // A reference into the game state, so the answer stays recorded there after the scene is left.
    std::string& answer = state_.answer(scene.id);
    answer = inputLine(console_, scene.prompt->text, scene.prompt->withQuestionMark);
    return dispatch(scene, answer);
  }

 private:
  void printItems(const std::vector<Item>& items) {
    for (const Item& item : items) {
      if (item.when.holds(state_)) printItem(item);
    }
  }

  void printItem(const Item& item) {
    switch (item.kind) {
      case Item::Kind::line:
        console_.setColor(item.colour);
        console_.printText(item.text, true);
        break;
      case Item::Kind::heading:
        console_.setColor(item.colour);
        console_.locate(item.row, item.column);
        console_.printText(item.text, true);
        break;
      case Item::Kind::picture:
        console_.setColor(item.colour);
        drawPicture(console_, item.picture);
        if (!item.text.empty()) console_.notePicture(item.text);
        break;
      case Item::Kind::coverNamePrompt:
        // Leaves the switch: a name already chosen is never asked for again.
        if (!state_.codeName.empty()) break;
        console_.setColor(kPromptColour);
        state_.codeName = inputLine(console_, item.text, false);
        if (state_.codeName.empty()) state_.codeName = item.after;
        break;
      case Item::Kind::coverNameLine:
        console_.setColor(item.colour);
        console_.printText(item.text, false);
        console_.printText(state_.codeName, false);
        console_.printText(item.after, true);
        break;
    }
  }

  Next dispatch(const Scene& scene, const std::string& answer) {
    for (const Answer& known : scene.answers) {
      if (known.text != answer) continue;
      // The first alternative that holds wins. A one-shot answer thus tells its text while its
      // flag is 0 and falls to its second alternative once it is 1. If none holds, the search goes
      // on and may reach the continuation.
      for (const Alternative& alternative : known.alternatives) {
        if (!alternative.when.holds(state_)) continue;
        if (observer_) observer_->outcomeTaken(scene.id, &alternative.outcome);
        return run(alternative.outcome);
      }
    }
    // The continuation rule: the scene's continuation answer leads on, any
    // other answer shows the scene again.
    if (scene.continuation && answer == scene.continuation->answer) {
      if (observer_) observer_->outcomeTaken(scene.id, nullptr);
      console_.lineEnd();
      printItems(scene.continuation->text);
      if (!scene.continuation->text.empty()) pressAnyKey(console_);
      return {.kind = Next::Kind::scene, .scene = scene.continuation->next};
    }
    return {.kind = Next::Kind::sameScene};
  }

  Next run(const Outcome& outcome) {
    // Must come before printing, since the items' conditions see the new flags: an item shown only
    // while flag F is 0 stays hidden in the outcome that sets F.
    state_.set(outcome.sets);
    if (!outcome.text.empty() || outcome.blankLineOnly) console_.lineEnd();
    printItems(outcome.text);
    if (outcome.picture) {
      console_.setScreenMode();
      console_.setColor(outcome.picture->colour);
      drawPicture(console_, outcome.picture->id);
      if (!outcome.picture->description.empty()) {
        console_.notePicture(outcome.picture->description);
      }
    }
    // Comes after the picture so that it can be seen before the next scene clears the screen. The
    // test is on the list, so the wait happens even if conditions hid every item.
    if (!outcome.text.empty()) pressAnyKey(console_);
    return outcome.next;
  }

  Console& console_;
  GameState& state_;
  StoryObserver* observer_;
};

}  // namespace

void runScenes(Console& console, GameState& state, SceneId first, StoryObserver* observer) {
  console.setScreenMode();
  console.clearScreen();
  Runner runner(console, state, observer);
  SceneId current = first;
  for (;;) {
    const Next next = runner.show(sceneById(current, state.language));
    switch (next.kind) {
      case Next::Kind::sameScene:
        // The id stays, but show tests the entry guard again: if it needs A and B, and the answer
        // just given added B to A, play moves to the guard's target.
        break;
      case Next::Kind::scene:
        current = next.scene;
        break;
      case Next::Kind::byFlags:
        // Evaluated after the outcome has run, so the flags it has just set count here.
        current = state.allSet(next.whenAllSet) ? next.scene : next.otherwise;
        break;
      case Next::Kind::endOfStory:
        return;
    }
  }
}

}  // namespace orvokki
