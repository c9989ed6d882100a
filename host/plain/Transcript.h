// SPDX-License-Identifier: GPL-2.0-or-later
// The plain-text account of a play: at every wait, the text new on the screen
// as UTF-8 lines; a prompt left open so that typing goes on after it; the line
// the player typed when nobody else has shown it; and, at a key wait whose
// screen does not ask for a key in the game's own words, a short request for
// one. Free of effects: it returns the bytes to write and the host writes them.
#pragma once

#include <string>
#include <vector>

#include "console/Host.h"
#include "host/plain/NewText.h"

namespace orvokki::plain {

// Whether a row asks for a key in the game's own words ("JATKA painamalla
// nappia...", "(paina näppäintä)" and the like).
bool asksForKey(const std::u32string& line, Language language = Language::finnish);

class Transcript {
 public:
  // `typingShown`: what the player types at a line wait is shown to the
  // reader as it is typed (see typingEcho), so it is not written again.
  explicit Transcript(bool typingShown, Language language = Language::finnish)
      : typingShown_(typingShown), language_(language) {}

  // A wait has been reached; `cursor` is the block cursor of a line wait.
  std::string atWait(WaitKind kind, const ScreenText& now, CursorPlace cursor,
                     const std::vector<std::u32string>& pictures);
  // A key wait wants one more key (the end screens take two): the request for
  // a key in the transcript's language.
  std::string anotherKey() const;
  // What brings the typing shown after the open prompt up to date with the
  // line on the screen: "\b \b" for each character taken away, then the
  // characters added. Empty when no prompt is open.
  std::string typingEcho(const ScreenText& now, CursorPlace cursor);
  // Nothing typed shows after the open prompt.
  bool typingEmpty() const { return echoed_.empty(); }
  // The line typed at the open prompt ends: Enter is about to send it, or the
  // input has ended while it was being typed; `now` shows it.
  std::string lineEnds(const ScreenText& now, CursorPlace cursor);
  // The program ends: an open line is closed.
  std::string atEnd();

 private:
  // The text typed since the prompt was written; trailing blanks dropped
  // unless `keepBlanks`.
  std::u32string typedText(const ScreenText& now, CursorPlace cursor,
                           bool keepBlanks = false) const;

  bool typingShown_ = false;
  Language language_;
  ScreenText seen_{};
  CursorPlace typingFrom_{};  // where typing began at the open prompt
  bool lineOpen_ = false;
  std::u32string echoed_;  // the typing shown after the open prompt
};

}  // namespace orvokki::plain
