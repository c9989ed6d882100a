// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/windows/ConsolePlainHost.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "host/common/KeyTranslation.h"
#include "host/plain/Account.h"
#include "host/plain/PlainWait.h"
#include "host/tty/KeyDecoder.h"
#include "host/windows/Process.h"
#include "host/windows/WindowsKeys.h"

namespace orvokki::windows {
namespace {

// Ctrl+C, Ctrl+Break or the console closing; set by the console's own thread,
// which then wakes the read the game's thread may be blocked in.
std::atomic<bool> gStopRequested{false};
// A real handle to the game's thread, open from the constructor until restore(); null outside that
// time, which both users test for.
HANDLE gReadingThread = nullptr;

// Runs on a thread that the system starts for the event, so it only raises the flag and wakes the
// reader; the game's thread does the rest when it next looks at the flag.
BOOL WINAPI onConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: {
      // Set before the read is woken, so that the woken thread finds the flag already up and does
      // not go on reading.
      gStopRequested = true;
      // A read of a pipe or a file is cancelled; a console read is woken by
      // an input record that is no key press.
      if (gReadingThread != nullptr) CancelSynchronousIo(gReadingThread);
      // readConsoleKey() passes over records that are not key presses, but looks at the flag after
      // each one, so this record is enough to end its loop. When standard input is no console the
      // write simply fails.
      INPUT_RECORD wake{};
      wake.EventType = FOCUS_EVENT;
      DWORD written = 0;
      WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), &wake, 1, &written);
      // Windows ends the program as soon as this returns from a closed
      // console: give the game's thread a moment to finish the play first.
      if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) Sleep(2000);
      // TRUE stops the system's default handler, which would end the process at once.
      return TRUE;
    }
    default:
      return FALSE;
  }
}

class ConsolePlainHost final : public Host {
 public:
  // The mode reads double as the test for a console: GetConsoleMode fails on a pipe or a file. The
  // account gets true only when both ends are consoles.
  explicit ConsolePlainHost(Language language)
      : in_(GetStdHandle(STD_INPUT_HANDLE)),
        out_(GetStdHandle(STD_OUTPUT_HANDLE)),
        inputIsConsole_(GetConsoleMode(in_, &inputMode_) != 0),
        outputIsConsole_(GetConsoleMode(out_, &outputMode_) != 0),
        account_(inputIsConsole_ && outputIsConsole_, language) {
    gStopRequested = false;
    // GetCurrentThread gives a pudo handle that means whichever thread uses it; the console's
    // thread would cancel its own reads with it. The duplicate names this thread everywhere.
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gReadingThread,
                    0, FALSE, DUPLICATE_SAME_ACCESS);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    if (outputIsConsole_) {
      savedOutputCodePage_ = GetConsoleOutputCP();
      SetConsoleOutputCP(CP_UTF8);
    }
  }
  ConsolePlainHost(const ConsolePlainHost&) = delete;
  ConsolePlainHost& operator=(const ConsolePlainHost&) = delete;
  ~ConsolePlainHost() override { restore(); }

  void poll(KeyboardInput& input) override {
    // Takes no keys, only passes on a stop; reading here could block the game.
    if (stopRequested()) input.endPlay(HostEnd::signal);
  }

  void waitReached(const WaitInfo& info, const Screen& screen) override {
    write(account_.waitReached(info, screen));
  }

  void pictureDrawn(std::string_view description) override { account_.pictureDrawn(description); }

  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override {
    write(account_.waitStarts());
    plain::takeKey(*this, account_, pending_, streams_, screen, cursor, input);
  }

  // Works once; the destructor calls it again. The closing text goes out before the console's
  // settings are put back.
  void restore() override {
    if (restored_) return;
    restored_ = true;
    write(account_.atEnd());
    if (inputIsConsole_) SetConsoleMode(in_, inputMode_);
    if (outputIsConsole_) SetConsoleOutputCP(savedOutputCodePage_);
    // The handler goes before the handle it uses is closed.
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    if (gReadingThread != nullptr) {
      CloseHandle(gReadingThread);
      gReadingThread = nullptr;
    }
  }

  Ending ending() const override { return ending_; }

 private:
  // Output that nobody reads counts as a stop too, so the play ends instead of going on unseen.
  bool stopRequested() const { return gStopRequested || outputBroken_; }

  bool readMore() {
    if (endOfInput_ || stopRequested()) return false;
    if (!inputIsConsole_) return readBytes();
    // The mode follows the wait the account last recorded: a key wait takes a single key, any
    // other a whole edited line.
    return account_.waitKind() == WaitKind::key ? readConsoleKey() : readConsoleLine();
  }

  // Keys of the text read, as the plain host reads a pipe everywhere.
  void feed(std::string_view bytes) {
    events_.clear();
    keys_.feed(bytes, events_);
    for (const tty::KeyEvent& e : events_) {
      if (e.kind == tty::KeyEvent::Kind::keystroke) pending_.push_back(e.key);
    }
  }

  bool readBytes() {
    std::array<char, 4096> buffer{};
    DWORD got = 0;
    if (ReadFile(in_, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) == 0 ||
        got == 0) {
      endOfInput_ = true;
      return false;
    }
    feed(std::string_view(buffer.data(), got));
    return true;
  }

  // The console's own line editing; the line and its Enter come at once.
  bool readConsoleLine() {
    SetConsoleMode(in_, ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    std::array<wchar_t, 1024> buffer{};
    DWORD got = 0;
    const BOOL ok =
        ReadConsoleW(in_, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr);
    SetConsoleMode(in_, inputMode_);
    if (ok == 0 || stopRequested()) return false;
    if (got == 0) {
      endOfInput_ = true;  // Ctrl+Z and Enter
      return false;
    }
    feed(utf8(std::wstring_view(buffer.data(), got)));
    return true;
  }

  // One key, not shown: a character as typed, or a key without one by its
  // place, as the window gives it.
  bool readConsoleKey() {
    SetConsoleMode(in_, ENABLE_PROCESSED_INPUT);
    for (;;) {
      INPUT_RECORD record{};
      DWORD got = 0;
      if (ReadConsoleInputW(in_, &record, 1, &got) == 0 || stopRequested()) break;
      if (got == 0 || record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
      const KEY_EVENT_RECORD& k = record.Event.KeyEvent;
      const wchar_t unit = k.uChar.UnicodeChar;
      if (unit != 0) {
        feed(utf8(std::wstring_view(&unit, 1)));
      } else {
        const Key key = keyFromMessage(k.wVirtualKeyCode, k.wVirtualScanCode,
                                       (k.dwControlKeyState & ENHANCED_KEY) != 0);
        if (isModifierOrLock(key)) continue;
        const KeyResult r = translateKeyDown(key, Modifiers{});
        if (r.kind == KeyResult::Kind::keystroke) pending_.push_back(r.key);
      }
      if (pending_.empty()) continue;
      SetConsoleMode(in_, inputMode_);
      return true;
    }
    SetConsoleMode(in_, inputMode_);
    return false;
  }

  void write(const std::string& text) {
    if (text.empty() || outputBroken_) return;
    if (outputIsConsole_) {
      const std::wstring w = wide(text);
      DWORD written = 0;
      if (WriteConsoleW(out_, w.data(), static_cast<DWORD>(w.size()), &written, nullptr) == 0) {
        outputFailed(GetLastError());
      }
      return;
    }
    std::size_t done = 0;
    while (done < text.size()) {
      DWORD written = 0;
      if (WriteFile(out_, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                    nullptr) == 0 ||
          written == 0) {
        outputFailed(written == 0 && GetLastError() == ERROR_SUCCESS ? ERROR_WRITE_FAULT
                                                                     : GetLastError());
        return;
      }
      done += written;
    }
  }

  // The game stops; a reader that has gone away ends it cleanly, any other
  // fault (a full disk) is told.
  void outputFailed(DWORD error) {
    outputBroken_ = true;
    if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA) return;
    ending_.failure = "cannot write the game's text: " + systemMessage(error);
  }

  HANDLE in_;
  HANDLE out_;
  DWORD inputMode_ = 0;
  DWORD outputMode_ = 0;
  bool inputIsConsole_;
  bool outputIsConsole_;
  UINT savedOutputCodePage_ = 0;
  plain::Account account_;
  plain::PlainStreams streams_{[this](const std::string& text) { write(text); },
                               [this] { return readMore(); }};
  tty::KeyDecoder keys_{tty::KeyDecoder::Source::stream};
  std::vector<tty::KeyEvent> events_;
  std::deque<Keystroke> pending_;
  bool endOfInput_ = false;
  bool outputBroken_ = false;
  bool restored_ = false;
  Ending ending_;
};

}  // namespace

std::unique_ptr<Host> makeConsolePlainHost(Language language) {
  return std::make_unique<ConsolePlainHost>(language);
}

}  // namespace orvokki::windows
