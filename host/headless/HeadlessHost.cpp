// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/headless/HeadlessHost.h"

namespace orvokki {

// Feeds scripted events to the keyboard queue: the add calls append to script_, and waitForInput
// takes them in order from next_, then asks source, until an event gives a key or a break.
// waitReached keeps the latest wait before passing it to onWait.
void HeadlessHost::addKeys(std::string_view bytes) {
  for (const char b : bytes) addKey(characterKey(static_cast<std::uint8_t>(b)));
}

void HeadlessHost::addAhead(std::string_view bytes) {
  ScriptEvent event{ScriptEvent::Kind::ahead, {}};
  for (const char b : bytes) event.keys.push_back(characterKey(static_cast<std::uint8_t>(b)));
  add(std::move(event));
}

void HeadlessHost::waitReached(const WaitInfo& info, const Screen& screen) {
  ++waits_;
  lastScene_.assign(info.scene);
  lastWait_ = info;
  lastWait_.scene = lastScene_;
  if (onWait) onWait(lastWait_, screen);
}

void HeadlessHost::waitForInput(const Screen& screen, const TextCursor& cursor,
                                KeyboardInput& input) {
  (void)screen;
  (void)cursor;
  for (;;) {
    std::optional<ScriptEvent> fromSource;
    if (next_ == script_.size()) {
      if (source) fromSource = source();
      if (!fromSource) break;
    }
    const ScriptEvent& event = fromSource ? *fromSource : script_[next_++];
    switch (event.kind) {
      case ScriptEvent::Kind::key:
      case ScriptEvent::Kind::ahead:
        for (const Keystroke& key : event.keys) input.push(key);
        // An event without keys, such as addAhead of no bytes, does not end the wait: the next
        // event is tried.
        if (!event.keys.empty()) return;
        break;
      case ScriptEvent::Kind::modifier:
        break;
      case ScriptEvent::Kind::breakKey:
        input.requestBreak();
        return;
    }
  }
  // Reached only when script and source have nothing left, since a break inside the switch leaves
  // just the switch.
  input.endPlay(HostEnd::endOfInput);
}

}  // namespace orvokki
