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
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "console/Errors.h"
#include "console/Palette.h"
#include "host/common/Geometry.h"
#include "host/common/KeyTranslation.h"
#include "host/common/Scaler.h"
#include "host/sdl/SdlKeys.h"

namespace orvokki {

namespace {

namespace geo = hostgeometry;

constexpr geo::Size kScreenSize{kScreenWidthPx, kScreenHeightPx};
constexpr int kMinimumWindowWidth = 320;
constexpr int kMinimumWindowHeight = 240;

// Events the game has no use for: ignoring them keeps the event wait asleep.
constexpr std::array<Uint32, 12> kIgnoredEvents = {
    SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
    SDL_FINGERDOWN,  SDL_FINGERUP,        SDL_FINGERMOTION,  SDL_DROPFILE,
    SDL_DROPTEXT,    SDL_DROPBEGIN,       SDL_DROPCOMPLETE,  SDL_KEYMAPCHANGED,
};

// The scaler's pixels go straight into a surface of 8-bit red, green and blue
// in 32 bits, as a window on a true-colour display has; into any other, a row
// at a time through a row of these, converted.
constexpr geo::PixelLayout kRowLayout{16, 8, 0, 0xFF000000U};
constexpr Uint32 kRowFormat = SDL_PIXELFORMAT_ARGB8888;

bool isDirect(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 &&
         f.Rshift % 8 == 0 && f.Gshift % 8 == 0 && f.Bshift % 8 == 0;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Another X client can destroy the game's window (as a tool that closes
// windows by force does). Xlib's default answer to the errors that follow is
// to end the program on the spot; the game instead takes the window's
// destruction, or the first such error if it comes first, as its window being
// closed, and ignores the rest.
//
// The game's own requests can also cross its window's destruction: SDL wakes
// its event wait with an event sent to the window over a second connection,
// and on a busy server that request can be carried out after the window is
// already destroyed on the first. The error then arrives as SDL shuts down,
// after it has put back the error handler it found at its start. So the game's
// handler goes in before SDL starts, and stays until SDL has shut down; errors
// about the window the game has put away itself are ignored.
//
// One window host exists at a time, so this state is the process's.
XErrorHandler previousErrorHandler = nullptr;
bool errorHandlerInstalled = false;
::Window watchedWindow = 0;   // the game's window, once it exists
bool watchingWindow = false;  // the window is the game's to lose
bool watchedWindowGone = false;

void windowDestroyed() {
  if (watchedWindowGone) return;
  watchedWindowGone = true;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);  // wakes the wait, which ends the game as a closed window
}

int onXError(Display* display, XErrorEvent* error) {
  if (watchedWindow != 0 && (error->resourceid == watchedWindow || watchedWindowGone)) {
    if (watchingWindow) windowDestroyed();
    return 0;
  }
  return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

// Sees each X event as SDL takes it in: notes the window's destruction and
// lets no X event itself into the queue (SDL has handled them already).
int watchForDestruction(void*, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* msg = event->syswm.msg;
  if (watchingWindow && msg != nullptr && msg->subsystem == SDL_SYSWM_X11 &&
      msg->msg.x11.event.type == DestroyNotify &&
      msg->msg.x11.event.xdestroywindow.window == watchedWindow) {
    windowDestroyed();
  }
  return 0;
}

// Before SDL starts, so that SDL's own handler passes errors on to this one
// and puts this one back when it shuts down.
void installErrorHandler() {
  if (errorHandlerInstalled) return;
  previousErrorHandler = XSetErrorHandler(onXError);
  errorHandlerInstalled = true;
}

// After SDL has shut down (or never started a window).
void removeErrorHandler() {
  if (!errorHandlerInstalled) return;
  XSetErrorHandler(previousErrorHandler);
  previousErrorHandler = nullptr;
  errorHandlerInstalled = false;
  watchedWindow = 0;
  watchedWindowGone = false;
}

void watchWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watchedWindow = info.info.x11.window;
  watchedWindowGone = false;
  watchingWindow = true;
  SDL_SetEventFilter(watchForDestruction, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// True when the window is gone: then SDL must not put it away, as it would
// wait for the window's unmapping, which never comes.
bool windowGone() {
  return watchingWindow && watchedWindowGone;
}

// The game is about to put its window away itself: from here on, errors about
// it are late answers to the game's own requests.
void stopWatchingWindow() {
  if (!watchingWindow) return;
  SDL_SetEventFilter(nullptr, nullptr);
  watchingWindow = false;
}
#else
void installErrorHandler() {}
void removeErrorHandler() {}
void watchWindow(SDL_Window*) {}
bool windowGone() {
  return false;
}
void stopWatchingWindow() {}
#endif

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

class SdlWindowHost : public Host {
 public:
  ~SdlWindowHost() override { restore(); }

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
  void upload(const Screen& screen);
  void present();
  void draw(SDL_Surface& surface);

  SDL_Window* window_ = nullptr;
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

bool SdlWindowHost::open(const WindowOptions& options, std::string& whyNot) {
  // The game draws only when it has something new; it must not be minimised
  // when full screen loses the keyboard, and Ctrl+C in the starting terminal
  // is a closed window (SDL turns SIGINT and SIGTERM into a quit event).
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
  installErrorHandler();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    removeErrorHandler();
    whyNot = "no display available for a window (" + displayNames() +
             " cannot be opened: " + SDL_GetError() + ")";
    return false;
  }
  sdlStarted_ = true;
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
  const geo::Size size = geo::initialWindowSize({usable.w, usable.h});
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  startFullscreen_ = options.fullscreen;
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height, flags);
  if (window_ == nullptr) {
    whyNot = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinimumWindowWidth, kMinimumWindowHeight);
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

void SdlWindowHost::enterScreenMode() {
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

void SdlWindowHost::upload(const Screen& screen) {
  shown_ = screen;
  uploaded_ = true;
}

void SdlWindowHost::draw(SDL_Surface& surface) {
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

void SdlWindowHost::present() {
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

void SdlWindowHost::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0U : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
  needsRepaint_ = true;
}

void SdlWindowHost::deliver(const KeyTranslator::Output& out, KeyboardInput& input) {
  for (const Keystroke key : out.keys) input.push(key);  // a key finding the queue full is lost
  if (out.breakRequest) input.requestBreak();
  if (out.toggleFullscreen) toggleFullscreen();
}

void SdlWindowHost::handle(const SDL_Event& event, KeyboardInput& input) {
  switch (event.type) {
    case SDL_QUIT:
      input.endPlay(HostEnd::closed);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      deliver(sdl::translateEvent(keys_, event), input);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          input.endPlay(HostEnd::closed);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keys_.focusLost();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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

void SdlWindowHost::poll(KeyboardInput& input) {
  if (window_ == nullptr) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event, input);
  if (needsRepaint_ && shownOnce_ && uploaded_) present();
}

void SdlWindowHost::waitForInput(const Screen& screen, const TextCursor&, KeyboardInput& input) {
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
    if (startFullscreen_) {
      // Full screen is entered the way Alt+Enter enters it, once the window has
      // been shown and drawn: a window created full screen can be given its
      // size by the window manager without SDL hearing of it.
      startFullscreen_ = false;
      toggleFullscreen();
      continue;
    }
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      // The event source has failed: nothing more can arrive, so end as a closed window would.
      input.endPlay(HostEnd::closed);
      break;
    }
    handle(event, input);
    while (SDL_PollEvent(&event) != 0) handle(event, input);
  }
  if (needsRepaint_) present();
}

void SdlWindowHost::restore() {
  if (!sdlStarted_) return;
  if (windowGone()) {
    // Nothing is left to give back; the connection closes with the program.
    window_ = nullptr;
    sdlStarted_ = false;
    return;
  }
  stopWatchingWindow();
  if (SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_ShowCursor(SDL_ENABLE);
  SDL_Quit();
  removeErrorHandler();
  window_ = nullptr;
  sdlStarted_ = false;
}

}  // namespace

std::unique_ptr<Host> makeWindowHost(const WindowOptions& options, std::string& whyNot) {
  auto host = std::make_unique<SdlWindowHost>();
  if (!host->open(options, whyNot)) return nullptr;
  return host;
}

}  // namespace orvokki
