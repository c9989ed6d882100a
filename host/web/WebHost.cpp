#include "host/web/WebHost.h"

#include <string>

#include "console/Palette.h"

// The page's side, in library.js.
extern "C" {
void orvokki_page_set_palette(const std::uint8_t* rgb);
void orvokki_page_enter(void);
void orvokki_page_show(const std::uint8_t* pixels);
void orvokki_page_describe(const char* description);
int orvokki_page_take_event(orvokki::web::PageEvent* event);
// Suspends the program until the page has an event for it.
void orvokki_page_wait_for_event(void);
void orvokki_page_leave(void);
}

namespace orvokki::web {

WebHost::WebHost() {
  std::array<std::uint8_t, kPalette.size() * 3> rgb{};
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    rgb[3 * i] = kPalette[i].red;
    rgb[3 * i + 1] = kPalette[i].green;
    rgb[3 * i + 2] = kPalette[i].blue;
  }
  orvokki_page_set_palette(rgb.data());
}

void WebHost::enterScreenMode() {
  anythingShown_ = false;
  orvokki_page_enter();
}

void WebHost::poll(KeyboardInput& input) {
  PageEvent event;
  while (orvokki_page_take_event(&event) != 0) {
    pageInput_.apply(event, input);
    event = PageEvent{};
  }
}

void WebHost::show(const Screen& screen) {
  if (anythingShown_ && screen.pixels == shown_) return;
  shown_ = screen.pixels;
  anythingShown_ = true;
  orvokki_page_show(shown_.data());
}

void WebHost::waitForInput(const Screen& screen, const TextCursor&, KeyboardInput& input) {
  show(screen);
  for (;;) {
    poll(input);
    if (!input.empty() || input.breakRequested()) return;
    orvokki_page_wait_for_event();
  }
}

void WebHost::pictureDrawn(std::string_view description) {
  const std::string text(description);
  orvokki_page_describe(text.c_str());
}

void WebHost::restore() {
  orvokki_page_leave();
}

}  // namespace orvokki::web
