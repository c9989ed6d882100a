// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/tty/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace orvokki::tty {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;
// One flag per signal number for the wakers.
std::array<volatile std::sig_atomic_t, 65> gWoken{};
volatile std::sig_atomic_t gWakeFd = -1;

// Runs inside a signal handler, so the errno that write() may change is put back for the code it
// interrupted.
void wakeTheWait() {
  const int savedErrno = errno;
  const int fd = gWakeFd;
  // The pipe does not block: when it is full, the wait is woken already.
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, "", 1);
  }
  errno = savedErrno;
}

// Only the first stop signal is kept: SIGTERM followed by SIGINT leaves SIGTERM.
extern "C" void onStop(int signal) {
  if (gStopSignal == 0) gStopSignal = signal;
  wakeTheWait();
}

extern "C" void onWake(int signal) {
  if (signal >= 0 && static_cast<std::size_t>(signal) < gWoken.size()) {
    gWoken[static_cast<std::size_t>(signal)] = 1;
  }
  wakeTheWait();
}

}  // namespace

// The flags are cleared and the pipe's end is set before any handler goes in, so a signal during
// the installs is neither erased nor left without a pipe that could be made.
StopSignals::StopSignals(std::initializer_list<int> stops, std::initializer_list<int> wakers) {
  gStopSignal = 0;
  for (auto& flag : gWoken) flag = 0;
  std::array<int, 2> wake{-1, -1};
  if (pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    gWakeFd = wakeWrite_;
  }
  for (const int s : stops) install(s, onStop);
  for (const int s : wakers) install(s, onWake);
}

void StopSignals::install(int signal, void (*handler)(int)) {
  Saved saved{signal, {}, false};
  if (sigaction(signal, nullptr, &saved.action) != 0) return;
  // Ignored when the program started: the caller wants it so (nohup).
  if ((saved.action.sa_flags & SA_SIGINFO) == 0 && saved.action.sa_handler == SIG_IGN) return;
  // sa_flags stays 0, without SA_RESTART, so a blocking read the signal interrupts fails with
  // EINTR instead of resuming.
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  saved.installed = sigaction(signal, &action, nullptr) == 0;
  if (saved.installed) saved_.push_back(saved);
}

// The handlers go first and the descriptors last, so that no handler of ours writes to a closed or
// reused descriptor.
StopSignals::~StopSignals() {
  for (const Saved& s : saved_) sigaction(s.signal, &s.action, nullptr);
  gWakeFd = -1;
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

// Call it before looking at the flags: a signal that comes in between then leaves its byte for the
// next wait. The non-blocking read fails on an empty pipe, which ends the loop.
void StopSignals::drain() const {
  if (wakeRead_ < 0) return;
  std::array<char, 64> bytes{};
  while (::read(wakeRead_, bytes.data(), bytes.size()) > 0) {
  }
}

int StopSignals::stopSignal() const {
  return gStopSignal;
}

// Taking clears the flag, so several arrivals between two calls count as one.
bool StopSignals::takeWoken(int signal) {
  if (signal < 0 || static_cast<std::size_t>(signal) >= gWoken.size()) return false;
  auto& flag = gWoken[static_cast<std::size_t>(signal)];
  if (flag == 0) return false;
  flag = 0;
  return true;
}

int StopSignals::endingSignal() const {
  const int s = gStopSignal;
  return s == SIGTERM || s == SIGHUP || s == SIGINT ? s : 0;
}

}  // namespace orvokki::tty
