// SPDX-License-Identifier: GPL-2.0-or-later
// The window system's key events as the window host receives them, built by
// hand (no display needed), and the keystrokes they give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/sdl/SdlKeys.h"

namespace orvokki::sdl {
namespace {

// The modifiers are given with each event, as nothing here tracks them: a case has to state what
// is held at that moment.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, Uint16 mod, bool repeat = false,
                   SDL_Keycode sym = SDLK_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  // Without a sym of its own, an event gets the scancode with SDL's mask bit set, which is no
  // character. Ctrl+C still has to give 3 from that; the Ctrl+A case passes SDLK_a to stand for a
  // layout with A in Q's place.
  e.key.keysym.sym = sym != SDLK_UNKNOWN ? sym : SDL_SCANCODE_TO_KEYCODE(scancode);
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event down(SDL_Scancode s, Uint16 mod = KMOD_NONE, bool repeat = false) {
  return keyEvent(SDL_KEYDOWN, s, mod, repeat);
}
SDL_Event up(SDL_Scancode s, Uint16 mod = KMOD_NONE) {
  return keyEvent(SDL_KEYUP, s, mod);
}
// A text event has no scancode. The scan code expected with it, such as 30 for "a", has to come
// from the key press before it.
SDL_Event text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

// Breaks and toggles are counted, not just noted, so that one press acting twice would show.
struct Played {
  std::vector<Keystroke> keys;
  int breaks = 0;
  int toggles = 0;
};

// One translator sees the whole sequence, because a keystroke can depend on earlier events: text
// on its key press, an Alt code on the digits before the release. Each call starts with a new
// translator, so cases don't affect each other.
Played play(const std::vector<SDL_Event>& events) {
  KeyTranslator translator;
  Played p;
  for (const SDL_Event& e : events) {
    const auto out = translateEvent(translator, e);
    p.keys.insert(p.keys.end(), out.keys.begin(), out.keys.end());
    p.breaks += out.breakRequest ? 1 : 0;
    p.toggles += out.toggleFullscreen ? 1 : 0;
  }
  return p;
}

// The expected keys are those of the whole sequence, in order; an empty list means that no event
// in it may give one.
struct EventCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<Keystroke> expected;
};

TEST(SdlKeys, EventSequencesGiveOneKeystrokePerPress) {
  // Pairs are character code, then scan code. A press and its text give one keystroke between
  // them: Alt+X is {0, 45} and its "x" adds nothing. In an Alt code the digits give nothing
  // themselves, nor does the text "1" among them; 1, 3, 2 become {132, 0} when Alt is released. In
  // the last case 6 and 5 make 65, 'A', but only at the second release, since the first leaves the
  // left Alt held.
  const EventCase cases[] = {
      {"a letter comes from its text",
       {down(SDL_SCANCODE_A), text("a"), up(SDL_SCANCODE_A)},
       {{'a', 30}}},
      {"ä on a Finnish layout",
       {down(SDL_SCANCODE_APOSTROPHE), text("ä"), up(SDL_SCANCODE_APOSTROPHE)},
       {{132, 40}}},
      {"ö on a Finnish layout", {down(SDL_SCANCODE_SEMICOLON), text("ö")}, {{148, 39}}},
      {"å on a Finnish layout", {down(SDL_SCANCODE_LEFTBRACKET), text("å")}, {{134, 26}}},
      {"AltGr+2 is @ on a Finnish layout",
       {down(SDL_SCANCODE_RALT, KMOD_RALT), down(SDL_SCANCODE_2, KMOD_RALT), text("@"),
        up(SDL_SCANCODE_2, KMOD_RALT), up(SDL_SCANCODE_RALT)},
       {{'@', 3}}},
      {"a character without a code is dropped", {down(SDL_SCANCODE_E, KMOD_RALT), text("€")}, {}},
      {"Enter", {down(SDL_SCANCODE_RETURN)}, {{13, 28}}},
      {"Backspace", {down(SDL_SCANCODE_BACKSPACE)}, {{8, 14}}},
      {"Tab", {down(SDL_SCANCODE_TAB)}, {{9, 15}}},
      {"Esc", {down(SDL_SCANCODE_ESCAPE)}, {{27, 1}}},
      {"Left", {down(SDL_SCANCODE_LEFT)}, {{0, 75}}},
      {"keypad Left without Num Lock", {down(SDL_SCANCODE_KP_4)}, {{0, 75}}},
      {"keypad 4 with Num Lock", {down(SDL_SCANCODE_KP_4, KMOD_NUM), text("4")}, {{'4', 75}}},
      {"Ctrl+C",
       {down(SDL_SCANCODE_LCTRL, KMOD_LCTRL), down(SDL_SCANCODE_C, KMOD_LCTRL)},
       {{3, 46}}},
      {"Ctrl+A on a layout that puts A where Q stands",
       {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q, KMOD_LCTRL, false, SDLK_a), text("a")},
       {{1, 16}}},
      {"Ctrl+Enter", {down(SDL_SCANCODE_RETURN, KMOD_RCTRL)}, {{10, 28}}},
      {"Ctrl+Backspace", {down(SDL_SCANCODE_BACKSPACE, KMOD_LCTRL)}, {{127, 14}}},
      {"Alt+X and its text", {down(SDL_SCANCODE_X, KMOD_LALT), text("x")}, {{0, 45}}},
      {"Alt+7", {down(SDL_SCANCODE_7, KMOD_LALT), text("7")}, {{0, 8}}},
      {"held Backspace repeats",
       {down(SDL_SCANCODE_BACKSPACE), down(SDL_SCANCODE_BACKSPACE, KMOD_NONE, true)},
       {{8, 14}, {8, 14}}},
      {"modifiers alone",
       {down(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), up(SDL_SCANCODE_LSHIFT),
        down(SDL_SCANCODE_LCTRL, KMOD_LCTRL), up(SDL_SCANCODE_LCTRL),
        down(SDL_SCANCODE_CAPSLOCK, KMOD_CAPS), down(SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NUM)},
       {}},
      {"Alt+1+3+2 on the keypad is ä",
       {down(SDL_SCANCODE_LALT, KMOD_LALT), down(SDL_SCANCODE_KP_1, KMOD_LALT | KMOD_NUM),
        text("1"), up(SDL_SCANCODE_KP_1, KMOD_LALT), down(SDL_SCANCODE_KP_3, KMOD_LALT),
        up(SDL_SCANCODE_KP_3, KMOD_LALT), down(SDL_SCANCODE_KP_2, KMOD_LALT),
        up(SDL_SCANCODE_KP_2, KMOD_LALT), up(SDL_SCANCODE_LALT, KMOD_NONE)},
       {{132, 0}}},
      {"the Alt code waits for the last Alt",
       {down(SDL_SCANCODE_KP_6, KMOD_LALT | KMOD_RALT), down(SDL_SCANCODE_KP_5, KMOD_LALT),
        up(SDL_SCANCODE_RALT, KMOD_LALT), up(SDL_SCANCODE_LALT, KMOD_LALT)},
       {{'A', 0}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(play(c.events).keys, c.expected) << c.name;
  }
}

TEST(SdlKeys, BreakKeysAndFullscreen) {
  // A break needs Ctrl without Shift: Ctrl+Shift+Pause gives nothing. The key sent with an unknown
  // scancode can be told only by its sym, SDLK_PAUSE.
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    int breaks;
    int toggles;
  } cases[] = {
      {"Ctrl+Pause", {down(SDL_SCANCODE_PAUSE, KMOD_LCTRL)}, 1, 0},
      {"Ctrl+Break as its own key",
       {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN, KMOD_RCTRL, false, SDLK_PAUSE)},
       1,
       0},
      {"Ctrl+Scroll Lock", {down(SDL_SCANCODE_SCROLLLOCK, KMOD_LCTRL)}, 1, 0},
      {"Pause alone", {down(SDL_SCANCODE_PAUSE)}, 0, 0},
      {"Ctrl+Shift+Pause", {down(SDL_SCANCODE_PAUSE, KMOD_LCTRL | KMOD_LSHIFT)}, 0, 0},
      {"Alt+Enter", {down(SDL_SCANCODE_RETURN, KMOD_LALT)}, 0, 1},
      {"Alt+keypad Enter", {down(SDL_SCANCODE_KP_ENTER, KMOD_LALT)}, 0, 1},
  };
  for (const auto& c : cases) {
    const Played p = play(c.events);
    EXPECT_EQ(p.breaks, c.breaks) << c.name;
    EXPECT_EQ(p.toggles, c.toggles) << c.name;
    // This holds for each case: a break or a toggle must not also reach the game as a key, so
    // Alt+Enter types no Enter, and Pause alone is silent.
    EXPECT_TRUE(p.keys.empty()) << c.name;
  }
}

TEST(SdlKeys, ScancodesAndModifiers) {
  EXPECT_EQ(keyOf(SDL_SCANCODE_Q), Key::q);
  EXPECT_EQ(keyOf(SDL_SCANCODE_0), Key::digit0);
  EXPECT_EQ(keyOf(SDL_SCANCODE_F10), Key::f10);
  EXPECT_EQ(keyOf(SDL_SCANCODE_F11), Key::f11);
  EXPECT_EQ(keyOf(SDL_SCANCODE_NONUSBACKSLASH), Key::intlBackslash);
  EXPECT_EQ(keyOf(SDL_SCANCODE_KP_PERIOD), Key::numpadDecimal);
  // A key without a place in the table has to come out as unknown, not as some neighbour.
  EXPECT_EQ(keyOf(SDL_SCANCODE_AUDIOPLAY), Key::unknown);

  // The right Alt counts as AltGr and not as Alt, which keeps characters such as AltGr+2 apart
  // from Alt combinations.
  const Modifiers m = modifiersOf(KMOD_RALT | KMOD_RSHIFT | KMOD_NUM);
  EXPECT_TRUE(m.altGr);
  EXPECT_FALSE(m.alt);
  EXPECT_TRUE(m.shift);
  EXPECT_TRUE(m.numLock);
  EXPECT_FALSE(m.ctrl);

  // The modifiers of a release may still include the key being released, so its own side is left
  // out and only the other Alt counts. Left released with both set leaves the right one held; in
  // the last line only Shift remains, which is no Alt.
  EXPECT_FALSE(altHeldAfter(SDL_SCANCODE_LALT, KMOD_LALT));
  EXPECT_TRUE(altHeldAfter(SDL_SCANCODE_LALT, KMOD_LALT | KMOD_RALT));
  EXPECT_FALSE(altHeldAfter(SDL_SCANCODE_RALT, KMOD_RALT | KMOD_SHIFT));
}

}  // namespace
}  // namespace orvokki::sdl
