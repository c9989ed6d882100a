// SPDX-License-Identifier: GPL-2.0-or-later
// The roads through the first episode: the office with the key among the
// flowers and the flower-pot picture, the corridor and its hatch, the stuck lift
// with its hidden skip code, the shaft, both deaths, and the roof with the
// landing that continues on the same screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/StoryHarness.h"

namespace orvokki::testing {
namespace {

constexpr std::string_view kSkipCode = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8";

using Episode1Play = EpisodePlay<SceneId::ep1_heading>;

bool isPrompt(const std::string& row) {
  return row.starts_with("Mitä teet") || row.starts_with("MITÄ teet");
}

// The row of the last prompt on the screen (counted from 1), or 0.
int promptRow(const Wait& wait) {
  int found = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (isPrompt(wait.rows[static_cast<std::size_t>(r - 1)])) found = r;
  }
  return found;
}

// What an outcome printed below the prompt line: its rows up to the last one
// with text.
std::vector<std::string> belowPrompt(const Wait& wait) {
  std::vector<std::string> out(wait.rows.begin() + promptRow(wait), wait.rows.end());
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// The characters of a row (the rows are UTF-8: characters, not bytes).
std::size_t characterCount(const std::string& row) {
  std::size_t characters = 0;
  for (const char c : row) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

// A narration line: indented exactly 10 blanks and within 78 characters.
bool isNarration(const std::string& row) {
  return row.find_first_not_of(' ') == 10 && characterCount(row) <= 78;
}

bool onlyColour(const std::string& attributes, char colour) {
  return attributes.find_first_not_of(std::string(1, colour) + ".") == std::string::npos;
}

TEST(Episode1, HeadingScreenThenTheOffice) {
  Episode1Play p("k");
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.road(), (std::vector<std::string>{"ep1_heading:key", "ep1_office:line"}));
  const Wait& heading = p.waits[0];
  EXPECT_EQ(heading.rows[12], std::string(27, ' ') + "E P I S O D E   1");
  EXPECT_EQ(heading.rows[14], std::string(27 + 4, ' ') + "- Talo -");
  EXPECT_TRUE(onlyColour(heading.colours[12], '7'));
}

// Each screen as it is first shown: "N" stands for a narration line indented
// 10 blanks, "C" for one in column 1; the other rows are exact. The last row
// is the prompt with the block cursor after it.
TEST(Episode1, EachScreenShowsItsNarrationOptionsAndPrompt) {
  struct Case {
    const char* name;
    SceneId scene;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"office",
       SceneId::ep1_office,
       {"C", "", "1) Kastelet kukat", "", "2) Ota pöydällä oleva taskulamppu mukaasi", "",
        "3) Lähdet tapaamaan Hekaa", "", "Mitä teet??? █"}},
      {"corridor",
       SceneId::ep1_corridor,
       {"N", "N", "", "1) Menet hissillä", "2) Menet portaita pitkin", "3) Menet kattoluukusta",
        "4) Menet takaisin toimistoosi", "", "MITÄ teet?? █"}},
      {"lift",
       SceneId::ep1_lift,
       {"N", "", "1) Painat hätä nappulaa",
        "2) Tönäiset hissin kattoluukun auki ja kiipeät hissin päälle", "", "Mitä teet??? █"}},
      {"shaft",
       SceneId::ep1_shaft,
       {"", "N", "N", "", "1) Huudat äitiä", "2) Tanssit ripaskaa", "3) Kiipeät", "",
        "Mitä teet??? █"}},
      {"crash",
       SceneId::ep1_crash,
       {"", "N", "N", "N", "N", "N", "", "1) Kiipeät", "2) Et kiipeä", "", "Mitä teet??? █"}},
      {"roof",
       SceneId::ep1_roof,
       {"", "N", "N", "", "1) Hyppää alas",
        "2) Yhdistä hius, sinitarraa, jakoavain ja tennispallo toisiinsa",
        "3) Yhdistä lakana, kampa, kitarankieli ja sanakirja toisiinsa", "", "Mitä teet??? █"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode1Play p("", c.scene);
    ASSERT_EQ(p.run(), End::waiting);
    const Wait& w = p.last();
    ASSERT_EQ(w.kind, WaitKind::line);
    for (std::size_t r = 0; r < kRows; ++r) {
      SCOPED_TRACE("row " + std::to_string(r + 1));
      const std::string expected = r < c.rows.size() ? c.rows[r] : "";
      const std::string& colours = w.colours[r];
      if (expected == "N") {
        EXPECT_TRUE(isNarration(w.rows[r])) << w.rows[r];
        EXPECT_TRUE(onlyColour(colours, '7'));
      } else if (expected == "C") {
        EXPECT_NE(w.rows[r].front(), ' ');
        EXPECT_LE(characterCount(w.rows[r]), 78u);
        EXPECT_TRUE(onlyColour(colours, '7'));
      } else {
        EXPECT_EQ(w.rows[r], expected);
        if (expected.size() > 1 && expected[1] == ')') {
          EXPECT_TRUE(onlyColour(colours, 'e'));
        }
        if (isPrompt(expected)) {
          EXPECT_EQ(colours.find_first_not_of("7.f"), std::string::npos);  // f: the cursor
        }
      }
    }
  }
}

// Every outcome with text, with its flags: a blank line, then exactly its
// number of narration lines below the prompt, the flag it sets, a key wait, and
// the scene that follows.
TEST(Episode1, EveryOutcomeWithTextPrintsItsLinesSetsItsFlagAndWaits) {
  constexpr FlagSet none = 0;
  struct Case {
    const char* name;
    SceneId scene;
    FlagSet flags;
    std::string_view answer;
    std::size_t lines;
    FlagSet sets;
    SceneId next;
  };
  const Case cases[] = {
      {"office: torch", SceneId::ep1_office, none, "2", 2, bit(Flag::torchTaken),
       SceneId::ep1_office},
      {"office: door locked", SceneId::ep1_office, bit(Flag::torchTaken), "3", 3, none,
       SceneId::ep1_office},
      {"office: door opens", SceneId::ep1_office, bit(Flag::flowersWatered), "3", 3, none,
       SceneId::ep1_corridor},
      {"corridor: lift", SceneId::ep1_corridor, none, "1", 4, none, SceneId::ep1_lift},
      {"corridor: stairs", SceneId::ep1_corridor, none, "2", 4, bit(Flag::stairsTried),
       SceneId::ep1_corridor},
      {"corridor: no hatch to be seen", SceneId::ep1_corridor, none, "3", 2, none,
       SceneId::ep1_corridor},
      {"corridor: no hatch to be seen, tube in pocket", SceneId::ep1_corridor,
       bit(Flag::emergencyButtonPressed), "3", 2, none, SceneId::ep1_corridor},
      {"corridor: hatch shut", SceneId::ep1_corridor, bit(Flag::torchTaken), "3", 3, none,
       SceneId::ep1_corridor},
      {"lift: button", SceneId::ep1_lift, none, "1", 5, bit(Flag::emergencyButtonPressed),
       SceneId::ep1_lift},
      {"lift: hatch without the button", SceneId::ep1_lift, none, "2", 1, none, SceneId::ep1_lift},
      {"shaft: mother", SceneId::ep1_shaft, none, "1", 4, none, SceneId::ep1_shaft},
      {"shaft: dance", SceneId::ep1_shaft, none, "2", 5, none, SceneId::ep1_crash},
      {"shaft: climb", SceneId::ep1_shaft, none, "3", 2, none, SceneId::ep1_shaft},
      {"crash: climb", SceneId::ep1_crash, none, "1", 1, bit(Flag::shaftClimbed),
       SceneId::ep1_corridor},
      {"crash: stay", SceneId::ep1_crash, none, "2", 5, bit(Flag::died), SceneId::end_screen},
      {"roof: jump without the gadget", SceneId::ep1_roof, bit(Flag::ballBuilt), "1", 3,
       bit(Flag::died), SceneId::end_screen},
      {"roof: ball", SceneId::ep1_roof, none, "2", 3, bit(Flag::ballBuilt), SceneId::ep1_roof},
      {"roof: gadget", SceneId::ep1_roof, none, "3", 4, bit(Flag::gadgetBuilt), SceneId::ep1_roof},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode1Play p(std::string(c.answer) + "\nk", c.scene, c.flags);
    ASSERT_EQ(p.run(), End::waiting);
    ASSERT_EQ(p.waits.size(), 3u);
    const Wait& outcome = p.waits[1];
    ASSERT_EQ(outcome.scene, sceneName(c.scene));
    ASSERT_EQ(outcome.kind, WaitKind::key);
    const std::vector<std::string> text = belowPrompt(outcome);
    ASSERT_EQ(text.size(), 1 + c.lines);
    EXPECT_EQ(text[0], "");
    for (std::size_t i = 1; i < text.size(); ++i) EXPECT_TRUE(isNarration(text[i])) << text[i];
    const int first = promptRow(outcome) + 1;
    for (int r = first; r < first + static_cast<int>(text.size()); ++r) {
      EXPECT_TRUE(onlyColour(outcome.colours[static_cast<std::size_t>(r - 1)], '7'));
    }
    EXPECT_EQ(p.play.state.flags, c.flags | c.sets);
    EXPECT_EQ(p.last().scene, sceneName(c.next));
  }
}

TEST(Episode1, ShortestRoadEndsWithTheLandingBelowTheRoofScreen) {
  Episode1Play p(
      "k"             // heading
      "1\nk2\nk3\nk"  // office: flowers, torch, door
      "1\nk"          // corridor: lift
      "1\nk2\n"       // lift: button, hatch
      "2\nk1\nk"      // shaft: dance; crash: climb
      "3\n"           // corridor: hatch
      "3\nk1\nk");    // roof: gadget, jump; landing
  ASSERT_EQ(p.run(), End::waiting);
  const std::vector<std::string> expected = {
      "ep1_heading:key",   "ep1_office:line",   "ep1_office:key",
      "ep1_office:line",   "ep1_office:key",    "ep1_office:line",
      "ep1_office:key",    "ep1_corridor:line", "ep1_corridor:key",
      "ep1_lift:line",     "ep1_lift:key",      "ep1_lift:line",  // the hatch: no key wait
      "ep1_shaft:line",    "ep1_shaft:key",     "ep1_crash:line",
      "ep1_crash:key",
      "ep1_corridor:line",                                        // the hatch: no key wait
      "ep1_roof:line",     "ep1_roof:key",      "ep1_roof:line",  // the jump: no key wait
      "ep1_landing:key",   "ep2_heading:key",
  };
  EXPECT_EQ(p.road(), expected);
  EXPECT_EQ(p.play.state.flags, Flag::flowersWatered | Flag::torchTaken |
                                    Flag::emergencyButtonPressed | Flag::shaftClimbed |
                                    Flag::gadgetBuilt);

  // The roof's screen stays: the landing runs on below its answer line.
  const Wait& roof = p.waits[19];
  const Wait& landing = p.waits[20];
  const int answerRow = promptRow(roof);
  ASSERT_EQ(answerRow, 8);  // with the ball not made, option 2 is still listed
  for (std::size_t r = 0; r + 1 < static_cast<std::size_t>(answerRow); ++r) {
    EXPECT_EQ(landing.rows[r], roof.rows[r]) << "row " << r + 1;
  }
  EXPECT_EQ(landing.rows[7], "Mitä teet??? 1");
  EXPECT_EQ(landing.rows[8], "");
  for (std::size_t r = 9; r < 16; ++r) {
    EXPECT_TRUE(isNarration(landing.rows[r])) << "row " << r + 1 << ": " << landing.rows[r];
    EXPECT_TRUE(onlyColour(landing.colours[r], '7'));
  }
  EXPECT_EQ(landing.rows[16], "");
  EXPECT_EQ(landing.rows[17], "                        JATKA painamalla nappia...");
  EXPECT_EQ(landing.colours[17],
            std::string(24, '.') + "eeeee.eeeeeeeeee.eeeeeeeee" + std::string(30, '.'));
  for (std::size_t r = 18; r < kRows; ++r) EXPECT_EQ(landing.rows[r], "") << "row " << r + 1;

  // The next episode's heading clears the screen.
  EXPECT_EQ(p.last().rows[0], "");
  EXPECT_EQ(p.last().rows[12], std::string(27, ' ') + "E P I S O D E   2");
}

// The flower pot is drawn after the watering text, in the margin beside it,
// and is gone when the office is shown again.
TEST(Episode1, WateringTheFlowersDrawsTheFlowerPotInTheMargin) {
  Episode1Play p("1\nk", SceneId::ep1_office);
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.road(),
            (std::vector<std::string>{"ep1_office:line", "ep1_office:key", "ep1_office:line"}));
  EXPECT_TRUE(p.play.isSet(Flag::flowersWatered));
  const Wait& before = p.waits[0];
  const Wait& drawn = p.waits[1];

  // Exactly the picture inside its box...
  const auto box = countColours(drawn.screen, 19, 133, 60, 210);
  EXPECT_EQ(box[4], 787);
  EXPECT_EQ(box[6], 754);
  EXPECT_EQ(box[14], 247);
  EXPECT_EQ(box[2], 127);
  EXPECT_EQ(box[0], 42 * 78 - 787 - 754 - 247 - 127);
  // ...and nothing of it outside: no red, brown or green anywhere else, and
  // no yellow beyond what the options already had.
  EXPECT_EQ(drawn.pixels[4], 787);
  EXPECT_EQ(drawn.pixels[6], 754);
  EXPECT_EQ(drawn.pixels[2], 127);
  EXPECT_EQ(drawn.pixels[14], before.pixels[14] + 247);

  // The text stays whole beside it: the prompt and answer on row 9, the blank
  // line and the four narration lines from column 11.
  EXPECT_EQ(drawn.rows[8], "Mitä teet??? 1");
  for (int r = 11; r <= 14; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    std::string text;
    for (int c = 9; c <= kColumns; ++c) {
      const CellReading cell = readCell(drawn.screen, r, c);
      ASSERT_NE(cell.kind, CellReading::Kind::notText) << "column " << c;
      ASSERT_TRUE(cell.kind == CellReading::Kind::blank || cell.colour == 7) << "column " << c;
      text.push_back(static_cast<char>(cell.character));
    }
    EXPECT_EQ(text.find_first_not_of(' '), 2u) << "the narration starts in column 11";
  }
  // Four lines exactly: beside the foot of the pot and below it, nothing more.
  for (int r = 15; r <= 16; ++r) {
    for (int c = 9; c <= kColumns; ++c) {
      EXPECT_EQ(readCell(drawn.screen, r, c).kind, CellReading::Kind::blank)
          << "row " << r << ", column " << c;
    }
  }
  for (int r = 17; r <= kRows; ++r) EXPECT_EQ(drawn.rows[static_cast<std::size_t>(r - 1)], "");

  const Wait& again = p.last();
  EXPECT_EQ(again.pixels[4] + again.pixels[6] + again.pixels[2], 0);
  EXPECT_EQ(again.rows[2], "");  // option 1 is gone, its blank lines stay
  EXPECT_EQ(again.rows[3], "2) Ota pöydällä oleva taskulamppu mukaasi");
}

TEST(Episode1, OfficeWithBothItemsTakenListsOnlyTheDoorBetweenItsBlankLines) {
  Episode1Play p("1\nk2\nk", SceneId::ep1_office);
  ASSERT_EQ(p.run(), End::waiting);
  const Wait& w = p.last();
  ASSERT_EQ(w.scene, "ep1_office");
  ASSERT_EQ(w.kind, WaitKind::line);
  const std::vector<std::string> expected = {
      "", "", "", "3) Lähdet tapaamaan Hekaa", "", "Mitä teet??? █"};
  EXPECT_EQ(std::vector<std::string>(w.rows.begin() + 1, w.rows.begin() + 7), expected);
  for (std::size_t r = 7; r < kRows; ++r) EXPECT_EQ(w.rows[r], "");
}

TEST(Episode1, DirectMovesGoOnWithoutTextOrKeyWait) {
  struct Case {
    const char* name;
    SceneId scene;
    FlagSet flags;
    std::string_view answer;
    SceneId next;
  };
  const Case cases[] = {
      {"corridor: open hatch", SceneId::ep1_corridor,
       Flag::torchTaken | Flag::emergencyButtonPressed, "3", SceneId::ep1_roof},
      {"corridor: back to the office", SceneId::ep1_corridor, bit(Flag::flowersWatered), "4",
       SceneId::ep1_office},
      {"lift: hatch after the button", SceneId::ep1_lift, bit(Flag::emergencyButtonPressed), "2",
       SceneId::ep1_shaft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode1Play p(std::string(c.answer) + "\n", c.scene, c.flags);
    ASSERT_EQ(p.run(), End::waiting);
    ASSERT_EQ(p.road(), (std::vector<std::string>{std::string(sceneName(c.scene)) + ":line",
                                                  std::string(sceneName(c.next)) + ":line"}));
    EXPECT_EQ(p.play.state.flags, c.flags);
    // The screen was cleared: it is the next scene's screen as a fresh start
    // with the same flags shows it.
    Episode1Play fresh("", c.next, c.flags);
    ASSERT_EQ(fresh.run(), End::waiting);
    EXPECT_EQ(p.last().rows, fresh.last().rows);
    EXPECT_EQ(p.last().pixels, fresh.last().pixels);
  }

  // The office remembers what was used before the detour.
  Episode1Play detour("4\n", SceneId::ep1_corridor, bit(Flag::flowersWatered));
  ASSERT_EQ(detour.run(), End::waiting);
  EXPECT_EQ(detour.last().rows[2], "");
  EXPECT_EQ(detour.last().rows[3], "2) Ota pöydällä oleva taskulamppu mukaasi");
}

// A used one-shot option, or an answer the scene does not know, shows the
// same screen again at once and changes nothing.
TEST(Episode1, UsedOptionsAndUnknownAnswersShowTheSceneAgainSilently) {
  struct Case {
    const char* name;
    SceneId scene;
    FlagSet flags;
    std::string_view answer;
  };
  const Case cases[] = {
      {"office: flowers watered", SceneId::ep1_office, bit(Flag::flowersWatered), "1"},
      {"office: torch taken", SceneId::ep1_office, bit(Flag::torchTaken), "2"},
      {"corridor: lift gone", SceneId::ep1_corridor, bit(Flag::shaftClimbed), "1"},
      {"corridor: stairs tried", SceneId::ep1_corridor, bit(Flag::stairsTried), "2"},
      {"lift: button pressed", SceneId::ep1_lift, bit(Flag::emergencyButtonPressed), "1"},
      {"roof: ball made", SceneId::ep1_roof, bit(Flag::ballBuilt), "2"},
      {"roof: gadget made", SceneId::ep1_roof, bit(Flag::gadgetBuilt), "3"},
      {"office: empty answer", SceneId::ep1_office, 0, ""},
      {"corridor: no option 5", SceneId::ep1_corridor, 0, "5"},
      {"lift: no option 3", SceneId::ep1_lift, 0, "3"},
      {"shaft: trailing blank", SceneId::ep1_shaft, 0, "2 "},
      {"crash: no option 3", SceneId::ep1_crash, 0, "3"},
      {"roof: full stop", SceneId::ep1_roof, 0, "1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSilentRedisplay(c.scene, c.flags, c.answer);
  }
}

TEST(Episode1, SkipCodeLeadsFromTheLiftToTheShaftOnlyWhenTypedExactlyThere) {
  struct Case {
    const char* name;
    SceneId scene;
    FlagSet flags;
    std::string typed;
    bool accepted;
  };
  const std::string code(kSkipCode);
  const Case cases[] = {
      {"exact", SceneId::ep1_lift, 0, code, true},
      {"after leading blanks", SceneId::ep1_lift, 0, "   " + code, true},
      {"after the button", SceneId::ep1_lift, bit(Flag::emergencyButtonPressed), code, true},
      {"with a trailing blank", SceneId::ep1_lift, 0, code + " ", false},
      {"cut short", SceneId::ep1_lift, 0, code.substr(0, code.size() - 1), false},
      {"at the corridor", SceneId::ep1_corridor, 0, code, false},
      {"at the shaft", SceneId::ep1_shaft, 0, code, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode1Play p(c.typed + "\nk", c.scene, c.flags);
    ASSERT_EQ(p.run(), End::waiting);
    EXPECT_EQ(p.play.state.flags, c.flags);
    if (!c.accepted) {
      ASSERT_EQ(p.waits.size(), 2u);
      EXPECT_EQ(p.last().scene, sceneName(c.scene));
      EXPECT_EQ(p.last().rows, p.waits[0].rows);
      continue;
    }
    ASSERT_EQ(p.road(),
              (std::vector<std::string>{"ep1_lift:line", "ep1_lift:key", "ep1_shaft:line"}));
    const Wait& notice = p.waits[1];
    const auto row = static_cast<std::size_t>(promptRow(notice));
    EXPECT_EQ(notice.rows[row - 1], "Mitä teet??? " + c.typed);
    EXPECT_EQ(notice.rows[row], "");
    EXPECT_EQ(notice.rows[row + 1], " EI PERKELE KEKSIT SALAKOODIN");
    EXPECT_TRUE(onlyColour(notice.colours[row + 1], '7'));
    for (std::size_t r = row + 2; r < kRows; ++r) EXPECT_EQ(notice.rows[r], "");
  }
}

// Skipping the button leaves the tube behind: back in the corridor the hatch
// stays shut and the lift is gone, so the roof cannot be reached.
TEST(Episode1, SkipCodeBeforeTheButtonLeavesTheHatchShutForGood) {
  Episode1Play p(std::string(kSkipCode) +
                     "\nk"   // notice
                     "2\nk"  // shaft: dance
                     "1\nk"  // crash: climb
                     "3\nk"  // corridor: hatch
                     "1\n",  // corridor: the lift
                 SceneId::ep1_lift, bit(Flag::torchTaken));
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.waits.size(), 10u);
  EXPECT_EQ(p.waits[7].scene, "ep1_corridor");
  EXPECT_EQ(belowPrompt(p.waits[7]).size(), 1u + 3u) << "the hatch is there but shut";
  EXPECT_EQ(p.waits[8].rows, p.waits[6].rows);
  EXPECT_EQ(p.waits[8].rows[3], "2) Menet portaita pitkin") << "the lift is no longer listed";
  EXPECT_EQ(p.last().scene, "ep1_corridor");
  EXPECT_EQ(p.last().rows, p.waits[8].rows) << "and answering 1 shows the corridor again";
  EXPECT_FALSE(p.play.isSet(Flag::emergencyButtonPressed));
  EXPECT_FALSE(p.play.isSet(Flag::died));
}

TEST(Episode1, BothDeathsWaitForAKeyThenShowTheDeathLineOnTheEndScreen) {
  struct Case {
    const char* name;
    SceneId scene;
    std::string_view keys;
  };
  const Case cases[] = {
      {"staying at the bottom of the shaft", SceneId::ep1_crash, "2\nk"},
      {"jumping from the roof without the gadget", SceneId::ep1_roof, "2\nk1\nk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Episode1Play p(c.keys, c.scene);
    ASSERT_EQ(p.run(), End::waiting);
    ASSERT_GE(p.waits.size(), 3u);
    const Wait& death = p.waits[p.waits.size() - 2];
    EXPECT_EQ(death.scene, sceneName(c.scene));
    EXPECT_EQ(death.kind, WaitKind::key);
    const Wait& end = p.last();
    EXPECT_EQ(end.scene, "end_screen");
    EXPECT_EQ(end.rows[0], "                  - Valitettavasti kuolit, pelaa uudelleen -");
    EXPECT_EQ(end.rows[1], "");
    EXPECT_EQ(end.rows[2], std::string(35, ' ') + "The End");
    EXPECT_TRUE(p.play.isSet(Flag::died));
  }
}

}  // namespace
}  // namespace orvokki::testing
