// SPDX-License-Identifier: GPL-2.0-or-later
// Every scene of the story in every language, indexed by its id. The scenes of
// all languages are made together on first use and kept for the run.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "story/Scene.h"

namespace orvokki {

namespace {

struct SceneTable {
  std::vector<Scene> scenes;
  std::array<const Scene*, kSceneCount> byId{};
};

SceneTable makeTable(const StoryText& text) {
  SceneTable table;
  for (auto&& group :
       {titleScenes(text.title), episode1Scenes(text.episode1), episode2Scenes(text.episode2),
        episode3Scenes(text.episode3), episode4Scenes(text.episode4), endScenes(text.end)}) {
    table.scenes.insert(table.scenes.end(), group.begin(), group.end());
  }
  for (const Scene& scene : table.scenes) {
    const Scene*& slot = table.byId[static_cast<std::size_t>(scene.id)];
    if (slot != nullptr) {
      throw std::logic_error("the scene " + std::string(sceneName(scene.id)) + " is made twice");
    }
    slot = &scene;
  }
  for (std::size_t i = 0; i < kSceneCount; ++i) {
    if (table.byId[i] == nullptr) {
      throw std::logic_error("the scene " + std::string(sceneName(static_cast<SceneId>(i))) +
                             " is missing");
    }
  }
  return table;
}

const SceneTable& tableOf(Language language) {
  static const auto tables = [] {
    std::vector<SceneTable> all;
    for (const LanguageInfo& info : kLanguages) all.push_back(makeTable(storyText(info.language)));
    return all;
  }();
  return tables[static_cast<std::size_t>(language)];
}

}  // namespace

std::span<const Scene* const> allScenes(Language language) {
  return tableOf(language).byId;
}

const Scene& sceneById(SceneId id, Language language) {
  return *tableOf(language).byId[static_cast<std::size_t>(id)];
}

}  // namespace orvokki
