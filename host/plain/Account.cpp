// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/Account.h"

#include "console/Cp437.h"
#include "host/plain/ScreenRead.h"

namespace orvokki::plain {

// Turns the play into text by handing screen readings to the transcript. Picture descriptions
// gather until the next wait takes and clears them. That wait also sets the kind and resets
// keysGiven_, by which the later calls decide whether they have text to return, so it must come
// before them.
std::string Account::waitReached(const WaitInfo& info, const Screen& screen) {
  waitKind_ = info.kind;
  keysGiven_ = false;
  const ScreenRead read = readScreen(screen, info.cursor);
  std::string text = transcript_.atWait(info.kind, read.text, read.cursor, pictures_);
  pictures_.clear();
  return text;
}

void Account::pictureDrawn(std::string_view description) {
  std::u32string text;
  // The cast keeps the index from going negative where char is signed: byte 132 would otherwise be
  // -124.
  for (const char b : description) text.push_back(kCp437ToUnicode[static_cast<unsigned char>(b)]);
  pictures_.push_back(std::move(text));
}

std::string Account::waitStarts() const {
  return waitKind_ == WaitKind::key && keysGiven_ ? transcript_.anotherKey() : std::string();
}

std::string Account::typingEcho(const Screen& screen, const TextCursor& cursor) {
  if (waitKind_ != WaitKind::line) return {};
  const ScreenRead read = readScreen(screen, cursor);
  return transcript_.typingEcho(read.text, read.cursor);
}

std::string Account::keyGiven(const Keystroke& key, const Screen& screen,
                              const TextCursor& cursor) {
  // Set before the return below, because waitStarts needs it at key waits, which leave there.
  keysGiven_ = true;
  if (waitKind_ != WaitKind::line || key.characterCode != 13) return {};
  const ScreenRead read = readScreen(screen, cursor);
  return transcript_.lineEnds(read.text, read.cursor);
}

std::string Account::inputEnded(const Screen& screen, const TextCursor& cursor) {
  if (waitKind_ != WaitKind::line) return {};
  const ScreenRead read = readScreen(screen, cursor);
  // Closes the line just as Enter does.
  return transcript_.lineEnds(read.text, read.cursor);
}

}  // namespace orvokki::plain
