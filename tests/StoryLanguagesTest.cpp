// SPDX-License-Identifier: GPL-2.0-or-later
// Every language tells the same story: the scenes of each language have the
// structure of the Finnish ones in every field but their texts, and every text
// keeps the layout rules (at most 78 columns, the indent of the Finnish line in
// its place, nothing below the printable characters, no text missing).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/Cp437.h"
#include "story/Scene.h"
#include "tests/StoryHarness.h"
#include "tools/road/Roads.h"

namespace orvokki {
namespace {

// Compares two texts in the same place of two languages.
void expectSameShapeOfText(std::string_view text, std::string_view finnish,
                           const std::string& where) {
  SCOPED_TRACE(where + ": " + cp437ToUtf8(text));
  EXPECT_EQ(text.empty(), finnish.empty());
  EXPECT_LE(text.size(), 78u);
  EXPECT_EQ(text.find_first_not_of(' '), finnish.find_first_not_of(' ')) << "indent";
  for (const char c : text) EXPECT_GE(static_cast<unsigned char>(c), 32u);
}

bool sameCondition(const Condition& a, const Condition& b) {
  return a.allSet == b.allSet && a.allClear == b.allClear;
}

bool sameNext(const Next& a, const Next& b) {
  return a.kind == b.kind && a.scene == b.scene && a.whenAllSet == b.whenAllSet &&
         a.otherwise == b.otherwise;
}

void expectSameItems(const std::vector<Item>& items, const std::vector<Item>& finnish,
                     const std::string& where) {
  ASSERT_EQ(items.size(), finnish.size()) << where << ": number of lines";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& a = items[i];
    const Item& b = finnish[i];
    const std::string at = where + " item " + std::to_string(i + 1);
    EXPECT_EQ(a.kind, b.kind) << at;
    EXPECT_EQ(a.colour, b.colour) << at;
    EXPECT_TRUE(sameCondition(a.when, b.when)) << at;
    EXPECT_EQ(a.row, b.row) << at;
    EXPECT_EQ(a.column, b.column) << at;
    EXPECT_EQ(a.picture, b.picture) << at;
    expectSameShapeOfText(a.text, b.text, at);
    expectSameShapeOfText(a.after, b.after, at + " (after)");
  }
}

void expectSameOutcome(const Outcome& a, const Outcome& b, const std::string& where) {
  expectSameItems(a.text, b.text, where);
  EXPECT_EQ(a.sets, b.sets) << where;
  EXPECT_EQ(a.blankLineOnly, b.blankLineOnly) << where;
  EXPECT_TRUE(sameNext(a.next, b.next)) << where;
  ASSERT_EQ(a.picture.has_value(), b.picture.has_value()) << where;
  if (a.picture) {
    EXPECT_EQ(a.picture->id, b.picture->id) << where;
    EXPECT_EQ(a.picture->colour, b.picture->colour) << where;
    expectSameShapeOfText(a.picture->description, b.picture->description, where);
  }
}

void expectSameScene(const Scene& a, const Scene& b) {
  const std::string where(sceneName(b.id));
  EXPECT_EQ(a.id, b.id);
  ASSERT_EQ(a.entryGuard.has_value(), b.entryGuard.has_value()) << where;
  if (a.entryGuard) {
    EXPECT_EQ(a.entryGuard->allSet, b.entryGuard->allSet) << where;
    EXPECT_EQ(a.entryGuard->target, b.entryGuard->target) << where;
  }
  EXPECT_EQ(a.clearOnEntry, b.clearOnEntry) << where;
  expectSameItems(a.items, b.items, where);
  ASSERT_EQ(a.prompt.has_value(), b.prompt.has_value()) << where;
  if (a.prompt) {
    EXPECT_EQ(a.prompt->withQuestionMark, b.prompt->withQuestionMark) << where;
    expectSameShapeOfText(a.prompt->text, b.prompt->text, where + " prompt");
  }
  ASSERT_EQ(a.answers.size(), b.answers.size()) << where;
  for (std::size_t i = 0; i < a.answers.size(); ++i) {
    const std::string at = where + " answer " + std::string(b.answers[i].text);
    EXPECT_EQ(a.answers[i].text, b.answers[i].text) << at;
    ASSERT_EQ(a.answers[i].alternatives.size(), b.answers[i].alternatives.size()) << at;
    for (std::size_t k = 0; k < a.answers[i].alternatives.size(); ++k) {
      const Alternative& x = a.answers[i].alternatives[k];
      const Alternative& y = b.answers[i].alternatives[k];
      const std::string alt = at + " alternative " + std::to_string(k + 1);
      EXPECT_TRUE(sameCondition(x.when, y.when)) << alt;
      expectSameOutcome(x.outcome, y.outcome, alt);
    }
  }
  ASSERT_EQ(a.continuation.has_value(), b.continuation.has_value()) << where;
  if (a.continuation) {
    EXPECT_EQ(a.continuation->answer, b.continuation->answer) << where << ": the skip code";
    expectSameItems(a.continuation->text, b.continuation->text, where + " continuation");
    EXPECT_EQ(a.continuation->next, b.continuation->next) << where;
  }
  EXPECT_EQ(a.waitKeyCount, b.waitKeyCount) << where;
  EXPECT_TRUE(sameNext(a.then, b.then)) << where;
}

TEST(StoryLanguages, EveryLanguageHasTheFinnishStructureAndKeepsTheLayoutRules) {
  const auto finnish = allScenes(Language::finnish);
  for (const LanguageInfo& language : kLanguages) {
    SCOPED_TRACE(std::string(language.code));
    const auto scenes = allScenes(language.language);
    ASSERT_EQ(scenes.size(), finnish.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) expectSameScene(*scenes[i], *finnish[i]);
  }
}

// A language that departs from the Finnish shape in one way is caught: the
// office as a translation might get it wrong.
TEST(StoryLanguages, ADepartureFromTheFinnishShapeIsCaught) {
  static const std::string tooLong(79, 'x');
  const struct {
    const char* name;
    std::function<void(Scene&)> change;
  } cases[] = {
      {"another indent", [](Scene& s) { s.items[0].text = "  Istut toimistossasi"; }},
      {"a line over 78 columns", [](Scene& s) { s.items[0].text = tooLong; }},
      {"a text left empty", [](Scene& s) { s.prompt->text = {}; }},
      {"a control byte", [](Scene& s) { s.items[0].text = "Istut\x07"; }},
      {"a line fewer", [](Scene& s) { s.answers[1].alternatives[0].outcome.text.pop_back(); }},
      {"an option in another colour", [](Scene& s) { s.items[2].colour = 15; }},
      {"another next scene",
       [](Scene& s) { s.answers[2].alternatives[0].outcome.next.scene = SceneId::ep1_lift; }},
      {"another flag set", [](Scene& s) { s.answers[1].alternatives[0].outcome.sets = 0; }},
      {"another picture colour",
       [](Scene& s) { s.answers[0].alternatives[0].outcome.picture->colour = 7; }},
  };
  const Scene& office = sceneById(SceneId::ep1_office);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene changed = office;
    c.change(changed);
    ::testing::TestPartResultArray failures;
    {
      const ::testing::ScopedFakeTestPartResultReporter intercept(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      expectSameScene(changed, office);
    }
    EXPECT_GE(failures.size(), 1) << "not caught";
  }
}

// Where a row's text starts and in which colour ("." for an empty row): the
// colour of its first cell that is not blank, after that many blank cells.
std::string rowShape(const std::string& colours) {
  const std::size_t first = colours.find_first_not_of('.');
  if (first == std::string::npos) return ".";
  return std::to_string(first) + colours[first];
}

// The same keys play the same road in every language: the same waits of the
// same scenes, the same flags, the same end, and at every wait a screen of the
// Finnish one's shape, with text on the same rows, from the same column, in
// the same colour.
TEST(StoryLanguages, EveryRoadIsTheSameRoadInEveryLanguage) {
  for (const roads::NamedRoad& road : roads::kRoads) {
    testing::RecordedPlay finnish(road.keys);
    ASSERT_EQ(finnish.run(), testing::End::finished) << road.name;
    for (const LanguageInfo& language : kLanguages) {
      SCOPED_TRACE(std::string(road.name) + " in " + std::string(language.code));
      testing::RecordedPlay play(road.keys);
      play.play.state.language = language.language;
      EXPECT_EQ(play.run(), testing::End::finished);
      EXPECT_EQ(play.road(), finnish.road());
      EXPECT_EQ(play.play.state.flags, finnish.play.state.flags);
      ASSERT_EQ(play.waits.size(), finnish.waits.size());
      for (std::size_t w = 0; w < play.waits.size(); ++w) {
        for (std::size_t r = 0; r < kRows; ++r) {
          EXPECT_EQ(rowShape(play.waits[w].colours[r]), rowShape(finnish.waits[w].colours[r]))
              << "wait " << w + 1 << " (" << play.waits[w].scene << ") row " << r + 1 << ": "
              << play.waits[w].rows[r] << " | " << finnish.waits[w].rows[r];
        }
      }
    }
  }
}

TEST(StoryLanguages, EveryLanguageHasItsCodeAndOnlyItsOwn) {
  for (const LanguageInfo& language : kLanguages) {
    EXPECT_EQ(languageFromCode(language.code), language.language);
    EXPECT_EQ(languageCode(language.language), language.code);
  }
  for (const std::string_view unknown : {"", "FI", "fin", "suomi", "f"}) {
    EXPECT_EQ(languageFromCode(unknown), std::nullopt) << unknown;
  }
}

}  // namespace
}  // namespace orvokki
