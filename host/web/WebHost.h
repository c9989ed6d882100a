// SPDX-License-Identifier: GPL-2.0-or-later
// The browser host: whenever the program waits and the screen has changed
// since it was last shown, the screen goes to the page's canvas, drawn by the
// shared scaler at the canvas's own size in device pixels (the whole-number
// enlargement, then the final smooth step, as in the window), so that the
// browser shows those very pixels and resamples nothing. Keys and the area's
// new sizes come from the page's event queue. A wait suspends the program
// until the page has a new event, so a page waiting for a key runs nothing.
// The page's live region is told the story as `orvokki --plain` writes it:
// at each wait the newly shown text, and the answers given.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/Host.h"
#include "host/common/Scaler.h"
#include "host/plain/Account.h"
#include "host/web/PageInput.h"

namespace orvokki::web {

class WebHost : public Host {
 public:
  // The live region's own texts (the request for a key) are in `language`.
  explicit WebHost(Language language = Language::finnish);

  void enterScreenMode() override;
  void poll(KeyboardInput& input) override;
  void waitReached(const WaitInfo& info, const Screen& screen) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void pictureDrawn(std::string_view description) override;
  void restore() override;

  // Keys the program takes first, before anything is shown (a link's): each
  // is given at a wait as if typed there, and the wait they leave open is the
  // first the page shows, and the first the live region tells (the whole
  // screen, as if new).
  void playFirst(std::vector<Keystroke> keys);
  // Whether the play has reached a wait beyond the keys given first.
  bool pastTheFirstKeys() const { return live_; }
  // Every key the program has been given in this play, in order: at a wait
  // all of them have been taken.
  const std::vector<Keystroke>& keysGiven() const { return given_; }

 private:
  void show(const Screen& screen);
  // The screen last shown, drawn again at the present size.
  void draw();
  void resize(int width, int height);
  void announce(const std::string& text, bool atWait);
  void goLive(const Screen& screen);

  PageInput pageInput_{};
  decltype(Screen::pixels) shown_{};
  bool anythingShown_ = false;
  hostgeometry::FrameScaler scaler_{};
  std::vector<std::uint32_t> frame_;  // RGBA in memory order, as the canvas takes it
  // Nothing the player types is shown to the reader but through the account.
  plain::Account account_;
  Language language_;
  std::vector<Keystroke> first_;
  std::size_t firstTaken_ = 0;
  bool live_ = true;
  WaitInfo lastWait_{};
  std::string lastScene_;
  std::vector<Keystroke> given_;
};

}  // namespace orvokki::web
