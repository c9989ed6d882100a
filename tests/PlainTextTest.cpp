// SPDX-License-Identifier: GPL-2.0-or-later
// The plain-text host's decisions without any input or output: which screen
// text is new at a wait, how it is written, and how input bytes become keys.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "host/plain/NewText.h"
#include "host/plain/Transcript.h"
#include "host/tty/KeyDecoder.h"

namespace orvokki::plain {
namespace {

using Rows = std::map<int, std::u32string>;  // row -> text; rows not named are blank

// Row keys count from 1 as on the screen while the array counts from 0, so row 1 lands at index 0
// and a key of 0 must not be passed. Rows that are not named keep the empty string from `s{}`.
ScreenText screenOf(const Rows& rows) {
  ScreenText s{};
  for (const auto& [row, text] : rows) s[static_cast<std::size_t>(row - 1)] = text;
  return s;
}

// Rows 1 ... n holding "line 1" ... "line n", starting from `first`.
Rows numbered(int n, int first = 1, int row = 1) {
  Rows rows;
  for (int i = 0; i < n; ++i) {
    std::string text = "line " + std::to_string(first + i);
    rows[row + i] = std::u32string(text.begin(), text.end());
  }
  return rows;
}

Rows merged(Rows a, const Rows& b) {
  for (const auto& [row, text] : b) a[row] = text;
  return a;
}

// `seen` is the screen at the wait before and `now` the screen at this one. `lines` are the
// finished lines expected, while `prompt` is the text left open before the cursor; the cases with
// a default cursor expect an empty prompt.
struct NewTextCase {
  const char* name;
  Rows seen;
  Rows now;
  CursorPlace cursor;
  std::vector<std::u32string> pictures;
  std::vector<std::u32string> lines;
  std::u32string prompt;
};

TEST(PlainNewText, WritesWhatIsNewOnceInReadingOrder) {
  const Rows briefing = {{1, U"Olet agentti"}, {3, U"Ensimmäinen"}, {5, U"MITÄ teet?"}};
  // U+FFFD marks a cell that belongs to a picture. The string is eight columns wide (two blanks,
  // four cells, two blanks), so with the two blanks put before the text in the case below, the
  // expected line starts with ten blanks.
  const std::u32string pot = U"  \uFFFD\uFFFD\uFFFD\uFFFD  ";
  // The cursor column decides how much of the prompt row counts. "MITÄ teet?" fills columns 1 to
  // 10 and the cursor stands in column 12, so the prompt is columns 1 to 11 and ends in one blank,
  // which the row text itself does not hold.
  const NewTextCase cases[] = {
      {"first screen: the blank rows between text are one empty line, the ends are dropped",
       {},
       {{2, U"A"}, {3, U""}, {4, U"   "}, {5, U"  B"}, {9, U""}},
       {},
       {},
       {U"A", U"", U"  B"},
       {}},
      {"a line wait writes its prompt up to the cursor, trailing blank kept",
       {},
       {{1, U"Olet agentti"}, {4, U"MITÄ teet?"}},
       {4, 12},
       {},
       {U"Olet agentti", U""},
       U"MITÄ teet? "},
      {"an outcome adds lines below the answered prompt: only they are new, with the blank "
       "rows the last wait held back",
       merged(briefing, {{5, U"MITÄ teet? 2"}}),
       merged(briefing, {{5, U"MITÄ teet? 2"}, {8, U"  Narration one."}, {10, U"  Two."}}),
       {},
       {},
       {U"", U"  Narration one.", U"", U"  Two."},
       {}},
      {"a continuation that scrolled: the rows kept are found moved up",
       numbered(20),
       merged(numbered(17, 4), numbered(7, 21, 18)),
       {},
       {},
       {U"line 21", U"line 22", U"line 23", U"line 24", U"line 25", U"line 26", U"line 27"},
       {}},
      {"a continuation that scrolled keeps the blank rows below the text seen",
       numbered(20),
       merged(numbered(17, 4), numbered(5, 23, 20)),
       {},
       {},
       {U"", U"line 23", U"line 24", U"line 25", U"line 26", U"line 27"},
       {}},
      {"a continuation that scrolled every row seen away is all new",
       numbered(3),
       numbered(24, 30),
       {},
       {},
       [] {
         std::vector<std::u32string> v;
         for (int i = 30; i < 54; ++i) {
           std::string t = "line " + std::to_string(i);
           v.emplace_back(t.begin(), t.end());
         }
         return v;
       }(),
       {}},
      {"after a clear the new screen is written whole, its top blank rows as one empty line",
       merged(briefing, {{5, U"MITÄ teet? 1"}}),
       {{4, U"Background"}, {7, U"(paina jotain nappia)"}},
       {},
       {},
       {U"", U"Background", U"", U"(paina jotain nappia)"},
       {}},
      {"the same screen drawn again after a clear is written again",
       briefing,
       briefing,
       {5, 12},
       {},
       {U"Olet agentti", U"", U"Ensimmäinen", U""},
       U"MITÄ teet? "},
      {"a picture beside text: its cells read as blanks, described once before its first row",
       {{7, U"Mitä teet?? 1"}},
       {{7, U"Mitä teet?? 1"},
        {10, pot + U"  Kastelet kukat."},
        {11, pot + U"  Avain!"},
        {12, pot},
        {13, pot}},
       {},
       {U"kukkaruukku"},
       {U"", U"[kuva: kukkaruukku]", U"          Kastelet kukat.", U"          Avain!"},
       {}},
      {"a picture drawn in pieces is described once; eleven blank rows are one empty line",
       {},
       {{1, U"Tervetuloa"}, {13, U"(paina näppäintä)"}, {14, U"\uFFFD"}, {20, U"   \uFFFD"}},
       {},
       {U"käsiase", U"käsiase"},
       {U"Tervetuloa", U"", U"(paina näppäintä)", U"[kuva: käsiase]"},
       {}},
      {"rows of picture alone between text give no lines; the blank rows around them do",
       {},
       {{1, U"Ylhäällä"}, {3, U"  \uFFFD\uFFFD"}, {4, U"  \uFFFD\uFFFD"}, {6, U"Alhaalla"}},
       {},
       {U"kukkaruukku"},
       {U"Ylhäällä", U"", U"[kuva: kukkaruukku]", U"", U"Alhaalla"},
       {}},
      {"a picture drawn over rows already seen is no clear, and is described first",
       numbered(3),
       merged(numbered(3), {{2, U"\uFFFD\uFFFDne 2"}, {4, U"more"}}),
       {},
       {U"kukkaruukku"},
       {U"[kuva: kukkaruukku]", U"more"},
       {}},
  };
  for (const NewTextCase& c : cases) {
    // Each case hands both screens to `newText` directly, so no state passes from one case to the
    // next and their order does not matter.
    const NewText got = newText(screenOf(c.seen), screenOf(c.now), c.cursor, c.pictures);
    EXPECT_EQ(got.lines, c.lines) << c.name;
    EXPECT_EQ(got.prompt, c.prompt) << c.name;
  }
}

TEST(PlainTranscript, KeyWaitsAskForAKeyOnlyWhereTheScreenDoesNot) {
  Transcript t(false);
  EXPECT_EQ(t.atWait(WaitKind::key, screenOf({{1, U"  Narration."}}), {}, {}),
            "  Narration.\n[paina jotain nappia]\n");
  // The same transcript goes on from the wait above. "  Narration." has been written already, so
  // the output starts with the blank row 2 as an empty line, and as row 3 asks for a key itself,
  // no bracketed request follows.
  EXPECT_EQ(t.atWait(WaitKind::key,
                     screenOf({{1, U"  Narration."},
                               {3, U"                        JATKA painamalla nappia..."}}),
                     {}, {}),
            "\n                        JATKA painamalla nappia...\n");
  // A further key at the same wait brings the bracketed request even though the screen has its
  // own, and none of the screen text is repeated.
  EXPECT_EQ(t.anotherKey(), "[paina jotain nappia]\n");
  // The request is recognised with blanks around it, with or without brackets, in capitals and
  // with either Finnish word used here for the key.
  for (const char32_t* own :
       {U"(paina näppäintä)  ", U" (paina jotain nappia)", U"   PAINA jotain nappia..."}) {
    EXPECT_TRUE(asksForKey(own)) << toUtf8(own);
  }
  // Narration that merely mentions a button is not a key request.
  EXPECT_FALSE(asksForKey(U"          kunnes painat väärää nappia."));
}

TEST(PlainTranscript, PromptStaysOpenAndTheTypedLineIsWrittenOnlyWhereNotShown) {
  // The three screens are the successive states of one question: open, answered with "2", and
  // followed by an outcome. The prompt ends before column 12, so each typed letter moves the
  // cursor one column on from there.
  const ScreenText atPrompt = screenOf({{1, U"Olet agentti"}, {3, U"MITÄ teet?"}});
  const ScreenText typed = screenOf({{1, U"Olet agentti"}, {3, U"MITÄ teet? 2"}});
  const ScreenText outcome = screenOf({{1, U"Olet agentti"}, {3, U"MITÄ teet? 2"}, {5, U"Ok."}});

  Transcript pipe(false);
  EXPECT_EQ(pipe.atWait(WaitKind::line, atPrompt, {3, 12}, {}), "Olet agentti\n\nMITÄ teet? ");
  // The cursor went from column 12 to 13, so exactly one letter was typed. A pipe shows no typing
  // of its own, so the letter is written here together with the line end.
  EXPECT_EQ(pipe.lineEnds(typed, {3, 13}), "2\n");
  // Row 3 now differs from the prompt that was written, but its answer has been dealt with by
  // `lineEnds`; only the blank row and "Ok." are new.
  EXPECT_EQ(pipe.atWait(WaitKind::key, outcome, {}, {}), "\nOk.\n[paina jotain nappia]\n");

  // On a terminal the host shows the typing as the line changes, and the
  // line's end when it is sent.
  Transcript terminal(true);
  // The returned text is not needed, but the call is: it opens the prompt from which the echo
  // calls below measure the typing.
  terminal.atWait(WaitKind::line, atPrompt, {3, 12}, {});
  EXPECT_TRUE(terminal.typingEmpty());
  const ScreenText twoTyped = screenOf({{1, U"Olet agentti"}, {3, U"MITÄ teet? 23"}});
  EXPECT_EQ(terminal.typingEcho(twoTyped, {3, 14}), "23");
  // The line shrank from "23" to "2". The echo is the difference from what was shown last: step
  // back, overwrite with a blank, step back again.
  EXPECT_EQ(terminal.typingEcho(typed, {3, 13}), "\b \b");
  EXPECT_EQ(terminal.typingEcho(atPrompt, {3, 12}), "\b \b");
  EXPECT_EQ(terminal.typingEcho(screenOf({{1, U"Olet agentti"}, {3, U"MITÄ teet? 2 "}}), {3, 14}),
            "2 ");  // a typed blank shows at once
  EXPECT_EQ(terminal.typingEcho(typed, {3, 13}), "\b \b");
  EXPECT_FALSE(terminal.typingEmpty());
  // The "2" has already been echoed, so only the line end is left to write; repeating the letter
  // would show it twice on the terminal.
  EXPECT_EQ(terminal.lineEnds(typed, {3, 13}), "\n");
  EXPECT_EQ(terminal.atWait(WaitKind::key, outcome, {}, {}), "\nOk.\n[paina jotain nappia]\n");

  // The end of the program closes a prompt left open, once.
  Transcript ended(false);
  ended.atWait(WaitKind::line, atPrompt, {3, 12}, {});
  EXPECT_EQ(ended.atEnd(), "\n");
  EXPECT_EQ(ended.atEnd(), "");
}

TEST(PlainTranscript, TypedLineThatWrapsAndScrollsIsWrittenWhole) {
  Rows atPrompt = numbered(23);
  // The prompt has 16 letters and a blank, so typing starts in column 18 of the bottom row. That
  // leaves columns 18 to 80, or 63 cells, before the text has to wrap.
  atPrompt[24] = U"Joten anna palaa";
  Transcript t(false);
  const std::string written = t.atWait(WaitKind::line, screenOf(atPrompt), {24, 18}, {});
  EXPECT_TRUE(written.ends_with("line 23\nJoten anna palaa ")) << written;
  // 70 letters typed: 63 fill row 24, the rest wrap to a new row 24 after a scroll.
  const std::u32string name(70, U'x');
  Rows typed = numbered(22, 2);
  typed[23] = U"Joten anna palaa " + name.substr(0, 63);
  typed[24] = name.substr(63);
  // The cursor in column 8 stands behind the last 7 letters. The answer must be joined from row 23
  // after the prompt and row 24, 63 + 7 = 70 letters, without a line break at the wrap.
  EXPECT_EQ(t.lineEnds(screenOf(typed), {24, 8}), std::string(70, 'x') + "\n");
}

TEST(PlainTranscript, InputEndingMidLineClosesIt) {
  const ScreenText atPrompt = screenOf({{3, U"Joten anna palaa"}});
  const ScreenText typed = screenOf({{3, U"Joten anna palaa Äijä"}});
  Transcript pipe(false);
  pipe.atWait(WaitKind::line, atPrompt, {3, 18}, {});
  EXPECT_EQ(pipe.lineEnds(typed, {3, 22}), "Äijä\n");
  // `lineEnds` has closed the prompt line, so the end of the program adds no second line end.
  EXPECT_EQ(pipe.atEnd(), "");
  Transcript terminal(true);
  terminal.atWait(WaitKind::line, atPrompt, {3, 18}, {});
  // Nothing was echoed before this call, and still only the line end comes back: on a terminal,
  // showing the letters is left to `typingEcho`.
  EXPECT_EQ(terminal.lineEnds(typed, {3, 22}), "\n");
}

TEST(PlainNewText, FilledPictureCellsThatLookLikeGlyphsAreStillPicture) {
  ScreenText s = screenOf(
      {{10, U"  \uFFFD\u2588\u2590  \u2588 text"}, {11, U"   \u2588\u2580"}, {12, U"\u2588"}});
  // The cells are changed in place. In row 10 the block in column 4 touches the marked cell in
  // column 3 and brings in column 5; the two blocks in row 11 lie right below these. The block in
  // column 8 has blanks around it, and so does the one in row 12.
  spreadPictureCells(s);
  // Block cells touching the picture join it, also through each other; a
  // block cell apart from it stays as it is.
  EXPECT_EQ(s[9], U"  \uFFFD\uFFFD\uFFFD  \u2588 text");
  EXPECT_EQ(s[10], U"   \uFFFD\uFFFD");
  EXPECT_EQ(s[11], U"\u2588");
}

TEST(PlainTranscript, NeverWritesAControlByte) {
  std::u32string everyCode;
  for (char32_t c = 1; c < 0x100; ++c) everyCode.push_back(c);
  const std::string out = toUtf8(everyCode);
  // The cast matters where char is signed: the bytes of a UTF-8 letter are 0x80 and above and
  // would compare as negative numbers.
  for (const char b : out) EXPECT_GE(static_cast<unsigned char>(b), 32U);
  // Without this check an empty result would pass the loop above. "ä" is U+00E4 and so among the
  // codes put in.
  EXPECT_NE(out.find("ä"), std::string::npos);
}

// A keystroke is written as its character code and then its key code. Typed characters are
// expected with key code 0, and keys without a character, such as the Left arrow {0, 75}, with
// character code 0.
struct KeyCase {
  const char* name;
  bool terminal;
  std::vector<std::string> chunks;  // fed one after another, then flushed
  std::vector<Keystroke> keys;
};

TEST(PlainKeyDecoder, TurnsBytesIntoKeys) {
  const Keystroke enter{13, 28}, backspace{8, 14}, esc{27, 1};
  // The bytes "\r\n\r\r\n" hold three Enters: a pair, a lone carriage return, and a pair. The
  // literal "\xff" "a" is in two parts because a hex escape would otherwise take the letter "a" as
  // another digit.
  const KeyCase cases[] = {
      {"ASCII and a newline", false, {"2\n"}, {{'2', 0}, enter}},
      {"carriage return and newline are one Enter",
       false,
       {"1\r\n\r\r\n"},
       {{'1', 0}, enter, enter, enter}},
      {"two newlines are two Enters", false, {"\n\n"}, {enter, enter}},
      {"UTF-8 letters become code page 437", false, {"äÖå"}, {{132, 0}, {153, 0}, {134, 0}}},
      {"a character split between reads", false, {"\xc3", "\xa4"}, {{132, 0}}},
      {"a character code page 437 lacks is no key", false, {"€"}, {}},
      {"a byte that is not UTF-8 is no key",
       false,
       {"\xff"
        "a"},
       {{'a', 0}}},
      {"from a pipe DEL is the character 127, BS the Backspace key",
       false,
       {"\x7f\b"},
       {{127, 0}, backspace}},
      {"from a terminal DEL and BS are both what its Backspace key sends",
       true,
       {"\x7f\b"},
       {backspace, backspace}},
      {"from a pipe an escape sequence is three keys",
       false,
       {"\x1b[D"},
       {esc, {'[', 0}, {'D', 0}}},
      {"from a terminal the Left arrow is one key", true, {"\x1b[D"}, {{0, 75}}},
      {"Delete, F1 and Alt+X", true, {"\x1b[3~\x1bOP\x1bx"}, {{0, 83}, {0, 59}, {0, 45}}},
      {"a lone Esc once nothing follows", true, {"\x1b"}, {esc}},
      {"a sequence split between reads", true, {"\x1b[", "A"}, {{0, 72}}},
  };
  for (const KeyCase& c : cases) {
    tty::KeyDecoder decoder(c.terminal ? tty::KeyDecoder::Source::terminal
                                       : tty::KeyDecoder::Source::stream);
    std::vector<tty::KeyEvent> events;
    // One decoder takes all the chunks of a case, since the start of a character or an escape
    // sequence has to be remembered until its rest arrives in a later chunk.
    for (const std::string& chunk : c.chunks) decoder.feed(chunk, events);
    // The flush says that nothing more follows. A terminal's lone Esc needs it, because until then
    // the byte could still be the start of an arrow key's sequence.
    decoder.flush(events);
    std::vector<Keystroke> got;
    for (const tty::KeyEvent& e : events) got.push_back(e.key);
    EXPECT_EQ(got, c.keys) << c.name;
  }
}

}  // namespace
}  // namespace orvokki::plain
