// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/web/WebHost.h"

#include <string>

#include "console/Cp437.h"
#include "console/Palette.h"

// The page's side, in library.js.
extern "C" {
void orvokki_page_enter(void);
void orvokki_page_show(const std::uint32_t* rgba, int width, int height);
void orvokki_page_announce(const char* text, int atWait);
int orvokki_page_take_event(orvokki::web::PageEvent* event);
// Suspends the program until the page has an event for it.
void orvokki_page_wait_for_event(void);
void orvokki_page_leave(void);
}

namespace orvokki::web {

namespace {

// A canvas's pixels are red, green, blue and alpha bytes in that order, which
// is a little-endian 32-bit word with red lowest.
constexpr hostgeometry::PixelLayout kCanvasLayout{0, 8, 16, 0xFF000000U};
// Larger than any display; a page asking for more is ignored.
constexpr int kMaxSidePx = 16384;

}  // namespace

WebHost::WebHost(Language language) : account_(false, language), language_(language) {}

void WebHost::playFirst(std::vector<Keystroke> keys) {
  first_ = std::move(keys);
  firstTaken_ = 0;
  live_ = first_.empty();
}

void WebHost::enterScreenMode() {
  anythingShown_ = false;
  orvokki_page_enter();
}

void WebHost::poll(KeyboardInput& input) {
  // Nothing takes keys out of the queue here: what it holds past `queued` at
  // the end came in now, for the play's link.
  const std::size_t queued = input.size();
  pageInput_.pass(input);
  PageEvent event;
  while (orvokki_page_take_event(&event) != 0) {
    if (event.kind == PageEventKind::resize) {
      resize(event.width, event.height);
    } else {
      pageInput_.apply(event, input);
    }
    event = PageEvent{};
  }
  KeyboardInput added = input;
  for (std::size_t i = 0; i < queued; ++i) (void)added.pop();
  while (const auto key = added.pop()) given_.push_back(*key);
}

void WebHost::resize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSidePx || height > kMaxSidePx) return;
  const hostgeometry::Size size{width, height};
  if (size == scaler_.output()) return;
  scaler_ =
      hostgeometry::FrameScaler(size, {kScreenWidthPx, kScreenHeightPx}, kPalette, kCanvasLayout);
  frame_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  if (anythingShown_) draw();
}

void WebHost::draw() {
  const hostgeometry::Size size = scaler_.output();
  if (size.width <= 0 || size.height <= 0) return;
  scaler_.drawFrame(shown_.data(), reinterpret_cast<unsigned char*>(frame_.data()),
                    static_cast<std::ptrdiff_t>(size.width) * 4);
  orvokki_page_show(frame_.data(), size.width, size.height);
}

void WebHost::show(const Screen& screen) {
  if (anythingShown_ && screen.pixels == shown_) return;
  shown_ = screen.pixels;
  anythingShown_ = true;
  draw();
}

void WebHost::waitReached(const WaitInfo& info, const Screen& screen) {
  if (live_) {
    announce(account_.waitReached(info, screen), true);
    return;
  }
  lastScene_.assign(info.scene);
  lastWait_ = info;
  lastWait_.scene = lastScene_;
  if (firstTaken_ == first_.size()) goLive(screen);
}

void WebHost::goLive(const Screen& screen) {
  // The first wait shown: the region tells its whole screen, as at a new
  // one (a line half typed included).
  live_ = true;
  account_ = plain::Account(false, language_);
  announce(account_.waitReached(lastWait_, screen), true);
}

void WebHost::waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) {
  if (!live_) {
    // Nothing between is shown or told: the keys go in one at a time, each
    // when the program asks, as the replay tool gives them.
    if (firstTaken_ < first_.size()) {
      input.push(first_[firstTaken_]);
      given_.push_back(first_[firstTaken_++]);
      return;
    }
    goLive(screen);
  }
  show(screen);
  announce(account_.waitStarts(), false);
  for (;;) {
    poll(input);
    if (!input.empty() || input.breakRequested()) break;
    orvokki_page_wait_for_event();
  }
  // Enter ends the answer: the account writes it out. Keys typed ahead of
  // Enter are not on the screen yet; the account takes what it shows, once.
  KeyboardInput queued = input;
  while (const auto key = queued.pop()) {
    const std::string sent = account_.keyGiven(*key, screen, cursor);
    announce(sent, false);
    if (!sent.empty()) break;
  }
}

void WebHost::pictureDrawn(std::string_view description) {
  if (!live_) return;
  account_.pictureDrawn(description);
}

void WebHost::announce(const std::string& text, bool atWait) {
  // A new wait always starts the region afresh; nothing else is told empty.
  if (text.empty() && !atWait) return;
  orvokki_page_announce(text.c_str(), atWait ? 1 : 0);
}

void WebHost::restore() {
  announce(account_.atEnd(), false);
  orvokki_page_leave();
}

}  // namespace orvokki::web
