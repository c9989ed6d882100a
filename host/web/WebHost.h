// The browser host: the screen goes to the page's canvas whenever the program
// waits and the screen has changed since it was last shown; keys come from the
// page's event queue. A wait suspends the program until the page has a new
// event, so a page waiting for a key runs nothing at all.
#pragma once

#include <array>
#include <cstdint>

#include "console/Host.h"
#include "host/web/PageInput.h"

namespace orvokki::web {

class WebHost : public Host {
 public:
  WebHost();

  void enterScreenMode() override;
  void poll(KeyboardInput& input) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void pictureDrawn(std::string_view description) override;
  void restore() override;

 private:
  void show(const Screen& screen);

  PageInput pageInput_{};
  decltype(Screen::pixels) shown_{};
  bool anythingShown_ = false;
};

}  // namespace orvokki::web
