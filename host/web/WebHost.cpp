#include "host/web/WebHost.h"

#include <string>

#include "console/Cp437.h"
#include "console/Palette.h"
#include "host/plain/ScreenRead.h"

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

WebHost::WebHost(Language language) : transcript_(false, language) {}

void WebHost::enterScreenMode() {
  anythingShown_ = false;
  orvokki_page_enter();
}

void WebHost::poll(KeyboardInput& input) {
  PageEvent event;
  while (orvokki_page_take_event(&event) != 0) {
    if (event.kind == PageEventKind::resize) {
      resize(event.width, event.height);
    } else {
      pageInput_.apply(event, input);
    }
    event = PageEvent{};
  }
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
  waitKind_ = info.kind;
  keysGiven_ = 0;
  const plain::ScreenRead read = plain::readScreen(screen, info.cursor);
  announce(transcript_.atWait(info.kind, read.text, read.cursor, pictures_), true);
  pictures_.clear();
}

void WebHost::waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) {
  show(screen);
  if (waitKind_ == WaitKind::key && keysGiven_ > 0) announce(transcript_.anotherKey(), false);
  for (;;) {
    poll(input);
    if (!input.empty() || input.breakRequested()) break;
    orvokki_page_wait_for_event();
  }
  if (input.empty()) return;
  ++keysGiven_;
  // Enter ends the answer: the account writes it out. Keys typed ahead of
  // Enter are not on the screen yet; the account takes what it shows.
  if (waitKind_ != WaitKind::line) return;
  KeyboardInput queued = input;
  while (const auto key = queued.pop()) {
    if (key->characterCode != 13) continue;
    const plain::ScreenRead read = plain::readScreen(screen, cursor);
    announce(transcript_.lineSent(read.text, read.cursor), false);
    break;
  }
}

void WebHost::pictureDrawn(std::string_view description) {
  std::u32string text;
  for (const char b : description) text.push_back(kCp437ToUnicode[static_cast<unsigned char>(b)]);
  pictures_.push_back(std::move(text));
}

void WebHost::announce(const std::string& text, bool atWait) {
  orvokki_page_announce(text.c_str(), atWait ? 1 : 0);
}

void WebHost::restore() {
  announce(transcript_.atEnd(), false);
  orvokki_page_leave();
}

}  // namespace orvokki::web
