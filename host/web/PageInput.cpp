// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/web/PageInput.h"

#include <string_view>

namespace orvokki::web {

namespace {

// The fields are NUL-terminated by the page; a full field is taken whole.
std::string_view field(const char* text, std::size_t size) {
  std::size_t n = 0;
  while (n < size && text[n] != '\0') ++n;
  return {text, n};
}

Modifiers modifiersOf(std::int32_t flags) {
  Modifiers mods;
  mods.shift = (flags & pageflag::kShift) != 0;
  mods.ctrl = (flags & pageflag::kCtrl) != 0;
  mods.alt = (flags & pageflag::kAlt) != 0;
  mods.altGr = (flags & pageflag::kAltGr) != 0;
  mods.numLock = (flags & pageflag::kNumLock) != 0;
  return mods;
}

}  // namespace

void PageInput::hold(const Keystroke& key) {
  if (held_.size() < kHeldLimit) held_.push_back(key);
}

void PageInput::hold(const KeyTranslator::Output& out, KeyboardInput& input) {
  for (const Keystroke& key : out.keys) hold(key);
  if (out.breakRequest) input.requestBreak();
}

void PageInput::pass(KeyboardInput& input) {
  while (!held_.empty() && input.push(held_.front())) held_.pop_front();
}

void PageInput::apply(const PageEvent& event, KeyboardInput& input) {
  const std::string_view code = field(event.code, sizeof event.code);
  const std::string_view text = field(event.text, sizeof event.text);
  switch (event.kind) {
    case PageEventKind::keyDown: {
      const Key key = keyFromCodeName(code);
      // The key's letter by the layout, for Ctrl+letter.
      const char letter = text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') ||
                                               (text[0] >= 'A' && text[0] <= 'Z'))
                              ? text[0]
                              : '\0';
      hold(translator_.keyDown(key, modifiersOf(event.flags),
                               (event.flags & pageflag::kRepeat) != 0, letter),
           input);
      // The character of the key press itself, by the user's layout; the
      // translator types it only when the press left its character to text.
      if (!text.empty()) hold(translator_.text(text), input);
      break;
    }
    case PageEventKind::keyUp:
      hold(translator_.keyUp(keyFromCodeName(code), (event.flags & pageflag::kAltHeld) != 0),
           input);
      break;
    case PageEventKind::text:
      for (const Keystroke& key : translateText(text, 0)) hold(key);
      break;
    case PageEventKind::focusLost:
      translator_.focusLost();
      break;
    case PageEventKind::resize:  // the host's own business
    case PageEventKind::none:
      break;
  }
  pass(input);
}

}  // namespace orvokki::web
