// SPDX-License-Identifier: GPL-2.0-or-later
// The text console: the one 640 x 350 screen, the text cursor on its 80 x 25
// grid, the current colour, and the drawing state kept beside them. Text and
// drawings share the same pixels; whatever is drawn last wins.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/Host.h"
#include "console/Keystroke.h"
#include "console/Screen.h"

namespace orvokki {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The state of the drawing operations: the last point referenced. Clipping is
// always to the whole screen.
struct DrawState {
  static constexpr Point kCentre{320, 175};
  Point drawPosition = kCentre;
};

class Console {
 public:
  explicit Console(Host& host) : host_(&host) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void setScreenMode();
  void clearScreen();
  void setColor(int colour) { currentColor_ = static_cast<std::uint8_t>(colour & 15); }
  void locate(int row, int column);
  void printText(std::string_view text, bool endLine);
  void lineEnd();
  void writeChars(std::string_view text);
  void cursorBack();
  void invertCell();
  // Line input tells where its block cursor stands and whether it shows; the
  // host is handed it at every wait.
  void setBlockCursor(TextCursor cursor) { blockCursor_ = cursor; }
  const TextCursor& blockCursor() const { return blockCursor_; }

  // Ends the play if the host has ended it or the break key has been pressed
  // (after fetching what the host has delivered).
  void checkBreak();
  // The start of a wait (inputLine, waitKeys, pressAnyKey): the host is told
  // when the first key of the wait is asked for.
  void beginWait(WaitKind kind);
  Keystroke nextKey();

  // The story names the scene whose screen this is, for hosts and tools.
  void setSceneName(std::string_view name) { sceneName_ = name; }
  std::string_view sceneName() const { return sceneName_; }
  void notePicture(std::string_view description) { host_->pictureDrawn(description); }

  const Screen& screen() const { return screen_; }
  Screen& screen() { return screen_; }
  bool modeEntered() const { return modeEntered_; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool wrapPending() const { return wrapPending_; }
  std::uint8_t currentColor() const { return currentColor_; }
  DrawState& drawState() { return drawState_; }
  const DrawState& drawState() const { return drawState_; }
  KeyboardInput& keyboard() { return keyboard_; }
  Host& host() { return *host_; }
  int waitsReached() const { return waitCount_; }

 private:
  void drawCharacter(std::uint8_t byte);
  void scrollTextArea();
  void finishPendingWrap();

  Host* host_;
  Screen screen_{};
  KeyboardInput keyboard_{};
  DrawState drawState_{};
  bool modeEntered_ = false;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool wrapPending_ = false;
  std::uint8_t currentColor_ = 15;
  std::string_view sceneName_{};
  bool waitStarting_ = false;
  WaitKind waitKind_ = WaitKind::key;
  int waitCount_ = 0;
  TextCursor blockCursor_{};
};

}  // namespace orvokki
