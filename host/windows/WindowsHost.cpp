// SPDX-License-Identifier: GPL-2.0-or-later
// The window host on Win32. The program's waits sleep in GetMessage and wake
// only for a message; the screen is drawn when it has changed or Windows asks
// for a repaint, so a game waiting for a key uses no processor time.
//
// Drawing: the 640 x 350 colour indices are scaled straight into a bitmap of
// the client area's size in one pass (host/common/Scaler.h), whole-number
// enlargement and then a smooth final scale into the 4:3 letterbox, and the
// bitmap is copied to the window one to one. The process is aware of each
// monitor's scale, so on a 150 % display the window's pixels are the
// display's own and nothing blurs them further.
#include "host/windows/WindowsHost.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "console/Errors.h"
#include "console/Palette.h"
#include "host/common/Geometry.h"
#include "host/common/KeyTranslation.h"
#include "host/common/Scaler.h"
#include "host/windows/Process.h"
#include "host/windows/WindowsKeys.h"

namespace orvokki::windows {
namespace {

namespace geo = hostgeometry;

constexpr geo::Size kScreenSize{kScreenWidthPx, kScreenHeightPx};
constexpr wchar_t kClassName[] = L"Orvokki4000X7Window";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullscreenStyle = WS_POPUP;
// A 32-bit top-down bitmap holds blue, green, red and an unused byte.
constexpr geo::PixelLayout kBitmapLayout{16, 8, 0, 0};

// Per-monitor awareness (version 2 where Windows has it), looked up at run
// time so that the program still starts on systems without it.
void becomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 != nullptr) {
    const auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and _PER_MONITOR_AWARE.
    if (setContext != nullptr && (setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))) ||
                                  setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3))))) {
      return;
    }
  }
  SetProcessDPIAware();
}

// The outer size of a window whose client area is `client`.
geo::Size outerSize(geo::Size client, DWORD style) {
  RECT r{0, 0, client.width, client.height};
  AdjustWindowRect(&r, style, FALSE);
  return {r.right - r.left, r.bottom - r.top};
}

bool keyHeld(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

Modifiers currentModifiers() {
  Modifiers m;
  m.shift = keyHeld(VK_SHIFT);
  m.altGr = keyHeld(VK_RMENU);
  m.alt = keyHeld(VK_LMENU);
  // AltGr comes with a left Ctrl of the system's own making.
  m.ctrl = keyHeld(VK_RCONTROL) || (keyHeld(VK_LCONTROL) && !m.altGr);
  m.numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
  return m;
}

class WindowsHost : public Host {
 public:
  ~WindowsHost() override { restore(); }

  bool open(const WindowOptions& options, std::string& whyNot);
  void enterScreenMode() override;
  void poll(KeyboardInput& input) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void restore() override;

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool key(UINT message, WPARAM wParam, LPARAM lParam);
  void deliver(const KeyTranslator::Output& out);
  void pump(bool wait);
  void toggleFullscreen();
  void paint();
  void hidePointer(bool hidden);

  HINSTANCE instance_ = nullptr;
  HWND window_ = nullptr;
  bool classRegistered_ = false;
  bool startFullscreen_ = false;
  bool fullscreen_ = false;
  bool shown_ = false;
  bool pointerHidden_ = false;
  LPARAM lastPointer_ = -1;
  WINDOWPLACEMENT windowed_{sizeof(WINDOWPLACEMENT)};
  wchar_t pendingHighSurrogate_ = 0;

  KeyboardInput* input_ = nullptr;  // while a poll or a wait runs
  bool closed_ = false;
  KeyTranslator keys_{};

  Screen screen_{};
  geo::FrameScaler scaler_{};
  HDC bitmapDc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  unsigned char* bits_ = nullptr;
  bool bitmapCurrent_ = false;  // the bitmap shows `screen_` at the client's size
};

bool WindowsHost::open(const WindowOptions& options, std::string& whyNot) {
  becomeDpiAware();
  instance_ = GetModuleHandleW(nullptr);
  startFullscreen_ = options.fullscreen;

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance_;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kClassName;
  wc.hIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                           LR_DEFAULTCOLOR));
  wc.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  if (RegisterClassExW(&wc) == 0) {
    whyNot = "cannot open a window (the window class cannot be registered)";
    return false;
  }
  classRegistered_ = true;

  RECT work{0, 0, geo::kBaseWindowWidth, geo::kBaseWindowHeight};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const geo::Size usable{work.right - work.left, work.bottom - work.top};
  const geo::Size client = geo::initialWindowSize(usable);
  const geo::Size outer = outerSize(client, kWindowedStyle);
  const int x = work.left + std::max(0, (usable.width - outer.width) / 2);
  const int y = work.top + std::max(0, (usable.height - outer.height) / 2);
  window_ = CreateWindowExW(0, kClassName, wide("ORVOKKI 4000X7\u207F").c_str(), kWindowedStyle, x,
                            y, outer.width, outer.height, nullptr, nullptr, instance_, this);
  if (window_ == nullptr) {
    whyNot = "cannot open a window (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  return true;
}

void WindowsHost::enterScreenMode() {
  if (shown_) return;
  if (window_ == nullptr) throw RuntimeError(5, FailedStep::setScreenMode);
  // Full screen from the start is the window's shape before it is first
  // shown, so that the window system maps it full screen at once.
  if (startFullscreen_) toggleFullscreen();
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  UpdateWindow(window_);
  shown_ = true;
}

LRESULT CALLBACK WindowsHost::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<WindowsHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (host == nullptr || host->window_ != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return host->handle(message, wParam, lParam);
}

LRESULT WindowsHost::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Closing the window ends the game as the break key does; the window
      // itself goes when the display is given back.
      closed_ = true;
      if (input_ != nullptr) input_->endPlay(HostEnd::closed);
      return 0;
    case WM_PAINT:
      paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_SIZE:
      bitmapCurrent_ = false;
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      const geo::Size least =
          outerSize({geo::kMinimumWindowWidth, geo::kMinimumWindowHeight}, kWindowedStyle);
      info->ptMinTrackSize = {least.width, least.height};
      return 0;
    }
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: Windows suggests the same window
      // in that monitor's pixels.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_KILLFOCUS:
      keys_.focusLost();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(pointerHidden_ ? nullptr
                                 : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      // Windows repeats the last position after some changes of its own;
      // only a real move shows the pointer again.
      if (lParam != lastPointer_) {
        lastPointer_ = lParam;
        hidePointer(false);
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (key(message, wParam, lParam)) return 0;
      break;
    case WM_CHAR:
    case WM_SYSCHAR: {
      const auto unit = static_cast<wchar_t>(wParam);
      if (unit >= 0xD800 && unit < 0xDC00) {
        pendingHighSurrogate_ = unit;
        return 0;
      }
      std::wstring text;
      if (unit >= 0xDC00 && unit < 0xE000 && pendingHighSurrogate_ != 0)
        text += pendingHighSurrogate_;
      pendingHighSurrogate_ = 0;
      text += unit;
      deliver(keys_.text(utf8(text)));
      return 0;
    }
    case WM_SYSCOMMAND:
      // The window menu's keyboard access (F10, a lone Alt) would take the
      // keys away from the game.
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// True when the key message is the game's; false for what Windows itself
// does with a key (Alt+F4 closes the window, Alt+Tab and the like).
bool WindowsHost::key(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto virtualKey = static_cast<unsigned>(wParam);
  const auto scanCode = static_cast<unsigned>((lParam >> 16) & 0xFF);
  const bool extended = ((lParam >> 24) & 1) != 0;
  const Key k = keyFromMessage(virtualKey, scanCode, extended);
  const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (down && k == Key::f4 && keyHeld(VK_MENU) && !keyHeld(VK_CONTROL)) return false;
  if (!down) {
    deliver(keys_.keyUp(k, keyHeld(VK_MENU)));
    return true;
  }
  const bool repeat = ((lParam >> 30) & 1) != 0;
  char layoutLetter = 0;
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    layoutLetter = static_cast<char>(virtualKey - 'A' + 'a');
  }
  if (!isModifierOrLock(k)) hidePointer(true);
  deliver(keys_.keyDown(k, currentModifiers(), repeat, layoutLetter));
  return true;
}

void WindowsHost::deliver(const KeyTranslator::Output& out) {
  if (input_ != nullptr) {
    for (const Keystroke key : out.keys) input_->push(key);  // a key finding the queue full is lost
    if (out.breakRequest) input_->requestBreak();
  }
  if (out.toggleFullscreen) toggleFullscreen();
}

void WindowsHost::hidePointer(bool hidden) {
  if (pointerHidden_ == hidden) return;
  pointerHidden_ = hidden;
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(window_, &p);
  RECT client{};
  GetClientRect(window_, &client);
  if (PtInRect(&client, p)) {
    SetCursor(hidden ? nullptr : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
  }
}

void WindowsHost::toggleFullscreen() {
  const DWORD visible = IsWindowVisible(window_) ? WS_VISIBLE : 0;
  if (!fullscreen_) {
    GetWindowPlacement(window_, &windowed_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcMonitor;
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(kFullscreenStyle | visible));
    SetWindowPos(window_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    fullscreen_ = true;
  } else {
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(kWindowedStyle | visible));
    windowed_.showCmd = SW_SHOWNORMAL;
    SetWindowPlacement(window_, &windowed_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    fullscreen_ = false;
  }
  bitmapCurrent_ = false;
  InvalidateRect(window_, nullptr, FALSE);
}

void WindowsHost::paint() {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(window_, &ps);
  RECT client{};
  GetClientRect(window_, &client);
  const geo::Size size{client.right, client.bottom};
  if (size.width > 0 && size.height > 0) {
    if (!(scaler_.output() == size) || bitmap_ == nullptr) {
      if (bitmap_ != nullptr) {
        SelectObject(bitmapDc_, previousBitmap_);
        DeleteObject(bitmap_);
        bitmap_ = nullptr;
      }
      if (bitmapDc_ == nullptr) bitmapDc_ = CreateCompatibleDC(dc);
      BITMAPINFO info{};
      info.bmiHeader.biSize = sizeof(info.bmiHeader);
      info.bmiHeader.biWidth = size.width;
      info.bmiHeader.biHeight = -size.height;  // top row first
      info.bmiHeader.biPlanes = 1;
      info.bmiHeader.biBitCount = 32;
      info.bmiHeader.biCompression = BI_RGB;
      void* bits = nullptr;
      bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
      bits_ = static_cast<unsigned char*>(bits);
      if (bitmap_ != nullptr) previousBitmap_ = SelectObject(bitmapDc_, bitmap_);
      scaler_ = geo::FrameScaler(size, kScreenSize, kPalette, kBitmapLayout);
      bitmapCurrent_ = false;
    }
    if (bitmap_ != nullptr) {
      if (!bitmapCurrent_) {
        GdiFlush();
        scaler_.drawFrame(screen_.pixels.data(), bits_,
                          static_cast<std::ptrdiff_t>(size.width) * 4);
        bitmapCurrent_ = true;
      }
      SetStretchBltMode(dc, COLORONCOLOR);
      BitBlt(dc, 0, 0, size.width, size.height, bitmapDc_, 0, 0, SRCCOPY);
    }
  }
  EndPaint(window_, &ps);
}

void WindowsHost::pump(bool wait) {
  MSG msg{};
  if (wait) {
    // Sleeps until a message comes; the keys it brings end the wait.
    while (input_->empty() && !input_->interrupted()) {
      const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got <= 0) {
        input_->endPlay(HostEnd::closed);
        return;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      input_->endPlay(HostEnd::closed);
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void WindowsHost::poll(KeyboardInput& input) {
  input_ = &input;
  if (closed_) input.endPlay(HostEnd::closed);
  pump(false);
  input_ = nullptr;
}

void WindowsHost::waitForInput(const Screen& screen, const TextCursor& cursor,
                               KeyboardInput& input) {
  (void)cursor;  // the cursor is part of the screen's pixels
  input_ = &input;
  if (closed_) input.endPlay(HostEnd::closed);
  if (!(screen.pixels == screen_.pixels)) {
    screen_ = screen;
    bitmapCurrent_ = false;
    InvalidateRect(window_, nullptr, FALSE);
  }
  pump(true);
  input_ = nullptr;
}

void WindowsHost::restore() {
  if (bitmap_ != nullptr) {
    SelectObject(bitmapDc_, previousBitmap_);
    DeleteObject(bitmap_);
    bitmap_ = nullptr;
  }
  if (bitmapDc_ != nullptr) {
    DeleteDC(bitmapDc_);
    bitmapDc_ = nullptr;
  }
  if (window_ != nullptr) {
    HWND window = window_;
    window_ = nullptr;
    DestroyWindow(window);
  }
  if (classRegistered_) {
    UnregisterClassW(kClassName, instance_);
    classRegistered_ = false;
  }
}

}  // namespace

std::unique_ptr<Host> makeWindowHost(const WindowOptions& options, std::string& whyNot) {
  auto host = std::make_unique<WindowsHost>();
  if (!host->open(options, whyNot)) return nullptr;
  return host;
}

}  // namespace orvokki::windows
