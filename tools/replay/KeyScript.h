// SPDX-License-Identifier: GPL-2.0-or-later
// Key scripts: a text that says which keys a player presses, turned into the
// events of the headless host. Every UTF-8 character is one key press with its
// code page 437 code, a newline is Enter, and braced names stand for the keys
// and events that have no character of their own ({left}, {f1}, {ctrl-c},
// {#200}, {shift}, {break}, {ahead} ... {now} for type-ahead).
//
// A script is read as it is played: the reader takes its text a block at a
// time and hands out one event when the game asks for a key, so a script of
// any length costs the same small memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/HeadlessHost.h"

namespace orvokki {

// A script that cannot be played; what() says what is wrong and where.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyScriptReader {
 public:
  // Fills `buffer` with up to `size` bytes of the script and returns how many
  // it wrote, 0 at the end of the script. A source that cannot read throws.
  using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

  explicit KeyScriptReader(Source source) : source_(std::move(source)) {}

  // The next event, or nullopt at the end of the script. Throws
  // KeyScriptError for malformed UTF-8, a character that code page 437
  // lacks, an unknown or unclosed braced name, a stray "}", and a type-ahead
  // group that is nested, unclosed or holds a break. A group keeps only the
  // keys the keyboard queue can take (those past them are lost on typing).
  std::optional<ScriptEvent> next();

  // Reads the first block now, so that a script that cannot be read at all
  // is reported before anything is played.
  void start() { (void)peek(); }

 private:
  int peek();  // the next byte, -1 at the end
  int take();
  [[noreturn]] void fail(const std::string& what) const { throw KeyScriptError(what); }
  std::string here() const;
  std::optional<ScriptEvent> press(Keystroke key);
  std::optional<ScriptEvent> plain();
  std::optional<ScriptEvent> braced();

  Source source_;
  std::array<char, 16384> buffer_{};
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  std::uint64_t byte_ = 0;       // bytes taken so far
  std::uint64_t character_ = 0;  // of the character being read, counting from 1
  std::optional<ScriptEvent> ahead_;
  std::uint64_t aheadStart_ = 0;
};

// Parses a whole key script held in memory (the same rules as the reader).
std::vector<ScriptEvent> parseKeyScript(std::string_view utf8);

}  // namespace orvokki
