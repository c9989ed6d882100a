// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/story-map/StoryMap.h"

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "console/Cp437.h"

namespace orvokki::storymap {

namespace {

// The codes of the languages the story is written in.
constexpr auto kCodes = [] {
  // Filled at compile time in the order of kLanguages. The array has static storage, so the span
  // that languages() returns stays valid.
  std::array<std::string_view, kLanguageCount> codes{};
  for (std::size_t i = 0; i < kLanguageCount; ++i) codes[i] = kLanguages[i].code;
  return codes;
}();

// A quoted DOT string, a line end in `text` a line break of the label.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    // A bare quote would end the DOT string and a bare backslash would start an escape. Line ends
    // are handled above, so the backslash written for them is not doubled.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string flagList(FlagSet set, std::string_view prefix = {}) {
  std::string out;
  // Bit i stands for the flag of value i, so the names come in the order of the flags. The prefix
  // goes before each name: "not " gives "not A, not B".
  for (std::size_t i = 0; i < kFlagCount; ++i) {
    if ((set & (FlagSet{1} << i)) == 0) continue;
    if (!out.empty()) out += ", ";
    out += prefix;
    out += flagName(static_cast<Flag>(i));
  }
  return out;
}

std::string conditionText(const Condition& when) {
  std::string out = flagList(when.allSet);
  const std::string clear = flagList(when.allClear, "not ");
  if (!out.empty() && !clear.empty()) out += ", ";
  return out + clear;
}

// The words a scene begins with, at most about 26 characters, cut at a blank;
// a heading scene's headings instead.
std::string caption(const Scene& scene) {
  std::string headings;
  for (const Item& item : scene.items) {
    if (item.kind != Item::Kind::heading) continue;
    std::string text = cp437ToUtf8(item.text);
    text.erase(0, text.find_first_not_of(' '));
    // A heading of blanks alone ends up empty: the erase above takes it all, and here npos + 1
    // wraps to 0.
    text.erase(text.find_last_not_of(' ') + 1);
    if (!headings.empty()) headings += "\n";
    headings += text;
  }
  // Headings win wherever they stand among the items; the scene's lines are used only when no
  // heading gave text.
  if (!headings.empty()) return headings;
  for (const Item& item : scene.items) {
    if (item.kind != Item::Kind::line && item.kind != Item::Kind::coverNameLine) continue;
    std::string words;
    std::istringstream in(cp437ToUtf8(item.text));
    for (std::string word; in >> word;) {
      // Sizes are in UTF-8 bytes, so a letter such as ä counts as two. After 20 bytes a word of 5
      // still fits (20 + 1 + 5 = 26) and one of 6 is cut. The first word is taken whole, whatever
      // its length.
      if (!words.empty() && words.size() + 1 + word.size() > 26) return words + " …";
      words += words.empty() ? "" : " ";
      words += word;
    }
    if (!words.empty()) return words;
  }
  return {};
}

bool isDeath(const Outcome& outcome) {
  return (outcome.sets & bit(Flag::died)) != 0;
}

// writeAnswer labels such an outcome "nothing", so a new field of Outcome that has an effect must
// be ruled out here too.
bool isSilent(const Outcome& outcome) {
  return outcome.text.empty() && !outcome.blankLineOnly && !outcome.picture && outcome.sets == 0 &&
         outcome.next.kind == Next::Kind::sameScene;
}

// Writes one graph, straight to the stream as it goes. It remembers which choice nodes it has
// written, so an instance serves one write(): a second would leave those nodes out.
class Writer {
 public:
  explicit Writer(std::ostream& out) : out_(out) {}

  // Scenes and the end are declared before any edge names them, so each scene node gets its label
  // inside its part's cluster. Choice nodes come later, from target(), when an edge first needs
  // one.
  void write(const Story& story) {
    out_ << "digraph story {\n"
         << "  graph [label="
         << quoted("ORVOKKI 4000X7ⁿ: every scene and answer (" + std::string(story.language) + ")")
         << ", labelloc=t, fontname=\"DejaVu Sans\", fontsize=20, rankdir=TB, nodesep=0.3,"
            " ranksep=0.45, newrank=true];\n"
         << "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#ffffff\","
            " fontname=\"DejaVu Sans\", fontsize=10];\n"
         << "  edge [fontname=\"DejaVu Sans\", fontsize=8];\n";
    for (std::size_t i = 0; i < story.parts.size(); ++i) writePart(i, story.parts[i]);
    out_ << "  END [class=\"end\", label=\"the end\", shape=doublecircle, style=filled,"
            " fillcolor=\"#222222\", fontcolor=\"#ffffff\"];\n";
    for (const Part& part : story.parts) {
      for (const Scene& scene : part.scenes) writeEdges(scene);
    }
    out_ << "}\n";
  }

 private:
  void writePart(std::size_t index, const Part& part) {
    // Graphviz draws a subgraph as a box only when its name begins with "cluster"; the index keeps
    // the names apart.
    out_ << "  subgraph cluster_" << index << " {\n"
         << "    label=" << quoted(part.label) << "; style=\"rounded,filled\";"
         << " fillcolor=\"#f2f2f7\"; color=\"#9999aa\"; fontsize=14;\n";
    for (const Scene& scene : part.scenes) {
      std::string label(sceneName(scene.id));
      const std::string words = caption(scene);
      if (!words.empty()) label += "\n" + words;
      out_ << "    " << sceneName(scene.id) << " [class=\"scene\", label=" << quoted(label);
      if (!scene.prompt) out_ << ", fillcolor=\"#fff8dc\"";
      out_ << "];\n";
    }
    out_ << "  }\n";
  }

  // The node an outcome leads to from `from`: a scene, the end, or the choice
  // by flags (one node per different choice within a scene).
  std::string target(SceneId from, const Next& next) {
    switch (next.kind) {
      case Next::Kind::sameScene:
        return std::string(sceneName(from));
      case Next::Kind::scene:
        return std::string(sceneName(next.scene));
      case Next::Kind::endOfStory:
        return "END";
      case Next::Kind::byFlags:
        break;
    }
    // The scene is part of the key, so two scenes with the same choice get a node each, while the
    // answers within one scene share theirs.
    const auto key = std::make_tuple(from, next.whenAllSet, next.scene, next.otherwise);
    auto found = choices_.find(key);
    if (found != choices_.end()) return found->second;
    // The number counts choices over the whole graph, not within a scene: after X_choice1 the next
    // new choice in scene Y is Y_choice2.
    const std::string name =
        std::string(sceneName(from)) + "_choice" + std::to_string(choices_.size() + 1);
    choices_.emplace(key, name);
    // The node and its two edges go out at once, so target() must have returned before its caller
    // begins a statement of its own.
    out_ << "  " << name << " [class=\"choice\", shape=diamond, style=filled,"
         << " fillcolor=\"#ffe0a0\", fontsize=8, label=" << quoted("by flags") << "];\n";
    edge(name, sceneName(next.scene), name + "/then", "when all: " + flagList(next.whenAllSet),
         "color=\"#b06000\"");
    edge(name, sceneName(next.otherwise), name + "/otherwise", "otherwise",
         "color=\"#b06000\", style=dashed");
    return name;
  }

  // The two node names are written unquoted and must be plain DOT identifiers; `style` is raw
  // attribute text, added as it stands.
  void edge(std::string_view from, std::string_view to, const std::string& id,
            const std::string& label, std::string_view style = {}) {
    out_ << "  " << from << " -> " << to << " [id=" << quoted(id) << ", label=" << quoted(label);
    if (!style.empty()) out_ << ", " << style;
    out_ << "];\n";
  }

  void writeEdges(const Scene& scene) {
    const std::string_view name = sceneName(scene.id);
    if (scene.entryGuard) {
      edge(name, sceneName(scene.entryGuard->target), std::string(name) + "/entry",
           "on entry, when all: " + flagList(scene.entryGuard->allSet),
           "style=dashed, color=\"#6060c0\"");
    }
    for (std::size_t a = 0; a < scene.answers.size(); ++a) writeAnswer(scene, a);
    if (scene.continuation) {
      edge(name, sceneName(scene.continuation->next), std::string(name) + "/continuation",
           "skip code «" + cp437ToUtf8(scene.continuation->answer) + "»",
           "style=dashed, color=\"#008080\", fontcolor=\"#008080\", penwidth=2");
    }
    if (!scene.prompt) {
      const std::string keys =
          scene.waitKeyCount == 1 ? "a key" : std::to_string(scene.waitKeyCount) + " keys";
      edge(name, target(scene.id, scene.then), std::string(name) + "/then", keys,
           "color=\"#808080\", fontcolor=\"#606060\"");
    }
  }

  // One edge per place the answer leads to, with a line for each alternative
  // that goes there: its condition and the flags it sets.
  void writeAnswer(const Scene& scene, std::size_t index) {
    const Answer& answer = scene.answers[index];
    // Kept in the order the alternatives first reach them. If 0 and 2 go to one scene and 1 to
    // another, there are two edges, with ids ending in /0,2 and /1.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> places;
    for (std::size_t i = 0; i < answer.alternatives.size(); ++i) {
      // Places are compared by node name, so staying in the scene and naming that same scene count
      // as one place.
      const std::string to = target(scene.id, answer.alternatives[i].outcome.next);
      auto place = places.begin();
      while (place != places.end() && place->first != to) ++place;
      if (place == places.end()) {
        places.push_back({to, {i}});
      } else {
        place->second.push_back(i);
      }
    }
    for (const auto& [to, alternatives] : places) {
      std::string id = std::string(sceneName(scene.id)) + "/answer/" + std::to_string(index) + "/";
      std::string label = "«" + cp437ToUtf8(answer.text) + "»";
      bool death = false;
      for (std::size_t k = 0; k < alternatives.size(); ++k) {
        const Alternative& alternative = answer.alternatives[alternatives[k]];
        const Outcome& outcome = alternative.outcome;
        if (k) id += ',';
        id += std::to_string(alternatives[k]);
        std::string line = conditionText(alternative.when);
        // Alternatives are tried in order: one without a condition after the
        // first takes what is left.
        line = line.empty() ? std::string(alternatives[k] > 0 ? "otherwise" : "") : "if " + line;
        std::string effect;
        if (isSilent(outcome)) effect = "nothing";
        if (outcome.sets) effect = "sets " + flagList(outcome.sets);
        // Replaces the text just set, so that the died flag shows as DEATH and only the other
        // flags are listed after it.
        if (isDeath(outcome)) {
          effect = "DEATH" + (outcome.sets == bit(Flag::died)
                                  ? std::string()
                                  : ", sets " + flagList(outcome.sets & ~bit(Flag::died)));
          death = true;
        }
        if (outcome.picture) effect += effect.empty() ? "draws a picture" : ", draws a picture";
        // Condition and effect may each be missing: "if A: sets B", "if A" or "sets B". With
        // neither, no line is added.
        if (!line.empty() && !effect.empty()) line += ": ";
        line += effect;
        if (!line.empty()) label += "\n" + line;
      }
      // One deadly alternative is enough to colour the edge, even when others on it are harmless.
      edge(sceneName(scene.id), to, id, label,
           death ? "color=\"#d00000\", fontcolor=\"#d00000\", penwidth=2.5" : "");
    }
  }

  std::ostream& out_;
  std::map<std::tuple<SceneId, FlagSet, SceneId, SceneId>, std::string> choices_;
};

}  // namespace

std::span<const std::string_view> languages() {
  return kCodes;
}

Story story(std::string_view language) {
  const std::optional<Language> known = languageFromCode(language);
  // An unknown code gives a story without parts, for which writeDot still writes a graph with the
  // title and the end node.
  if (!known) return {language, {}};
  const StoryText& text = storyText(*known);
  return {language,
          {{"Title and briefing", titleScenes(text.title)},
           {"Episode 1", episode1Scenes(text.episode1)},
           {"Episode 2", episode2Scenes(text.episode2)},
           {"Episode 3", episode3Scenes(text.episode3)},
           {"Episode 4", episode4Scenes(text.episode4)},
           {"The end", endScenes(text.end)}}};
}

void writeDot(std::ostream& out, const Story& story) {
  Writer(out).write(story);
}

}  // namespace orvokki::storymap
