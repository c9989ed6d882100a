// The drawing operations with arbitrary arguments: points far off the screen,
// huge and negative radii, fills on busy screens up to the seed-store overflow.
#include <cstdint>
#include <cstdlib>

#include "console/Console.h"
#include "console/Drawing.h"
#include "console/Errors.h"
#include "host/headless/HeadlessHost.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvokki;
  fuzz::Input in(data, size);
  HeadlessHost host;
  Console console(host);
  console.setScreenMode();
  while (!in.empty()) {
    const std::uint8_t op = in.byte();
    const int x1 = in.coordinate(), y1 = in.coordinate();
    Point expected{x1, y1};
    try {
      switch (op % 6) {
        case 0: {
          const int x2 = in.coordinate(), y2 = in.coordinate();
          drawLine(console, x1, y1, x2, y2);
          expected = {x2, y2};
          break;
        }
        case 1: {
          const int x2 = in.coordinate(), y2 = in.coordinate();
          drawBox(console, x1, y1, x2, y2, in.byte());
          expected = {x2, y2};
          break;
        }
        case 2:
          drawCircle(console, x1, y1, in.byte() < 128 ? in.byte() : in.int32());
          break;
        case 3:
          paintRegion(console, x1, y1);
          break;
        case 4:
          console.setColor(in.byte());
          expected = console.drawState().drawPosition;
          break;
        default:
          // Scatter pixels, so that fills meet busy screens.
          for (int i = 0; i < 64; ++i) {
            // In 64 bits: the points given can be anywhere in the int range.
            const int x = static_cast<int>((std::int64_t{x1} + i * 37) & 511);
            const int y = static_cast<int>((std::int64_t{y1} + i * 91) % 350);
            if (Screen::contains(x, y)) console.screen().set(x, y, in.byte() & 15);
          }
          expected = console.drawState().drawPosition;
          break;
      }
    } catch (const RuntimeError& e) {
      check(e.code() == 201 && op % 6 == 3);
    }
    check(console.drawState().drawPosition == expected);
  }
  for (const std::uint8_t px : console.screen().pixels) check(px < 16);
  return 0;
}
