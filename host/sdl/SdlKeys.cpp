// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/sdl/SdlKeys.h"

#include <utility>

namespace orvokki::sdl {

namespace {

// Turns SDL's keyboard events into calls on a KeyTranslator, which decides what they give. Keys go
// by their position on the keyboard: runs of neighbouring scan codes are converted by arithmetic
// and the rest by this table. The player's layout enters only through the letter sent with a key
// press and through text events. Nothing is remembered here between events; the held modifiers are
// read from each event's own state.
constexpr std::pair<SDL_Scancode, Key> kOtherKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_MINUS, Key::minus},
    {SDL_SCANCODE_EQUALS, Key::equal},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_TAB, Key::tab},
    {SDL_SCANCODE_LEFTBRACKET, Key::bracketLeft},
    {SDL_SCANCODE_RIGHTBRACKET, Key::bracketRight},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_SEMICOLON, Key::semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::quote},
    {SDL_SCANCODE_GRAVE, Key::backquote},
    {SDL_SCANCODE_BACKSLASH, Key::backslash},
    {SDL_SCANCODE_NONUSHASH, Key::backslash},
    {SDL_SCANCODE_COMMA, Key::comma},
    {SDL_SCANCODE_PERIOD, Key::period},
    {SDL_SCANCODE_SLASH, Key::slash},
    {SDL_SCANCODE_NONUSBACKSLASH, Key::intlBackslash},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_LSHIFT, Key::shiftLeft},
    {SDL_SCANCODE_RSHIFT, Key::shiftRight},
    {SDL_SCANCODE_LCTRL, Key::controlLeft},
    {SDL_SCANCODE_RCTRL, Key::controlRight},
    {SDL_SCANCODE_LALT, Key::altLeft},
    {SDL_SCANCODE_RALT, Key::altRight},
    {SDL_SCANCODE_MODE, Key::altRight},
    {SDL_SCANCODE_LGUI, Key::metaLeft},
    {SDL_SCANCODE_RGUI, Key::metaRight},
    {SDL_SCANCODE_CAPSLOCK, Key::capsLock},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::numLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::scrollLock},
    {SDL_SCANCODE_F11, Key::f11},
    {SDL_SCANCODE_F12, Key::f12},
    {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_DELETE, Key::deleteKey},
    {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_PAGEUP, Key::pageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::pageDown},
    {SDL_SCANCODE_UP, Key::arrowUp},
    {SDL_SCANCODE_DOWN, Key::arrowDown},
    {SDL_SCANCODE_LEFT, Key::arrowLeft},
    {SDL_SCANCODE_RIGHT, Key::arrowRight},
    {SDL_SCANCODE_KP_0, Key::numpad0},
    {SDL_SCANCODE_KP_1, Key::numpad1},
    {SDL_SCANCODE_KP_2, Key::numpad2},
    {SDL_SCANCODE_KP_3, Key::numpad3},
    {SDL_SCANCODE_KP_4, Key::numpad4},
    {SDL_SCANCODE_KP_5, Key::numpad5},
    {SDL_SCANCODE_KP_6, Key::numpad6},
    {SDL_SCANCODE_KP_7, Key::numpad7},
    {SDL_SCANCODE_KP_8, Key::numpad8},
    {SDL_SCANCODE_KP_9, Key::numpad9},
    {SDL_SCANCODE_KP_PERIOD, Key::numpadDecimal},
    {SDL_SCANCODE_KP_COMMA, Key::numpadDecimal},
    {SDL_SCANCODE_KP_ENTER, Key::numpadEnter},
    {SDL_SCANCODE_KP_PLUS, Key::numpadAdd},
    {SDL_SCANCODE_KP_MINUS, Key::numpadSubtract},
    {SDL_SCANCODE_KP_MULTIPLY, Key::numpadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, Key::numpadDivide},
    {SDL_SCANCODE_PAUSE, Key::pause},
    {SDL_SCANCODE_PRINTSCREEN, Key::printScreen},
    {SDL_SCANCODE_APPLICATION, Key::contextMenu},
};

// Right only while the enumerators from `first` on are consecutive and in SDL's order; a Key
// inserted inside such a run would shift the keys after it.
template <typename E>
E offset(E first, int by) {
  return static_cast<E>(static_cast<int>(first) + by);
}

}  // namespace

Key keyOf(SDL_Scancode scancode) {
  // Letters, the digit row and F1 ... F10 run in the same order on both sides.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return offset(Key::a, scancode - SDL_SCANCODE_A);
  }
  // SDL places 0 after 9, as the keyboard does, so this range ascends: the 0 key lies 9 after the
  // 1 key and gives the tenth Key from Key::digit1.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    return offset(Key::digit1, scancode - SDL_SCANCODE_1);
  }
  // F11 and F12 are left to the table, so their Keys need not follow that of F10.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    return offset(Key::f1, scancode - SDL_SCANCODE_F1);
  }
  // Several scan codes may share one Key, as both backslash positions do, and Mode counts as the
  // right Alt. A Key therefore does not lead back to a single scan code.
  for (const auto& [sdlKey, key] : kOtherKeys) {
    if (sdlKey == scancode) return key;
  }
  return Key::unknown;
}

// The two Shift keys count as one, and so do the two Ctrl keys, but the Alt keys are kept apart:
// the left one sets alt, while the right one and Mode set altGr, in keeping with keyOf, which
// gives Key::altRight for both.
Modifiers modifiersOf(Uint16 mod) {
  return {
      .shift = (mod & KMOD_SHIFT) != 0,
      .ctrl = (mod & KMOD_CTRL) != 0,
      .alt = (mod & KMOD_LALT) != 0,
      .altGr = (mod & (KMOD_RALT | KMOD_MODE)) != 0,
      .numLock = (mod & KMOD_NUM) != 0,
  };
}

bool altHeldAfter(SDL_Scancode released, Uint16 mod) {
  // The released key's own bit is taken out whether or not `mod` still carries it. With both Alts
  // in `mod`, releasing the left leaves the right one's bit and the answer is true; with only the
  // left there, nothing is left and it is false.
  Uint16 held = mod & (KMOD_ALT | KMOD_MODE);
  if (released == SDL_SCANCODE_LALT) held &= static_cast<Uint16>(~KMOD_LALT);
  if (released == SDL_SCANCODE_RALT) held &= static_cast<Uint16>(~KMOD_RALT);
  if (released == SDL_SCANCODE_MODE) held &= static_cast<Uint16>(~KMOD_MODE);
  return held != 0;
}

KeyTranslator::Output translateEvent(KeyTranslator& translator, const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = event.key.keysym;
      // Ctrl+Pause reaches some systems as a Break key of its own.
      const Key key = k.sym == SDLK_PAUSE ? Key::pause : keyOf(k.scancode);
      // The key's letter by the layout, for Ctrl+letter.
      const char letter = k.sym >= SDLK_a && k.sym <= SDLK_z ? static_cast<char>(k.sym) : '\0';
      // Position and letter can differ: on a French layout the key at the Q position is Key::q by
      // its scan code but sends the letter 'a'. SDL's codes for the letters are their lower-case
      // ASCII values, so the cast needs no table; any other key sends '\0'.
      return translator.keyDown(key, modifiersOf(k.mod), event.key.repeat != 0, letter);
    }
    case SDL_KEYUP: {
      const SDL_Keysym& k = event.key.keysym;
      return translator.keyUp(keyOf(k.scancode), altHeldAfter(k.scancode, k.mod));
    }
    case SDL_TEXTINPUT:
      // SDL gives the text as UTF-8 ending in a null, already composed by the layout, so it may
      // hold characters that no single key position stands for.
      return translator.text(event.text.text);
    default:
      return {};
  }
}

}  // namespace orvokki::sdl
