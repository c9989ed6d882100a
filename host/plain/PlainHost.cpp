#include "host/plain/PlainHost.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <deque>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "host/plain/KeyDecoder.h"
#include "host/plain/NewText.h"
#include "host/plain/ScreenRead.h"
#include "host/plain/Transcript.h"

namespace orvokki {

namespace {

using plain::readScreen;
using plain::ScreenRead;

// The first signal that ends the game; read between system calls.
volatile std::sig_atomic_t gStopSignal = 0;
// The writing end of a pipe that every signal the host handles writes a byte
// to. The wait for input watches the other end, so a signal that arrives at
// any moment before or during that wait ends it; -1 when there is none.
volatile std::sig_atomic_t gWakeFd = -1;

void wakeTheWait() {
  const int savedErrno = errno;
  const int fd = gWakeFd;
  // The pipe does not block: when it is full, the wait is already woken.
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, "", 1);
  }
  errno = savedErrno;
}

extern "C" void onStopSignal(int signal) {
  if (gStopSignal == 0) gStopSignal = signal;
  wakeTheWait();
}
// Only wakes the wait, so that the terminal mode is set again after the
// program has been stopped and continued.
extern "C" void onContinue(int) {
  wakeTheWait();
}

// Ctrl+C and Ctrl+\ at the terminal, a hang-up, a termination request.
constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int kEscapeWaitMs = 40;  // the rest of an escape sequence arrives within this

std::u32string fromCp437(std::string_view bytes) {
  std::u32string out;
  for (const char b : bytes) out.push_back(kCp437ToUnicode[static_cast<unsigned char>(b)]);
  return out;
}

class PlainHost final : public Host {
 public:
  PlainHost(int inputFd, int outputFd)
      : in_(inputFd),
        out_(outputFd),
        inputIsTerminal_(isatty(inputFd) == 1),
        transcript_(inputIsTerminal_ && isatty(outputFd) == 1),
        decoder_(inputIsTerminal_) {
    if (inputIsTerminal_) savedTerminal_ = tcgetattr(in_, &terminal_) == 0;
    gStopSignal = 0;
    std::array<int, 2> wake{-1, -1};
    if (pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
      wakeRead_ = wake[0];
      wakeWrite_ = wake[1];
      gWakeFd = wakeWrite_;
    }
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
      sigaction(kStopSignals[i], &stop, &savedStop_[i]);
    }
    struct sigaction cont {};
    cont.sa_handler = onContinue;
    sigemptyset(&cont.sa_mask);
    sigaction(SIGCONT, &cont, &savedContinue_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &savedPipe_);
  }
  PlainHost(const PlainHost&) = delete;
  PlainHost& operator=(const PlainHost&) = delete;
  ~PlainHost() override { restore(); }

  void poll(KeyboardInput& input) override {
    if (stopRequested()) input.endPlay(HostEnd::signal);
  }

  void waitReached(const WaitInfo& info, const Screen& screen) override {
    waitKind_ = info.kind;
    keysGiven_ = 0;
    const ScreenRead read = readScreen(screen, info.cursor);
    write(transcript_.atWait(info.kind, read.text, read.cursor, pictures_));
    pictures_.clear();
  }

  void pictureDrawn(std::string_view description) override {
    pictures_.push_back(fromCp437(description));
  }

  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override {
    if (waitKind_ == WaitKind::key && keysGiven_ > 0) write(transcript_.anotherKey());
    while (pending_.empty()) {
      if (!readMore()) {
        if (waitKind_ == WaitKind::line) {
          const ScreenRead read = readScreen(screen, cursor);
          write(transcript_.inputEnded(read.text, read.cursor));
        }
        input.endPlay(HostEnd::endOfInput);
        return;
      }
    }
    const Keystroke key = pending_.front();
    pending_.pop_front();
    if (waitKind_ == WaitKind::line && key.characterCode == 13) {
      const ScreenRead read = readScreen(screen, cursor);
      write(transcript_.lineSent(read.text, read.cursor));
    }
    input.push(key);
    ++keysGiven_;
  }

  void restore() override {
    if (restored_) return;
    restored_ = true;
    write(transcript_.atEnd());
    if (savedTerminal_) tcsetattr(in_, TCSADRAIN, &terminal_);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
      sigaction(kStopSignals[i], &savedStop_[i], nullptr);
    }
    sigaction(SIGCONT, &savedContinue_, nullptr);
    sigaction(SIGPIPE, &savedPipe_, nullptr);
    gWakeFd = -1;
    if (wakeRead_ >= 0) close(wakeRead_);
    if (wakeWrite_ >= 0) close(wakeWrite_);
    wakeRead_ = wakeWrite_ = -1;
    // Ended by a termination request, a hang-up or an interrupt, the program
    // tells its parent so, now that the terminal is as it was and the output
    // is complete. Ctrl+\ ends it like the break key.
    const int endSignal = gStopSignal;
    if (endSignal == SIGTERM || endSignal == SIGHUP || endSignal == SIGINT) {
      std::signal(endSignal, SIG_DFL);
      std::raise(endSignal);
    }
  }

 private:
  bool stopRequested() const { return gStopSignal != 0 || outputBroken_; }

  // Reads what the next keys need; false at the end of the input or when the
  // game is to stop.
  bool readMore() {
    if (endOfInput_ || stopRequested()) return false;
    if (!savedTerminal_) return readBytes();
    return waitKind_ == WaitKind::key ? readTerminalKey() : readTerminalLine();
  }

  // One read of whatever is there, waiting until something is; false at the
  // end of the input or on a stop request. `mode` is set again after a stop
  // and continue.
  bool readOnce(std::string& bytes, const termios* mode) {
    std::array<char, 4096> buffer{};
    for (;;) {
      // Emptied before the stop request is looked at: a signal after the look
      // leaves its byte for the wait below.
      drainWake();
      if (stopRequested()) return false;
      if (mode != nullptr) tcsetattr(in_, TCSADRAIN, mode);
      std::array<pollfd, 2> watched{{{in_, POLLIN, 0}, {wakeRead_, POLLIN, 0}}};
      const nfds_t count = wakeRead_ >= 0 ? 2 : 1;
      if (::poll(watched.data(), count, -1) < 0) {
        if (errno == EINTR) continue;
        endOfInput_ = true;
        return false;
      }
      if (watched[0].revents == 0) continue;  // woken by a signal
      const ssize_t n = read(in_, buffer.data(), buffer.size());
      if (n > 0) {
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        return true;
      }
      if (n < 0 && errno == EINTR) continue;
      endOfInput_ = true;
      return false;
    }
  }

  void drainWake() const {
    if (wakeRead_ < 0) return;
    std::array<char, 64> bytes{};
    while (::read(wakeRead_, bytes.data(), bytes.size()) > 0) {
    }
  }

  bool readBytes() {
    std::string bytes;
    if (!readOnce(bytes, nullptr)) {
      if (stopRequested()) return false;
      decoder_.flush(pending_);
      return !pending_.empty();
    }
    decoder_.feed(bytes, pending_);
    return true;
  }

  // The terminal's own line editing: the line shows as it is typed, the erase
  // and kill keys work, and nothing reaches the game before Enter.
  bool readTerminalLine() {
    termios mode = terminal_;
    mode.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG;
    mode.c_iflag |= ICRNL;
    std::string bytes;
    const bool got = readOnce(bytes, &mode);
    tcsetattr(in_, TCSADRAIN, &terminal_);
    if (!got) return false;
    decoder_.feed(bytes, pending_);
    decoder_.flush(pending_);
    return true;
  }

  // One key, not shown, without Enter; the terminal is set back at once.
  bool readTerminalKey() {
    termios mode = terminal_;
    mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    mode.c_lflag |= ISIG;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    std::string bytes;
    bool got = readOnce(bytes, &mode);
    // An escape sequence comes as one burst; wait briefly for the rest of it.
    while (got && bytes.find('\x1b') != std::string::npos) {
      pollfd p{in_, POLLIN, 0};
      if (::poll(&p, 1, kEscapeWaitMs) <= 0 || (p.revents & POLLIN) == 0) break;
      got = readOnce(bytes, &mode);
    }
    tcsetattr(in_, TCSADRAIN, &terminal_);
    if (bytes.empty()) return false;
    decoder_.feed(bytes, pending_);
    decoder_.flush(pending_);
    return true;
  }

  void write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size() && !outputBroken_) {
      const ssize_t n = ::write(out_, text.data() + done, text.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        outputBroken_ = true;  // nobody is reading any more: the game stops
      }
    }
  }

  int in_;
  int out_;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  bool inputIsTerminal_;
  bool savedTerminal_ = false;
  termios terminal_{};
  std::array<struct sigaction, kStopSignals.size()> savedStop_{};
  struct sigaction savedContinue_ {};
  struct sigaction savedPipe_ {};
  plain::Transcript transcript_;
  plain::KeyDecoder decoder_;
  std::deque<Keystroke> pending_;
  std::vector<std::u32string> pictures_;
  WaitKind waitKind_ = WaitKind::key;
  int keysGiven_ = 0;
  bool endOfInput_ = false;
  bool outputBroken_ = false;
  bool restored_ = false;
};

}  // namespace

std::unique_ptr<Host> makePlainHost() {
  return makePlainHost(STDIN_FILENO, STDOUT_FILENO);
}

std::unique_ptr<Host> makePlainHost(int inputFd, int outputFd) {
  return std::make_unique<PlainHost>(inputFd, outputFd);
}

}  // namespace orvokki
