// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard waits on a console: line editing as it shows on the screen,
// type-ahead, the 15-key queue and the break key.
#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/Keyboard.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"
#include "tests/PlayEnds.h"

namespace orvokki {
namespace {

using testing::endOf;
using Kind = PlayEnd::Kind;

constexpr Keystroke kEnter = characterKey(13);
constexpr Keystroke kBackspace = characterKey(8);
constexpr Keystroke kEsc = characterKey(27);
constexpr Keystroke kLeft = specialKey(scan::kLeft);
constexpr Keystroke kRight = specialKey(scan::kRight);

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    console.setScreenMode();
    console.setColor(7);
  }
  void type(std::initializer_list<Keystroke> keys) {
    for (const Keystroke k : keys) host.addKey(k);
  }
  std::string row(int r) const { return readRowText(console.screen(), r); }

  HeadlessHost host;
  Console console{host};
};

TEST_F(KeyboardTest, PromptAndBlockCursorShowWhileTyping) {
  type({characterKey('4')});
  EXPECT_EQ(endOf(console, [&] { inputLine(console, "Mitä?"_cp, true); }).kind, Kind::endedByHost);
  // The block cursor, an inverted blank, stands on the cell after the typed 4.
  EXPECT_EQ(row(1), "Mitä?? 4█");
  EXPECT_EQ(readRowAttributes(console.screen(), 1).substr(0, 10), "777777.7f.");
}

// After every erase the block cursor is drawn again on the cell where the next
// character goes, and the host is told that it shows there.
TEST_F(KeyboardTest, BlockCursorShowsAgainAfterEveryErase) {
  struct Case {
    const char* name;
    Keystroke erase;
    const char* row;
    const char* attributes;
    int column;
  };
  for (const Case& c :
       {Case{"Backspace", kBackspace, "> 4█", "7.7f.", 4}, Case{"Left", kLeft, "> 4█", "7.7f.", 4},
        Case{"Esc", kEsc, "> █", "7.f.", 3}}) {
    SCOPED_TRACE(c.name);
    HeadlessHost own;  // a fresh play: the last one ended with its host
    Console screen{own};
    screen.setScreenMode();
    screen.setColor(7);
    for (const Keystroke k : {characterKey('4'), characterKey('5'), c.erase}) own.addKey(k);
    EXPECT_EQ(endOf(screen, [&] { inputLine(screen, "> ", false); }).kind, Kind::endedByHost);
    EXPECT_EQ(readRowText(screen.screen(), 1), c.row);
    EXPECT_EQ(readRowAttributes(screen.screen(), 1).substr(0, std::string(c.attributes).size()),
              c.attributes);
    EXPECT_EQ(screen.blockCursor(), (TextCursor{1, c.column, true}));
  }
}

TEST_F(KeyboardTest, NegativeKeyCountIsError5OfTheKeyWait) {
  const PlayEnd end = endOf(console, [&] { waitKeys(console, -3); });
  EXPECT_EQ(end.errorCode, 5);
  EXPECT_EQ(end.programCounter, 201);
  EXPECT_EQ(end.errorReport(), "Error 5 at pgm-ctr: 201");
  EXPECT_EQ(console.waitsReached(), 0);
}

TEST_F(KeyboardTest, EditingShowsOnlyWhatIsLeft) {
  type({characterKey('2'), kBackspace, characterKey('1'), kEnter});
  EXPECT_EQ(inputLine(console, "> ", false), "1");
  EXPECT_EQ(row(1), "> 1");
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(readRowAttributes(console.screen(), 1).substr(0, 4), "7.7.");
}

TEST_F(KeyboardTest, EscErasesTheWholeLine) {
  type({characterKey('1'), characterKey('2'), kEsc, characterKey('3'), kEnter});
  EXPECT_EQ(inputLine(console, "", false), "3");
  EXPECT_EQ(row(1), "3");
}

TEST_F(KeyboardTest, LeftErasesAndRightAddsAZeroByte) {
  type({characterKey('5'), kLeft, characterKey('1'), kRight, kEnter});
  EXPECT_EQ(inputLine(console, "", false), std::string("1\0", 2));
  EXPECT_EQ(row(1), "1");
}

TEST_F(KeyboardTest, ErasingOnAnEmptyLineChangesNothing) {
  console.printText("keep", false);
  type({kBackspace, kLeft, kEsc, kEnter});
  EXPECT_EQ(inputLine(console, "", false), "");
  EXPECT_EQ(row(1), "keep");
}

TEST_F(KeyboardTest, ControlKeysAreStoredAndShownAsGlyphs) {
  type({characterKey(3), characterKey(9), characterKey(10), kEnter});
  // Leading Tab and line feed are blanks only at the start; here they follow ^C.
  EXPECT_EQ(inputLine(console, "", false), "\x03\x09\x0a");
  EXPECT_EQ(row(1), "♥○◙");
}

TEST_F(KeyboardTest, LineHoldsAtMost255Bytes) {
  for (int i = 0; i < 300; ++i) host.addKey(characterKey('a'));
  host.addKey(kBackspace);
  host.addKey(characterKey('b'));
  host.addKey(kEnter);
  const std::string answer = inputLine(console, "", false);
  EXPECT_EQ(answer, std::string(254, 'a') + "b");
}

TEST_F(KeyboardTest, TypingPastRow24ScrollsWithoutLeavingACursorBehind) {
  console.locate(24, 75);
  type({characterKey('a'), characterKey('b'), characterKey('c'), characterKey('d'),
        characterKey('e'), characterKey('f'), characterKey('g'), kEnter});
  EXPECT_EQ(inputLine(console, "", false), "abcdefg");
  EXPECT_EQ(row(22).substr(74), "abcdef");
  EXPECT_EQ(row(23), "g");
  EXPECT_EQ(readRowAttributes(console.screen(), 22).substr(74), "777777");
  EXPECT_EQ(readRowAttributes(console.screen(), 23).substr(0, 2), "7.");
}

// Erasing the character that has just filled the last cell of row 24: the
// pending wrap is carried out first (the screen scrolls), and then the right
// cell, now on row 23, is blanked.
TEST_F(KeyboardTest, BackspaceAfterFillingTheLastCellOfRow24ErasesThatCharacter) {
  console.locate(24, 79);
  type({characterKey('a'), characterKey('b'), kBackspace, kEnter});
  EXPECT_EQ(inputLine(console, "", false), "a");
  EXPECT_EQ(row(23), std::string(78, ' ') + "a");
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(readRowAttributes(console.screen(), 23).substr(78), "7.");
}

TEST_F(KeyboardTest, TypeAheadSatisfiesTheNextWaitsInOrder) {
  host.addAhead("xy");
  EXPECT_EQ(waitKeys(console, 1), "x");
  EXPECT_EQ(waitKeys(console, 1), "y");
  EXPECT_EQ(host.keysLeft(), 0u);
}

TEST_F(KeyboardTest, KeysPastFifteenAreLost) {
  host.addAhead("abcdefghijklmnopqrst");
  EXPECT_EQ(waitKeys(console, 15), "abcdefghijklmno");
  EXPECT_EQ(endOf(console, [&] { pressAnyKey(console); }).kind, Kind::endedByHost);
}

TEST_F(KeyboardTest, WaitKeysCountsKeysWithoutACharacterAsZero) {
  type({kRight, characterKey('q')});
  EXPECT_EQ(waitKeys(console, 2), std::string("\0q", 2));
  EXPECT_EQ(waitKeys(console, 0), "");
  EXPECT_EQ(testing::errorOf(console, [&] { waitKeys(console, -1); }), 5);
}

TEST_F(KeyboardTest, ShiftAloneDoesNotEndAWait) {
  host.add({ScriptEvent::Kind::modifier, {}});
  host.addKey(characterKey('z'));
  EXPECT_EQ(waitKeys(console, 1), "z");
  EXPECT_EQ(host.keysLeft(), 0u);
}

TEST_F(KeyboardTest, BreakAtAWaitDiscardsQueuedKeys) {
  host.addAhead("abc");
  EXPECT_EQ(waitKeys(console, 1), "a");
  // The break is pressed while two keys are still queued: it wins at the
  // next check, and the queue is emptied.
  console.keyboard().requestBreak();
  EXPECT_EQ(endOf(console, [&] { pressAnyKey(console); }).kind, Kind::breakKey);
  EXPECT_TRUE(console.keyboard().empty());
  EXPECT_FALSE(console.keyboard().breakRequested());
}

TEST_F(KeyboardTest, BreakFromTheScriptEndsAPrompt) {
  type({characterKey('1')});
  host.addBreak();
  EXPECT_EQ(endOf(console, [&] { inputLine(console, "? ", false); }).kind, Kind::breakKey);
}

// A host whose break key is pressed during the n-th printed item.
class BreakWhilePrinting : public HeadlessHost {
 public:
  explicit BreakWhilePrinting(int atPoll) : atPoll_(atPoll) {}
  void poll(KeyboardInput& input) override {
    if (++polls_ == atPoll_) input.requestBreak();
  }

 private:
  int atPoll_;
  int polls_ = 0;
};

TEST(KeyboardBreak, DuringPrintingEndsAtTheNextPrintedItem) {
  BreakWhilePrinting host(3);
  Console console(host);
  console.setScreenMode();
  console.printText("one", true);
  console.printText("two", true);
  EXPECT_EQ(endOf(console, [&] { console.printText("three", true); }).kind, Kind::breakKey);
  EXPECT_EQ(readRowText(console.screen(), 3), "");
}

}  // namespace
}  // namespace orvokki
