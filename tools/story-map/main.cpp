// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-story-map: prints the story as a Graphviz graph, from the scene
// tables the game plays (see StoryMap.h). tools/story-map.sh draws it.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/story-map/StoryMap.h"

namespace {

int usage() {
  std::string names;
  for (const std::string_view name : orvokki::storymap::languages()) {
    names += names.empty() ? "" : ", ";
    names += name;
  }
  std::fprintf(stderr, "usage: orvokki-story-map [--language LANG]   (LANG: %s)\n", names.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view language = orvokki::storymap::languages().front();
  if (argc == 3 && std::string_view(argv[1]) == "--language") {
    language = argv[2];
  } else if (argc != 1) {
    return usage();
  }
  const orvokki::storymap::Story story = orvokki::storymap::story(language);
  if (story.parts.empty()) {
    std::fprintf(stderr, "orvokki-story-map: the story is not written in '%s'\n", argv[2]);
    return usage();
  }
  orvokki::storymap::writeDot(std::cout, story);
  std::cout.flush();
  if (!std::cout) {
    std::fprintf(stderr, "orvokki-story-map: cannot write the graph to standard output\n");
    return 1;
  }
  return 0;
}
