// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/PlainHost.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "host/plain/Account.h"
#include "host/plain/NewText.h"
#include "host/plain/PlainWait.h"
#include "host/tty/KeyDecoder.h"
#include "host/tty/StopSignals.h"

namespace orvokki::plain {

namespace {

class PlainHost final : public Host {
 public:
  PlainHost(int inputFd, int outputFd, Language language)
      : in_(inputFd),
        out_(outputFd),
        inputIsTerminal_(isatty(inputFd) == 1),
        outputIsTerminal_(isatty(outputFd) == 1),
        account_(inputIsTerminal_ && outputIsTerminal_, language),
        decoder_(inputIsTerminal_ ? tty::KeyDecoder::Source::terminal
                                  : tty::KeyDecoder::Source::stream),
        signals_({SIGINT, SIGQUIT, SIGTERM, SIGHUP}, {SIGCONT}) {
    if (inputIsTerminal_) savedTerminal_ = tcgetattr(in_, &terminal_) == 0;
    if (savedTerminal_) {
      // For the whole play, so that keys typed ahead wait unshown and as
      // they were typed.
      keyMode_ = terminal_;
      keyMode_.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
      keyMode_.c_lflag |= ISIG;
      keyMode_.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR));
      keyMode_.c_cc[VMIN] = 1;
      keyMode_.c_cc[VTIME] = 0;
      tcsetattr(in_, TCSANOW, &keyMode_);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &savedPipe_);
  }
  PlainHost(const PlainHost&) = delete;
  PlainHost& operator=(const PlainHost&) = delete;
  ~PlainHost() override { restore(); }

  void poll(KeyboardInput& input) override {
    if (signals_.stopSignal() != 0) input.endPlay(HostEnd::signal);
    if (outputEnded_) input.endPlay(HostEnd::closed);
  }

  void waitReached(const WaitInfo& info, const Screen& screen) override {
    write(account_.waitReached(info, screen));
  }

  void pictureDrawn(std::string_view description) override { account_.pictureDrawn(description); }

  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override {
    write(account_.waitStarts());
    // What the last keys did to the line shows as the screen shows it: once
    // the keys read ahead have gone to the game, or before Enter sends the
    // line, so that a long paste costs a look at the screen for each read or
    // line, not for each key.
    if (echoing() && (pending_.empty() || pending_.front().characterCode == 13)) {
      echo(account_.typingEcho(screen, cursor));
    }
    takeKey(*this, account_, pending_, streams_, screen, cursor, input);
  }

  void restore() override {
    if (restored_) return;
    restored_ = true;
    write(account_.atEnd());
    if (savedTerminal_) {
      // Keys typed ahead that the game did not take (the rest of a paste)
      // are dropped, never left for the shell to run.
      tcflush(in_, TCIFLUSH);
      tcsetattr(in_, TCSANOW, &terminal_);
    }
    sigaction(SIGPIPE, &savedPipe_, nullptr);
    // Ended by a termination request, a hang-up or an interrupt, the program
    // ends by that signal once the output is complete; Ctrl+\ ends it like
    // the break key.
    ending_.signal = signals_.endingSignal();
  }

  Ending ending() const override { return ending_; }

 private:
  enum class Read { data, timeout, end };

  // From a terminal the host shows what is typed at a prompt; to the output
  // when that is the terminal, else to the terminal itself.
  bool echoing() const { return savedTerminal_; }
  void echo(const std::string& text) {
    if (text.empty()) return;
    if (outputIsTerminal_) {
      write(text);
    } else {
      writeAll(in_, text);
    }
  }

  // Reads what the next keys need; false at the end of the input or when the
  // game is to stop.
  bool readMore() {
    if (endOfInput_ || outputEnded_ || signals_.stopSignal() != 0) return false;
    return savedTerminal_ ? readTerminal() : readStream();
  }

  // One read of whatever is there, waiting until something is (for at most
  // `timeoutMs`, or for ever when it is -1). The terminal's mode is set again
  // after the program has been stopped and continued.
  Read readOnce(std::string& bytes, int timeoutMs) {
    std::array<char, 4096> buffer{};
    for (;;) {
      // Emptied before the stop request is looked at: a signal after the look
      // leaves its byte for the wait below.
      signals_.drain();
      if (signals_.stopSignal() != 0) return Read::end;
      if (savedTerminal_ && signals_.takeWoken(SIGCONT)) tcsetattr(in_, TCSANOW, &keyMode_);
      std::array<pollfd, 2> watched{{{in_, POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}}};
      const nfds_t count = signals_.ok() ? 2 : 1;
      const int ready = ::poll(watched.data(), count, timeoutMs);
      if (ready < 0) {
        if (errno == EINTR) continue;
        endOfInput_ = true;
        return Read::end;
      }
      if (ready == 0) return Read::timeout;
      if (watched[0].revents == 0) continue;  // woken by a signal
      const ssize_t n = read(in_, buffer.data(), buffer.size());
      if (n > 0) {
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        return Read::data;
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      endOfInput_ = true;  // the end, or input that cannot be read
      return Read::end;
    }
  }

  void decode(std::string_view bytes) {
    events_.clear();
    decoder_.feed(bytes, events_);
    take(events_);
  }
  void take(const std::vector<tty::KeyEvent>& events) {
    for (const tty::KeyEvent& e : events) {
      if (e.kind == tty::KeyEvent::Kind::keystroke) pending_.push_back(e.key);
    }
  }

  bool readStream() {
    std::string bytes;
    if (readOnce(bytes, -1) != Read::data) {
      if (signals_.stopSignal() != 0) return false;
      events_.clear();
      decoder_.flush(events_);
      take(events_);
      return !pending_.empty();
    }
    decode(bytes);
    return true;
  }

  // Keys one at a time, not shown by the terminal (see keyMode_): at a prompt the host shows
  // the line as the game edits it. The terminal's erase key is Backspace as
  // every key that sends 127 or 8 is, its kill key clears the line like Esc,
  // and its end-of-file key on an empty line ends the input. Ctrl+C and
  // Ctrl+backslash stay the terminal's signals.
  bool readTerminal() {
    const bool line = account_.waitKind() == WaitKind::line;
    while (pending_.empty() && !endOfInput_) {
      // The rest of an escape sequence comes at once, or over a slow link
      // soon; an Esc with nothing after it for a moment is the Esc key.
      std::string bytes;
      const Read got = readOnce(bytes, decoder_.waitMs());
      if (got == Read::timeout) {
        events_.clear();
        decoder_.flush(events_);
        take(events_);
        continue;
      }
      if (got == Read::end) break;
      for (const char c : bytes) {
        const auto b = static_cast<cc_t>(c);
        if (line && !decoder_.pending() && b != _POSIX_VDISABLE) {
          if (b == terminal_.c_cc[VKILL]) {
            pending_.push_back(characterKey(27, scan::kEsc));
            continue;
          }
          if (b == terminal_.c_cc[VEOF]) {
            if (pending_.empty() && account_.typingEmpty()) {
              endOfInput_ = true;
              break;
            }
            continue;
          }
        }
        decode(std::string_view(&c, 1));
      }
    }
    return !pending_.empty();
  }

  // Writes it all, unless the output has ended or a stop signal comes while
  // the output is blocked (a reader that stops reading, Ctrl+S): the play
  // then ends at once.
  void write(const std::string& text) {
    if (outputEnded_) return;
    const int error = writeAll(out_, text);
    if (error == 0) return;
    outputEnded_ = true;
    // A reader that has gone ends the game cleanly; any other fault is told.
    if (error != EPIPE && error != EINTR) {
      ending_.failure = std::string("cannot write the game's text: ") + std::strerror(error);
    }
  }

  // 0 when all is written; EINTR when a stop signal came while the output
  // could not take more; else the error.
  int writeAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
      pollfd writable{fd, POLLOUT, 0};
      const int ready = ::poll(&writable, 1, 0);
      if (ready < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (ready == 0) {
        // Blocked: wait for room, or for a signal.
        if (signals_.stopSignal() != 0) return EINTR;
        std::array<pollfd, 2> watched{{{fd, POLLOUT, 0}, {signals_.wakeFd(), POLLIN, 0}}};
        const nfds_t count = signals_.ok() ? 2 : 1;
        if (::poll(watched.data(), count, -1) < 0 && errno != EINTR) return errno;
        signals_.drain();
        continue;
      }
      // No more than the pipe takes at once without blocking once it has room.
      const std::size_t chunk = std::min<std::size_t>(text.size() - done, PIPE_BUF);
      const ssize_t n = ::write(fd, text.data() + done, chunk);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        continue;
      } else {
        return n < 0 ? errno : EIO;
      }
    }
    return 0;
  }

  int in_;
  int out_;
  bool inputIsTerminal_;
  bool outputIsTerminal_;
  bool savedTerminal_ = false;
  termios terminal_{};
  termios keyMode_{};
  struct sigaction savedPipe_ {};
  Account account_;
  PlainStreams streams_{[this](const std::string& text) { write(text); },
                        [this] { return readMore(); }};
  tty::KeyDecoder decoder_;
  tty::StopSignals signals_;
  std::vector<tty::KeyEvent> events_;
  std::deque<Keystroke> pending_;
  bool endOfInput_ = false;
  bool outputEnded_ = false;
  bool restored_ = false;
  Ending ending_;
};

}  // namespace

std::unique_ptr<Host> makePlainHost(Language language) {
  return makePlainHost(STDIN_FILENO, STDOUT_FILENO, language);
}

std::unique_ptr<Host> makePlainHost(int inputFd, int outputFd, Language language) {
  return std::make_unique<PlainHost>(inputFd, outputFd, language);
}

}  // namespace orvokki::plain
