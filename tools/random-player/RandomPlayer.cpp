// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/random-player/RandomPlayer.h"

#include <deque>
#include <random>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "story/Scene.h"
#include "story/Story.h"

namespace orvokki {

namespace {

// The skip code of the stuck lift, which no random typing would ever hit.
constexpr std::string_view kSkipCode = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8"_cp;

class RandomHost : public Host, public StoryObserver {
 public:
  RandomHost(std::mt19937_64& random, RandomPlayReport& report, const GameState& state,
             long long budget)
      : random_(random), report_(report), state_(state), budget_(budget) {}

  bool breakSent() const { return breakSent_; }
  std::string_view lastScene() const { return lastScene_; }

  void poll(KeyboardInput& input) override {
    if (++itemsSinceWait_ > 100000) {
      violation("more than 100000 printed items without a wait in " + lastScene_);
      input.endPlay(HostEnd::endOfInput);
    }
  }

  void waitReached(const WaitInfo& info, const Screen& screen) override {
    (void)screen;
    ++report_.waits;
    itemsSinceWait_ = 0;
    kind_ = info.kind;
    lastScene_.assign(info.scene);
    if ((flagsBefore_ & ~state_.flags) != 0) violation("a flag went back to 0 in " + lastScene_);
    flagsBefore_ = state_.flags;
    if (state_.codeName.empty() && lastScene_ != "title" && lastScene_ != "briefing") {
      violation("no cover name in " + lastScene_);
    }
  }

  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override {
    (void)screen;
    (void)cursor;
    if (used_ >= budget_) {
      // The play has run long enough (it may be on the road that cannot go
      // on): the player has no more keys for it.
      input.endPlay(HostEnd::endOfInput);
      return;
    }
    if (pending_.empty()) {
      if (chance(1, 3000)) {
        input.requestBreak();
        breakSent_ = true;
        return;
      }
      if (kind_ == WaitKind::line) {
        planLine(input);
      } else {
        pending_.push_back(anyKey());
      }
    }
    feedPending(input);
  }

  void restore() override {}

  void sceneShown(SceneId id) override { report_.scenesShown.insert(id); }
  void outcomeTaken(SceneId id, const Outcome* outcome) override {
    (void)id;
    if (outcome) {
      report_.outcomesTaken.insert(outcome);
    } else {
      report_.continuationTaken = true;
    }
    if (outcome && (outcome->sets & bit(Flag::died))) ++report_.deaths;
  }

 private:
  bool chance(int inN, int n) { return std::uniform_int_distribution<int>(1, n)(random_) <= inN; }
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

  void press(KeyboardInput& input, Keystroke key) {
    input.push(key);
    ++used_;
    ++report_.keystrokes;
  }

  Keystroke anyKey() {
    switch (pick(0, 9)) {
      case 0:
        return specialKey(static_cast<std::uint8_t>(pick(59, 83)));  // arrows, F-keys, ...
      case 1:
        return characterKey(static_cast<std::uint8_t>(pick(1, 255)));
      default:
        return characterKey(13);
    }
  }

  // One line as a player might type it: mostly an option number, sometimes
  // with blanks, commas, quotes, editing keys, type-ahead or too much text.
  // A burst of type-ahead goes into the queue at once, and what the queue
  // cannot hold is lost.
  void planLine(KeyboardInput& input) {
    const int kind = pick(0, 99);
    std::string text;
    if (kind < 70) {
      text.push_back(static_cast<char>('1' + pick(0, 3)));
    } else if (kind < 75) {
      // One draw a statement: the operands of + are evaluated in an order
      // the compiler chooses, and a seed must play alike in every build.
      const int blanks = pick(0, 3);
      text = std::string(static_cast<std::size_t>(blanks), ' ') + std::to_string(pick(0, 5));
      if (chance(1, 2)) text += chance(1, 2) ? ",9" : " ";
    } else if (kind < 78) {
      text.assign(1, '"').append(std::to_string(pick(1, 4))).push_back('"');
    } else if (kind < 80) {
      text = std::string(kSkipCode);
      if (chance(1, 3)) text += ' ';
    } else if (kind < 83) {
      text = std::string(static_cast<std::size_t>(pick(256, 300)), 'a');
    } else if (kind < 86) {
      // A burst of type-ahead, more than the queue holds.
      for (int i = 0; i < 20; ++i) press(input, chance(1, 4) ? characterKey(13) : anyKey());
      return;
    } else if (kind < 95) {
      // Typing with editing: a digit, a slip, the slip erased.
      pending_.push_back(characterKey(static_cast<std::uint8_t>('0' + pick(0, 9))));
      switch (pick(0, 3)) {
        case 0:
          pending_.push_back(characterKey(8));
          break;
        case 1:
          pending_.push_back(specialKey(scan::kLeft));
          break;
        case 2:
          pending_.push_back(characterKey(27));
          break;
        default:
          pending_.push_back(specialKey(scan::kRight));
          break;
      }
      text.push_back(static_cast<char>('1' + pick(0, 3)));
    } else {
      for (int i = pick(0, 6); i > 0; --i) text.push_back(static_cast<char>(pick(1, 255)));
    }
    // The line goes in as type-ahead, as much as the queue holds; the rest
    // follows when the editor asks for more, so that a line longer than the
    // queue (the skip code) still arrives whole.
    for (const char c : text) pending_.push_back(characterKey(static_cast<std::uint8_t>(c)));
    pending_.push_back(characterKey(13));
  }

  void feedPending(KeyboardInput& input) {
    while (!pending_.empty() && input.size() < KeyboardInput::kCapacity) {
      press(input, pending_.front());
      pending_.pop_front();
    }
  }

  void violation(std::string what) { report_.violations.push_back(std::move(what)); }

  std::mt19937_64& random_;
  RandomPlayReport& report_;
  const GameState& state_;
  long long budget_;
  long long used_ = 0;
  long long itemsSinceWait_ = 0;
  bool breakSent_ = false;
  WaitKind kind_ = WaitKind::key;
  std::string lastScene_;
  FlagSet flagsBefore_ = 0;
  std::deque<Keystroke> pending_;  // the rest of a line that did not fit in the queue
};

}  // namespace

std::vector<std::string> RandomPlayReport::unreached() const {
  std::vector<std::string> missing;
  for (const Scene* scene : allScenes()) {
    if (!scenesShown.count(scene->id)) {
      missing.push_back("scene " + std::string(sceneName(scene->id)));
    }
    for (const Answer& answer : scene->answers) {
      for (std::size_t i = 0; i < answer.alternatives.size(); ++i) {
        if (!outcomesTaken.count(&answer.alternatives[i].outcome)) {
          missing.push_back("outcome " + std::string(sceneName(scene->id)) + " answer " +
                            std::string(answer.text) + " alternative " + std::to_string(i + 1));
        }
      }
    }
    if (scene->continuation && !continuationTaken) {
      missing.push_back("continuation of " + std::string(sceneName(scene->id)));
    }
  }
  return missing;
}

RandomPlayReport playRandomly(const RandomPlayOptions& options) {
  RandomPlayReport report;
  std::mt19937_64 random(options.seed);
  while (report.keystrokes < options.keystrokes) {
    GameState state;
    RandomHost host(random, report, state, options.maxKeysPerPlay);
    Console console(host);
    ++report.plays;
    const PlayEnd end = playStory(console, state, SceneId::title, &host);
    switch (end.kind) {
      case PlayEnd::Kind::finished:
        ++report.finished;
        if (host.lastScene() != "closing") {
          report.violations.push_back("the story ended after " + std::string(host.lastScene()));
        }
        break;
      case PlayEnd::Kind::breakKey:
        ++report.breaks;
        if (!host.breakSent()) report.violations.push_back("a break nobody pressed");
        break;
      case PlayEnd::Kind::endedByHost:
        ++report.stopped;
        break;
      case PlayEnd::Kind::error:
        report.violations.push_back("run-time error: " + end.errorReport());
        break;
    }
  }
  return report;
}

}  // namespace orvokki
