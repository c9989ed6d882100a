// SPDX-License-Identifier: GPL-2.0-or-later
// The key decoder of the terminal and plain hosts fed arbitrary bytes, in
// pieces cut anywhere: the keys never depend on where the pieces were cut,
// no byte gives more than one key, the work stays within two looks a byte,
// and nothing is held once the wait has ended.
#include <cstdlib>
#include <string_view>
#include <vector>

#include "host/tty/KeyDecoder.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using orvokki::tty::KeyDecoder;
  using orvokki::tty::KeyEvent;
  if (size < 2) return 0;
  // The first byte chooses the source and how long the pieces are.
  const KeyDecoder::Source source =
      (data[0] & 1) != 0 ? KeyDecoder::Source::stream : KeyDecoder::Source::terminal;
  const std::size_t piece = 1 + (data[0] >> 1) % 17;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  KeyDecoder whole(source);
  std::vector<KeyEvent> once = whole.feed(bytes);
  whole.flush(once);

  KeyDecoder cut(source);
  std::vector<KeyEvent> pieces;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    cut.feed(bytes.substr(at, piece), pieces);
  }
  cut.flush(pieces);

  check(once == pieces);
  check(once.size() <= bytes.size());
  check(whole.steps() <= 2 * bytes.size());
  check(!whole.pending() && !cut.pending());
  return 0;
}
