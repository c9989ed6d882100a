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

#include "console/Errors.h"
#include "console/Palette.h"
#include "host/terminal/CellArt.h"
#include "host/terminal/TerminalType.h"
#include "host/terminal/TooSmall.h"
#include "host/tty/KeyDecoder.h"
#include "host/tty/StopSignals.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace orvokki {

namespace {

using terminal::TerminalCell;

// Keys the terminal has sent that the queue has no room for yet wait here, as
// they would in the terminal's own buffer: a pasted or quickly sent line
// arrives in one piece and must not lose its end. Past this many, reading
// stops and the terminal holds the rest.
constexpr std::size_t kTypedLimit = 4096;

// The palette's order of colours in the terminal's 16 (which put red first).
constexpr std::array<short, 16> kTerminalColour = {0, 4,  2,  6,  1, 5,  3,  7,
                                                   8, 12, 10, 14, 9, 13, 11, 15};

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

class TerminalHost : public Host {
 public:
  // An empty type is TERM's.
  TerminalHost(std::string type, Language language)
      : type_(std::move(type)), language_(language) {}
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;
  ~TerminalHost() override { restore(); }

  void enterScreenMode() override;
  void poll(KeyboardInput& input) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void restore() override;
  Ending ending() const override { return {endingSignal_, {}}; }

 private:
  enum class ColourMode { direct, sixteen, eight, none };

  void setUpColours();
  attr_t attributesOf(const TerminalCell& cell, short& pair);
  void takeSignals(KeyboardInput& input);
  void readKeys(KeyboardInput& input);
  void deliver(const std::vector<tty::KeyEvent>& events, KeyboardInput& input);
  void passTyped(KeyboardInput& input);
  void fitToTerminal();
  void show(const Screen& screen, const TextCursor& cursor);
  void showTooSmall();

  std::string type_;
  bool entered_ = false;
  bool restored_ = false;
  SCREEN* curses_ = nullptr;
  struct termios savedInput_ {};
  struct termios savedOutput_ {};
  bool savedInputOk_ = false;
  bool savedOutputOk_ = false;
  std::optional<tty::StopSignals> signals_;
  int endingSignal_ = 0;
  bool terminalGone_ = false;

  ColourMode colourMode_ = ColourMode::none;
  bool pairsFromOne_ = true;
  std::array<bool, 257> pairReady_{};

  tty::KeyDecoder decoder_;
  std::deque<Keystroke> typed_;
  terminal::CellReader reader_;
  std::array<TerminalCell, static_cast<std::size_t>(kRows* kColumns)> shown_{};
  bool shownValid_ = false;
  Language language_;
  bool tooSmall_ = false;
  int linesNow_ = 0;
  int columnsNow_ = 0;
};

void TerminalHost::enterScreenMode() {
  if (entered_) return;
  savedInputOk_ = tcgetattr(STDIN_FILENO, &savedInput_) == 0;
  savedOutputOk_ = tcgetattr(STDOUT_FILENO, &savedOutput_) == 0;
  // The handlers come first: curses installs its own only where none is set.
  signals_.emplace(std::initializer_list<int>{SIGTERM, SIGHUP, SIGQUIT, SIGINT},
                   std::initializer_list<int>{SIGWINCH});
  if (!signals_->ok()) {
    signals_.reset();
    throw RuntimeError(5, FailedStep::setScreenMode);
  }
  if (!type_.empty()) curses_ = newterm(type_.c_str(), stdout, stdin);
  if (curses_ == nullptr) curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    signals_.reset();
    throw RuntimeError(5, FailedStep::setScreenMode);
  }
  entered_ = true;
  raw();  // Ctrl+C, Ctrl+Z, Ctrl+S and Ctrl+\ come as bytes
  noecho();
  nonl();
  curs_set(0);
  leaveok(stdscr, TRUE);
  setUpColours();
  fitToTerminal();
}

void TerminalHost::setUpColours() {
  if (!has_colors() || start_color() != OK) return;
  if (tigetflag("RGB") > 0 && COLORS >= 0x1000000 && COLOR_PAIRS > 256) {
    colourMode_ = ColourMode::direct;
  } else if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    colourMode_ = ColourMode::sixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colourMode_ = ColourMode::eight;
  } else {
    return;
  }
  // Pair 0 cannot be set, only assumed: where there are just enough pairs it
  // stands for light grey on black, the commonest of all.
  const int pairsNeeded = colourMode_ == ColourMode::eight ? 64 : 256;
  pairsFromOne_ = COLOR_PAIRS > pairsNeeded;
  if (!pairsFromOne_) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
}

attr_t TerminalHost::attributesOf(const TerminalCell& cell, short& pair) {
  pair = 0;
  const int fg = cell.foreground & 15, bg = cell.background & 15;
  switch (colourMode_) {
    case ColourMode::none:
      // No colours: blanks on a colour show inverse, bright text bold.
      if (bg != 0) return A_REVERSE;
      return fg >= 8 ? A_BOLD : A_NORMAL;
    case ColourMode::eight: {
      const int f = kTerminalColour[static_cast<std::size_t>(fg)] & 7;
      const int b = kTerminalColour[static_cast<std::size_t>(bg)] & 7;
      const int index = pairsFromOne_ ? 1 + f * 8 + b : (f ^ 7) * 8 + b;
      if (index != 0 && !pairReady_[static_cast<std::size_t>(index)]) {
        init_pair(static_cast<short>(index), static_cast<short>(f), static_cast<short>(b));
        pairReady_[static_cast<std::size_t>(index)] = true;
      }
      pair = static_cast<short>(index);
      return fg >= 8 ? A_BOLD : A_NORMAL;
    }
    case ColourMode::sixteen:
    case ColourMode::direct: {
      const int index = pairsFromOne_ ? 1 + fg * 16 + bg : (fg ^ 7) * 16 + bg;
      if (index != 0 && !pairReady_[static_cast<std::size_t>(index)]) {
        if (colourMode_ == ColourMode::direct) {
          auto rgb = [](int c) {
            const Rgb& p = kPalette[static_cast<std::size_t>(c)];
            return (p.red << 16) | (p.green << 8) | p.blue;
          };
          init_extended_pair(index, rgb(fg), rgb(bg));
        } else {
          init_pair(static_cast<short>(index), kTerminalColour[static_cast<std::size_t>(fg)],
                    kTerminalColour[static_cast<std::size_t>(bg)]);
        }
        pairReady_[static_cast<std::size_t>(index)] = true;
      }
      pair = static_cast<short>(index);
      return A_NORMAL;
    }
  }
  return A_NORMAL;
}

void TerminalHost::takeSignals(KeyboardInput& input) {
  if (!signals_) return;
  signals_->drain();
  if (signals_->stopSignal() != 0) input.endPlay(HostEnd::signal);
}

void TerminalHost::deliver(const std::vector<tty::KeyEvent>& events, KeyboardInput& input) {
  for (const tty::KeyEvent& e : events) {
    if (e.kind == tty::KeyEvent::Kind::breakRequest) {
      input.requestBreak();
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
    if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
  }
  linesNow_ = LINES;
  columnsNow_ = COLS;
  tooSmall_ = linesNow_ < kRows || columnsNow_ < kColumns;
  shownValid_ = false;
  bkgdset(' ' | COLOR_PAIR(0));
  erase();
  clearok(curscr, TRUE);
}

void TerminalHost::showTooSmall() {
  erase();
  int row = 0;
  for (const std::string& line : terminal::tooSmallLines(columnsNow_, linesNow_, language_)) {
    mvaddnstr(row++, 0, line.c_str(), static_cast<int>(line.size()));
  }
  refresh();
}

void TerminalHost::show(const Screen& screen, const TextCursor& cursor) {
  if (tooSmall_) {
    showTooSmall();
    return;
  }
  for (int row = 1; row <= kRows; ++row) {
    std::uint8_t lastForeground = 7;
    for (int column = 1; column <= kColumns; ++column) {
      const bool atCursor = cursor.shown && cursor.row == row && cursor.column == column;
      TerminalCell cell =
          atCursor ? reader_.cursorAt(screen, row, column) : reader_.at(screen, row, column);
      // A blank takes the colour of the text before it, so that the spaces
      // between coloured words cost no colour changes.
      if (cell.character == U' ') {
        cell.foreground = lastForeground;
      } else {
        lastForeground = cell.foreground;
      }
      TerminalCell& was = shown_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
      if (shownValid_ && cell == was) continue;
      was = cell;
      short pair = 0;
      const attr_t attributes = attributesOf(cell, pair);
      const char32_t c = showable(cell.character) ? cell.character : U'?';
      const std::array<wchar_t, 2> text = {static_cast<wchar_t>(c), L'\0'};
      cchar_t out{};
      setcchar(&out, text.data(), attributes, pair, nullptr);
      mvadd_wch(row - 1, column - 1, &out);
    }
  }
  shownValid_ = true;
  refresh();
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
    const int ready =
        ::poll(fds.data(), fds.size(), decoder_.pending() ? tty::KeyDecoder::kEscWaitMs : -1);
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
  // A terminal with an alternate screen gets its own screen back when curses
  // leaves it. One without (the Linux console, a VT100) would go on showing
  // the game's last screen: it is blanked first, and the shell goes on at
  // the bottom of an empty screen.
  const char* leaveAlternate = tigetstr("rmcup");
  if (leaveAlternate == nullptr || leaveAlternate == reinterpret_cast<char*>(-1) ||
      *leaveAlternate == '\0') {
    bkgdset(' ' | COLOR_PAIR(0));
    clear();
    refresh();
  }
  curs_set(1);
  endwin();
  delscreen(curses_);
  curses_ = nullptr;
  std::fflush(stdout);
  if (savedInputOk_) tcsetattr(STDIN_FILENO, TCSADRAIN, &savedInput_);
  if (savedOutputOk_) tcsetattr(STDOUT_FILENO, TCSADRAIN, &savedOutput_);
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
  if (!terminal::terminalTypeUsable(whyNot)) return nullptr;
  return std::make_unique<TerminalHost>(
      terminal::directColourType(std::getenv("TERM"), std::getenv("COLORTERM")), language);
}

}  // namespace orvokki
