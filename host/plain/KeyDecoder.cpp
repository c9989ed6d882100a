/*
 * Turns a stream of input bytes into keystrokes, however the bytes are split between calls. feed
 * appends to pending_ and decodeOne takes keys off its front until it is empty or holds only the
 * start of a character or sequence, which stays for the next feed. flush runs the same loop but
 * forces a decision on such a remainder. Escape sequences are recognised only for a terminal;
 * otherwise 27 is a plain Esc key.
 */
#include "host/plain/KeyDecoder.h"

#include <cstdint>
#include <optional>

#include "console/Cp437.h"

namespace orvokki::plain {

namespace {

constexpr Keystroke kEnter = characterKey(13, scan::kEnter);
constexpr Keystroke kBackspace = characterKey(8, scan::kBackspace);
constexpr Keystroke kEsc = characterKey(27, scan::kEsc);
constexpr Keystroke kTab = characterKey(9, scan::kTab);
constexpr Keystroke kNoCharacter = specialKey(0);

Keystroke byteKey(std::uint8_t b, bool fromTerminal) {
  switch (b) {
    case 8:
      return kBackspace;
    case 127:
      // What the Backspace key of most terminals sends. From a pipe or a file
      // it is a character of its own, as Ctrl+Backspace gives it on the keyboard.
      return fromTerminal ? kBackspace : characterKey(127);
    case 9:
      return kTab;
    case 27:
      return kEsc;
    default:
      return characterKey(b);
  }
}

// "ESC [ 3 ~" and the like: the key of a "~" sequence by its first number.
Keystroke tildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return specialKey(scan::kHome);
    case 2:
      return specialKey(scan::kInsert);
    case 3:
      return specialKey(scan::kDelete);
    case 4:
    case 8:
      return specialKey(scan::kEnd);
    case 5:
      return specialKey(scan::kPageUp);
    case 6:
      return specialKey(scan::kPageDown);
    case 23:
      return specialKey(scan::kF11);
    case 24:
      return specialKey(scan::kF12);
    default:
      break;
  }
  // The numbers run in two blocks with a gap at 16: 11 to 15 are F1 to F5, 17 to 21 are F6 to F10.
  // So 17 gives kF1 + 5, while 16 falls through to a key without a character.
  if (number >= 11 && number <= 15)
    return specialKey(static_cast<std::uint8_t>(scan::kF1 + number - 11));
  if (number >= 17 && number <= 21)
    return specialKey(static_cast<std::uint8_t>(scan::kF1 + 5 + number - 17));
  return kNoCharacter;
}

Keystroke sequenceKey(char final, int number) {
  switch (final) {
    case 'A':
      return specialKey(scan::kUp);
    case 'B':
      return specialKey(scan::kDown);
    case 'C':
      return specialKey(scan::kRight);
    case 'D':
      return specialKey(scan::kLeft);
    case 'H':
      return specialKey(scan::kHome);
    case 'F':
      return specialKey(scan::kEnd);
    case 'Z':  // Shift+Tab
      return specialKey(scan::kTab);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      // Counted from 'P', so 'P' is F1 and 'S' is kF1 + 3, F4.
      return specialKey(static_cast<std::uint8_t>(scan::kF1 + (final - 'P')));
    case '~':
      return tildeKey(number);
    default:
      return kNoCharacter;
  }
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::deque<Keystroke>& keys) {
  pending_.append(bytes);
  while (!pending_.empty() && decodeOne(keys, false)) {
  }
}

void KeyDecoder::flush(std::deque<Keystroke>& keys) {
  // With final set, decodeOne takes at least one byte each time, so the loop ends.
  while (!pending_.empty() && decodeOne(keys, true)) {
  }
  pending_.clear();
}

// Returns false with pending_ untouched, so the same bytes are tried again once more have come; on
// true the bytes used are gone.
bool KeyDecoder::decodeOne(std::deque<Keystroke>& keys, bool final) {
  const auto lead = static_cast<std::uint8_t>(pending_[0]);
  std::size_t used = 1;
  if (lead == '\r' || lead == '\n') {
    // "\r\n" is one Enter, as is each of them alone.
    if (!(lead == '\n' && afterCarriageReturn_)) keys.push_back(kEnter);
    // Kept in a member because the two bytes may come in different feeds. "\r\n\r\n" is two
    // Enters: each '\n' is dropped after its '\r'.
    afterCarriageReturn_ = lead == '\r';
    pending_.erase(0, 1);
    return true;
  }
  afterCarriageReturn_ = false;

  if (lead == 27 && fromTerminal_) {
    if (pending_.size() == 1) {
      // A lone Esc may be the start of a sequence; only flush settles that it is the key.
      if (!final) return false;
      keys.push_back(kEsc);
    } else if (pending_[1] == '[' || pending_[1] == 'O') {
      // Parameters, then a final byte in '@' ... '~'.
      std::size_t i = 2;
      int number = 0;
      bool firstNumber = true;
      while (i < pending_.size() && (pending_[i] < '@' || pending_[i] > '~')) {
        // Only the first number counts: "ESC [ 3 ; 5 ~" gives 3, so Delete, and the 5 is passed
        // over. The limit keeps number at 9999 or less, so a long run of digits cannot overflow
        // it.
        if (pending_[i] >= '0' && pending_[i] <= '9' && firstNumber && number < 1000) {
          number = number * 10 + (pending_[i] - '0');
        } else if (pending_[i] == ';') {
          firstNumber = false;
        }
        ++i;
      }
      if (i == pending_.size()) {
        if (!final) return false;
        // A sequence cut off by flush is used up whole as one key, so its parameters do not come
        // out as typed characters.
        keys.push_back(kNoCharacter);
        used = pending_.size();
      } else {
        keys.push_back(sequenceKey(pending_[i], number));
        used = i + 1;
      }
    } else {
      // Esc and a character: the terminal's Alt combination.
      keys.push_back(specialKey(scan::ofAlnum(pending_[1])));
      used = 2;
    }
    pending_.erase(0, used);
    return true;
  }

  if (lead < 0x80) {
    keys.push_back(byteKey(lead, fromTerminal_));
    pending_.erase(0, 1);
    return true;
  }
  std::size_t pos = 0;
  const std::optional<char32_t> c = decodeUtf8(pending_, pos);
  if (!c) {
    // Incomplete, or not UTF-8 at all: a key without a character per byte.
    const bool maybeIncomplete = pending_.size() < 4 && (lead & 0xC0) == 0xC0;
    if (maybeIncomplete && !final) {
      bool continuationsSoFar = true;
      for (std::size_t i = 1; i < pending_.size(); ++i) {
        continuationsSoFar =
            continuationsSoFar && (static_cast<std::uint8_t>(pending_[i]) & 0xC0) == 0x80;
      }
      // Wait only while every byte after the lead is a continuation. E2 82 waits for a third byte;
      // E2 41 does not: E2 becomes a key without a character and 41 is then decoded as 'A'.
      if (continuationsSoFar) return false;
    }
    keys.push_back(kNoCharacter);
    pending_.erase(0, 1);
    return true;
  }
  const std::optional<std::uint8_t> b = unicodeToCp437(*c);
  // A character that code page 437 lacks still counts as one key press.
  keys.push_back(b ? characterKey(*b) : kNoCharacter);
  pending_.erase(0, pos);
  return true;
}

}  // namespace orvokki::plain
