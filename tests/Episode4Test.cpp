// SPDX-License-Identifier: GPL-2.0-or-later
// The roads through the last episode: the window that is washed only with both
// the brush and the detergent, the capture that runs on below it and scrolls,
// the closet, the sling that fires only with the autograph, and the happy
// ending in brown that falls through to the end screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/StoryHarness.h"

namespace orvokki::testing {
namespace {

constexpr std::string_view kPressKey = "                           PAINA jotain nappia...";

using Episode4Play = EpisodePlay<SceneId::ep4_heading>;

// The row of the last prompt on the screen (counted from 1), or 0.
int promptRow(const Wait& wait) {
  int found = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (wait.rows[static_cast<std::size_t>(r - 1)].starts_with("Mitä teet")) found = r;
  }
  return found;
}

// What an outcome printed below the prompt line: its rows up to the last one
// with text.
std::vector<std::string> belowPrompt(const Wait& wait) {
  const int prompt = promptRow(wait);
  std::vector<std::string> out(wait.rows.begin() + prompt, wait.rows.end());
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// The narration lines at the top of a screen: rows 2 onwards, up to the first
// empty row.
std::vector<std::string> narration(const Wait& wait) {
  std::vector<std::string> out;
  for (std::size_t r = 1; r < wait.rows.size() && !wait.rows[r].empty(); ++r) {
    out.push_back(wait.rows[r]);
  }
  return out;
}

bool lists(const Wait& wait, std::string_view option) {
  for (const std::string& row : wait.rows) {
    if (row == option) return true;
  }
  return false;
}

std::size_t indentOf(const std::string& row) {
  return row.find_first_not_of(' ');
}

constexpr FlagSet kBothTools = Flag::roofClimbed | Flag::watchGamePlayed;

TEST(Episode4, ShortestRoadRunsThroughEveryScreenToTheEndScreenWithoutTheDeathLine) {
  Episode4Play p(
      "k"         // heading
      "2\nk3\nk"  // window: roof, watch game
      "1\nkk"     // window: wash; captured
      "3\nk"      // closet: teeth; escape
      "3\nk1\nk"  // sling: autograph, fire; shot
      "k"         // finale
      "kkkk");    // end screen and closing screen
  EXPECT_EQ(p.run(), End::finished);

  const std::vector<std::string> expected = {
      "ep4_heading:key",                     //
      "ep4_window:line",  "ep4_window:key",  // roof
      "ep4_window:line",  "ep4_window:key",  // watch
      "ep4_window:line",  "ep4_window:key",  // windows washed
      "ep4_captured:key",                    //
      "ep4_closet:line",                     // teeth: no key wait
      "ep4_escape:key",                      //
      "ep4_sling:line",   "ep4_sling:key",   // autograph
      "ep4_sling:line",                      // fire: no key wait
      "ep4_shot:key",     "ep4_finale:key",  //
      "end_screen:key",   "closing:key",     // two keystrokes each
  };
  EXPECT_EQ(p.road(), expected);

  // The heading stands three columns further right than those of the other
  // episodes.
  const Wait& heading = p.waits.front();
  EXPECT_EQ(heading.rows[12], std::string(30, ' ') + "E P I S O D E   4");
  EXPECT_EQ(heading.rows[14], std::string(34, ' ') + "- Pena -");

  const Wait& end = p.waits[15];
  EXPECT_EQ(end.rows[0], "");
  EXPECT_EQ(end.rows[1], std::string(35, ' ') + "The End");
  EXPECT_EQ(p.waits[16].rows[7], "                  Kiitos pelaamisesta!");

  EXPECT_TRUE(p.play.isSet(Flag::roofClimbed));
  EXPECT_TRUE(p.play.isSet(Flag::watchGamePlayed));
  EXPECT_TRUE(p.play.isSet(Flag::autographAttached));
  EXPECT_FALSE(p.play.isSet(Flag::died));
}

// The screens as they first appear: their narration line counts and indents,
// the prompts and the closing key-wait lines.
TEST(Episode4, EachScreenShowsItsNarrationPromptOrKeyWaitLine) {
  struct Case {
    const char* name;
    SceneId scene;
    std::size_t narrationLines;
    std::string_view lastRow;  // the prompt, or the closing key-wait line
  };
  const Case cases[] = {
      {"window", SceneId::ep4_window, 5, "Mitä teet ??? █"},
      {"closet", SceneId::ep4_closet, 14, "Mitä teet??? █"},
      {"escape", SceneId::ep4_escape, 8, kPressKey},
      {"sling", SceneId::ep4_sling, 8, "Mitä teet ??? █"},
      {"shot", SceneId::ep4_shot, 10, kPressKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode4Play p("", c.scene);
    ASSERT_EQ(p.run(), End::waiting);
    const Wait& w = p.last();
    EXPECT_EQ(w.rows[0], "");
    const std::vector<std::string> lines = narration(w);
    EXPECT_EQ(lines.size(), c.narrationLines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(indentOf(lines[i]), 10u) << "line " << i + 1;
      EXPECT_EQ(w.colours[i + 1].find_first_not_of("7."), std::string::npos) << "line " << i + 1;
    }
    // A blank row, then the options or the key-wait line.
    EXPECT_EQ(w.rows[lines.size() + 1], "");
    int last = kRows;
    while (w.rows[static_cast<std::size_t>(last - 1)].empty()) --last;
    EXPECT_EQ(w.rows[static_cast<std::size_t>(last - 1)], c.lastRow);
    if (c.lastRow == kPressKey) {
      EXPECT_EQ(w.colours[static_cast<std::size_t>(last - 1)].find_first_not_of("e."),
                std::string::npos);
    }
  }
}

TEST(Episode4, WindowIsWashedOnlyAfterBothTheRoofAndTheWatchGame) {
  struct Case {
    const char* name;
    std::string_view before;
    bool succeeds;
  };
  const Case cases[] = {
      {"nothing fetched", "", false},
      {"brush only", "2\nk", false},
      {"detergent only", "3\nk", false},
      {"brush, then detergent", "2\nk3\nk", true},
      {"detergent, then brush", "3\nk2\nk", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode4Play p("", SceneId::ep4_window);
    p.play.then(c.before).then("1\nk");
    ASSERT_EQ(p.run(), End::waiting);
    const Wait& outcome = p.waits[p.waits.size() - 2];
    ASSERT_EQ(outcome.scene, "ep4_window");
    ASSERT_EQ(outcome.kind, WaitKind::key);
    const std::vector<std::string> text = belowPrompt(outcome);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), "");
    EXPECT_EQ(text.size(), c.succeeds ? 4u : 2u);  // the blank line and 3 lines, or 1
    EXPECT_EQ(p.last().scene, c.succeeds ? "ep4_captured" : "ep4_window");
    if (!c.succeeds) {
      EXPECT_EQ(p.last().kind, WaitKind::line);
      EXPECT_EQ(p.last().rows, p.waits[p.waits.size() - 3].rows) << "the scene is shown again";
    }
  }
}

TEST(Episode4, FetchingTheToolsTellsItsStoryOnceAndHidesItsOption) {
  Episode4Play p("2\nk3\nk", SceneId::ep4_window);
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.road(),
            (std::vector<std::string>{"ep4_window:line", "ep4_window:key", "ep4_window:line",
                                      "ep4_window:key", "ep4_window:line"}));
  EXPECT_EQ(belowPrompt(p.waits[1]).size(), 1u + 8u);  // the roof
  EXPECT_EQ(belowPrompt(p.waits[3]).size(), 1u + 5u);  // the watch game

  // Numbers are kept: with the roof used, option 3 is still option 3.
  EXPECT_TRUE(lists(p.waits[2], "1) Siivoat ikkunat"));
  EXPECT_FALSE(lists(p.waits[2], "2) Kiipeät katolle"));
  EXPECT_TRUE(lists(p.waits[2], "3) Pelaat kellossasi olevaa Pelastakaa agenttimies Raija -peliä"));
  // With both used, option 1 stands alone between its blank lines.
  const Wait& alone = p.last();
  EXPECT_EQ(alone.rows[6], "");
  EXPECT_EQ(alone.rows[7], "1) Siivoat ikkunat");
  EXPECT_EQ(alone.rows[8], "");
  EXPECT_EQ(alone.rows[9], "Mitä teet ??? █");  // with the cursor after it
}

TEST(Episode4, UsedOptionsAreSilentRedisplays) {
  struct Case {
    const char* name;
    SceneId scene;
    FlagSet flags;
    std::string_view answer;
    std::string_view hiddenOption;
  };
  const Case cases[] = {
      {"window, roof used", SceneId::ep4_window, bit(Flag::roofClimbed), "2", "2) Kiipeät katolle"},
      {"window, watch used", SceneId::ep4_window, bit(Flag::watchGamePlayed), "3",
       "3) Pelaat kellossasi olevaa Pelastakaa agenttimies Raija -peliä"},
      {"sling, autograph attached", SceneId::ep4_sling, bit(Flag::autographAttached), "3",
       "3) Katsot nimmariasi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSilentRedisplay(c.scene, c.flags, c.answer);
    Episode4Play p("", c.scene, c.flags);
    ASSERT_EQ(p.run(), End::waiting);
    EXPECT_FALSE(lists(p.last(), c.hiddenOption));
  }
}

TEST(Episode4, AnswersAreMatchedExactly) {
  struct Case {
    const char* name;
    SceneId scene;
    FlagSet flags;
    std::string_view answer;
  };
  const Case cases[] = {
      {"empty line at the window", SceneId::ep4_window, kBothTools, "\n"},
      {"number with a blank after it", SceneId::ep4_window, kBothTools, "1 \n"},
      {"leading zero", SceneId::ep4_closet, 0, "03\n"},
      {"full stop", SceneId::ep4_closet, 0, "3.\n"},
      {"an option the closet does not have", SceneId::ep4_closet, 0, "4\n"},
      {"sling ready, number with a blank", SceneId::ep4_sling, bit(Flag::autographAttached),
       "1 \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode4Play p(c.answer, c.scene, c.flags);
    ASSERT_EQ(p.run(), End::waiting);
    ASSERT_EQ(p.waits.size(), 2u);
    EXPECT_EQ(p.last().scene, sceneName(c.scene));
    EXPECT_EQ(p.last().kind, WaitKind::line);
    EXPECT_EQ(p.last().rows, p.waits[0].rows);
  }
}

TEST(Episode4, CaptureRunsOnBelowTheWindowSceneAndScrollsItsTopAway) {
  Episode4Play p("1\nkk", SceneId::ep4_window, kBothTools);
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.road(), (std::vector<std::string>{"ep4_window:line", "ep4_window:key",
                                                "ep4_captured:key", "ep4_closet:line"}));
  const Wait& washed = p.waits[1];
  const Wait& captured = p.waits[2];

  // The window screen took 10 rows down to its prompt, the washing 4 more and
  // the capture 19: 33 in all, so the first 10 have scrolled off and the
  // washing text now starts the screen.
  const int prompt = promptRow(washed);
  ASSERT_EQ(prompt, 10);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(captured.rows[static_cast<std::size_t>(r - 1)],
              washed.rows[static_cast<std::size_t>(prompt + r - 1)])
        << "row " << r;
  }
  EXPECT_EQ(promptRow(captured), 0);
  EXPECT_EQ(captured.rows[4], "");
  for (int r = 6; r <= 21; ++r) {
    EXPECT_EQ(indentOf(captured.rows[static_cast<std::size_t>(r - 1)]), 10u) << "row " << r;
  }
  EXPECT_EQ(captured.rows[21], "");
  EXPECT_EQ(captured.rows[22], kPressKey);
  EXPECT_EQ(captured.colours[22].find_first_not_of("e."), std::string::npos);
  EXPECT_EQ(captured.rows[23], "");

  // The closet starts on a cleared screen.
  const Wait& closet = p.last();
  EXPECT_EQ(closet.rows[0], "");
  for (const std::string& row : closet.rows) EXPECT_NE(row, kPressKey);
}

TEST(Episode4, TeethChatteringAlwaysLeadsOutOfTheCloset) {
  struct Case {
    const char* name;
    std::string_view before;
    std::size_t keyWaits;  // the outcomes of "1" and "2" before it
  };
  const Case cases[] = {
      {"at once", "", 0},
      {"after struggling", "1\nk", 1},
      {"after chatting", "2\nk", 1},
      {"after everything twice", "1\nk2\nk1\nk2\nk", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode4Play p(c.before, SceneId::ep4_closet);
    p.play.then("3\n");
    ASSERT_EQ(p.run(), End::waiting);
    // Each "1" or "2" costs a prompt and a key wait; "3" goes on without one.
    ASSERT_EQ(p.waits.size(), 2 * c.keyWaits + 2);
    EXPECT_EQ(p.waits[p.waits.size() - 2].scene, "ep4_closet");
    EXPECT_EQ(p.waits[p.waits.size() - 2].kind, WaitKind::line);
    EXPECT_EQ(p.last().scene, "ep4_escape");
    EXPECT_EQ(p.play.state.flags, 0u);
  }
}

TEST(Episode4, StrugglingAndChattingTellTheirLinesAndStayInTheCloset) {
  Episode4Play p("1\nk2\nk", SceneId::ep4_closet);
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.road(),
            (std::vector<std::string>{"ep4_closet:line", "ep4_closet:key", "ep4_closet:line",
                                      "ep4_closet:key", "ep4_closet:line"}));
  EXPECT_EQ(belowPrompt(p.waits[1]).size(), 1u + 1u);
  EXPECT_EQ(belowPrompt(p.waits[3]).size(), 1u + 2u);
  EXPECT_EQ(p.last().rows, p.waits[0].rows);
}

TEST(Episode4, SlingFiresOnlyWithTheAutographAttached) {
  // Fire twice without it, weigh the situation twice, fetch the autograph,
  // then fire.
  Episode4Play p("1\nk1\nk2\nk2\nk3\nk1\n", SceneId::ep4_sling);
  ASSERT_EQ(p.run(), End::waiting);
  const std::vector<std::string> expected = {
      "ep4_sling:line", "ep4_sling:key",  // hesitation
      "ep4_sling:line", "ep4_sling:key",  // hesitation again
      "ep4_sling:line", "ep4_sling:key",  // how serious it is
      "ep4_sling:line", "ep4_sling:key",  // and again
      "ep4_sling:line", "ep4_sling:key",  // the autograph
      "ep4_sling:line",                   // fire: no text, no key wait
      "ep4_shot:key",
  };
  ASSERT_EQ(p.road(), expected);
  EXPECT_EQ(belowPrompt(p.waits[1]).size(), 1u + 4u);
  EXPECT_EQ(belowPrompt(p.waits[3]), belowPrompt(p.waits[1]));
  EXPECT_EQ(belowPrompt(p.waits[5]).size(), 1u + 3u);
  EXPECT_EQ(belowPrompt(p.waits[7]), belowPrompt(p.waits[5]));
  EXPECT_EQ(belowPrompt(p.waits[9]).size(), 1u + 3u);
  EXPECT_TRUE(lists(p.waits[8], "3) Katsot nimmariasi"));
  EXPECT_FALSE(lists(p.waits[10], "3) Katsot nimmariasi"));
  EXPECT_TRUE(p.play.isSet(Flag::autographAttached));
}

TEST(Episode4, FinaleIsBrownIndentedSevenAndClosesInGrey) {
  Episode4Play p("kk", SceneId::ep4_finale);
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.road(), (std::vector<std::string>{"ep4_finale:key", "end_screen:key"}));
  const Wait& finale = p.waits[0];

  EXPECT_EQ(finale.rows[0], "");
  const std::vector<std::string> lines = narration(finale);
  ASSERT_EQ(lines.size(), 11u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(indentOf(lines[i]), 7u);
    const std::string& colours = finale.colours[i + 1];
    EXPECT_EQ(colours.find_first_not_of(".6"), std::string::npos) << colours;
    EXPECT_NE(colours.find('6'), std::string::npos);
  }
  EXPECT_EQ(finale.rows[12], "");
  EXPECT_EQ(finale.rows[13], kPressKey);
  EXPECT_EQ(finale.colours[13],
            std::string(27, '.') + "77777.777777.777777777" + std::string(80 - 27 - 22, '.'));
  for (std::size_t r = 14; r < finale.rows.size(); ++r) EXPECT_EQ(finale.rows[r], "");

  // The end screen follows at once, in grey and without the death line.
  const Wait& end = p.last();
  EXPECT_EQ(end.rows[0], "");
  EXPECT_EQ(end.rows[1], std::string(35, ' ') + "The End");
  EXPECT_EQ(end.colours[3].find_first_not_of(".7"), std::string::npos);  // the credits heading
}

}  // namespace
}  // namespace orvokki::testing
