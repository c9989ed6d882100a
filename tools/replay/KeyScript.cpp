// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/replay/KeyScript.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "console/Cp437.h"

namespace orvokki {

namespace {

// Turns key script text into events one at a time. next() looks at a character, sends it to
// plain() or braced(), and loops while they yield nothing; both pass ordinary keys to press().
// While a type-ahead group is open, keys gather in ahead_ and come out as one event at {now}. The
// bytes pass through peek() and take(), which refill the buffer and keep the byte count used in
// error messages.
struct NamedKey {
  std::string_view name;
  Keystroke key;
};

// The keys that have a name of their own; function keys, Ctrl and Alt
// combinations and {#N} are worked out from the name.
constexpr std::array<NamedKey, 18> kNamedKeys = {{
    {"enter", {13, scan::kEnter}},
    {"bs", {8, scan::kBackspace}},
    {"tab", {9, scan::kTab}},
    {"esc", {27, scan::kEsc}},
    {"left", {0, scan::kLeft}},
    {"right", {0, scan::kRight}},
    {"up", {0, scan::kUp}},
    {"down", {0, scan::kDown}},
    {"home", {0, scan::kHome}},
    {"end", {0, scan::kEnd}},
    {"pgup", {0, scan::kPageUp}},
    {"pgdn", {0, scan::kPageDown}},
    {"ins", {0, scan::kInsert}},
    {"del", {0, scan::kDelete}},
    {"ctrl-enter", {10, scan::kEnter}},
    {"ctrl-bs", {127, scan::kBackspace}},
    {"lbrace", {'{', 0}},
    {"rbrace", {'}', 0}},
}};
// Must match the "enter" entry above, so that a newline and {enter} are the same key press.
constexpr Keystroke kEnterKey{13, scan::kEnter};

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Puts each digit in front of the last, lowest first, and pads to four: 0xE9 gives U+00E9, while
// 0x1F600 keeps its five digits.
std::string hexCode(char32_t c) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string digits;
  for (auto v = static_cast<std::uint32_t>(c); v != 0 || digits.size() < 4; v >>= 4) {
    digits.insert(digits.begin(), kDigits[v & 15]);
  }
  return "U+" + digits;
}

// The key of a braced name that stands for one key press; nullopt when the
// name is none of them.
std::optional<Keystroke> keyOfName(const std::string& name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  // The pattern below covers a single digit, where f3 gives kF1 + 2, so f10 is handled apart.
  if (name == "f10") return Keystroke{0, scan::kF1 + 9};
  if (name.size() == 2 && name[0] == 'f' && name[1] >= '1' && name[1] <= '9') {
    return Keystroke{0, static_cast<std::uint8_t>(scan::kF1 + name[1] - '1')};
  }
  // The code is the letter's place in the alphabet: ctrl-c gives 3.
  if (name.size() == 6 && name.starts_with("ctrl-") && name[5] >= 'a' && name[5] <= 'z') {
    return Keystroke{static_cast<std::uint8_t>(name[5] - 'a' + 1), scan::ofAlnum(name[5])};
  }
  if (name.size() == 5 && name.starts_with("alt-") && scan::ofAlnum(name[4]) != 0) {
    return Keystroke{0, scan::ofAlnum(name[4])};
  }
  // At most three digits, so code stays below 1000 and cannot overflow; #200 is a key, #256 falls
  // through to nullopt.
  if (name.size() >= 2 && name.size() <= 4 && name[0] == '#') {
    int code = 0;
    for (const char c : std::string_view(name).substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      code = code * 10 + (c - '0');
    }
    if (code <= 255) return Keystroke{static_cast<std::uint8_t>(code), 0};
  }
  return std::nullopt;
}

}  // namespace

// Refills only when the buffer is used up, and remembers an empty read so that the source is not
// asked again after its end. The cast keeps bytes from 0x80 up positive, distinct from the -1 for
// the end.
int KeyScriptReader::peek() {
  if (pos_ == end_ && !ended_) {
    pos_ = 0;
    end_ = source_(buffer_.data(), buffer_.size());
    if (end_ == 0) ended_ = true;
  }
  return pos_ == end_ ? -1 : static_cast<unsigned char>(buffer_[pos_]);
}

int KeyScriptReader::take() {
  const int b = peek();
  if (b >= 0) {
    ++pos_;
    ++byte_;
  }
  return b;
}

std::string KeyScriptReader::here() const {
  return " at character " + std::to_string(character_);
}

// An empty result means the key went into the open group, or was dropped because the group is
// full; next() then reads on.
std::optional<ScriptEvent> KeyScriptReader::press(Keystroke key) {
  if (!ahead_) return ScriptEvent{ScriptEvent::Kind::key, {key}};
  if (ahead_->keys.size() < KeyboardInput::kCapacity) ahead_->keys.push_back(key);
  return std::nullopt;
}

std::optional<ScriptEvent> KeyScriptReader::next() {
  for (;;) {
    if (peek() < 0) {
      if (ahead_) {
        fail("{ahead} at character " + std::to_string(aheadStart_) + " has no {now}");
      }
      return std::nullopt;
    }
    ++character_;
    std::optional<ScriptEvent> event = peek() == '{' ? braced() : plain();
    if (event) return event;
  }
}

std::optional<ScriptEvent> KeyScriptReader::plain() {
  const std::uint64_t start = byte_;
  // One character's bytes: the lead byte and the continuation bytes it asks for.
  std::array<char, 4> bytes{};
  const auto lead = static_cast<unsigned char>(take());
  bytes[0] = static_cast<char>(lead);
  std::size_t length = 1;
  const std::size_t wanted = (lead & 0xE0) == 0xC0   ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 1;
  // Stops at the first byte that is not a continuation byte, so a cut-off character does not
  // swallow the one after it. Going through take() also lets a character straddle two buffer
  // blocks.
  while (length < wanted && peek() >= 0 && (peek() & 0xC0) == 0x80) {
    bytes[length++] = static_cast<char>(take());
  }
  const std::string_view text(bytes.data(), length);
  std::size_t used = 0;
  const auto c = decodeUtf8(text, used);
  if (!c || used != length) {
    fail("malformed UTF-8 at byte " + std::to_string(start + 1) + " of the key script");
  }
  if (*c == U'\r' || *c == U'\n') {
    // A line end of either kind, CR LF included, is one Enter.
    if (*c == U'\r' && peek() == '\n') take();
    return press(kEnterKey);
  }
  if (*c == U'}') fail("a \"}\" with no \"{\"" + here() + " (type it as {rbrace})");
  const auto code = unicodeToCp437(*c);
  if (!code) {
    fail("\"" + escapedForMessage(text) + "\" (" + hexCode(*c) + ")" + here() +
         " has no code page 437 code");
  }
  return press(Keystroke{*code, 0});
}

std::optional<ScriptEvent> KeyScriptReader::braced() {
  // Kept because character_ moves on while the name is read: {up} adds three to it.
  const std::uint64_t at = character_;
  take();  // the "{"
  // Every name is short; a "{" followed by this many characters and no "}" is
  // no name.
  constexpr std::size_t kLongestName = 32;
  std::string raw;
  for (;;) {
    const int b = take();
    if (b < 0) {
      fail("a \"{\" at character " + std::to_string(at) + " with no \"}\" (type it as {lbrace})");
    }
    // The braces and the name count as characters of the script.
    if ((b & 0xC0) != 0x80) ++character_;
    if (b == '}') break;
    // Tested after the closing brace, so a name of exactly 32 bytes can still close. The limit
    // also keeps an unclosed brace from gathering the rest of a long script.
    if (raw.size() == kLongestName) {
      fail("a \"{\" at character " + std::to_string(at) + " with no \"}\" within " +
           std::to_string(kLongestName) + " characters (type it as {lbrace})");
    }
    raw.push_back(static_cast<char>(b));
  }
  const std::string name = lowered(raw);
  if (name == "shift") {
    if (!ahead_) return ScriptEvent{ScriptEvent::Kind::modifier, {}};
    return std::nullopt;
  }
  if (name == "break") {
    if (ahead_) fail("{break} inside {ahead} ... {now} at character " + std::to_string(at));
    return ScriptEvent{ScriptEvent::Kind::breakKey, {}};
  }
  if (name == "ahead") {
    if (ahead_) fail("{ahead} inside {ahead} ... {now} at character " + std::to_string(at));
    ahead_ = ScriptEvent{ScriptEvent::Kind::ahead, {}};
    aheadStart_ = at;
    return std::nullopt;
  }
  if (name == "now") {
    if (!ahead_) fail("{now} with no {ahead} at character " + std::to_string(at));
    std::optional<ScriptEvent> group = std::move(ahead_);
    // Moving from an optional leaves it holding a moved-from value, so without the reset ahead_
    // would still count as an open group.
    ahead_.reset();
    return group;
  }
  if (const auto key = keyOfName(name)) return press(*key);
  // Shows raw and not name, so the message keeps the letter case of the script.
  fail("unknown key name {" + escapedForMessage(raw) + "} at character " + std::to_string(at));
}

std::vector<ScriptEvent> parseKeyScript(std::string_view utf8) {
  // The lambda's own copy of the view shrinks as blocks are taken: 20000 bytes go out as 16384,
  // then 3616, then 0, which ends the script.
  KeyScriptReader reader([utf8](char* buffer, std::size_t size) mutable {
    const std::size_t n = std::min(size, utf8.size());
    std::copy_n(utf8.data(), n, buffer);
    utf8.remove_prefix(n);
    return n;
  });
  std::vector<ScriptEvent> events;
  while (auto event = reader.next()) events.push_back(std::move(*event));
  return events;
}

}  // namespace orvokki
