// SPDX-License-Identifier: GPL-2.0-or-later
// The last two screens: the end screen with its death line only after a death
// and its credits in columns, the closing screen, their two-keystroke waits,
// and keys typed ahead that carry the play through both to its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/StoryHarness.h"

namespace orvokki::testing {
namespace {

constexpr std::string_view kDeathLine =
    "                  - Valitettavasti kuolit, pelaa uudelleen -";

bool onlyColour(const std::string& attributes, char colour) {
  return attributes.find_first_not_of(std::string(1, colour) + ".") == std::string::npos;
}

// Whether a credit row has its layout: the role from column 19, one blank,
// dots up to column 53, one blank, and the names from column 55.
::testing::AssertionResult isCreditRow(const std::string& row, std::string_view role) {
  const std::string indent(18, ' ');
  if (!row.starts_with(indent + std::string(role) + " ."))
    return ::testing::AssertionFailure() << "no role \"" << role << "\" in column 19: " << row;
  const std::size_t dots = indent.size() + role.size() + 1;
  if (row.find_first_not_of('.', dots) != 53)
    return ::testing::AssertionFailure() << "the dots do not end in column 53: " << row;
  if (row.size() < 55 || row[53] != ' ' || row[54] == ' ')
    return ::testing::AssertionFailure() << "the names do not start in column 55: " << row;
  return ::testing::AssertionSuccess();
}

// The end screen as it waits for its keys, with `died` as given.
TEST(EndScenes, EndScreenRowsMoveUpOneWithoutTheDeathLine) {
  for (const bool died : {true, false}) {
    SCOPED_TRACE(died ? "died" : "survived");
    Play p;
    p.start = SceneId::end_screen;
    if (died) p.state.flags = bit(Flag::died);
    ASSERT_EQ(p.run(), End::waiting);
    ASSERT_EQ(p.scene(), "end_screen");
    ASSERT_EQ(p.waitKind(), WaitKind::key);

    const int shift = died ? 0 : -1;  // every row below the death line
    auto row = [&](int r) { return p.row(r + shift); };
    auto colours = [&](int r) { return p.attributes(r + shift); };
    if (died) {
      EXPECT_EQ(p.row(1), kDeathLine);
      EXPECT_TRUE(onlyColour(p.attributes(1), '7'));
    } else {
      EXPECT_EQ(p.row(1), "");
    }
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), std::string(35, ' ') + "The End");
    EXPECT_TRUE(onlyColour(colours(3), 'e'));
    EXPECT_EQ(row(4), "");
    EXPECT_EQ(row(5), "                             *  C R E D I T S  *");
    EXPECT_EQ(row(6), "");
    const char* credits[] = {"Idea",  "Juoni",       "Koodi",
                             "Kuvat", "Kompuutteri", "Varmuuskopioiden teko"};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(isCreditRow(row(7 + i), credits[i]));
    EXPECT_EQ(row(13), "");
    EXPECT_EQ(row(14), "                       *   S P E C I A L  T H A N K S  *");
    EXPECT_EQ(row(15), "");
    const char* thanks[] = {"iNSPIROINTi", "Beta-testaajat", "Muuten vaan"};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(isCreditRow(row(16 + i), thanks[i]));
    for (int r = 19; r <= 22; ++r) {
      const std::string text = row(r);
      EXPECT_EQ(text.find_first_not_of(' '), 54u) << "row " << r + shift << ": " << text;
    }
    for (int r = 5; r <= 22; ++r) EXPECT_TRUE(onlyColour(colours(r), '7')) << "row " << r + shift;
    for (int r = 23 + shift; r <= kRows; ++r) EXPECT_EQ(p.row(r), "") << "row " << r;
  }
}

TEST(EndScenes, ClosingScreenShowsWhereToWriteAndThanks) {
  Play p("kk");
  p.start = SceneId::end_screen;
  ASSERT_EQ(p.run(), End::waiting);
  ASSERT_EQ(p.scene(), "closing");
  EXPECT_EQ(p.row(1), "");
  EXPECT_EQ(p.row(2), "                  Palautetta voit lähettää osoitteeseen:");
  EXPECT_TRUE(onlyColour(p.attributes(2), '7'));
  EXPECT_EQ(p.row(3).find_first_not_of(' '), 18u);
  EXPECT_NE(p.row(3).find('@'), std::string::npos) << "an e-mail address";
  EXPECT_TRUE(onlyColour(p.attributes(3), 'e'));
  EXPECT_EQ(p.row(4), "                  Kotisivut:");
  EXPECT_EQ(p.row(5).find_first_not_of(' '), 18u);
  EXPECT_TRUE(onlyColour(p.attributes(5), 'e'));
  EXPECT_EQ(p.row(6), "");
  EXPECT_EQ(p.row(7), "");
  EXPECT_EQ(p.row(8), "                  Kiitos pelaamisesta!");
  EXPECT_TRUE(onlyColour(p.attributes(8), '7'));
  EXPECT_EQ(p.row(9), "");
  EXPECT_EQ(p.row(10).find_first_not_of(' '), 18u);
  EXPECT_TRUE(onlyColour(p.attributes(10), 'e'));
  for (int r = 11; r <= kRows; ++r) EXPECT_EQ(p.row(r), "") << "row " << r;
}

// Each screen needs two keystrokes, of any kind, and shows nothing of them.
TEST(EndScenes, EachScreenWaitsForTwoKeystrokesOfAnyKind) {
  struct Case {
    const char* name;
    std::vector<Keystroke> keys;
    End end;
    const char* scene;  // where the play waits, if it does
  };
  const Keystroke letter = characterKey('k');
  const Keystroke enter = characterKey(13, scan::kEnter);
  const Keystroke left = specialKey(scan::kLeft);
  const Keystroke f1 = specialKey(scan::kF1);
  const Case cases[] = {
      {"one key", {letter}, End::waiting, "end_screen"},
      {"two keys", {letter, letter}, End::waiting, "closing"},
      {"three keys", {letter, enter, letter}, End::waiting, "closing"},
      {"four keys", {letter, letter, letter, letter}, End::finished, nullptr},
      {"keys without a character", {left, f1, enter, left}, End::finished, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    p.start = SceneId::end_screen;
    std::vector<std::string> shown;  // the screen as each wait began
    p.host.onWait = [&](const WaitInfo&, const Screen& screen) {
      shown.clear();
      for (int r = 1; r <= kRows; ++r) shown.push_back(readRowText(screen, r));
    };
    for (const Keystroke& key : c.keys) p.host.addKey(key);
    ASSERT_EQ(p.run(), c.end);
    if (c.end == End::finished) continue;
    EXPECT_EQ(p.scene(), c.scene);
    // The keys taken so far have left the screen as it was.
    for (int r = 1; r <= kRows; ++r) {
      EXPECT_EQ(p.row(r), shown[static_cast<std::size_t>(r - 1)]) << "row " << r;
    }
  }
}

// Keys typed before a screen is complete count towards its wait.
TEST(EndScenes, KeysTypedAheadCarryThePlayThroughToItsEnd) {
  struct Case {
    const char* name;
    SceneId start;
    FlagSet flags;
    std::string_view before;  // typed one at a time
    std::string_view ahead;   // typed at once, at the first wait after `before`
    End end;
  };
  const Case cases[] = {
      {"four keys at the end screen", SceneId::end_screen, 0, "", "kkkk", End::finished},
      {"three keys at the end screen", SceneId::end_screen, 0, "", "kkk", End::waiting},
      {"five keys at the death", SceneId::ep1_crash, 0, "2\n", "kkkkk", End::finished},
      {"five keys at the last key wait of the happy ending", SceneId::ep4_finale,
       Flag::roofClimbed | Flag::watchGamePlayed | Flag::autographAttached, "", "kkkkk",
       End::finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p(c.before);
    p.start = c.start;
    p.state.flags = c.flags;
    p.ahead(c.ahead);
    EXPECT_EQ(p.run(), c.end);
    if (c.end == End::waiting) {
      EXPECT_EQ(p.scene(), "closing");
    }
  }
}

}  // namespace
}  // namespace orvokki::testing
