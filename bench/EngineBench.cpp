// SPDX-License-Identifier: GPL-2.0-or-later
// Costs of printing and of each drawing operation on the headless console.
#include <benchmark/benchmark.h>

#include "console/Console.h"
#include "console/Drawing.h"
#include "host/headless/HeadlessHost.h"
#include "pictures/Pictures.h"

namespace orvokki {
namespace {

// Each benchmark builds its own before the timed loop, so setting the mode and colour is not
// measured.
struct Bench {
  Bench() {
    console.setScreenMode();
    console.setColor(7);
  }
  // Must stay above console: members are built in this order, and console is built from host.
  HeadlessHost host;
  Console console{host};
};

void BM_PrintScreenOfLines(benchmark::State& state) {
  Bench b;
  const std::string_view line = "          Agentti kurkistaa postilaatikkoon ja huokaisee syvaan.";
  for (auto _ : state) {
    for (int i = 0; i < 24; ++i) b.console.printText(line, true);  // scrolls once per line
  }
  state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_PrintScreenOfLines);

void BM_ClearScreen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.console.clearScreen();
    // Makes the compiler treat the screen writes as seen, so that it cannot drop them as unused.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearScreen);

void BM_DrawLineDiagonal(benchmark::State& state) {
  Bench b;
  for (auto _ : state) drawLine(b.console, 0, 0, 639, 349);
}
BENCHMARK(BM_DrawLineDiagonal);

void BM_DrawLineClipped(benchmark::State& state) {
  Bench b;
  // Both ends lie off the 640 by 350 screen; the line crosses it from about x = 10 at the top to x
  // = 605 at the bottom.
  for (auto _ : state) drawLine(b.console, -500, -300, 1200, 700);
}
BENCHMARK(BM_DrawLineClipped);

void BM_DrawBox(benchmark::State& state) {
  Bench b;
  for (auto _ : state) drawBox(b.console, 10, 10, 600, 300, 2);
}
BENCHMARK(BM_DrawBox);

void BM_DrawCircle(benchmark::State& state) {
  Bench b;
  const int r = static_cast<int>(state.range(0));
  for (auto _ : state) drawCircle(b.console, 320, 175, r);
}
BENCHMARK(BM_DrawCircle)->Arg(10)->Arg(36)->Arg(300);

void BM_PaintFullScreen(benchmark::State& state) {
  Bench b;
  int colour = 1;
  for (auto _ : state) {
    b.console.setColor(colour);
    paintRegion(b.console, 320, 175);
    // Runs 1 to 15 and back to 1 (15 % 15 + 1), never 0, so each pass paints in another colour
    // than the one before.
    colour = colour % 15 + 1;
  }
  // Counts pixels, 224000 a pass, so the rate reads as pixels per second.
  state.SetItemsProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(BM_PaintFullScreen);

void BM_Picture(benchmark::State& state) {
  Bench b;
  const auto id = static_cast<PictureId>(state.range(0));
  for (auto _ : state) {
    // Clearing and resetting the colour stay off the clock, yet give every pass the same start.
    state.PauseTiming();
    b.console.clearScreen();
    b.console.setColor(6);
    state.ResumeTiming();
    drawPicture(b.console, id);
  }
}
BENCHMARK(BM_Picture)
    ->Arg(static_cast<int>(PictureId::titleLines))
    ->Arg(static_cast<int>(PictureId::flowerPot));

}  // namespace
}  // namespace orvokki
