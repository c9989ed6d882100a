#include "tools/replay/KeyScript.h"

#include <array>
#include <cstdint>
#include <optional>

#include "console/Cp437.h"

namespace orvokki {

namespace {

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
constexpr Keystroke kEnterKey{13, scan::kEnter};

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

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
  if (name == "f10") return Keystroke{0, scan::kF1 + 9};
  if (name.size() == 2 && name[0] == 'f' && name[1] >= '1' && name[1] <= '9') {
    return Keystroke{0, static_cast<std::uint8_t>(scan::kF1 + name[1] - '1')};
  }
  if (name.size() == 6 && name.starts_with("ctrl-") && name[5] >= 'a' && name[5] <= 'z') {
    return Keystroke{static_cast<std::uint8_t>(name[5] - 'a' + 1), scan::ofAlnum(name[5])};
  }
  if (name.size() == 5 && name.starts_with("alt-") && scan::ofAlnum(name[4]) != 0) {
    return Keystroke{0, scan::ofAlnum(name[4])};
  }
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

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<ScriptEvent> parse() {
    while (pos_ < text_.size()) {
      ++character_;
      if (text_[pos_] == '{') {
        braced();
      } else {
        plain();
      }
    }
    if (ahead_) {
      fail("{ahead} at character " + std::to_string(aheadStart_) + " has no {now}");
    }
    return std::move(events_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw KeyScriptError(what); }
  std::string here() const { return " at character " + std::to_string(character_); }

  void press(Keystroke key) {
    if (ahead_) {
      ahead_->keys.push_back(key);
    } else {
      events_.push_back({ScriptEvent::Kind::key, {key}});
    }
  }

  void plain() {
    const std::size_t start = pos_;
    const auto c = decodeUtf8(text_, pos_);
    if (!c) fail("malformed UTF-8 at byte " + std::to_string(start + 1) + " of the key script");
    if (*c == U'\r' || *c == U'\n') {
      // A line end of either kind, CR LF included, is one Enter.
      if (*c == U'\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      press(kEnterKey);
      return;
    }
    if (*c == U'}') fail("a \"}\" with no \"{\"" + here() + " (type it as {rbrace})");
    const auto code = unicodeToCp437(*c);
    if (!code) {
      fail("\"" + std::string(text_.substr(start, pos_ - start)) + "\" (" + hexCode(*c) + ")" +
           here() + " has no code page 437 code");
    }
    press(Keystroke{*code, 0});
  }

  void braced() {
    const std::size_t close = text_.find('}', pos_ + 1);
    if (close == std::string_view::npos) {
      fail("a \"{\"" + here() + " with no \"}\" (type it as {lbrace})");
    }
    const std::string_view raw = text_.substr(pos_ + 1, close - pos_ - 1);
    const std::string name = lowered(raw);
    const int at = character_;
    // The braces and the name count as characters of the script.
    for (std::size_t p = pos_ + 1; p <= close; ++p) {
      if ((static_cast<unsigned char>(text_[p]) & 0xC0) != 0x80) ++character_;
    }
    pos_ = close + 1;
    if (name == "shift") {
      if (!ahead_) events_.push_back({ScriptEvent::Kind::modifier, {}});
    } else if (name == "break") {
      if (ahead_) fail("{break} inside {ahead} ... {now} at character " + std::to_string(at));
      events_.push_back({ScriptEvent::Kind::breakKey, {}});
    } else if (name == "ahead") {
      if (ahead_) fail("{ahead} inside {ahead} ... {now} at character " + std::to_string(at));
      ahead_ = ScriptEvent{ScriptEvent::Kind::ahead, {}};
      aheadStart_ = at;
    } else if (name == "now") {
      if (!ahead_) fail("{now} with no {ahead} at character " + std::to_string(at));
      events_.push_back(std::move(*ahead_));
      ahead_.reset();
    } else if (const auto key = keyOfName(name)) {
      press(*key);
    } else {
      fail("unknown key name {" + std::string(raw) + "} at character " + std::to_string(at));
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int character_ = 0;  // of the character being read, counting from 1
  std::vector<ScriptEvent> events_;
  std::optional<ScriptEvent> ahead_;
  int aheadStart_ = 0;
};

}  // namespace

std::vector<ScriptEvent> parseKeyScript(std::string_view utf8) {
  return Parser(utf8).parse();
}

}  // namespace orvokki
