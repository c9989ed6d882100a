// SPDX-License-Identifier: GPL-2.0-or-later
// The plain-text account of a play as a host keeps it: the transcript, the
// kind of the wait under way, whether keys were given at it, and the pictures
// drawn since the last wait. Every host that tells the play as text (the plain
// host, the Windows console's, the page's live region) keeps it through this
// one class. Free of effects: each call returns the text to write, if any.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/Host.h"
#include "console/Keystroke.h"
#include "console/Language.h"
#include "console/Screen.h"
#include "host/plain/Transcript.h"

namespace orvokki::plain {

class Account {
 public:
  // `typingShown`: what the player types at a line wait is shown as it is
  // typed (see typingEcho), so it is not written again.
  Account(bool typingShown, Language language) : transcript_(typingShown, language) {}

  // A wait of the program has been reached: the text new on the screen.
  std::string waitReached(const WaitInfo& info, const Screen& screen);
  // A picture has been drawn; `description` is code page 437.
  void pictureDrawn(std::string_view description);
  // The host starts waiting for a key: a key wait that has had a key already
  // (the end screens take two) asks for another.
  std::string waitStarts() const;
  // What brings the typing shown after an open prompt up to date with the line
  // on the screen; empty but at a line wait.
  std::string typingEcho(const Screen& screen, const TextCursor& cursor);
  // A key goes to the game: Enter at a line wait sends the line the screen shows.
  std::string keyGiven(const Keystroke& key, const Screen& screen, const TextCursor& cursor);
  // The input has ended: what was typed at an open prompt shows whole.
  std::string inputEnded(const Screen& screen, const TextCursor& cursor);
  // The program ends: an open line is closed.
  std::string atEnd() { return transcript_.atEnd(); }

  WaitKind waitKind() const { return waitKind_; }
  bool typingEmpty() const { return transcript_.typingEmpty(); }

 private:
  Transcript transcript_;
  std::vector<std::u32string> pictures_;
  WaitKind waitKind_ = WaitKind::key;
  bool keysGiven_ = false;
};

}  // namespace orvokki::plain
