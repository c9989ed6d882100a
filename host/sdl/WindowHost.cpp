// SPDX-License-Identifier: GPL-2.0-or-later
// The window host on SDL. The program's waits block in SDL's event wait; the
// screen is drawn only when it has changed or the window needs repainting, so
// a game waiting for a key uses no processor time.
//
// Drawing: the 640 x 350 colour indices are scaled straight into the window's
// surface in one pass (host/common/Scaler.h): the picture of the screen
// enlarged by whole numbers (each screen pixel an equal block) and then scaled
// smoothly into the 4:3 letterbox, with no enlarged copy kept anywhere. The
// smooth step blends about one output pixel at each edge, so rows and columns
// stay even and sharp at any window size.
#include "host/sdl/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "console/Errors.h"
#include "console/Palette.h"
#include "host/common/Geometry.h"
#include "host/common/KeyTranslation.h"
#include "host/common/Scaler.h"
#include "host/common/WindowMemory.h"
#include "host/sdl/SdlKeys.h"
#include "host/sdl/SignalThread.h"
#include "host/sdl/X11Watch.h"

namespace orvokki::sdl {

namespace {

namespace geo = hostgeometry;

constexpr geo::Size kScreenSize{kScreenWidthPx, kScreenHeightPx};

// Events the game has no use for: ignoring them keeps the event wait asleep.
// (A moving mouse wakes it, to show the pointer.)
constexpr std::array<Uint32, 11> kIgnoredEvents = {
    SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,    SDL_FINGERDOWN,
    SDL_FINGERUP,        SDL_FINGERMOTION,  SDL_DROPFILE,      SDL_DROPTEXT,
    SDL_DROPBEGIN,       SDL_DROPCOMPLETE,  SDL_KEYMAPCHANGED,
};

// The pointer shows over the window while the mouse moves and hides this long
// after it stops (and at once when a key is typed, and always in full screen).
constexpr Uint32 kPointerShownMs = 1000;

// After a change of full screen, and after the window's size changes, the
// window system's idea of the window is compared with the surface the game
// draws into this long after the last such change, and once more later.
constexpr Uint32 kSettleMs = 250;

// Event waits that fail in a row, this long apart, before the event source is
// taken for lost.
constexpr int kFailedWaitsToEnd = 50;
constexpr Uint32 kFailedWaitPauseMs = 20;

// The icon's sizes: those window managers, panels and task switchers use.
constexpr std::array<int, 6> kIconSizes = {16, 24, 32, 48, 64, 128};

// The scaler's pixels go straight into a surface of 8-bit red, green and blue
// in 32 bits, as a window on a true-colour display has; into any other, a row
// at a time through a row of these, converted.
constexpr geo::PixelLayout kRowLayout{16, 8, 0, 0xFF000000U};
constexpr Uint32 kRowFormat = SDL_PIXELFORMAT_ARGB8888;

bool isDirect(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 &&
         f.Rshift % 8 == 0 && f.Gshift % 8 == 0 && f.Bshift % 8 == 0;
}

bool hasEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// The displays the environment names, for messages: "display :0",
// "Wayland display wayland-0", or both.
std::string displayNames() {
  std::string names;
  if (hasEnvironment("WAYLAND_DISPLAY")) {
    names = std::string("Wayland display ") + std::getenv("WAYLAND_DISPLAY");
  }
  if (hasEnvironment("DISPLAY")) {
    names += (names.empty() ? "display " : " and display ") + std::string(std::getenv("DISPLAY"));
  }
  return names.empty() ? "the display" : names;
}

class WindowHost : public Host {
 public:
  ~WindowHost() override { restore(); }

  // Sets up SDL and a hidden window; false with the reason when it cannot.
  bool open(const WindowOptions& options, std::string& whyNot);

  void enterScreenMode() override;
  void poll(KeyboardInput& input) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void restore() override;

 private:
  void handle(const SDL_Event& event, KeyboardInput& input);
  void deliver(const KeyTranslator::Output& out, KeyboardInput& input);
  void toggleFullscreen();
  bool fullscreen() const;
  void upload(const Screen& screen);
  void present();
  void draw(SDL_Surface& surface);
  void setIcon();
  void showPointer(bool shown);
  void noteWindowedPlace();
  void checkSurface();
  void rememberWindow();
  // How long the wait may sleep before something of the host's own is due
  // (the pointer to hide, the surface to check); -1 for as long as it likes.
  int sleepLimitMs() const;
  void dueWork();

  SDL_Window* window_ = nullptr;
  std::function<std::vector<std::uint8_t>(int)> drawIcon_;
  std::string memoryFile_;
  bool positionsWindows_ = false;  // the window system lets the game place its window
  WindowPlace windowed_{};         // the window's size and place when not full screen
  SignalThread signals_;
  bool iconSet_ = false;
  bool pointerShown_ = false;
  Uint32 hidePointerAt_ = 0;
  int failedWaits_ = 0;    // event waits failed in a row
  int surfaceChecks_ = 0;  // checks of the surface still to come
  Uint32 checkSurfaceAt_ = 0;
  geo::FrameScaler scaler_{};  // for the window surface's size and pixel format
  Uint32 scalerFormat_ = 0;
  std::vector<Uint32> row_;  // one converted row, for surfaces of other formats
  bool sdlStarted_ = false;
  bool startFullscreen_ = false;
  bool shownOnce_ = false;    // the window has been shown
  bool uploaded_ = false;     // `shown_` holds the screen to draw
  bool needsRepaint_ = true;  // the window must be drawn again
  Screen shown_{};
  KeyTranslator keys_{};
};

bool WindowHost::open(const WindowOptions& options, std::string& whyNot) {
  // The game draws only when it has something new; it must not be minimised
  // when full screen loses the keyboard. Ctrl+C in the starting terminal and
  // SIGTERM end the play (see SignalThread.h).
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // A 640 x 350 screen that changes only when a key is typed needs no
  // graphics driver: the host draws into the window's own surface in
  // software, which costs a few milliseconds a frame and keeps the game small
  // (a GL driver alone takes some 100 MB). SDL_FRAMEBUFFER_ACCELERATION in
  // the environment can still put a renderer (of SDL_RENDER_DRIVER) behind
  // that surface.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A window needs a window system. Without one, SDL would probe further
  // (and could take over the machine's physical screen from a remote login),
  // unless the user names a video driver himself.
  if (!hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY") &&
      !hasEnvironment("SDL_VIDEODRIVER")) {
    whyNot = "no display available for a window (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  // Only the window systems that the environment names are tried: a display
  // that cannot be reached is reported as such, and no other system's probe
  // prints its complaints on the player's terminal.
  if (!hasEnvironment("SDL_VIDEODRIVER")) {
    std::string drivers;
    if (hasEnvironment("WAYLAND_DISPLAY")) drivers = "wayland";
    if (hasEnvironment("DISPLAY")) drivers += drivers.empty() ? "x11" : ",x11";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  // The host waits for stop signals itself (see SignalThread.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  signals_.block();
  installErrorHandler();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    removeErrorHandler();
    signals_.release();
    whyNot = "no display available for a window (" + displayNames() +
             " cannot be opened: " + SDL_GetError() + ")";
    return false;
  }
  sdlStarted_ = true;
  signals_.watch();
  // Without a window system SDL falls back to drivers that draw where nobody
  // sees it; for the player that is no display at all.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
    whyNot = std::string("no display available for a window (SDL video driver \"") +
             std::string(driver) + "\" shows nothing)";
    return false;
  }

  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) {
    usable = {0, 0, geo::kBaseWindowWidth, geo::kBaseWindowHeight};
  }
  // The window as the last play left it, made to fit the desktop as it is
  // now; without that memory, the largest 4:3 window that fits.
  memoryFile_ = options.memoryFile;
  std::string complaint;
  const std::optional<WindowPlace> memory = loadWindowMemory(memoryFile_, complaint);
  if (!complaint.empty()) std::fprintf(stderr, "orvokki: %s\n", complaint.c_str());
  const geo::Size size =
      memory ? geo::rememberedWindowSize({memory->width, memory->height}, {usable.w, usable.h})
             : geo::initialWindowSize({usable.w, usable.h});
  // Only X lets a program place its own windows.
  positionsWindows_ = driver == "x11";
  int x = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  int y = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  if (memory && memory->position && positionsWindows_) {
    // Where it was, if its title bar is still on a display.
    const SDL_Point title{memory->position->first + size.width / 2, memory->position->second + 8};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      SDL_Rect bounds{};
      if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&title, &bounds)) {
        x = memory->position->first;
        y = memory->position->second;
      }
    }
  }
  windowed_ = {size.width, size.height, std::nullopt, false};
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  startFullscreen_ = options.fullscreen || (memory && memory->fullscreen);
  drawIcon_ = options.drawIcon;
  window_ = SDL_CreateWindow(kWindowTitle, x, y, size.width, size.height, flags);
  if (window_ == nullptr) {
    whyNot = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, geo::kMinimumWindowWidth, geo::kMinimumWindowHeight);
  if (SDL_GetWindowSurface(window_) == nullptr) {
    whyNot = std::string("cannot draw in a window (") + SDL_GetError() + ")";
    return false;
  }
  // Watched only now: a renderer put behind the surface may replace the
  // window's X window with one of another visual, and the old one's
  // destruction is no close.
  watchWindow(window_);
  for (const Uint32 type : kIgnoredEvents) SDL_EventState(type, SDL_IGNORE);
  return true;
}

void WindowHost::enterScreenMode() {
  if (shownOnce_) return;
  if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
    throw RuntimeError(5, FailedStep::setScreenMode);
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_StartTextInput();
  shownOnce_ = true;
  needsRepaint_ = true;
}

void WindowHost::upload(const Screen& screen) {
  shown_ = screen;
  uploaded_ = true;
}

void WindowHost::draw(SDL_Surface& surface) {
  const SDL_PixelFormat& f = *surface.format;
  const bool direct = isDirect(f);
  const geo::Size size{surface.w, surface.h};
  const Uint32 format = direct ? f.format : kRowFormat;
  if (!(scaler_.output() == size) || scalerFormat_ != format) {
    const geo::PixelLayout layout =
        direct ? geo::PixelLayout{f.Rshift, f.Gshift, f.Bshift, f.Amask} : kRowLayout;
    scaler_ = geo::FrameScaler(size, kScreenSize, kPalette, layout);
    scalerFormat_ = format;
  }
  auto* pixels = static_cast<unsigned char*>(surface.pixels);
  if (direct) {
    scaler_.drawFrame(shown_.pixels.data(), pixels, surface.pitch);
    return;
  }
  row_.resize(static_cast<std::size_t>(size.width));
  for (int y = 0; y < size.height; ++y) {
    scaler_.drawRow(shown_.pixels.data(), y, row_.data());
    SDL_ConvertPixels(size.width, 1, kRowFormat, row_.data(), size.width * 4, f.format,
                      pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch, surface.pitch);
  }
}

void WindowHost::present() {
  needsRepaint_ = false;
  // Fetched at every frame: a window whose size has changed has a new surface
  // (the old one is gone), of the new size in pixels.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  draw(*surface);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

bool WindowHost::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowHost::toggleFullscreen() {
  const bool full = fullscreen();
  if (!full) noteWindowedPlace();
  SDL_SetWindowFullscreen(window_, full ? 0U : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
  showPointer(false);
  needsRepaint_ = true;
  // However quickly the changes come, the surface is checked once they stop.
  surfaceChecks_ = 2;
  checkSurfaceAt_ = SDL_GetTicks() + kSettleMs;
}

void WindowHost::noteWindowedPlace() {
  if (fullscreen()) return;
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  windowed_.position.reset();
  if (!positionsWindows_) return;
  int x = 0, y = 0, top = 0, left = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  // The window is placed by its frame's corner; SDL tells where its inside is.
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
  windowed_.position = std::pair{x - left, y - top};
}

// The surface is made for the size SDL has for the window. In a quick run of
// full screen changes SDL can be left with a size the window no longer has,
// and the screen would be drawn for a window of another size; the server's
// size is then given to SDL, which makes the surface anew.
void WindowHost::checkSurface() {
  if (surfaceChecks_ == 0) return;
  --surfaceChecks_;
  checkSurfaceAt_ = SDL_GetTicks() + kSettleMs;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Only where the surface's pixels are the window's own (no high-density
  // scaling between them) can the two sizes be compared.
  if (surface->w != w || surface->h != h) return;
  if (const auto server = serverSizeIfNot({surface->w, surface->h})) {
    SDL_SetWindowSize(window_, server->width, server->height);
    needsRepaint_ = true;
  }
}

void WindowHost::showPointer(bool shown) {
  if (shown == pointerShown_) return;
  pointerShown_ = shown;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void WindowHost::setIcon() {
  iconSet_ = true;
  if (!drawIcon_) return;
  std::vector<std::vector<std::uint8_t>> images;
  std::vector<int> sizes;
  for (const int size : kIconSizes) {
    std::vector<std::uint8_t> rgba = drawIcon_(size);
    if (rgba.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)
      continue;
    images.push_back(std::move(rgba));
    sizes.push_back(size);
  }
  // SDL gives the window system one size (the one a window system without
  // several takes); on X every size goes into the window's icon property.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] != 64) continue;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(images[i].data(), sizes[i], sizes[i], 32,
                                                           sizes[i] * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon != nullptr) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  setX11Icons(window_, images, sizes);
}

void WindowHost::deliver(const KeyTranslator::Output& out, KeyboardInput& input) {
  for (const Keystroke key : out.keys) input.push(key);  // a key finding the queue full is lost
  if (out.breakRequest) input.requestBreak();
  if (out.toggleFullscreen) toggleFullscreen();
}

void WindowHost::handle(const SDL_Event& event, KeyboardInput& input) {
  switch (event.type) {
    case SDL_QUIT:
      input.endPlay(signals_.received() ? HostEnd::signal : HostEnd::closed);
      break;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      showPointer(false);  // typing hides it
      deliver(sdl::translateEvent(keys_, event), input);
      break;
    case SDL_KEYUP:
      deliver(sdl::translateEvent(keys_, event), input);
      break;
    case SDL_MOUSEMOTION:
      if (!fullscreen()) {
        showPointer(true);
        hidePointerAt_ = SDL_GetTicks() + kPointerShownMs;
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          input.endPlay(HostEnd::closed);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keys_.focusLost();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          surfaceChecks_ = std::max(surfaceChecks_, 1);
          checkSurfaceAt_ = SDL_GetTicks() + kSettleMs;
          needsRepaint_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          needsRepaint_ = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

int WindowHost::sleepLimitMs() const {
  const Uint32 now = SDL_GetTicks();
  int limit = -1;
  auto until = [&](Uint32 at) {
    const int left = SDL_TICKS_PASSED(now, at) ? 0 : static_cast<int>(at - now);
    limit = limit < 0 ? left : std::min(limit, left);
  };
  if (pointerShown_) until(hidePointerAt_);
  if (surfaceChecks_ > 0) until(checkSurfaceAt_);
  return limit;
}

void WindowHost::dueWork() {
  settleDoubt();
  const Uint32 now = SDL_GetTicks();
  if (pointerShown_ && (SDL_TICKS_PASSED(now, hidePointerAt_) || fullscreen())) {
    showPointer(false);
  }
  if (surfaceChecks_ > 0 && SDL_TICKS_PASSED(now, checkSurfaceAt_)) checkSurface();
}

void WindowHost::poll(KeyboardInput& input) {
  if (window_ == nullptr) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event, input);
  dueWork();
  if (needsRepaint_ && shownOnce_ && uploaded_) present();
}

void WindowHost::waitForInput(const Screen& screen, const TextCursor&, KeyboardInput& input) {
  if (window_ == nullptr) {
    input.endPlay(HostEnd::closed);
    return;
  }
  if (!uploaded_ ||
      std::memcmp(shown_.pixels.data(), screen.pixels.data(), shown_.pixels.size()) != 0) {
    upload(screen);
    needsRepaint_ = true;
  }
  while (input.empty() && !input.interrupted()) {
    if (needsRepaint_) present();
    if (!iconSet_) {
      // Drawn once the first screen shows, so that it costs the start nothing.
      setIcon();
      continue;
    }
    if (startFullscreen_) {
      // Full screen is entered the way Alt+Enter enters it, once the window has
      // been shown and drawn: a window created full screen can be given its
      // size by the window manager without SDL hearing of it.
      startFullscreen_ = false;
      toggleFullscreen();
      continue;
    }
    SDL_Event event;
    const int limit = sleepLimitMs();
    if (limit < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, limit) != 0) {
      failedWaits_ = 0;
      handle(event, input);
      while (SDL_PollEvent(&event) != 0) handle(event, input);
    } else if (limit < 0) {
      // A wait that fails once is tried again: the game ends only when the
      // player or the system asks. One that keeps failing for a second has
      // lost its event source, and nothing more can arrive: the end of a
      // closed window.
      if (++failedWaits_ >= kFailedWaitsToEnd) {
        input.endPlay(HostEnd::closed);
        break;
      }
      SDL_Delay(kFailedWaitPauseMs);
    }
    dueWork();
  }
  if (needsRepaint_) present();
}

void WindowHost::rememberWindow() {
  if (memoryFile_.empty() || !shownOnce_) return;
  WindowPlace place = windowed_;
  place.fullscreen = !windowGone() && fullscreen();
  if (!windowGone() && !place.fullscreen) {
    noteWindowedPlace();
    place = windowed_;
  }
  std::string complaint;
  if (!saveWindowMemory(memoryFile_, place, complaint)) {
    std::fprintf(stderr, "orvokki: %s\n", complaint.c_str());
  }
}

void WindowHost::restore() {
  if (!sdlStarted_) return;
  rememberWindow();
  if (windowGone()) {
    // Nothing is left to give back; the connection closes with the program.
    window_ = nullptr;
    sdlStarted_ = false;
    signals_.release();
    return;
  }
  stopWatchingWindow();
  if (SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_ShowCursor(SDL_ENABLE);
  signals_.release();
  SDL_Quit();
  removeErrorHandler();
  window_ = nullptr;
  sdlStarted_ = false;
}

}  // namespace

std::unique_ptr<Host> makeWindowHost(const WindowOptions& options, std::string& whyNot) {
  auto host = std::make_unique<WindowHost>();
  if (!host->open(options, whyNot)) return nullptr;
  return host;
}

}  // namespace orvokki::sdl
