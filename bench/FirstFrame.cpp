// SPDX-License-Identifier: GPL-2.0-or-later
// Time from starting the program to the first frame of the window host: the
// parent notes the time and starts this program again as a fresh process,
// which opens the window host, plays the title screen on it as the game does
// and reports when the host has presented it (the title's key wait). Process
// start, loading of the libraries, SDL, the window and the first drawing are
// all in the figure. Needs an X server (bench/window-host.sh).
// Usage: orvokki_first_frame [runs]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Host.h"
#include "console/Keystroke.h"
#include "host/sdl/WindowHost.h"
#include "story/Story.h"

namespace {

using namespace orvokki;

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Passes everything to the window host; at the first wait it lets the host
// draw and present the screen (a key already queued keeps it from blocking)
// and stops the run there.
class FirstFrameHost : public Host {
 public:
  explicit FirstFrameHost(Host& inner) : inner_(inner) {}
  void enterScreenMode() override { inner_.enterScreenMode(); }
  void poll(KeyboardInput& input) override { inner_.poll(input); }
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override {
    KeyboardInput ready;
    ready.push(characterKey('x'));
    inner_.waitForInput(screen, cursor, ready);
    input.endPlay(HostEnd::closed);  // the first frame is all the benchmark wants
  }
  void restore() override { inner_.restore(); }

 private:
  Host& inner_;
};

int child(long long startedNs) {
  std::string whyNot;
  std::unique_ptr<Host> window = sdl::makeWindowHost({}, whyNot);
  if (window == nullptr) {
    std::fprintf(stderr, "orvokki_first_frame: %s\n", whyNot.c_str());
    return 1;
  }
  FirstFrameHost host(*window);
  Console console(host);
  playStory(console);
  const long long shownNs = nowNs();
  window->restore();
  std::printf("%.2f\n", static_cast<double>(shownNs - startedNs) / 1e6);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return child(std::atoll(argv[2]));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    const std::string started = std::to_string(nowNs());
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(pipeFds[1], STDOUT_FILENO);
      close(pipeFds[0]);
      execl("/proc/self/exe", argv[0], "--child", started.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeFds[1]);
    char buffer[64] = {};
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "orvokki_first_frame: run %d failed\n", i + 1);
      return 1;
    }
    ms.push_back(std::atof(buffer));
  }
  std::sort(ms.begin(), ms.end());
  std::printf("start to first frame over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", runs,
              ms.front(), ms[ms.size() / 2], ms.back());
  return 0;
}
