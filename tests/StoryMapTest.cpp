// SPDX-License-Identifier: GPL-2.0-or-later
// The story map against the story's own tables: every scene a node once,
// every alternative of every answer on exactly one edge that leads where the
// runner would go, and no edge to a node that is not there; and the marks of
// deaths, the hidden continuation, a choice by flags and the end.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "story/Scene.h"
#include "tools/story-map/StoryMap.h"

namespace orvokki {
namespace {

// Writes the story map as DOT text, parses that text back into a graph and compares it with the
// scene tables. mapOf and parse make the graph, with edges kept under the ids the writer gives
// them, and expectedTarget says where a move should lead. The first test takes the whole Finnish
// story and ticks off edges until just the exits of choice nodes should be left. The second feeds
// in three hand-made scenes and checks labels, colours and styles. The parser depends on the
// writer's line layout, so a change there must be matched in its two patterns.
struct Edge {
  std::string from, to, attributes;
};

struct Graph {
  std::map<std::string, std::string> nodes;  // name -> class
  // Counts node lines, since the other maps would merge a scene drawn twice into one entry.
  std::map<std::string, int> sceneNodeCount;
  std::map<std::string, Edge> edges;  // by id
  std::vector<std::string> duplicateEdgeIds;
  std::string nodeAttributes(const std::string& name) const {
    // An unknown name gives an empty string, so a label search on it fails as an ordinary
    // expectation instead of throwing.
    const auto found = nodeLines.find(name);
    return found == nodeLines.end() ? std::string() : found->second;
  }
  std::map<std::string, std::string> nodeLines;
};

Graph parse(const std::string& dot) {
  Graph graph;
  // The patterns want class or id as the first attribute and one statement to a line. A line like
  // a -> b [id="a/then", label="x"]; yields a, b, a/then and the remaining attributes; lines that
  // match neither, such as cluster headings, are passed over.
  const std::regex node(R"re(^\s+(\w+) \[class="(\w+)"(.*)\];$)re");
  const std::regex edge(R"re(^\s+(\w+) -> (\w+) \[id="([^"]+)"(.*)\];$)re");
  std::istringstream in(dot);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, node)) {
      graph.nodes[m[1]] = m[2];
      graph.nodeLines[m[1]] = m[3];
      if (m[2] == "scene") ++graph.sceneNodeCount[m[1]];
    } else if (std::regex_match(line, m, edge)) {
      // emplace keeps the first edge when an id comes again, so the repeat is recorded here or it
      // would go unnoticed.
      if (!graph.edges.emplace(m[3], Edge{m[1], m[2], m[4]}).second)
        graph.duplicateEdgeIds.push_back(m[3]);
    }
  }
  return graph;
}

std::string mapOf(const storymap::Story& story) {
  std::ostringstream out;
  storymap::writeDot(out, story);
  return out.str();
}

std::string name(SceneId id) {
  return std::string(sceneName(id));
}

// Where `next`, taken in `from`, leads in the graph: a scene, or through a
// choice node to its two scenes ("CHOICE:THEN|OTHERWISE").
std::string expectedTarget(const Graph& graph, SceneId from, const Next& next,
                           const std::string& to) {
  switch (next.kind) {
    case Next::Kind::sameScene:
      return name(from);
    case Next::Kind::scene:
      return name(next.scene);
    case Next::Kind::endOfStory:
      return "END";
    case Next::Kind::byFlags:
      break;
  }
  // The argument "to" is the node the edge really reaches. It is accepted only as a choice node
  // whose two exits lead to the right scenes; otherwise the returned phrase matches no node name,
  // and the caller's comparison fails with a readable message.
  const auto then = graph.edges.find(to + "/then");
  const auto otherwise = graph.edges.find(to + "/otherwise");
  if (graph.nodes.count(to) && graph.nodes.at(to) == "choice" && then != graph.edges.end() &&
      otherwise != graph.edges.end() && then->second.to == name(next.scene) &&
      otherwise->second.to == name(next.otherwise))
    return to;
  return "a choice between " + name(next.scene) + " and " + name(next.otherwise);
}

TEST(StoryMap, ShowsEverySceneOnceAndEveryAnswerWhereTheRunnerGoes) {
  const storymap::Story story = storymap::story("fi");
  const Graph graph = parse(mapOf(story));
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(graph.duplicateEdgeIds.empty()) << graph.duplicateEdgeIds.front();

  // Every scene of the story once, and nothing else as a scene.
  EXPECT_EQ(graph.sceneNodeCount.size(), kSceneCount);
  for (const Scene* scene : allScenes())
    EXPECT_EQ(
        graph.sceneNodeCount.count(name(scene->id)) ? graph.sceneNodeCount.at(name(scene->id)) : 0,
        1)
        << name(scene->id);

  // No edge from or to a node that is not there.
  for (const auto& [id, edge] : graph.edges) {
    EXPECT_TRUE(graph.nodes.count(edge.from)) << id << " from " << edge.from;
    EXPECT_TRUE(graph.nodes.count(edge.to)) << id << " to " << edge.to;
  }

  // Every alternative of every answer on exactly one edge, leading where the
  // runner goes; the continuation, the entry guard and the move after a key
  // exactly where the scene has them.
  std::set<std::string> explained;
  for (const Scene* scene : allScenes()) {
    const std::string self = name(scene->id);
    for (std::size_t a = 0; a < scene->answers.size(); ++a) {
      const Answer& answer = scene->answers[a];
      std::vector<int> seen(answer.alternatives.size(), 0);
      // The closing slash keeps answer 1 from also matching the edges of answer 10.
      const std::string prefix = self + "/answer/" + std::to_string(a) + "/";
      for (const auto& [id, edge] : graph.edges) {
        if (id.rfind(prefix, 0) != 0) continue;
        explained.insert(id);
        EXPECT_EQ(edge.from, self) << id;
        EXPECT_NE(edge.attributes.find("label=\"«" + std::string(answer.text) + "»"),
                  std::string::npos)
            << id << edge.attributes;
        // One edge can stand for several alternatives: an id ending in "0,2" marks alternatives 0
        // and 2 as seen.
        std::istringstream list(id.substr(prefix.size()));
        for (std::string index; std::getline(list, index, ',');) {
          const std::size_t i = std::stoul(index);
          ASSERT_LT(i, seen.size()) << id;
          ++seen[i];
          EXPECT_EQ(edge.to,
                    expectedTarget(graph, scene->id, answer.alternatives[i].outcome.next, edge.to))
              << id;
        }
      }
      for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], 1) << prefix << i << " is on " << seen[i] << " edges";
    }
    // Checks absence as well as presence: an edge the scene does not call for fails too. The
    // ASSERT returns from the lambda only, so the loop goes on to the scene's other edges.
    const auto single = [&](const std::string& suffix, bool wanted, const std::string& to) {
      const auto found = graph.edges.find(self + suffix);
      ASSERT_EQ(found != graph.edges.end(), wanted) << self << suffix;
      if (!wanted) return;
      explained.insert(found->first);
      EXPECT_EQ(found->second.from, self) << found->first;
      EXPECT_EQ(found->second.to, to) << found->first;
    };
    // Arguments are evaluated before the call, so each optional is tested here before it is
    // dereferenced.
    single("/entry", scene->entryGuard.has_value(),
           scene->entryGuard ? name(scene->entryGuard->target) : "");
    single("/continuation", scene->continuation.has_value(),
           scene->continuation ? name(scene->continuation->next) : "");
    // Looked up first because expectedTarget needs the node the edge reaches. If a wanted edge is
    // missing, the ASSERT in single fails before the empty target is compared.
    const auto then = graph.edges.find(self + "/then");
    single("/then", !scene->prompt,
           !scene->prompt && then != graph.edges.end()
               ? expectedTarget(graph, scene->id, scene->then, then->second.to)
               : "");
  }
  // The rest are the ways out of the choices by flags.
  for (const auto& [id, edge] : graph.edges) {
    if (explained.count(id)) continue;
    EXPECT_EQ(graph.nodes.count(edge.from) ? graph.nodes.at(edge.from) : "", "choice") << id;
  }
}

TEST(StoryMap, MarksDeathsTheHiddenContinuationChoicesByFlagsAndTheEnd) {
  // The label is expected to show died as DEATH and to list just ballBuilt after "sets".
  const Outcome death{.sets = bit(Flag::died) | bit(Flag::ballBuilt),
                      .next = {.kind = Next::Kind::scene, .scene = SceneId::end_screen}};
  const Outcome choice{.next = {.kind = Next::Kind::byFlags,
                                .scene = SceneId::ep1_roof,
                                .whenAllSet = Flag::torchTaken | Flag::stairsTried,
                                .otherwise = SceneId::ep1_office}};
  // Long enough to be shortened in the label, which is expected to end after the whole word
  // "kuilu".
  const Item words{.text = "Hissi on jumissa ja kuilu on syvä kuin kaivo"};
  const std::vector<Scene> scenes{
      {.id = SceneId::ep1_office,
       .entryGuard = EntryGuard{bit(Flag::gadgetBuilt), SceneId::ep1_roof},
       .items = {words},
       .prompt = Prompt{"?"},
       .answers = {{"1", {{Condition{bit(Flag::torchTaken), 0}, death}, {{}, Outcome{}}}},
                   {"2", {{{}, choice}}},
                   {"3", {{{}, choice}}}},
       .continuation = Continuation{"XYZZY", {}, SceneId::closing}},
      {.id = SceneId::ep1_roof,
       .items = {words},
       .then = {.kind = Next::Kind::scene, .scene = SceneId::closing}},
      {.id = SceneId::closing, .waitKeyCount = 2, .then = {.kind = Next::Kind::endOfStory}},
  };
  const std::string dot = mapOf(
      {"fi", {{"Part one", {scenes.begin(), scenes.begin() + 2}}, {"Part two", {scenes.back()}}}});
  const Graph graph = parse(dot);

  // Searched in the raw text, because parse drops the cluster lines.
  EXPECT_NE(dot.find("subgraph cluster_0 {\n    label=\"Part one\""), std::string::npos) << dot;
  EXPECT_NE(dot.find("subgraph cluster_1 {\n    label=\"Part two\""), std::string::npos) << dot;
  // The first words of a scene, cut at a blank.
  EXPECT_NE(
      graph.nodeAttributes("ep1_office").find("label=\"ep1_office\\nHissi on jumissa ja kuilu …\""),
      std::string::npos)
      << graph.nodeAttributes("ep1_office");

  // at() throws on a missing id, which gtest reports as a failure of this test.
  const Edge& died = graph.edges.at("ep1_office/answer/0/0");
  EXPECT_EQ(died.to, "end_screen");
  // The doubled backslash stands for the two characters of a DOT escape, unlike the real line
  // break in the cluster checks above.
  EXPECT_NE(died.attributes.find("label=\"«1»\\nif torchTaken: DEATH, sets ballBuilt\""),
            std::string::npos)
      << died.attributes;
  EXPECT_NE(died.attributes.find("color=\"#d00000\""), std::string::npos) << died.attributes;
  // A default Outcome stays in its scene, so this edge loops back to ep1_office.
  const Edge& nothing = graph.edges.at("ep1_office/answer/0/1");
  EXPECT_EQ(nothing.to, "ep1_office");
  EXPECT_NE(nothing.attributes.find("label=\"«1»\\notherwise: nothing\""), std::string::npos)
      << nothing.attributes;
  EXPECT_EQ(nothing.attributes.find("#d00000"), std::string::npos) << nothing.attributes;

  // Two answers with the same choice share its node.
  const std::string& chooser = graph.edges.at("ep1_office/answer/1/0").to;
  EXPECT_EQ(graph.edges.at("ep1_office/answer/2/0").to, chooser);
  EXPECT_EQ(graph.nodes.at(chooser), "choice");
  EXPECT_NE(graph.nodeAttributes(chooser).find("shape=diamond"), std::string::npos);
  EXPECT_EQ(graph.edges.at(chooser + "/then").to, "ep1_roof");
  EXPECT_NE(graph.edges.at(chooser + "/then").attributes.find("when all: torchTaken, stairsTried"),
            std::string::npos);
  EXPECT_EQ(graph.edges.at(chooser + "/otherwise").to, "ep1_office");

  const Edge& skip = graph.edges.at("ep1_office/continuation");
  EXPECT_EQ(skip.to, "closing");
  EXPECT_NE(skip.attributes.find("label=\"skip code «XYZZY»\", style=dashed"), std::string::npos)
      << skip.attributes;
  const Edge& guard = graph.edges.at("ep1_office/entry");
  EXPECT_EQ(guard.to, "ep1_roof");
  EXPECT_NE(guard.attributes.find("on entry, when all: gadgetBuilt"), std::string::npos);

  EXPECT_EQ(graph.edges.at("ep1_roof/then").to, "closing");
  // With waitKeyCount left at its default the label says "a key"; the closing scene's 2 gives "2
  // keys".
  EXPECT_NE(graph.edges.at("ep1_roof/then").attributes.find("label=\"a key\""), std::string::npos);
  const Edge& end = graph.edges.at("closing/then");
  EXPECT_EQ(end.to, "END");
  EXPECT_NE(end.attributes.find("label=\"2 keys\""), std::string::npos);
  EXPECT_EQ(graph.nodes.at("END"), "end");
}

TEST(StoryMap, KnowsOnlyTheLanguagesTheStoryIsWrittenIn) {
  for (const std::string_view language : storymap::languages())
    EXPECT_FALSE(storymap::story(language).parts.empty()) << language;
  // An unknown code gives a story with no parts rather than an exception.
  EXPECT_TRUE(storymap::story("xx").parts.empty());
}

}  // namespace
}  // namespace orvokki
