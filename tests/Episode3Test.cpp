// SPDX-License-Identifier: GPL-2.0-or-later
// Roads through Episode 3, played on the headless host from the episode's own
// scenes with the flags preset. In the key scripts "k" answers a key wait and
// "\n" ends a typed answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/StoryHarness.h"

namespace orvokki {
namespace {

using testing::End;
using testing::expectSilentRedisplay;
using testing::HiddenOption;
using testing::optionRows;
using testing::Play;
using testing::PlayFrom;
using testing::rowContaining;
using testing::WaitLog;

char cellAt(const Play& play, int row, int column) {
  return static_cast<char>(readCell(play.console.screen(), row, column).character);
}

TEST(Episode3, HeadingShowsTitleAndSubtitleAtColumn28) {
  PlayFrom play(SceneId::ep3_heading, "");
  ASSERT_EQ(play.run(), End::waiting);
  EXPECT_EQ(play.scene(), "ep3_heading");
  EXPECT_EQ(play.row(13), std::string(27, ' ') + "E P I S O D E   3");
  EXPECT_EQ(play.row(15), std::string(31, ' ') + "- Heka -");
}

TEST(Episode3, ShortestRoadLeadsToTheEpisode4Heading) {
  // Heading; gate "2", "3", "1"; hall "1"; shoelaces "2"; talk "1", "2", "3"; farewell.
  PlayFrom play(SceneId::ep3_heading,
                "k"
                "2\nk3\nk1\nk"
                "1\nk"
                "2\nk"
                "1\nk2\nk3\nk"
                "k");
  WaitLog log(play);
  ASSERT_EQ(play.run(), End::waiting);
  EXPECT_EQ(play.scene(), "ep4_heading");
  const std::vector<std::string> expected = {
      "ep3_heading:key",                          //
      "ep3_gate:line",      "ep3_gate:key",       // plumber
      "ep3_gate:line",      "ep3_gate:key",       // pizza courier
      "ep3_gate:line",      "ep3_gate:key",       // loudspeaker
      "ep3_hall:line",      "ep3_hall:key",       //
      "ep3_shoelaces:line", "ep3_shoelaces:key",  //
      "ep3_talk:line",      "ep3_talk:key",       // the time
      "ep3_talk:line",      "ep3_talk:key",       // the neighbour
      "ep3_talk:line",      "ep3_talk:key",       // why
      "ep3_farewell:key",   "ep4_heading:key",
  };
  EXPECT_EQ(log.entries, expected);
  for (Flag f : {Flag::plumberSuitTried, Flag::turnedAwayAsPlumber, Flag::pizzaSuitTried,
                 Flag::turnedAwayAsPizzaMan, Flag::askedTheTime, Flag::askedAboutNeighbour,
                 Flag::askedWhy}) {
    EXPECT_TRUE(play.isSet(f)) << flagName(f);
  }
  EXPECT_FALSE(play.isSet(Flag::noSuitTried));
  EXPECT_FALSE(play.isSet(Flag::skipRescueTried));
}

// The loudspeaker suit works only once both the plumber and the pizza courier
// have been turned away, in either order, whether or not "4" was used.
TEST(Episode3, GateOpensOnlyAfterBothTurnAways) {
  struct Case {
    const char* name;
    const char* keys;
    const char* sceneAfter;
  };
  const std::vector<Case> cases = {
      {"loudspeaker first, again and again", "1\nk1\nk1\nk", "ep3_gate"},
      {"after the plumber only", "2\nk1\nk", "ep3_gate"},
      {"after the pizza courier only", "3\nk1\nk", "ep3_gate"},
      {"after no disguise and the plumber", "4\nk2\nk1\nk", "ep3_gate"},
      {"plumber, then pizza courier", "2\nk3\nk1\nk", "ep3_hall"},
      {"pizza courier, then plumber", "3\nk2\nk1\nk", "ep3_hall"},
      {"with no disguise in between", "2\nk4\nk1\nk3\nk1\nk", "ep3_hall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFrom play(SceneId::ep3_gate, c.keys);
    ASSERT_EQ(play.run(), End::waiting);
    EXPECT_EQ(play.scene(), c.sceneAfter);
    EXPECT_EQ(play.waitKind(), WaitKind::line);
  }
}

TEST(Episode3, GateAfterBothTurnAwaysListsOnlyTheLoudspeakerAndNoDisguise) {
  PlayFrom play(SceneId::ep3_gate, "2\nk3\nk");
  ASSERT_EQ(play.run(), End::waiting);
  EXPECT_EQ(play.scene(), "ep3_gate");
  EXPECT_EQ(optionRows(play),
            (std::vector<std::string>{"1) Käytät kaiutinpukua", "4) Et käytä mitään"}));
  const int option4 = rowContaining(play, "4) Et käytä mitään");
  EXPECT_EQ(play.row(option4 + 1), "");
  EXPECT_EQ(rowContaining(play, "Mitä teet??? "), option4 + 2);
}

// A used option is gone from the list; its number shows the scene again at
// once, with no text, no key wait and no flag changed.
TEST(Episode3, HiddenOptionsGiveSilentRedisplays) {
  const std::vector<HiddenOption> cases = {
      {SceneId::ep3_gate, Flag::plumberSuitTried | Flag::turnedAwayAsPlumber, "2"},
      {SceneId::ep3_gate, Flag::pizzaSuitTried | Flag::turnedAwayAsPizzaMan, "3"},
      {SceneId::ep3_gate, bit(Flag::noSuitTried), "4"},
      {SceneId::ep3_hall, bit(Flag::skipRescueTried), "2"},
  };
  for (const HiddenOption& c : cases) expectSilentRedisplay(c);
}

// Answers that tell something and stay: each time a text and a key wait,
// however often they are chosen.
TEST(Episode3, RepeatableAnswersNeverLeadOn) {
  struct Case {
    SceneId scene;
    const char* keys;
    int answers;
  };
  const std::vector<Case> cases = {
      {SceneId::ep3_hall, "3\nk3\nk3\nk", 3},      {SceneId::ep3_hall, "2\nk3\nk", 2},
      {SceneId::ep3_shoelaces, "1\nk1\nk1\nk", 3}, {SceneId::ep3_talk, "1\nk1\nk1\nk", 3},
      {SceneId::ep3_talk, "2\nk3\nk2\nk3\nk", 4},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(sceneName(c.scene));
    SCOPED_TRACE(name + " " + c.keys);
    PlayFrom play(c.scene, c.keys);
    WaitLog log(play);
    ASSERT_EQ(play.run(), End::waiting);
    // Every answer's own key wait, then the scene's prompt again.
    std::vector<std::string> expected;
    for (int i = 0; i < c.answers; ++i) {
      expected.push_back(name + ":line");
      expected.push_back(name + ":key");
    }
    expected.push_back(name + ":line");
    EXPECT_EQ(log.entries, expected);
  }
}

TEST(Episode3, HallRescueAndUntiedLacesLeadOn) {
  PlayFrom hall(SceneId::ep3_hall, "1\nk");
  ASSERT_EQ(hall.run(), End::waiting);
  EXPECT_EQ(hall.scene(), "ep3_shoelaces");
  PlayFrom laces(SceneId::ep3_shoelaces, "1\nk2\nk");
  ASSERT_EQ(laces.run(), End::waiting);
  EXPECT_EQ(laces.scene(), "ep3_talk");
}

// The talk ends right after the key wait of the dialogue that completes the
// three questions, without the question list being shown again.
TEST(Episode3, TalkEndsRightAfterTheDialogueThatCompletesTheThreeQuestions) {
  struct Case {
    const char* keys;
    int answers;
  };
  const std::vector<Case> cases = {
      {"3\nk3\nk1\nk2\nk", 4},
      {"1\nk2\nk3\nk", 3},
      {"2\nk2\nk1\nk1\nk3\nk", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PlayFrom play(SceneId::ep3_talk, c.keys);
    WaitLog log(play);
    ASSERT_EQ(play.run(), End::waiting);
    std::vector<std::string> expected;
    for (int i = 0; i < c.answers; ++i) {
      expected.push_back("ep3_talk:line");
      expected.push_back("ep3_talk:key");
    }
    expected.push_back("ep3_farewell:key");
    EXPECT_EQ(log.entries, expected);
  }
}

// Each speech: the label at column 11, the opening quote at column 17; each
// continuation line starts at column 18. The agent opens by repeating the
// question, and every dialogue is light grey.
TEST(Episode3, DialoguesAreLaidOutInSpeechesAndContinuationLines) {
  struct Case {
    const char* answer;
    const char* opening;
    int speeches;
    int continuations;
  };
  const std::vector<Case> cases = {
      {"1", "          SINÄ: 'Paljonko kello on?'", 5, 7},
      {"2", "          SINÄ: 'Tuota noin...'", 6, 8},
      {"3", "          SINÄ: 'Miksi?'", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    PlayFrom play(SceneId::ep3_talk, std::string(c.answer) + "\n");
    ASSERT_EQ(play.run(), End::waiting);
    ASSERT_EQ(play.waitKind(), WaitKind::key);
    const int prompt = rowContaining(play, std::string("Mitä kysyt??? ") + c.answer);
    ASSERT_GT(prompt, 0);
    EXPECT_EQ(play.row(prompt + 1), "");
    EXPECT_EQ(play.row(prompt + 2), c.opening);

    int speeches = 0;
    int continuations = 0;
    int last = prompt + 2;
    for (int r = prompt + 2; r <= 24 && !play.row(r).empty(); ++r) {
      SCOPED_TRACE(play.row(r));
      last = r;
      const std::string attributes = play.attributes(r);
      EXPECT_EQ(attributes.find_first_not_of(".7"), std::string::npos);
      const std::size_t indent = attributes.find_first_not_of('.');
      if (indent == 10) {
        ++speeches;
        const std::string row = play.row(r);
        EXPECT_TRUE(row.substr(10, 6) == "SINÄ:" || row.substr(10, 5) == "HEKA:");
        EXPECT_EQ(cellAt(play, r, 15), ':');
        EXPECT_EQ(cellAt(play, r, 16), ' ');
        EXPECT_EQ(cellAt(play, r, 17), '\'');
      } else {
        ++continuations;
        EXPECT_EQ(indent, 17u);
      }
    }
    EXPECT_EQ(speeches, c.speeches);
    EXPECT_EQ(continuations, c.continuations);
    EXPECT_EQ(play.row(last).back(), '\'');
  }
}

TEST(Episode3, FarewellClosesWithTheKeyWaitLineIndented24InYellow) {
  testing::expectClosingScreen(SceneId::ep3_farewell, 24, "ep4_heading");
}

}  // namespace
}  // namespace orvokki
