// SPDX-License-Identifier: GPL-2.0-or-later
// The story as a Graphviz graph, written from the very scene tables the
// runner plays: one node per scene, one edge per outcome of an answer, per
// continuation, per entry guard and per move on after a key, with the marks a
// reader looks for (deaths, the hidden continuation, a next scene chosen by
// flags, the end). orvokki-story-map prints it; tools/story-map.sh draws it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/Scene.h"

namespace orvokki::storymap {

// One part of the story, drawn as a cluster: its scenes in order of play.
struct Part {
  std::string_view label;
  std::vector<Scene> scenes;
};

// A whole story in one language.
struct Story {
  std::string_view language;
  std::vector<Part> parts;
};

// The languages the story is written in, and the story in one of them (no
// parts for a language it is not written in).
std::span<const std::string_view> languages();
Story story(std::string_view language);

// Edge ids. The alternatives of one answer that lead to the same place share
// one edge, "SCENE/answer/N/A,B..." (N the answer's index in the scene's
// table, A, B ... its alternatives'); the continuation, the entry guard and the
// move on after a key have "SCENE/continuation", "SCENE/entry" and
// "SCENE/then"; the two ways out of a choice by flags "CHOICE/then" and
// "CHOICE/otherwise".

// Writes the story as a DOT digraph. Scene nodes are named by sceneName and
// carry class="scene"; the nodes of a choice by flags carry class="choice",
// and the end of the story is the node END.
void writeDot(std::ostream& out, const Story& story);

}  // namespace orvokki::storymap
