// SPDX-License-Identifier: GPL-2.0-or-later
// The window host's stop signals (SIGINT, SIGTERM), waited for by a thread of
// their own, which wakes the event wait with a quit event. (SDL's own handlers
// only note a signal for its next look at the queue, which a wait that has
// just begun does not take.) A signal that was ignored when the game started
// stays ignored, as shells and nohup expect.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace orvokki::sdl {

class SignalThread {
 public:
  SignalThread() = default;
  SignalThread(const SignalThread&) = delete;
  SignalThread& operator=(const SignalThread&) = delete;
  ~SignalThread() { release(); }

  // Blocks the signals in this thread, and so in every thread started after
  // it (SDL's too); before SDL starts.
  void block();

  // Once SDL has started, so that the quit event has a queue to go to.
  void watch();

  // A stop signal has come.
  bool received() const { return received_.load(); }

  // Before SDL shuts down: the thread is ended and the signals unblocked (one
  // that arrived meanwhile then takes its usual course).
  void release();

 private:
  sigset_t signals_{};
  sigset_t previous_{};
  int wake_ = 0;  // a signal of the set, to end the thread's wait with
  bool blocked_ = false;
  bool watching_ = false;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> received_{false};
};

}  // namespace orvokki::sdl
