// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/terminal/TerminalHost.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/Cp437.h"
#include "console/Errors.h"
#include "host/terminal/CellArt.h"
#include "host/terminal/Renderer.h"
#include "host/terminal/TerminalType.h"
#include "host/terminal/TooSmall.h"
#include "host/tty/KeyDecoder.h"
#include "host/tty/StopSignals.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace orvokki::terminal {

namespace {

// Keys the terminal has sent that the queue has no room for yet wait here, as
// they would in the terminal's own buffer: a pasted or quickly sent line
// arrives in one piece and must not lose its end. Past this many, reading
// stops and the terminal holds the rest.
constexpr std::size_t kTypedLimit = 4096;

// The largest side of a terminal the host believes: the game draws 80 x 25 at
// the top left, and a terminal that says it is larger than this (32,768 and
// more columns happen) gains nothing from being taken at its word.
constexpr int kLargestSide = 1000;

// Terminal output needs a character set that holds the Finnish letters and the
// block art. An unset locale ("C") is taken as UTF-8, as every terminal of
// today is; a locale that names another character set is kept.
void chooseLocale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  if (ctype != nullptr && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0)) {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C");
  }
}

// A character the terminal can show in one column; others become '?'.
bool showable(char32_t c) {
  if (c > WCHAR_MAX) return false;
  const auto wc = static_cast<wchar_t>(c);
  if (wcwidth(wc) != 1) return false;
  std::mbstate_t state{};
  std::array<char, MB_LEN_MAX> bytes{};
  return std::wcrtomb(bytes.data(), wc, &state) != static_cast<std::size_t>(-1);
}

// What a fatal signal writes to give the terminal back before the program
// ends by it: made when the screen mode is entered, written by the handler
// with nothing but async-signal-safe calls.
std::array<char, 256> gGiveBack{};
volatile std::sig_atomic_t gGiveBackSize = 0;
struct termios gSavedInput {};
volatile std::sig_atomic_t gSavedInputOk = 0;
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

extern "C" void onFatal(int signal) {
  const auto size = static_cast<std::size_t>(gGiveBackSize);
  if (size > 0) [[maybe_unused]]
    const ssize_t n = write(STDOUT_FILENO, gGiveBack.data(), size);
  if (gSavedInputOk != 0) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedInput);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A capability of the terminal's description, or nullptr.
const char* capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1) || *s == '\0') return nullptr;
  return s;
}

class TerminalHost : public Host {
 public:
  // An empty type is TERM's.
  TerminalHost(std::string type, Language language) : type_(std::move(type)), language_(language) {}
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;
  ~TerminalHost() override { restore(); }

  void enterScreenMode() override;
  void poll(KeyboardInput& input) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void restore() override;
  Ending ending() const override { return {endingSignal_, {}}; }

 private:
  void setUpOutput();
  // A capability's string, its padding taken out as the terminal wants it.
  void emit(const char* s);
  void flushOut();
  void installFatal();
  void removeFatal();

  void takeSignals(KeyboardInput& input);
  void takeTerminal();
  void giveTerminalBack();
  void suspend();
  void resume();
  void readKeys(KeyboardInput& input);
  void deliver(const std::vector<tty::KeyEvent>& events, KeyboardInput& input);
  void passTyped(KeyboardInput& input);
  void fitToTerminal();
  void show(const Screen& screen, const TextCursor& cursor);

  std::string type_;
  bool entered_ = false;
  bool restored_ = false;
  TERMINAL* terminal_ = nullptr;
  struct termios savedInput_ {};
  bool savedInputOk_ = false;
  // The terminal's suspend character (Ctrl+Z), where a stop is the caller's
  // wish (SIGTSTP not ignored); 0 for none.
  std::uint8_t suspendCharacter_ = 0;
  std::optional<tty::StopSignals> signals_;
  int endingSignal_ = 0;
  bool terminalGone_ = false;
  std::array<struct sigaction, kFatalSignals.size()> savedFatal_{};
  bool fatalInstalled_ = false;

  // How the terminal is told things, and what it shows.
  TerminalOutput output_;
  Shown shown_;
  std::string out_;
  const char* clear_ = nullptr;
  const char* sgr0_ = nullptr;

  tty::KeyDecoder decoder_;
  std::deque<Keystroke> typed_;
  CellReader reader_;
  Language language_;
  bool tooSmall_ = false;
  int saysLines_ = 0;  // the size the terminal says it has
  int saysColumns_ = 0;
};

// Where tputs puts what it writes.
std::string* gOutput = nullptr;

extern "C" int putToOutput(int c) {
  gOutput->push_back(static_cast<char>(c));
  return c;
}

// A capability's string with its padding, as the terminal wants it.
std::string padded(const char* s) {
  std::string bytes;
  if (s == nullptr) return bytes;
  gOutput = &bytes;
  tputs(s, 1, putToOutput);
  gOutput = nullptr;
  return bytes;
}

// A character the terminal can show in one column, in its character set.
std::string characterBytes(char32_t c) {
  if (!showable(c)) c = U'?';
  std::mbstate_t state{};
  std::array<char, MB_LEN_MAX> bytes{};
  const std::size_t n = std::wcrtomb(bytes.data(), static_cast<wchar_t>(c), &state);
  return {bytes.data(), n == static_cast<std::size_t>(-1) ? 0 : n};
}

void TerminalHost::emit(const char* s) {
  out_ += padded(s);
}

void TerminalHost::enterScreenMode() {
  if (entered_) return;
  savedInputOk_ = tcgetattr(STDIN_FILENO, &savedInput_) == 0;
  struct sigaction stop {};
  const bool stoppable = sigaction(SIGTSTP, nullptr, &stop) == 0 && stop.sa_handler != SIG_IGN;
  signals_.emplace(std::initializer_list<int>{SIGTERM, SIGHUP, SIGQUIT, SIGINT},
                   std::initializer_list<int>{SIGWINCH, SIGTSTP, SIGCONT});
  if (savedInputOk_ && stoppable && savedInput_.c_cc[VSUSP] != _POSIX_VDISABLE &&
      savedInput_.c_cc[VSUSP] < 0x20) {
    suspendCharacter_ = savedInput_.c_cc[VSUSP];
  }
  int status = 0;
  const bool described =
      (!type_.empty() && setupterm(type_.c_str(), STDOUT_FILENO, &status) == OK) ||
      setupterm(nullptr, STDOUT_FILENO, &status) == OK;
  if (!signals_->ok() || !described || capability("cup") == nullptr) {
    if (described) del_curterm(cur_term);
    signals_.reset();
    throw RuntimeError(5, FailedStep::setScreenMode);
  }
  terminal_ = cur_term;
  entered_ = true;
  clear_ = capability("clear");
  sgr0_ = capability("sgr0");
  setUpOutput();

  // The way back, also for a fatal end.
  std::string giveBack;
  if (sgr0_ != nullptr) giveBack += sgr0_;
  if (const char* s = capability("cnorm")) giveBack += s;
  if (const char* s = capability("rmcup")) giveBack += s;
  if (giveBack.size() <= gGiveBack.size()) {
    std::copy(giveBack.begin(), giveBack.end(), gGiveBack.begin());
    gGiveBackSize = static_cast<std::sig_atomic_t>(giveBack.size());
  }
  installFatal();
  takeTerminal();
}

// Raw input (Ctrl+C, Ctrl+S and Ctrl+\ come as bytes), the game's own screen
// and no cursor; everything is drawn anew.
void TerminalHost::takeTerminal() {
  gSavedInput = savedInput_;
  gSavedInputOk = savedInputOk_ ? 1 : 0;
  if (savedInputOk_) {
    struct termios raw = savedInput_;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  emit(capability("smcup"));
  emit(capability("civis"));
  shown_ = Shown{};
  fitToTerminal();
  flushOut();
}

// The terminal as it was found: its own screen (a terminal without an
// alternate screen would go on showing the game's last screen, so it is
// blanked first, in the terminal's own colours), the cursor and the settings.
// Keys typed ahead that the game did not take (the rest of a paste) are
// dropped, never left for the shell to run.
void TerminalHost::giveTerminalBack() {
  emit(sgr0_);
  if (const char* rmcup = capability("rmcup")) {
    emit(capability("cnorm"));
    emit(rmcup);
  } else {
    emit(clear_);
    emit(capability("cnorm"));
  }
  flushOut();
  tcflush(STDIN_FILENO, TCIFLUSH);
  if (savedInputOk_) tcsetattr(STDIN_FILENO, TCSADRAIN, &savedInput_);
}

// Ctrl+Z or SIGTSTP: the terminal is given back as at the end and the game
// stops with its job, as a shell expects; continued, it takes the terminal
// again and draws the whole screen.
void TerminalHost::suspend() {
  giveTerminalBack();
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  struct sigaction caught {};
  sigaction(SIGTSTP, &byDefault, &caught);
  kill(0, SIGTSTP);  // the whole job, as the terminal's Ctrl+Z stops it
  sigaction(SIGTSTP, &caught, nullptr);
  signals_->takeWoken(SIGCONT);
  resume();
}

void TerminalHost::resume() {
  // What the terminal was set to meanwhile is what the end gives back.
  savedInputOk_ = tcgetattr(STDIN_FILENO, &savedInput_) == 0;
  takeTerminal();
}

void TerminalHost::installFatal() {
  struct sigaction action {};
  action.sa_handler = onFatal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &action, &savedFatal_[i]);
  }
  fatalInstalled_ = true;
}

void TerminalHost::removeFatal() {
  if (!fatalInstalled_) return;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &savedFatal_[i], nullptr);
  }
  fatalInstalled_ = false;
  gGiveBackSize = 0;
  gSavedInputOk = 0;
}

void TerminalHost::setUpOutput() {
  TerminalOutput& out = output_;
  const char* cup = capability("cup");
  out.moveTo = [cup](int row, int column) { return padded(tiparm(cup, row, column)); };
  out.back = padded(capability("cub1"));
  out.clear = padded(clear_);
  out.plain = padded(sgr0_);
  out.bold = padded(capability("bold"));
  out.reverse = padded(capability("rev"));
  out.character = characterBytes;
  out.backColourErase = tigetflag("bce") > 0;
  out.lastCellSafe = tigetflag("am") <= 0 || tigetflag("xenl") > 0;

  const int colours = tigetnum("colors");
  const char* setaf = capability("setaf");
  const char* setab = capability("setab");
  if (setaf == nullptr || setab == nullptr) {
    out.colours = ColourMode::none;
    return;
  }
  if (tigetflag("RGB") > 0 && colours >= 0x1000000) {
    out.colours = ColourMode::direct;
  } else if (colours >= 16) {
    out.colours = ColourMode::sixteen;
  } else if (colours >= 8) {
    out.colours = ColourMode::eight;
  } else {
    out.colours = ColourMode::none;
    return;
  }
  out.foreground = [setaf](int colour) { return padded(tiparm(setaf, colour)); };
  out.background = [setab](int colour) { return padded(tiparm(setab, colour)); };
}

void TerminalHost::flushOut() {
  std::size_t done = 0;
  while (done < out_.size()) {
    const ssize_t n = write(STDOUT_FILENO, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR && signals_ && signals_->stopSignal() == 0) {
      continue;
    } else {
      break;  // the terminal has gone, or a stop signal ends the play
    }
  }
  out_.clear();
}

void TerminalHost::takeSignals(KeyboardInput& input) {
  if (!signals_) return;
  signals_->drain();
  if (signals_->stopSignal() != 0) {
    input.endPlay(HostEnd::signal);
    return;
  }
  if (signals_->takeWoken(SIGTSTP)) suspend();
  // Stopped and continued from elsewhere (SIGSTOP): the terminal may have
  // been changed meanwhile.
  if (signals_->takeWoken(SIGCONT)) resume();
}

void TerminalHost::deliver(const std::vector<tty::KeyEvent>& events, KeyboardInput& input) {
  for (const tty::KeyEvent& e : events) {
    if (e.kind == tty::KeyEvent::Kind::breakRequest) {
      input.requestBreak();
    } else if (suspendCharacter_ != 0 && e.key.characterCode == suspendCharacter_ &&
               e.key.scanCode != 0) {
      suspend();
    } else if (!tooSmall_) {
      // While the game cannot be seen, keys would play it blind: only the
      // break key counts then.
      typed_.push_back(e.key);
    }
  }
  passTyped(input);
}

void TerminalHost::passTyped(KeyboardInput& input) {
  while (!typed_.empty() && input.push(typed_.front())) typed_.pop_front();
}

void TerminalHost::readKeys(KeyboardInput& input) {
  std::array<char, 256> bytes{};
  const ssize_t n = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (n > 0) {
    deliver(decoder_.feed({bytes.data(), static_cast<std::size_t>(n)}), input);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal has gone (end of input, or a hang-up without the signal).
    terminalGone_ = true;
    input.endPlay(HostEnd::endOfInput);
  }
}

void TerminalHost::poll(KeyboardInput& input) {
  if (!entered_ || restored_) return;
  takeSignals(input);
  passTyped(input);
  // Keys typed while the screen is being printed are queued at once, as on a
  // keyboard.
  for (int round = 0; round < 4 && !terminalGone_ && typed_.size() < kTypedLimit; ++round) {
    struct pollfd fd {
      STDIN_FILENO, POLLIN, 0
    };
    if (::poll(&fd, 1, 0) <= 0 || (fd.revents & (POLLIN | POLLHUP | POLLERR)) == 0) break;
    readKeys(input);
  }
}

void TerminalHost::fitToTerminal() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    saysLines_ = size.ws_row;
    saysColumns_ = size.ws_col;
  } else if (saysLines_ == 0) {
    saysLines_ = std::max(tigetnum("lines"), 1);
    saysColumns_ = std::max(tigetnum("cols"), 1);
  }
  output_.height = std::min(saysLines_, kLargestSide);
  output_.width = std::min(saysColumns_, kLargestSide);
  tooSmall_ = output_.height < kRows || output_.width < kColumns;
  shown_.cellsKnown = false;
}

void TerminalHost::show(const Screen& screen, const TextCursor& cursor) {
  if (tooSmall_) {
    out_ += drawLines(output_, shown_, tooSmallLines(saysColumns_, saysLines_, language_));
  } else {
    out_ += drawCells(output_, shown_, cellsOf(screen, cursor, reader_));
  }
  flushOut();
}

void TerminalHost::waitForInput(const Screen& screen, const TextCursor& cursor,
                                KeyboardInput& input) {
  if (!entered_ || restored_) {
    input.endPlay(HostEnd::closed);
    return;
  }
  for (;;) {
    takeSignals(input);
    passTyped(input);
    if (signals_->takeWoken(SIGWINCH)) fitToTerminal();
    if (!input.empty() || input.interrupted() || terminalGone_) {
      if (terminalGone_) input.endPlay(HostEnd::endOfInput);
      if (!input.interrupted()) show(screen, cursor);
      return;
    }
    show(screen, cursor);
    // With the queue empty the held keys have all gone into it, so stdin is
    // always read here.
    std::array<struct pollfd, 2> fds = {
        {{STDIN_FILENO, POLLIN, 0}, {signals_->wakeFd(), POLLIN, 0}}};
    const int ready = ::poll(fds.data(), fds.size(), decoder_.waitMs());
    if (ready == 0) {
      deliver(decoder_.flush(), input);
    } else if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      readKeys(input);
    }
  }
}

void TerminalHost::restore() {
  if (restored_) return;
  restored_ = true;
  if (!entered_) return;
  giveTerminalBack();
  removeFatal();
  del_curterm(terminal_);
  terminal_ = nullptr;
  // Ended by SIGTERM, SIGHUP or SIGINT, the program ends by that signal once
  // the terminal is back; SIGQUIT ends like the break key.
  endingSignal_ = signals_->endingSignal();
  signals_.reset();
}

}  // namespace

std::unique_ptr<Host> makeTerminalHost(std::string& whyNot, Language language) {
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
    whyNot = "standard input and output are not a terminal";
    return nullptr;
  }
  chooseLocale();
  if (!terminalTypeUsable(whyNot)) return nullptr;
  return std::make_unique<TerminalHost>(
      directColourType(std::getenv("TERM"), std::getenv("COLORTERM")), language);
}

}  // namespace orvokki::terminal
