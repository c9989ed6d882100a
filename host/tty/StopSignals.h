// SPDX-License-Identifier: GPL-2.0-or-later
// The signals of a play on a terminal or on the standard streams: those that
// stop it (a termination request, a hang-up, Ctrl+C, Ctrl+\) and those that
// only wake the wait (a resized terminal, a continued program). A handler
// notes the signal and writes a byte to a pipe whose reading end the host's
// wait watches beside its input, so a signal that comes at any moment before
// or during the wait ends it. A signal that was ignored when the program
// started (as nohup leaves SIGHUP) stays ignored.
//
// One instance at a time: the handlers and the pipe are the only state shared
// with a signal handler. It puts every disposition back when it goes.
#pragma once

#include <csignal>
#include <initializer_list>
#include <vector>

namespace orvokki::tty {

class StopSignals {
 public:
  StopSignals(std::initializer_list<int> stops, std::initializer_list<int> wakers);
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  // The pipe could be made; without it a signal still stops the play, but
  // only when the wait is next woken by input.
  bool ok() const { return wakeRead_ >= 0; }
  // Readable once a signal has come since the last drain().
  int wakeFd() const { return wakeRead_; }
  void drain() const;

  // The first stop signal that came, or 0.
  int stopSignal() const;
  // Whether `signal` (one of the wakers) came since the last call.
  bool takeWoken(int signal);

  // The stop signal the program ends by once the display is back: SIGTERM,
  // SIGHUP or SIGINT; 0 for none, and for SIGQUIT, which ends the play like
  // the break key.
  int endingSignal() const;

 private:
  struct Saved {
    int signal;
    struct sigaction action;
    bool installed;
  };
  void install(int signal, void (*handler)(int));

  std::vector<Saved> saved_;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
};

}  // namespace orvokki::tty
