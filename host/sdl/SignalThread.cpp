// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/sdl/SignalThread.h"

#include <SDL.h>
#include <pthread.h>

namespace orvokki::sdl {

// Keeps SIGINT and SIGTERM from their usual delivery and has a thread collect them with sigwait.
// The calls go block, watch, release: the thread inherits the mask set by the first, and the last
// puts the old mask back.
void SignalThread::block() {
  sigemptyset(&signals_);
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaddset(&signals_, signal);
    wake_ = signal;
  }
  if (wake_ != 0) blocked_ = pthread_sigmask(SIG_BLOCK, &signals_, &previous_) == 0;
}

void SignalThread::watch() {
  if (!blocked_ || watching_) return;
  watching_ = true;
  thread_ = std::thread([this] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signals_, &signal) != 0) continue;
      if (stopping_.load()) return;
      // Set before the quit event is pushed, so that whoever handles the event can already tell a
      // signal from a closed window.
      received_.store(true);
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
}

void SignalThread::release() {
  if (watching_) {
    // Set before the thread is woken; otherwise it would take the waking signal for a real stop.
    stopping_.store(true);
    pthread_kill(thread_.native_handle(), wake_);
    thread_.join();
    watching_ = false;
  }
  if (blocked_) {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    blocked_ = false;
  }
}

}  // namespace orvokki::sdl
