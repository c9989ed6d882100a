// SPDX-License-Identifier: GPL-2.0-or-later
// The first screens of a play: the title with its handgun drawn around rows of
// blanks, the briefing with the cover name asked for once, and the background
// story that the briefing offers and comes back from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/Pictures.h"
#include "tests/StoryHarness.h"

namespace orvokki::testing {
namespace {

bool onlyColour(const std::string& attributes, char colour) {
  return attributes.find_first_not_of(std::string(1, colour) + ".") == std::string::npos;
}

// The pixels that a piece of the handgun sets when it is drawn alone.
std::vector<bool> piecePixels(PictureId piece) {
  HeadlessHost host;
  Console console(host);
  console.setScreenMode();
  console.setColor(6);
  drawPicture(console, piece);
  std::vector<bool> set(console.screen().pixels.size());
  for (std::size_t i = 0; i < set.size(); ++i) set[i] = console.screen().pixels[i] == 6;
  return set;
}

// The scenes set colour 6 before each piece; the title's pieces set no colour
// of their own, the flower pot ends on its yellow centre.
TEST(Pictures, EachPieceLeavesItsColourInForce) {
  const std::pair<PictureId, int> cases[] = {
      {PictureId::titleCircle, 6}, {PictureId::titleLines, 6}, {PictureId::flowerPot, 14}};
  for (const auto& [piece, colour] : cases) {
    HeadlessHost host;
    Console console(host);
    console.setScreenMode();
    console.setColor(6);
    drawPicture(console, piece);
    EXPECT_EQ(console.currentColor(), colour) << static_cast<int>(piece);
  }
}

TEST(TitleScenes, TitleScreenShowsItsLinesInTheirColours) {
  Play p;
  ASSERT_EQ(p.run(), End::waiting);
  EXPECT_EQ(p.scene(), "title");
  EXPECT_EQ(p.waitKind(), WaitKind::key);
  EXPECT_EQ(p.row(1), "           Tervetuloa peliin O R V O K K I   4000X7ⁿ");
  EXPECT_TRUE(onlyColour(p.attributes(1), '6'));
  EXPECT_EQ(p.row(3), "           Tämän pelin on suunnitellut ja toteuttanut");
  EXPECT_TRUE(onlyColour(p.attributes(3), '7'));
  EXPECT_EQ(p.row(6), "                          R&V-SOFTWARE");
  EXPECT_TRUE(onlyColour(p.attributes(6), '9'));
  EXPECT_EQ(p.row(13), "                        (paina näppäintä)");
  EXPECT_TRUE(onlyColour(p.attributes(13), '7'));
  for (const int r : {2, 4, 5, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(p.row(r), "") << "row " << r;
}

// The rows of blanks printed between the circle and the lines leave only the
// lower right arc of the circle: the trigger guard.
TEST(TitleScenes, TitlePictureKeepsOnlyTheTriggerGuardOfTheCircle) {
  Play p;
  ASSERT_EQ(p.run(), End::waiting);
  const Screen& screen = p.console.screen();

  EXPECT_EQ(countColours(screen, 111, 190, 365, 330)[6], 763);
  // Below the title's text, nothing brown lies outside that box.
  EXPECT_EQ(countColours(screen, 0, 14 * 13, kScreenWidthPx - 1, kScreenHeightPx - 1)[6], 763);

  const std::vector<bool> circle = piecePixels(PictureId::titleCircle);
  const std::vector<bool> lines = piecePixels(PictureId::titleLines);
  int survivors = 0;
  for (int y = 14 * 13; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const std::size_t i = Screen::index(x, y);
      const bool brown = screen.at(x, y) == 6;
      EXPECT_TRUE(brown || !lines[i]) << "line pixel (" << x << ", " << y << ") was cut";
      EXPECT_TRUE(!brown || lines[i] || circle[i]) << "stray pixel (" << x << ", " << y << ")";
      if (!circle[i] || !brown) continue;
      if (x >= 192 && x <= 235 && y >= 252 && y <= 272) {
        ++survivors;
      } else {
        // Blanked, unless a line was drawn over it afterwards.
        EXPECT_TRUE(lines[i]) << "circle pixel (" << x << ", " << y << ") was not blanked";
      }
    }
  }
  EXPECT_EQ(survivors, 47);
  // The arc closes the guard: it meets line 15 and the front of the grip.
  EXPECT_EQ(screen.at(235, 252), 6);
  EXPECT_EQ(screen.at(192, 271), 6);
}

TEST(TitleScenes, BriefingAsksForTheCoverNameThenConfirmsIt) {
  RecordedPlay p("kBond\n");
  ASSERT_EQ(p.play.run(), End::waiting);
  ASSERT_EQ(p.road(), (std::vector<std::string>{"title:key", "briefing:line", "briefing:line"}));

  const Wait& asking = p.waits[1];
  const std::vector<std::string> first = {"Olet agentti Karpo Koivisto", "",
                                          "Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi",
                                          "Joten anna palaa █"};
  EXPECT_EQ(std::vector<std::string>(asking.rows.begin(), asking.rows.begin() + 4), first);
  EXPECT_EQ(asking.rows[4], "");

  const Wait& w = p.waits[2];
  const std::vector<std::string> expected = {
      "Olet agentti Karpo Koivisto",
      "",
      "Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi",
      "Joten anna palaa Bond",
      "Hyvä on Bond, toinen tehtäväsi on",
      "Pelastaa maailma.",
      "",
      "Saadaksesi lisätietoja paina 1    (suositus!)",
      "Aloittaaksesi pelin suoraan paina 2",
      "",
      "MITÄ teet? █",
  };
  EXPECT_EQ(std::vector<std::string>(w.rows.begin(), w.rows.begin() + 11), expected);
  for (std::size_t r = 11; r < kRows; ++r) EXPECT_EQ(w.rows[r], "") << "row " << r + 1;
  EXPECT_TRUE(onlyColour(w.colours[0], '7'));
  EXPECT_TRUE(onlyColour(w.colours[4], 'e'));
  EXPECT_TRUE(onlyColour(w.colours[5], '7'));
  EXPECT_TRUE(onlyColour(w.colours[7], 'e'));
  EXPECT_TRUE(onlyColour(w.colours[8], 'e'));
}

// What the cover-name prompt makes of the typed line, and how the three
// pieces of the confirmation line fall on the rows.
TEST(TitleScenes, CoverNameIsTakenAsTypedAndItsConfirmationFitsByPieces) {
  struct Case {
    const char* name;
    std::string typed;
    std::vector<std::string> confirmation;  // from the row that starts "Hyvä on"
  };
  const std::string x60(60, 'X');
  const std::string x75(75, 'X');
  const std::string x100(100, 'X');
  const Case cases[] = {
      {"nothing typed", "", {"Hyvä on Agentti-man, toinen tehtäväsi on"}},
      {"only blanks", "    ", {"Hyvä on Agentti-man, toinen tehtäväsi on"}},
      {"leading blanks", "   Bond", {"Hyvä on Bond, toinen tehtäväsi on"}},
      {"trailing blanks kept", "Bond  ", {"Hyvä on Bond  , toinen tehtäväsi on"}},
      {"cut at a comma", "Bond, James", {"Hyvä on Bond, toinen tehtäväsi on"}},
      {"quoted, comma kept", "\"Bond, James\" Bond", {"Hyvä on Bond, James, toinen tehtäväsi on"}},
      {"Finnish letters", "Äijä-Öljynen", {"Hyvä on Äijä-Öljynen, toinen tehtäväsi on"}},
      // 8 + 60 columns: the name fits, the last piece moves to the next row.
      {"60 letters", x60, {"Hyvä on " + x60, ", toinen tehtäväsi on"}},
      // The name does not fit after "Hyvä on " and starts a row of its own,
      // and the last piece does not fit after it.
      {"75 letters", x75, {"Hyvä on", x75, ", toinen tehtäväsi on"}},
      // Longer than a row: never moved, it starts where it is and wraps.
      {"100 letters",
       x100,
       {"Hyvä on " + x100.substr(0, 72), x100.substr(72) + ", toinen tehtäväsi on"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p("k" + c.typed + "\n");
    ASSERT_EQ(p.run(), End::waiting);
    ASSERT_EQ(p.scene(), "briefing");
    int first = 0;
    for (int r = kRows; r >= 1; --r) {
      if (p.row(r).starts_with("Hyvä on")) first = r;
    }
    ASSERT_GT(first, 4);
    for (std::size_t i = 0; i < c.confirmation.size(); ++i) {
      const int r = first + static_cast<int>(i);
      EXPECT_EQ(p.row(r), c.confirmation[i]) << "row " << r;
      EXPECT_TRUE(onlyColour(p.attributes(r), 'e')) << "row " << r;
    }
    EXPECT_EQ(p.row(first + static_cast<int>(c.confirmation.size())), "Pelastaa maailma.");
  }
}

// "1" shows the background and its key brings the briefing back; wrong
// answers show the briefing again; neither asks for the name again.
TEST(TitleScenes, BriefingAndBackgroundAlternateWithoutAskingTheNameAgain) {
  RecordedPlay p(
      "k"
      "Bond\n"
      "1\nk"   // background, back
      "3\n"    // no such answer
      "\n"     // empty answer
      "12\n"   // no such answer
      "1\nk"   // background again
      "2\n");  // the game begins
  ASSERT_EQ(p.play.run(), End::waiting);
  const std::vector<std::string> expected = {
      "title:key",      "briefing:line", "briefing:line",   "background:key",
      "briefing:line",  "briefing:line", "briefing:line",   "briefing:line",
      "background:key", "briefing:line", "ep1_heading:key",
  };
  ASSERT_EQ(p.road(), expected);

  const std::vector<std::string> again = {
      "Olet agentti Karpo Koivisto",
      "",
      "Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi",
      "Hyvä on Bond, toinen tehtäväsi on",
      "Pelastaa maailma.",
      "",
      "Saadaksesi lisätietoja paina 1    (suositus!)",
      "Aloittaaksesi pelin suoraan paina 2",
      "",
      "MITÄ teet? █",
  };
  for (const std::size_t i : {4u, 5u, 6u, 7u, 9u}) {
    SCOPED_TRACE("wait " + std::to_string(i + 1));
    const Wait& w = p.waits[i];
    EXPECT_EQ(std::vector<std::string>(w.rows.begin(), w.rows.begin() + 10), again);
    for (std::size_t r = 10; r < kRows; ++r) EXPECT_EQ(w.rows[r], "") << "row " << r + 1;
  }

  for (const std::size_t i : {3u, 8u}) {
    SCOPED_TRACE("wait " + std::to_string(i + 1));
    const Wait& background = p.waits[i];
    for (std::size_t r = 0; r < 11; ++r) {
      SCOPED_TRACE("row " + std::to_string(r + 1));
      const std::string& row = background.rows[r];
      if (r == 3 || r == 7) {
        EXPECT_EQ(row, "") << "the paragraphs are apart";
      } else {
        ASSERT_FALSE(row.empty());
        EXPECT_NE(row.front(), ' ') << "column 1";
      }
      EXPECT_TRUE(onlyColour(background.colours[r], 'e'));
    }
    EXPECT_EQ(background.rows[11], "                      (paina jotain nappia)");
    EXPECT_TRUE(onlyColour(background.colours[11], 'e'));
    for (std::size_t r = 12; r < kRows; ++r) EXPECT_EQ(background.rows[r], "");
  }
}

}  // namespace
}  // namespace orvokki::testing
