// TEMPORARY SKELETON: replaced by the episode's real scenes.
#include "console/Cp437.h"
#include "story/Scene.h"
namespace orvokki {
std::span<const Scene> episode3Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> s;
    s.push_back({.id = SceneId::ep3_heading, .items = {line("ep3_heading")}, .then = goTo(SceneId::ep3_gate)});
    s.push_back({.id = SceneId::ep3_gate, .items = {line("ep3_gate")}, .then = goTo(SceneId::ep3_hall)});
    s.push_back({.id = SceneId::ep3_hall, .items = {line("ep3_hall")}, .then = goTo(SceneId::ep3_shoelaces)});
    s.push_back({.id = SceneId::ep3_shoelaces, .items = {line("ep3_shoelaces")}, .then = goTo(SceneId::ep3_talk)});
    s.push_back({.id = SceneId::ep3_talk, .items = {line("ep3_talk")}, .then = goTo(SceneId::ep3_farewell)});
    s.push_back({.id = SceneId::ep3_farewell, .items = {line("ep3_farewell")}, .then = goTo(SceneId::ep4_heading)});
    return s;
  }();
  return scenes;
}
}  // namespace orvokki
