// SPDX-License-Identifier: GPL-2.0-or-later
// A host without a display: the screen stays in memory and keys come from a
// script. A key is delivered when the program asks for one and the queue is
// empty, as if typed at that moment; a burst of type-ahead goes into the queue
// all at once. When the program asks for a key and the script has none left,
// the host ends the play there (HostEnd::endOfInput). The script is held in
// memory or read from a source as it is played.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/Host.h"

namespace orvokki {

struct ScriptEvent {
  enum class Kind {
    key,       // one key press
    ahead,     // several key presses at once (type-ahead; those past 15 are lost)
    modifier,  // a modifier pressed alone: delivers nothing
    breakKey,  // the break request
  };
  Kind kind = Kind::key;
  std::vector<Keystroke> keys;  // one for `key`, several for `ahead`
};

class HeadlessHost : public Host {
 public:
  HeadlessHost() = default;
  explicit HeadlessHost(std::vector<ScriptEvent> script) : script_(std::move(script)) {}

  void add(ScriptEvent event) { script_.push_back(std::move(event)); }
  void addKey(Keystroke key) { add({ScriptEvent::Kind::key, {key}}); }
  // Every byte of `bytes` a key press (code page 437; 13 is Enter).
  void addKeys(std::string_view bytes);
  void addAhead(std::string_view bytes);
  void addBreak() { add({ScriptEvent::Kind::breakKey, {}}); }

  // Where keys come from once those added are used up: asked for one event
  // at a time, as the program asks for keys; nullopt when it has no more.
  std::function<std::optional<ScriptEvent>()> source;

  // Called at every wait the program reaches.
  std::function<void(const WaitInfo&, const Screen&)> onWait;

  void poll(KeyboardInput& input) override { (void)input; }
  void waitReached(const WaitInfo& info, const Screen& screen) override;
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override;
  void restore() override { restored_ = true; }
  void pictureDrawn(std::string_view description) override { pictures_.emplace_back(description); }

  std::size_t keysLeft() const { return script_.size() - next_; }
  bool restored() const { return restored_; }
  int waits() const { return waits_; }
  const WaitInfo& lastWait() const { return lastWait_; }
  const std::vector<std::string>& pictures() const { return pictures_; }

 private:
  std::vector<ScriptEvent> script_;
  std::size_t next_ = 0;
  bool restored_ = false;
  int waits_ = 0;
  WaitInfo lastWait_{};
  std::string lastScene_;
  std::vector<std::string> pictures_;
};

}  // namespace orvokki
