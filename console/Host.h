// SPDX-License-Identifier: GPL-2.0-or-later
// What a host platform (window, terminal, browser, headless) does for the
// console: show the screen, deliver key presses and the break request as they
// arrive, and give the display back at the end. Nothing else in the system
// knows which host it runs on.
#pragma once

#include <string>
#include <string_view>

#include "console/Keystroke.h"
#include "console/Screen.h"

namespace orvokki {

enum class WaitKind { key, line };

// The block cursor of line input: the cell it stands on (row and column
// counted from 1) and whether it shows. Where it shows, the screen holds that
// cell inverted. Hosts that read the screen as text take the cursor from here,
// never by looking at the pixels: an all-white cell can also be a typed 219.
struct TextCursor {
  int row = 0;
  int column = 0;
  bool shown = false;
  friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

// A wait of the program: every inputLine, waitKeys and pressAnyKey is one.
struct WaitInfo {
  int number = 0;  // counting from 1 over the run
  WaitKind kind = WaitKind::key;
  std::string_view scene;  // the name of the scene whose screen this is
  TextCursor cursor;       // the block cursor as the wait begins
};

class Host {
 public:
  virtual ~Host() = default;

  // The first setScreenMode: the host takes over the display. Throws
  // RuntimeError 5 when it cannot show the 640 x 350 screen.
  virtual void enterScreenMode() {}

  // Delivers what has arrived since the last call (keys into the queue, the
  // break request, the end of the play: KeyboardInput::endPlay for a closed
  // window, a stop signal, the end of the input), without waiting. Called
  // before every printed item.
  virtual void poll(KeyboardInput& input) = 0;

  // A wait of the program has been reached; the screen shows what it waits on.
  virtual void waitReached(const WaitInfo& info, const Screen& screen) {
    (void)info;
    (void)screen;
  }

  // A picture has just been drawn; `description` says what it shows (for hosts
  // that describe pictures instead of drawing them).
  virtual void pictureDrawn(std::string_view description) { (void)description; }

  // Shows the screen, then blocks until at least one key is queued, the break
  // request is set or the host has ended the play. `cursor` is the block
  // cursor as the screen shows it now (it moves with every key of a line wait).
  virtual void waitForInput(const Screen& screen, const TextCursor& cursor,
                            KeyboardInput& input) = 0;

  // Gives the display back as it was before the program started. Called once
  // at every end, normal or not; must be safe to call when the mode was never
  // entered. It always returns, also when a signal ended the play: it never
  // raises a signal or ends the program itself. The program asks ending()
  // afterwards and ends as that says.
  virtual void restore() = 0;

  // How the program should end after a play this host ended, asked once the
  // display is back.
  struct Ending {
    // The stop signal that ended the play (SIGTERM, SIGHUP, SIGINT), or 0:
    // the program then ends by that signal, so that its parent learns why.
    int signal = 0;
    // Why the display could not go on (output that cannot be written), or
    // empty: the program says so on standard error and ends with status 1.
    std::string failure;
  };
  virtual Ending ending() const { return {}; }
};

}  // namespace orvokki
