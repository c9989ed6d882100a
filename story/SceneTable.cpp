// Every scene of the story, indexed by its id.
#include <array>
#include <stdexcept>

#include "story/Scene.h"

namespace orvokki {

const Scene& sceneById(SceneId id) {
  return *allScenes()[static_cast<std::size_t>(id)];
}

std::span<const Scene* const> allScenes() {
  static const auto table = [] {
    std::array<const Scene*, kSceneCount> byId{};
    for (auto group : {titleScenes(), episode1Scenes(), episode2Scenes(), episode3Scenes(),
                       episode4Scenes(), endScenes()}) {
      for (const Scene& scene : group) byId[static_cast<std::size_t>(scene.id)] = &scene;
    }
    for (const Scene* scene : byId) {
      if (scene == nullptr) throw std::logic_error("a scene of the story is missing");
    }
    return byId;
  }();
  return table;
}

}  // namespace orvokki
