// SPDX-License-Identifier: GPL-2.0-or-later
// Line input and the console fed from an arbitrary key stream, with printing,
// cursor moves and type-ahead bursts mixed in.
#include <cstdlib>

#include "console/Console.h"
#include "console/Keyboard.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// Builds a key script for the headless host from the leading input bytes, then lets the remaining
// bytes choose console operations that print, move the cursor or wait for those keys. Cursor and
// key queue limits are checked after an operation, the way the play ended and the pixels once at
// the end. A failed check aborts, which the fuzzer reports as a crash.
void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvokki;
  fuzz::Input in(data, size);
  HeadlessHost host;
  // The first half of the bytes become the key script.
  const std::size_t keyBytes = size / 2;
  // Counts script events, not bytes: a burst takes 21 bytes and a special key two. With 40 bytes
  // there are 20 rounds, and two bursts at the start already use up everything; byte() then gives
  // 0 and no operation follows.
  for (std::size_t i = 0; i < keyBytes; ++i) {
    const std::uint8_t b = in.byte();
    if (b == 0xFF) {
      host.addBreak();
    } else if (b == 0xFE) {
      ScriptEvent burst{ScriptEvent::Kind::ahead, {}};
      for (int k = 0; k < 20; ++k) burst.keys.push_back(characterKey(in.byte()));
      host.add(std::move(burst));
    } else if (b == 0xFD) {
      host.add({ScriptEvent::Kind::modifier, {}});
    } else if (b == 0) {
      host.addKey(specialKey(in.byte()));
    } else {
      host.addKey(characterKey(b));
    }
  }
  Console console(host);
  console.setScreenMode();
  const PlayEnd end = playProgram(console, [&](Console&) {
    while (!in.empty()) {
      switch (in.byte() % 6) {
        case 0: {
          const std::string answer = inputLine(console, "Mitä teet??? ", in.byte() & 1);
          check(answer.size() <= 255);
          break;
        }
        case 1:
          console.locate(1 + in.byte() % 25, 1 + in.byte() % 80);
          break;
        case 2: {
          // From 0 to 255 characters: nothing at all, or more than three rows of 80.
          const std::size_t n = in.byte();
          console.printText(std::string(n, static_cast<char>(in.byte())), in.byte() & 1);
          break;
        }
        case 3:
          pressAnyKey(console);
          break;
        case 4:
          waitKeys(console, in.byte() % 4);
          break;
        default:
          console.setColor(in.byte());
          break;
      }
      check(console.cursorRow() >= 1 && console.cursorRow() <= 25);
      check(console.cursorColumn() >= 1 && console.cursorColumn() <= 80);
      check(!console.wrapPending() || (console.cursorRow() == 24 && console.cursorColumn() == 1));
      check(console.keyboard().size() <= KeyboardInput::kCapacity);
    }
  });
  // Every step keeps to the console's limits, so no run-time error can occur.
  check(end.kind != PlayEnd::Kind::error);
  // Only a break has to leave the queue empty; a play that simply runs out of input may end with
  // keys unread.
  if (end.kind == PlayEnd::Kind::breakKey) check(console.keyboard().empty());
  // setColor is given values up to 255 above, but only 0 to 15 may reach the screen.
  for (const std::uint8_t px : console.screen().pixels) check(px < 16);
  return 0;
}
