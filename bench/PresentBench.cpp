// SPDX-License-Identifier: GPL-2.0-or-later
// Cost of one frame of the window host: the screen handed over at a wait,
// scaled into the window's surface and presented.
// Needs an X server (bench/window-host.sh runs it under Xvfb). The window is
// the first window the host opens on that display, or full screen with
// --fullscreen; the benchmark's name gives the size drawn into.
// Usage: orvokki_present_bench [--fullscreen] [--size WxH] [Google Benchmark options]
//   --size only names the benchmark after the size the caller has arranged.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Host.h"
#include "console/Keystroke.h"
#include "host/headless/HeadlessHost.h"
#include "host/sdl/WindowHost.h"
#include "story/Story.h"

namespace {

using namespace orvokki;

// The title screen, as the game shows it first.
Screen titleScreen() {
  HeadlessHost headless;
  Console console(headless);
  playStory(console);  // the empty script ends the play at the title's key wait
  return console.screen();
}

// One wait that returns at once: a key is already queued, so the host draws
// what has changed and presents it without blocking.
void showOnce(Host& host, const Screen& screen) {
  KeyboardInput input;
  input.push(characterKey('x'));
  host.waitForInput(screen, TextCursor{}, input);
}

}  // namespace

int main(int argc, char** argv) {
  sdl::WindowOptions options;
  std::string size = "window";
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fullscreen") == 0) {
      options.fullscreen = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      size = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  std::string whyNot;
  std::unique_ptr<Host> host = sdl::makeWindowHost(options, whyNot);
  if (host == nullptr) {
    std::fprintf(stderr, "orvokki_present_bench: %s\n", whyNot.c_str());
    return 1;
  }
  host->enterScreenMode();
  Screen a = titleScreen();
  Screen b = a;
  b.set(0, 0, static_cast<std::uint8_t>(a.at(0, 0) ^ 15U));  // one pixel differs: a full frame
  // The first waits show the window and, full screen, enter full screen; the
  // window manager then gives the window its size.
  for (int i = 0; i < 20; ++i) {
    showOnce(*host, (i % 2) != 0 ? a : b);
    KeyboardInput idle;
    host->poll(idle);
  }
  const std::string name = "BM_PresentChangedScreen/" + size;
  benchmark::RegisterBenchmark(name.c_str(), [&](benchmark::State& state) {
    bool flip = false;
    for (auto _ : state) {
      showOnce(*host, flip ? a : b);
      flip = !flip;
    }
  })->Unit(benchmark::kMillisecond);
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  host->restore();
  return 0;
}
