// SPDX-License-Identifier: GPL-2.0-or-later
// Key presses to keystrokes: what each key class gives with each modifier,
// text input to code page 437, and the state between events (text that
// belongs to a key already given, Alt+keypad codes).
#include <gtest/gtest.h>

#include <vector>

#include "host/common/KeyTranslation.h"
#include "host/common/Keys.h"

namespace orvokki {
namespace {

using Kind = KeyResult::Kind;
using Keys = std::vector<Keystroke>;

constexpr Modifiers kNone{};
// The flags not named in these initialisers keep their defaults, so each constant stands for one
// modifier alone.
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kAltGr{.altGr = true};
constexpr Modifiers kNumLock{.numLock = true};

// The character code comes first and the scan code second, as in the expected pairs throughout
// these tests.
KeyResult key(std::uint8_t code, std::uint8_t scanCode) {
  return {Kind::keystroke, Keystroke{code, scanCode}};
}
// For the kinds that carry no keystroke; the empty braces leave its codes at their defaults.
KeyResult only(Kind kind) {
  return {kind, {}};
}

struct DownCase {
  const char* name;
  Key key;
  Modifiers mods;
  KeyResult expected;
};

// Keys without a character give code 0 and are told apart by the scan code alone, so Ctrl+Left
// needs 115 where Left has 75. Ctrl+letter gives the letter's place in the alphabet, as Z gives
// 26. Shift undoes Num Lock on the keypad. AltGr wins over Ctrl, because some systems report it as
// Ctrl+Alt, while real Ctrl+Alt with a letter gives nothing.
TEST(TranslateKeyDown, EveryKeyClass) {
  const DownCase cases[] = {
      {"Enter", Key::enter, kNone, key(13, 28)},
      {"keypad Enter", Key::numpadEnter, kNone, key(13, 28)},
      {"Ctrl+Enter", Key::enter, kCtrl, key(10, 28)},
      {"Backspace", Key::backspace, kNone, key(8, 14)},
      {"Ctrl+Backspace", Key::backspace, kCtrl, key(127, 14)},
      {"Tab", Key::tab, kNone, key(9, 15)},
      {"Shift+Tab", Key::tab, kShift, key(0, 15)},
      {"Esc", Key::escape, kNone, key(27, 1)},
      {"Ctrl+A", Key::a, kCtrl, key(1, 30)},
      {"Ctrl+C", Key::c, kCtrl, key(3, 46)},
      {"Ctrl+H", Key::h, kCtrl, key(8, 35)},
      {"Ctrl+Z", Key::z, kCtrl, key(26, 44)},
      {"Ctrl+Shift+M", Key::m, {.shift = true, .ctrl = true}, key(13, 50)},
      {"Alt+A", Key::a, kAlt, key(0, 30)},
      {"Alt+1", Key::digit1, kAlt, key(0, 2)},
      {"Alt+0", Key::digit0, kAlt, key(0, 11)},
      {"Left", Key::arrowLeft, kNone, key(0, 75)},
      {"Shift+Left", Key::arrowLeft, kShift, key(0, 75)},
      {"Ctrl+Left is not Left", Key::arrowLeft, kCtrl, key(0, 115)},
      {"Right", Key::arrowRight, kNone, key(0, 77)},
      {"Home", Key::home, kNone, key(0, 71)},
      {"Delete", Key::deleteKey, kNone, key(0, 83)},
      {"F1", Key::f1, kNone, key(0, 59)},
      {"Shift+F1", Key::f1, kShift, key(0, 84)},
      {"Alt+F10", Key::f10, kAlt, key(0, 113)},
      {"F12", Key::f12, kNone, key(0, 134)},
      {"keypad 4 without Num Lock is Left", Key::numpad4, kNone, key(0, 75)},
      {"keypad point without Num Lock is Delete", Key::numpadDecimal, kNone, key(0, 83)},
      {"Shift+keypad 4 with Num Lock is Left",
       Key::numpad4,
       {.shift = true, .numLock = true},
       key(0, 75)},
      {"keypad 4 with Num Lock types a 4", Key::numpad4, kNumLock, only(Kind::fromText)},
      {"letter", Key::a, kNone, only(Kind::fromText)},
      {"Shift+letter", Key::a, kShift, only(Kind::fromText)},
      {"AltGr+digit is the layout's", Key::digit2, kAltGr, only(Kind::fromText)},
      {"AltGr sent as Ctrl+Alt is still the layout's",
       Key::digit2,
       {.ctrl = true, .altGr = true},
       only(Kind::fromText)},
      {"Space", Key::space, kNone, only(Kind::fromText)},
      {"unknown key", Key::unknown, kNone, only(Kind::fromText)},
      {"Ctrl+digit", Key::digit5, kCtrl, only(Kind::nothing)},
      {"Ctrl+Alt+letter", Key::a, {.ctrl = true, .alt = true}, only(Kind::nothing)},
      {"Shift alone", Key::shiftLeft, kShift, only(Kind::nothing)},
      {"Ctrl alone", Key::controlLeft, kCtrl, only(Kind::nothing)},
      {"Alt alone", Key::altLeft, kAlt, only(Kind::nothing)},
      {"Caps Lock", Key::capsLock, kNone, only(Kind::nothing)},
      {"Num Lock", Key::numLock, kNone, only(Kind::nothing)},
      {"Scroll Lock", Key::scrollLock, kNone, only(Kind::nothing)},
      {"Pause alone", Key::pause, kNone, only(Kind::nothing)},
      {"Ctrl+Break", Key::pause, kCtrl, only(Kind::breakRequest)},
      {"Ctrl+Scroll Lock", Key::scrollLock, kCtrl, only(Kind::breakRequest)},
      {"Ctrl+Shift+Break is no break",
       Key::pause,
       {.shift = true, .ctrl = true},
       only(Kind::nothing)},
      {"Ctrl+Alt+Break is no break", Key::pause, {.ctrl = true, .alt = true}, only(Kind::nothing)},
      {"Alt+Enter", Key::enter, kAlt, only(Kind::toggleFullscreen)},
      {"Alt+keypad digit builds a code", Key::numpad1, kAlt, only(Kind::nothing)},
  };
  for (const auto& c : cases) {
    // The layout letter is left out here, so the Ctrl+letter cases rely on the letter of the key's
    // own place.
    EXPECT_EQ(translateKeyDown(c.key, c.mods), c.expected) << c.name;
  }
}

// Ctrl+letter follows the layout's letter; the scan code stays the place's.
TEST(TranslateKeyDown, CtrlWithALetterGivesTheLayoutsLetter) {
  // The code comes from the layout letter and the scan code from the key: 'm' on the semicolon key
  // gives 13, its place in the alphabet, with the semicolon's 39. A '\0' means that the layout has
  // no letter there; the key's own letter is then used if it has one.
  const struct {
    const char* name;
    Key key;
    char layoutLetter;
    KeyResult expected;
  } cases[] = {
      {"A where Q stands on a US keyboard", Key::q, 'a', key(1, 16)},
      {"Z where Y stands", Key::y, 'z', key(26, 21)},
      {"M in the place of the semicolon", Key::semicolon, 'm', key(13, 39)},
      {"a capital letter counts as its small one", Key::c, 'C', key(3, 46)},
      {"no letter by the layout: the place's letter", Key::a, '\0', key(1, 30)},
      {"no letter and no letter's place: nothing", Key::semicolon, '\0', only(Kind::nothing)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translateKeyDown(c.key, kCtrl, c.layoutLetter), c.expected) << c.name;
  }
  // Without Ctrl the layout letter changes nothing: the character comes as text.
  EXPECT_EQ(translateKeyDown(Key::q, kNone, 'a'), only(Kind::fromText));
}

// Keeps only the character codes, for tests in which the scan codes do not matter.
std::vector<std::uint8_t> codes(const std::vector<Keystroke>& keys) {
  std::vector<std::uint8_t> out;
  for (const Keystroke k : keys) out.push_back(k.characterCode);
  return out;
}

// A character that code page 437 lacks vanishes without a substitute, and its neighbours still
// arrive. The broken-byte case splits its literal in two because b is a hexadecimal digit, which
// \xff would otherwise take into its escape.
TEST(TranslateText, GivesCodePage437AndDropsWhatItLacks) {
  const struct {
    const char* name;
    const char* utf8;
    std::vector<std::uint8_t> expected;
  } cases[] = {
      {"ASCII", "a1 ", {'a', '1', ' '}},
      {"Finnish letters", "äöåÄÖÅ", {132, 148, 134, 142, 153, 143}},
      {"the euro sign has no code", "€", {}},
      {"between others", "a€b", {'a', 'b'}},
      {"control characters are not typed", "\t\x7f", {}},
      {"a broken byte is skipped",
       "a\xff"
       "b",
       {'a', 'b'}},
      {"box drawing", "═", {205}},
  };
  for (const auto& c : cases) {
    // The 0 is the scan code to attach; codes() drops it again.
    EXPECT_EQ(codes(translateText(c.utf8, 0)), c.expected) << c.name;
  }
}

// The window system reports a key and its text as two events, so the translator must remember
// between them whether the key has already given its keystroke.
TEST(KeyTranslator, TextOfAKeyAlreadyGivenIsNotTypedAgain) {
  KeyTranslator t;
  // Alt+A gives (0, 30); the "a" the window system also makes of it is not typed.
  EXPECT_EQ(t.keyDown(Key::a, kAlt, false).keys, (Keys{{0, 30}}));
  // Without this rule Alt+A would arrive twice, once as (0, 30) and once as a plain a.
  EXPECT_TRUE(t.text("a").keys.empty());
  // A plain key press leaves its character to the text, with its scan code.
  EXPECT_TRUE(t.keyDown(Key::quote, kNone, false).keys.empty());
  EXPECT_EQ(t.text("ä").keys, (Keys{{132, 40}}));
}

// The accent and Shift produce no text of their own, and neither may stop the text that follows
// the letter. Only the character code is checked, so the scan code of a composed letter is left
// open.
TEST(KeyTranslator, DeadKeyThenLetterGivesTheComposedLetter) {
  KeyTranslator t;
  EXPECT_TRUE(t.keyDown(Key::bracketRight, kNone, false).keys.empty());  // a dead key: no text
  EXPECT_TRUE(t.keyDown(Key::shiftLeft, kShift, false).keys.empty());
  EXPECT_TRUE(t.keyDown(Key::a, kShift, false).keys.empty());
  EXPECT_EQ(codes(t.text("Ä").keys), std::vector<std::uint8_t>{142});
}

// The third argument marks a repeat from a held key. The arrow is sent as a repeat with no first
// press before it, and must give its keystroke all the same.
TEST(KeyTranslator, RepeatedKeysRepeat) {
  KeyTranslator t;
  EXPECT_EQ(t.keyDown(Key::backspace, kNone, false).keys.size(), 1U);
  EXPECT_EQ(t.keyDown(Key::backspace, kNone, true).keys.size(), 1U);
  EXPECT_EQ(t.keyDown(Key::arrowLeft, kNone, true).keys, (Keys{{0, 75}}));
}

// Break and full screen are reported in fields of their own, beside the keystrokes.
TEST(KeyTranslator, BreakAndFullscreenOncePerPress) {
  KeyTranslator t;
  EXPECT_TRUE(t.keyDown(Key::pause, kCtrl, false).breakRequest);
  EXPECT_TRUE(t.keyDown(Key::scrollLock, kCtrl, false).breakRequest);
  EXPECT_TRUE(t.keyDown(Key::enter, kAlt, false).toggleFullscreen);
  // A held Alt+Enter must not flicker between window and full screen.
  EXPECT_FALSE(t.keyDown(Key::enter, kAlt, true).toggleFullscreen);
  // Alt+Enter is a command to the host, so the program must not also receive an Enter.
  EXPECT_TRUE(t.keyDown(Key::enter, kAlt, false).keys.empty());
}

// Types the keypad digits of `code` with Alt held and releases Alt.
KeyTranslator::Output altCode(KeyTranslator& t, std::initializer_list<Key> digits, bool numLock) {
  Modifiers mods = kAlt;
  mods.numLock = numLock;
  // Pressing Alt only opens the sequence; the modifiers given with each digit show that it is
  // still held.
  EXPECT_TRUE(t.keyDown(Key::altLeft, mods, false).keys.empty());
  for (const Key d : digits) {
    EXPECT_TRUE(t.keyDown(d, mods, false).keys.empty());
    // With Num Lock on the system also makes a digit of it; that is not typed.
    EXPECT_TRUE(t.text("1").keys.empty());
    // The second argument tells whether an Alt key is still down. It is true here, so releasing a
    // digit must not deliver the code yet.
    EXPECT_TRUE(t.keyUp(d, true).keys.empty());
  }
  // Now no Alt is down, and this release returns the finished code.
  return t.keyUp(Key::altLeft, false);
}

// The digits build a decimal number: 1, 3, 2 gives 132. Only the low eight bits remain, so 257
// becomes 1. The scan code is 0, since no single key made the character. A typed zero is still a
// keystroke, (0, 0), whereas no digits give an empty list.
TEST(KeyTranslator, AltKeypadCodeArrivesWhenAltIsReleased) {
  const struct {
    const char* name;
    // An initializer_list only refers to its elements. They live as long as the cases because the
    // braces fill the array directly; a copy of the list must not outlive it.
    std::initializer_list<Key> digits;
    bool numLock;
    std::vector<Keystroke> expected;
  } cases[] = {
      {"ä", {Key::numpad1, Key::numpad3, Key::numpad2}, true, {{132, 0}}},
      {"ö without Num Lock", {Key::numpad1, Key::numpad4, Key::numpad8}, false, {{148, 0}}},
      {"leading zeros", {Key::numpad0, Key::numpad6, Key::numpad5}, true, {{'A', 0}}},
      {"past 255 wraps as on a PC", {Key::numpad2, Key::numpad5, Key::numpad7}, true, {{1, 0}}},
      {"zero", {Key::numpad0}, true, {{0, 0}}},
      {"no digits: Alt alone gives nothing", {}, true, {}},
  };
  for (const auto& c : cases) {
    // A new translator for each case keeps digits left from one code out of the next.
    KeyTranslator t;
    EXPECT_EQ(altCode(t, c.digits, c.numLock).keys, c.expected) << c.name;
  }
}

// One translator runs through all the steps, so each part also depends on the previous one having
// left no digits behind.
TEST(KeyTranslator, AltCodeWaitsForTheLastAltAndIsDroppedByOtherKeys) {
  KeyTranslator t;
  // No press of Alt is sent first: the modifier given with the digit is enough to start a code.
  t.keyDown(Key::numpad6, kAlt, false);
  t.keyDown(Key::numpad5, kAlt, false);
  EXPECT_TRUE(t.keyUp(Key::altRight, true).keys.empty()) << "the other Alt is still down";
  EXPECT_EQ(t.keyUp(Key::altLeft, false).keys, (Keys{{'A', 0}}));
  EXPECT_TRUE(t.keyUp(Key::altLeft, false).keys.empty()) << "the code is given once";

  t.keyDown(Key::numpad6, kAlt, false);
  // X must do its own work, Alt+X as (0, 45), as well as drop the pending 6.
  EXPECT_EQ(t.keyDown(Key::x, kAlt, false).keys, (Keys{{0, 45}}));
  EXPECT_TRUE(t.keyUp(Key::altLeft, false).keys.empty()) << "another key dropped the code";

  t.keyDown(Key::numpad6, kAlt, false);
  // The release of Alt may go to another window once focus is lost, so digits kept past this point
  // could surface later as a stray character.
  t.focusLost();
  EXPECT_TRUE(t.keyUp(Key::altLeft, false).keys.empty()) << "losing the keyboard dropped it";
}

// These are the scan codes of the keys themselves, which a keystroke need not repeat: F12 has 88
// here, yet translateKeyDown gives 134 for it. Keypad 4 and Left share 75, so a scan code does not
// identify a key.
TEST(KeyNames, BrowserCodeNamesGiveTheKeysAndTheirScanCodes) {
  const struct {
    const char* name;
    Key key;
    std::uint8_t scanCode;
  } cases[] = {
      {"KeyA", Key::a, 30},
      {"KeyZ", Key::z, 44},
      {"Digit1", Key::digit1, 2},
      {"Digit0", Key::digit0, 11},
      {"ArrowLeft", Key::arrowLeft, 75},
      {"Numpad4", Key::numpad4, 75},
      {"Enter", Key::enter, 28},
      {"Escape", Key::escape, 1},
      {"Quote", Key::quote, 40},
      {"IntlBackslash", Key::intlBackslash, 86},
      {"Pause", Key::pause, 69},
      {"F12", Key::f12, 88},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyFromCodeName(c.name), c.key) << c.name;
    EXPECT_EQ(pcScanCode(c.key), c.scanCode) << c.name;
    // The way back must give the same name, so the two lookups have to be changed together.
    EXPECT_EQ(codeName(c.key), c.name);
  }
  // An unrecognised name is no error. Key::unknown translates to fromText, so such a key can still
  // type its character.
  EXPECT_EQ(keyFromCodeName("NoSuchKey"), Key::unknown);
  EXPECT_EQ(keyFromCodeName(""), Key::unknown);
}

}  // namespace
}  // namespace orvokki
