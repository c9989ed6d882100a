// TEMPORARY SKELETON: replaced by the episode's real scenes.
#include "console/Cp437.h"
#include "story/Scene.h"
namespace orvokki {
std::span<const Scene> episode2Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> s;
    s.push_back({.id = SceneId::ep2_heading, .items = {line("ep2_heading")}, .then = goTo(SceneId::ep2_street)});
    s.push_back({.id = SceneId::ep2_street, .items = {line("ep2_street")}, .then = goTo(SceneId::ep2_shop)});
    s.push_back({.id = SceneId::ep2_shop, .items = {line("ep2_shop")}, .then = goTo(SceneId::ep2_plan)});
    s.push_back({.id = SceneId::ep2_plan, .items = {line("ep2_plan")}, .then = goTo(SceneId::ep2_counter)});
    s.push_back({.id = SceneId::ep2_counter, .items = {line("ep2_counter")}, .then = goTo(SceneId::ep2_complaint)});
    s.push_back({.id = SceneId::ep2_complaint, .items = {line("ep2_complaint")}, .then = goTo(SceneId::ep3_heading)});
    return s;
  }();
  return scenes;
}
}  // namespace orvokki
