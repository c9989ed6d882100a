// SPDX-License-Identifier: GPL-2.0-or-later
// A whole road through the story on the headless host, from the title screen
// to the closing screen.
#include <benchmark/benchmark.h>

#include "console/Console.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tools/road/Roads.h"

namespace orvokki {
namespace {

void playRoad(benchmark::State& state, std::string_view road) {
  for (auto _ : state) {
    // The roads are ASCII: each byte is one key press.
    HeadlessHost host;
    host.addKeys(road);
    Console console(host);
    if (playStory(console).kind != PlayEnd::Kind::finished) {
      state.SkipWithError("the road did not reach the end of the story");
      break;
    }
    benchmark::DoNotOptimize(console.screen().pixels.data());
  }
}

void BM_HappyEnding(benchmark::State& state) {
  playRoad(state, roads::kHappyEnding);
}
BENCHMARK(BM_HappyEnding)->Unit(benchmark::kMillisecond);

void BM_DeathInTheShaft(benchmark::State& state) {
  playRoad(state, roads::kDeathInTheShaft);
}
BENCHMARK(BM_DeathInTheShaft)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvokki
