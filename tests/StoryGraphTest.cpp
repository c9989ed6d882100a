// SPDX-License-Identifier: GPL-2.0-or-later
// Checks over the story's data as a whole: every scene defined and reachable,
// every option answered, every answer covering every state of its flags, and
// every printed line within 78 characters.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "story/Scene.h"
#include "tests/StoryHarness.h"

namespace orvokki {
namespace {

// Walks the scene tables directly, without a console or a run of the game. successors turns a
// scene into the ids it can lead to, and the reachability test feeds them to a breadth-first
// search; texts gathers a scene's lines for the width check. The other tests loop over scenes and
// their answers, and one tries the flag combinations an answer depends on. Flags are not tracked
// along a path, so reachable here means joined by links, whatever flags they need.
std::vector<SceneId> successors(const Scene& scene) {
  std::vector<SceneId> out;
  auto add = [&](const Next& next) {
    switch (next.kind) {
      case Next::Kind::sameScene:
      case Next::Kind::endOfStory:
        break;
      case Next::Kind::scene:
        out.push_back(next.scene);
        break;
      case Next::Kind::byFlags:
        // Both branches count, since the flags that choose between them are not known here.
        out.push_back(next.scene);
        out.push_back(next.otherwise);
        break;
    }
  };
  if (scene.entryGuard) out.push_back(scene.entryGuard->target);
  for (const Answer& answer : scene.answers) {
    for (const Alternative& alternative : answer.alternatives) add(alternative.outcome.next);
  }
  if (scene.continuation) out.push_back(scene.continuation->next);
  // A scene with a prompt moves on through its answers, so its own next step counts only without
  // one.
  if (!scene.prompt) add(scene.then);
  return out;
}

// Every printed text of a scene, its outcomes and its continuation.
std::vector<std::string_view> texts(const Scene& scene) {
  // The views borrow their characters, so the storage behind the scene's texts must outlive this
  // list.
  std::vector<std::string_view> out;
  auto addItems = [&](const std::vector<Item>& items) {
    for (const Item& item : items) {
      out.push_back(item.text);
      if (!item.after.empty()) out.push_back(item.after);
    }
  };
  addItems(scene.items);
  for (const Answer& answer : scene.answers) {
    for (const Alternative& alternative : answer.alternatives) addItems(alternative.outcome.text);
  }
  if (scene.continuation) addItems(scene.continuation->text);
  return out;
}

TEST(StoryGraph, EverySceneIsDefinedOnceUnderItsOwnId) {
  // The groups are the same code in every language (see StoryLanguagesTest).
  std::set<SceneId> seen;
  const StoryText& text = storyText(Language::finnish);
  for (const auto& group :
       {titleScenes(text.title), episode1Scenes(text.episode1), episode2Scenes(text.episode2),
        episode3Scenes(text.episode3), episode4Scenes(text.episode4), endScenes(text.end)}) {
    for (const Scene& scene : group)
      EXPECT_TRUE(seen.insert(scene.id).second) << sceneName(scene.id);
  }
  // Duplicates fail at the insert above; a scene left out shows here as a set that is too small.
  EXPECT_EQ(seen.size(), kSceneCount);
  for (const LanguageInfo& language : kLanguages) {
    for (std::size_t i = 0; i < kSceneCount; ++i) {
      const auto id = static_cast<SceneId>(i);
      EXPECT_EQ(sceneById(id, language.language).id, id) << language.code;
    }
  }
}

TEST(StoryGraph, EverySceneIsReachableFromTheTitleAndOnlyClosingEndsTheStory) {
  std::set<SceneId> reached{SceneId::title};
  std::queue<SceneId> todo;
  todo.push(SceneId::title);
  while (!todo.empty()) {
    const Scene& scene = sceneById(todo.front());
    todo.pop();
    for (const SceneId next : successors(scene)) {
      // Marking before queueing puts each scene in the queue once, so the search ends even where
      // scenes lead back to each other.
      if (reached.insert(next).second) todo.push(next);
    }
    const bool ends = !scene.prompt && scene.then.kind == Next::Kind::endOfStory;
    EXPECT_EQ(ends, scene.id == SceneId::closing) << sceneName(scene.id);
  }
  for (std::size_t i = 0; i < kSceneCount; ++i) {
    EXPECT_TRUE(reached.count(static_cast<SceneId>(i))) << sceneName(static_cast<SceneId>(i));
  }
}

TEST(StoryGraph, EveryOptionNumberIsAnsweredByItsScene) {
  for (const Scene* scene : allScenes()) {
    for (const Item& item : scene->items) {
      const std::string_view t = item.text;
      // The size is tested before t[0] and t[1] are read. A line such as "2) ..." in colour 14
      // passes and needs an answer "2".
      if (item.colour != 14 || t.size() < 2 || t[0] < '1' || t[0] > '9' || t[1] != ')') continue;
      bool answered = false;
      for (const Answer& answer : scene->answers) answered |= answer.text == t.substr(0, 1);
      EXPECT_TRUE(answered) << sceneName(scene->id) << " does not answer " << t;
    }
  }
}

TEST(StoryGraph, EveryAnswerHasAnOutcomeInEveryStateOfItsFlags) {
  for (const Scene* scene : allScenes()) {
    EXPECT_EQ(scene->prompt.has_value(), !scene->answers.empty()) << sceneName(scene->id);
    for (const Answer& answer : scene->answers) {
      FlagSet mentioned = 0;
      for (const Alternative& a : answer.alternatives) mentioned |= a.when.allSet | a.when.allClear;
      // Every combination of the flags its conditions mention.
      for (FlagSet sub = mentioned;; sub = (sub - 1) & mentioned) {
        // The loop steps down through the subsets of the mask: 101 gives 101, 100, 001, 000. Flags
        // outside the mask stay clear, as no condition of this answer reads them.
        GameState state;
        state.flags = sub;
        bool covered = false;
        for (const Alternative& a : answer.alternatives) covered |= a.when.holds(state);
        EXPECT_TRUE(covered) << sceneName(scene->id) << " answer " << answer.text << " flags "
                             << sub;
        // The empty set is tried too and must end the loop here, because (0 - 1) & mentioned would
        // start again at the full mask.
        if (sub == 0) break;
      }
    }
  }
}

TEST(StoryGraph, EveryLineFitsIn78Characters) {
  for (const Scene* scene : allScenes()) {
    for (const std::string_view t : texts(*scene)) {
      // CP437 uses one byte per character, so size() counts columns; the UTF-8 form, where ä takes
      // two bytes, is only for the message.
      EXPECT_LE(t.size(), 78u) << sceneName(scene->id) << ": " << cp437ToUtf8(t);
    }
  }
}

TEST(StoryGraph, OnlyTheOfficeDrawsAPictureAndOutcomesWithoutTextSetNoFlags) {
  for (const Scene* scene : allScenes()) {
    for (const Answer& answer : scene->answers) {
      for (const Alternative& a : answer.alternatives) {
        const Outcome& o = a.outcome;
        if (o.picture) {
          EXPECT_EQ(scene->id, SceneId::ep1_office);
          EXPECT_FALSE(o.text.empty());
        }
        // An outcome that prints neither text nor a blank line must leave the flags alone, or the
        // story would change without a sign on screen.
        if (o.text.empty() && !o.blankLineOnly) {
          EXPECT_EQ(o.sets, 0u) << sceneName(scene->id) << " answer " << answer.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvokki
