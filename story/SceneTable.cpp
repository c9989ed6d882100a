// SPDX-License-Identifier: GPL-2.0-or-later
// Every scene of the story in every language, indexed by its id. A group of
// scenes (the title's, an episode's, the end's) is made the first time one of
// its scenes is asked for, in that scene's language, and kept for the run: a
// play that starts at the title makes only the title's scenes before its
// first screen, and no play makes the scenes of a language it is not in.
#include <array>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "story/Scene.h"

namespace orvokki {

namespace {

// The groups in order of play, each by its first scene: a group holds every
// id from its first up to the next group's first.
struct Group {
  SceneId first;
  std::vector<Scene> (*make)(const StoryText& text);
};
constexpr std::array kGroups = {
    Group{SceneId::title, [](const StoryText& t) { return titleScenes(t.title); }},
    Group{SceneId::ep1_heading, [](const StoryText& t) { return episode1Scenes(t.episode1); }},
    Group{SceneId::ep2_heading, [](const StoryText& t) { return episode2Scenes(t.episode2); }},
    Group{SceneId::ep3_heading, [](const StoryText& t) { return episode3Scenes(t.episode3); }},
    Group{SceneId::ep4_heading, [](const StoryText& t) { return episode4Scenes(t.episode4); }},
    Group{SceneId::end_screen, [](const StoryText& t) { return endScenes(t.end); }},
};

std::size_t indexOf(SceneId id) {
  return static_cast<std::size_t>(id);
}

std::size_t groupOf(SceneId id) {
  std::size_t group = 0;
  while (group + 1 < kGroups.size() && indexOf(kGroups[group + 1].first) <= indexOf(id)) ++group;
  return group;
}

std::size_t groupEnd(std::size_t group) {
  return group + 1 < kGroups.size() ? indexOf(kGroups[group + 1].first) : kSceneCount;
}

class SceneTable {
 public:
  const Scene& scene(SceneId id, Language language) {
    const std::size_t group = groupOf(id);
    std::call_once(made_[group], [&] { make(group, language); });
    return *byId_[indexOf(id)];
  }

  std::span<const Scene* const> all(Language language) {
    for (const Group& group : kGroups) (void)scene(group.first, language);
    return byId_;
  }

 private:
  // A group must make exactly the scenes of its range, each once.
  void make(std::size_t group, Language language) {
    std::vector<Scene>& scenes = scenes_[group];
    scenes = kGroups[group].make(storyText(language));
    const std::size_t begin = indexOf(kGroups[group].first);
    const std::size_t end = groupEnd(group);
    for (const Scene& scene : scenes) {
      const std::size_t at = indexOf(scene.id);
      if (at < begin || at >= end) {
        throw std::logic_error("the scene " + std::string(sceneName(scene.id)) +
                               " is made in another group");
      }
      if (byId_[at] != nullptr) {
        throw std::logic_error("the scene " + std::string(sceneName(scene.id)) + " is made twice");
      }
      byId_[at] = &scene;
    }
    for (std::size_t at = begin; at < end; ++at) {
      if (byId_[at] == nullptr) {
        throw std::logic_error("the scene " + std::string(sceneName(static_cast<SceneId>(at))) +
                               " is missing");
      }
    }
  }

  std::array<std::once_flag, kGroups.size()> made_;
  std::array<std::vector<Scene>, kGroups.size()> scenes_;
  std::array<const Scene*, kSceneCount> byId_{};
};

SceneTable& tableOf(Language language) {
  static std::array<SceneTable, kLanguageCount> tables;
  return tables[static_cast<std::size_t>(language)];
}

}  // namespace

std::span<const Scene* const> allScenes(Language language) {
  return tableOf(language).all(language);
}

const Scene& sceneById(SceneId id, Language language) {
  return tableOf(language).scene(id, language);
}

}  // namespace orvokki
