// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows key messages' scan codes as key positions: every key the PC
// keyboard has, the grey keys apart from the keypad's by the extended flag,
// and the keys Windows names by their virtual key alone.
#include <gtest/gtest.h>

#include "host/common/Keys.h"
#include "host/windows/WindowsKeys.h"

namespace orvokki::windows {
namespace {

TEST(WindowsKeys, ScanCodesGiveTheKeysPositions) {
  struct Case {
    const char* name;
    unsigned virtualKey, scanCode;
    bool extended;
    Key key;
  };
  const Case cases[] = {
      {"Esc", 0x1B, 0x01, false, Key::escape},
      {"the A key, whatever letter the layout puts there", 'Q', 0x1E, false, Key::a},
      {"the key right of L (Ö on a Finnish layout)", 0xC0, 0x27, false, Key::semicolon},
      {"the key left of Z on a European keyboard", 0xE2, 0x56, false, Key::intlBackslash},
      {"Enter", 0x0D, 0x1C, false, Key::enter},
      {"the keypad's Enter", 0x0D, 0x1C, true, Key::numpadEnter},
      {"left Ctrl", 0x11, 0x1D, false, Key::controlLeft},
      {"right Ctrl", 0x11, 0x1D, true, Key::controlRight},
      {"left Alt", 0x12, 0x38, false, Key::altLeft},
      {"AltGr", 0x12, 0x38, true, Key::altRight},
      {"keypad 7", 0x24, 0x47, false, Key::numpad7},
      {"Home", 0x24, 0x47, true, Key::home},
      {"keypad 4 without Num Lock", 0x25, 0x4B, false, Key::numpad4},
      {"Left", 0x25, 0x4B, true, Key::arrowLeft},
      {"keypad decimal", 0x2E, 0x53, false, Key::numpadDecimal},
      {"Delete", 0x2E, 0x53, true, Key::deleteKey},
      {"keypad *", 0x6A, 0x37, false, Key::numpadMultiply},
      {"keypad /", 0x6F, 0x35, true, Key::numpadDivide},
      {"F10", 0x79, 0x44, false, Key::f10},
      {"F11", 0x7A, 0x57, false, Key::f11},
      {"F12", 0x7B, 0x58, false, Key::f12},
      {"Scroll Lock", 0x91, 0x46, false, Key::scrollLock},
      {"Pause, whose scan code is Num Lock's", kVkPause, 0x45, false, Key::pause},
      {"Num Lock", kVkNumLock, 0x45, true, Key::numLock},
      {"Ctrl+Break", kVkCancel, 0x46, true, Key::pause},
      {"Print Screen", kVkSnapshot, 0x37, true, Key::printScreen},
      {"the left Windows key", 0x5B, 0x5B, true, Key::metaLeft},
      {"the menu key", 0x5D, 0x5D, true, Key::contextMenu},
      {"a scan code past the table", 0, 0x59, false, Key::unknown},
      {"an extended code of no key", 0, 0x10, true, Key::unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keyFromMessage(c.virtualKey, c.scanCode, c.extended), c.key);
  }
}

TEST(WindowsKeys, EveryKeyWithAScanCodeIsFoundByIt) {
  // A key the game knows by its PC scan code arrives with that code, and with
  // the extended flag for the grey keys that share theirs with the keypad.
  for (int k = static_cast<int>(Key::a); k <= static_cast<int>(Key::contextMenu); ++k) {
    const auto key = static_cast<Key>(k);
    const unsigned scan = pcScanCode(key);
    if (scan == 0 || key == Key::pause || key == Key::numLock || key == Key::printScreen) continue;
    SCOPED_TRACE(std::string(codeName(key)));
    const Key plain = keyFromMessage(0, scan, false);
    const Key extended = keyFromMessage(0, scan, true);
    EXPECT_TRUE(plain == key || extended == key);
  }
}

}  // namespace
}  // namespace orvokki::windows
