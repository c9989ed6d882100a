// SPDX-License-Identifier: GPL-2.0-or-later
// One key press as the keyboard delivers it, and the queue of 15 that holds
// presses until the program's waits take them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvokki {

struct Keystroke {
  std::uint8_t characterCode = 0;  // code page 437; 0 for a key without a character
  std::uint8_t scanCode = 0;       // the key's position code

  friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

// PC scan codes of the keys that have no character.
namespace scan {
constexpr std::uint8_t kEsc = 1;
constexpr std::uint8_t kBackspace = 14;
constexpr std::uint8_t kTab = 15;
constexpr std::uint8_t kEnter = 28;
constexpr std::uint8_t kF1 = 59;  // F1 ... F10 are 59 ... 68
constexpr std::uint8_t kHome = 71;
constexpr std::uint8_t kUp = 72;
constexpr std::uint8_t kPageUp = 73;
constexpr std::uint8_t kLeft = 75;
constexpr std::uint8_t kRight = 77;
constexpr std::uint8_t kEnd = 79;
constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kPageDown = 81;
constexpr std::uint8_t kInsert = 82;
constexpr std::uint8_t kDelete = 83;
constexpr std::uint8_t kF11 = 133;
constexpr std::uint8_t kF12 = 134;

// Scan code of a letter or digit key, for Alt combinations; 0 for anything else.
constexpr std::uint8_t ofAlnum(char c) {
  constexpr const char* rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr std::uint8_t firsts[] = {2, 16, 30, 44};
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; rows[r][i] != '\0'; ++i) {
      if (rows[r][i] == c) return static_cast<std::uint8_t>(firsts[r] + i);
    }
  }
  return 0;
}
}  // namespace scan

constexpr Keystroke characterKey(std::uint8_t code, std::uint8_t scanCode = 0) {
  return Keystroke{code, scanCode};
}
constexpr Keystroke specialKey(std::uint8_t scanCode) {
  return Keystroke{0, scanCode};
}

// Why a host ended the play before the story did.
enum class HostEnd : std::uint8_t {
  none,
  closed,      // the window was closed, or the display went away
  signal,      // a signal asked the program to stop
  endOfInput,  // the input ended: end of file, the terminal gone, a key script run out
};

// The keystroke queue, the break request and the host's end of the play: the
// only data shared between the arrival of keys and the program. A key that
// finds the queue full is lost.
class KeyboardInput {
 public:
  static constexpr std::size_t kCapacity = 15;

  bool push(Keystroke key) {
    if (count_ == kCapacity) return false;
    keys_[(head_ + count_) % kCapacity] = key;
    ++count_;
    return true;
  }
  std::optional<Keystroke> pop() {
    if (count_ == 0) return std::nullopt;
    Keystroke key = keys_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return key;
  }
  void clear() { head_ = count_ = 0; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  void requestBreak() { breakRequested_ = true; }
  bool breakRequested() const { return breakRequested_; }
  void clearBreak() { breakRequested_ = false; }

  // The host ends the play: the program stops at its next look at the
  // keyboard. The first reason given stays; it is never taken back.
  void endPlay(HostEnd why) {
    if (hostEnd_ == HostEnd::none) hostEnd_ = why;
  }
  HostEnd hostEnd() const { return hostEnd_; }
  // A wait for keys has nothing more to wait for.
  bool interrupted() const { return breakRequested_ || hostEnd_ != HostEnd::none; }

 private:
  std::array<Keystroke, kCapacity> keys_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  bool breakRequested_ = false;
  HostEnd hostEnd_ = HostEnd::none;
};

}  // namespace orvokki
