// TEMPORARY SKELETON: replaced by the episode's real scenes.
#include "console/Cp437.h"
#include "story/Scene.h"
namespace orvokki {
std::span<const Scene> episode4Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> s;
    s.push_back({.id = SceneId::ep4_heading, .items = {line("ep4_heading")}, .then = goTo(SceneId::ep4_window)});
    s.push_back({.id = SceneId::ep4_window, .items = {line("ep4_window")}, .then = goTo(SceneId::ep4_captured)});
    s.push_back({.id = SceneId::ep4_captured, .items = {line("ep4_captured")}, .then = goTo(SceneId::ep4_closet)});
    s.push_back({.id = SceneId::ep4_closet, .items = {line("ep4_closet")}, .then = goTo(SceneId::ep4_escape)});
    s.push_back({.id = SceneId::ep4_escape, .items = {line("ep4_escape")}, .then = goTo(SceneId::ep4_sling)});
    s.push_back({.id = SceneId::ep4_sling, .items = {line("ep4_sling")}, .then = goTo(SceneId::ep4_shot)});
    s.push_back({.id = SceneId::ep4_shot, .items = {line("ep4_shot")}, .then = goTo(SceneId::ep4_finale)});
    s.push_back({.id = SceneId::ep4_finale, .items = {line("ep4_finale")}, .then = goTo(SceneId::end_screen)});
    return s;
  }();
  return scenes;
}
}  // namespace orvokki
