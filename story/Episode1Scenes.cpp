// TEMPORARY SKELETON: replaced by the episode's real scenes.
#include "console/Cp437.h"
#include "story/Scene.h"
namespace orvokki {
std::span<const Scene> episode1Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> s;
    s.push_back({.id = SceneId::ep1_heading, .items = {line("ep1_heading")}, .then = goTo(SceneId::ep1_office)});
    s.push_back({.id = SceneId::ep1_office, .items = {line("ep1_office")}, .then = goTo(SceneId::ep1_corridor)});
    s.push_back({.id = SceneId::ep1_corridor, .items = {line("ep1_corridor")}, .then = goTo(SceneId::ep1_lift)});
    s.push_back({.id = SceneId::ep1_lift, .items = {line("ep1_lift")}, .then = goTo(SceneId::ep1_shaft)});
    s.push_back({.id = SceneId::ep1_shaft, .items = {line("ep1_shaft")}, .then = goTo(SceneId::ep1_crash)});
    s.push_back({.id = SceneId::ep1_crash, .items = {line("ep1_crash")}, .then = goTo(SceneId::ep1_roof)});
    s.push_back({.id = SceneId::ep1_roof, .items = {line("ep1_roof")}, .then = goTo(SceneId::ep1_landing)});
    s.push_back({.id = SceneId::ep1_landing, .items = {line("ep1_landing")}, .then = goTo(SceneId::ep2_heading)});
    return s;
  }();
  return scenes;
}
}  // namespace orvokki
