// Key scripts: a text that says which keys a player presses, turned into the
// events of the headless host. Every UTF-8 character is one key press with its
// code page 437 code, a newline is Enter, and braced names stand for the keys
// and events that have no character of their own ({left}, {f1}, {ctrl-c},
// {#200}, {shift}, {break}, {ahead} ... {now} for type-ahead).
#pragma once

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

// Parses a whole key script. Throws KeyScriptError for malformed UTF-8, a
// character that code page 437 lacks, an unknown or unclosed braced name, a
// stray "}", and a type-ahead group that is nested, unclosed or holds a
// break.
std::vector<ScriptEvent> parseKeyScript(std::string_view utf8);

}  // namespace orvokki
