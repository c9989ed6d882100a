// SPDX-License-Identifier: GPL-2.0-or-later
// Another X client can destroy the game's window (as a tool that closes
// windows by force does). Xlib's default answer to the errors that follow is
// to end the program on the spot. The game takes the window's destruction
// (its DestroyNotify) as its window being closed. An error that names the
// window is no proof of that: the window system refuses some requests on a
// window that exists (focus given to a window not yet viewable, for one), so
// such an error only makes the game ask the server whether the window is still
// there, and the game ends only when it is not.
//
// The game's own requests can also cross its window's destruction: SDL wakes
// its event wait with an event sent to the window over a second connection,
// and on a busy server that request can be carried out after the window is
// already destroyed on the first. The error then arrives as SDL shuts down,
// after it has put back the error handler it found at its start. So the game's
// handler goes in before SDL starts, and stays until SDL has shut down; errors
// about the window the game has put away itself are ignored.
#include "host/sdl/X11Watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace orvokki::sdl {

namespace geo = hostgeometry;

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// One window host exists at a time, so this state is the process's.
XErrorHandler previousErrorHandler = nullptr;
bool errorHandlerInstalled = false;
::Window watchedWindow = 0;  // the game's window, once it exists
::Display* watchedDisplay = nullptr;
bool watchingWindow = false;  // the window is the game's to lose
bool watchedWindowGone = false;
bool windowInDoubt = false;  // an error named the window: is it still there?
// Whether Alt was down (Mod1) at the window system's last key press, for the
// key event SDL makes of it next; -1 when no key press is waiting for it.
int altAtKeyPress = -1;

void wakeTheWait() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

void windowDestroyed() {
  if (watchedWindowGone) return;
  watchedWindowGone = true;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);  // wakes the wait, which ends the game as a closed window
}

int onXError(Display* display, XErrorEvent* error) {
  if (watchedWindow != 0 && (error->resourceid == watchedWindow || watchedWindowGone)) {
    if (watchingWindow && !watchedWindowGone && !windowInDoubt) {
      windowInDoubt = true;
      wakeTheWait();  // the wait asks the server, outside this handler
    }
    return 0;
  }
  return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

// Sees each event as SDL takes it in: notes the window's destruction and the
// modifiers of each key press, lets no X event itself into the queue (SDL has
// handled them already), and puts Alt back into a key event when SDL has lost
// it (see below).
int watchEvents(void*, SDL_Event* event) {
  if (event->type == SDL_SYSWMEVENT) {
    const SDL_SysWMmsg* msg = event->syswm.msg;
    if (msg == nullptr || msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = msg->msg.x11.event;
    if (watchingWindow && x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow) {
      windowDestroyed();
    }
    if (x.type == KeyPress) altAtKeyPress = (x.xkey.state & Mod1Mask) != 0 ? 1 : 0;
    return 0;
  }
  if (event->type == SDL_KEYDOWN) {
    // SDL keeps its own idea of the modifiers, and forgets them when the
    // window loses the keyboard; in a quick run of Alt+Enter the focus goes
    // back and forth with full screen, and an Enter can reach SDL while it
    // thinks Alt is up. The key press itself says whether Alt was down.
    if (altAtKeyPress == 1 && (event->key.keysym.mod & KMOD_ALT) == 0) {
      event->key.keysym.mod = static_cast<Uint16>(event->key.keysym.mod | KMOD_LALT);
    }
    altAtKeyPress = -1;
  } else if (event->type == SDL_KEYUP || event->type == SDL_TEXTINPUT) {
    altAtKeyPress = -1;
  }
  return 1;
}

}  // namespace

// Asks the server whether the window still exists, once an error has put it
// in doubt; an error in the answer is the window's absence.
void settleDoubt() {
  if (!windowInDoubt || !watchingWindow || watchedDisplay == nullptr) return;
  windowInDoubt = false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(watchedDisplay, watchedWindow, &attributes) == 0) windowDestroyed();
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
  watchedDisplay = nullptr;
  watchedWindowGone = false;
  windowInDoubt = false;
}

void watchWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watchedWindow = info.info.x11.window;
  watchedDisplay = info.info.x11.display;
  watchedWindowGone = false;
  windowInDoubt = false;
  watchingWindow = true;
  SDL_SetEventFilter(watchEvents, nullptr);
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

// The window's size as the X server has it, when it differs from `surface`.
std::optional<geo::Size> serverSizeIfNot(geo::Size surface) {
  if (!watchingWindow || watchedWindowGone || watchedDisplay == nullptr) return std::nullopt;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(watchedDisplay, watchedWindow, &attributes) == 0) return std::nullopt;
  const geo::Size server{attributes.width, attributes.height};
  if (server == surface) return std::nullopt;
  return server;
}

// The icon at several sizes in the window's _NET_WM_ICON, which the window
// manager, the panel and the task switcher each pick their size from.
void setX11Icons(SDL_Window* window, const std::vector<std::vector<std::uint8_t>>& images,
                 const std::vector<int>& sizes) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  // The property holds, for each icon, its width, its height and its pixels as
  // ARGB, each in a C long (as Xlib passes 32-bit property items).
  std::vector<unsigned long> data;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto size = static_cast<std::size_t>(sizes[i]);
    if (images[i].size() != size * size * 4) continue;
    data.push_back(size);
    data.push_back(size);
    for (std::size_t p = 0; p < size * size; ++p) {
      const std::uint8_t* px = &images[i][p * 4];
      data.push_back(static_cast<unsigned long>(px[3]) << 24 |
                     static_cast<unsigned long>(px[0]) << 16 |
                     static_cast<unsigned long>(px[1]) << 8 | px[2]);
    }
  }
  if (data.empty()) return;
  Display* display = info.info.x11.display;
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  XFlush(display);
}
#else
void installErrorHandler() {}
void removeErrorHandler() {}
void watchWindow(SDL_Window*) {}
bool windowGone() {
  return false;
}
void stopWatchingWindow() {}
void settleDoubt() {}
std::optional<geo::Size> serverSizeIfNot(geo::Size) {
  return std::nullopt;
}
void setX11Icons(SDL_Window*, const std::vector<std::vector<std::uint8_t>>&,
                 const std::vector<int>&) {}
#endif

}  // namespace orvokki::sdl
