// SPDX-License-Identifier: GPL-2.0-or-later
// What terminals send for keys, as keystrokes: the sequences of real
// terminals for the keys without a character (one keystroke with character 0
// each, nothing of them typed), Alt as a leading Esc, a lone Esc told apart
// by the wait, sequences of no key or broken or over-long ones dropped whole,
// UTF-8 by the standard's rules, and the work in proportion to the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Cp437.h"
#include "host/tty/KeyDecoder.h"

namespace orvokki::tty {
namespace {

KeyEvent key(std::uint8_t code, std::uint8_t scanCode) {
  return {KeyEvent::Kind::keystroke, Keystroke{code, scanCode}};
}
KeyEvent blank(std::uint8_t scanCode) {
  return key(0, scanCode);
}
const KeyEvent kBreak{KeyEvent::Kind::breakRequest, {}};
const KeyEvent kEscKey = key(27, 1);

std::vector<KeyEvent> decodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events = decoder.feed(bytes);
  decoder.flush(events);
  return events;
}

struct Case {
  const char* name;
  std::string_view bytes;
  std::vector<KeyEvent> expected;
};

void expectCases(const char* terminal, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.expected) << terminal << ": " << c.name;
    // Each key gives the same whether it comes alone or between letters.
    std::vector<KeyEvent> between = {key('a', 30)};
    between.insert(between.end(), c.expected.begin(), c.expected.end());
    between.push_back(key('b', 48));
    // GCC 12 inlines this concatenation into copies whose overlap check it
    // then misreads, in optimised builds for some targets (s390x): a restrict
    // violation that cannot happen, no longer reported by GCC 13.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    EXPECT_EQ(decodeAll("a" + std::string(c.bytes) + "b"), between)
        << terminal << ": " << c.name << " between letters";
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
  }
}

// Recorded from the terminals themselves (keys pressed under Xvfb, what
// reached the program read back), and from the terminal descriptions of the
// others.
TEST(KeyDecoder, XtermAndMlterm) {
  expectCases("xterm", {
                           {"Left in application cursor mode", "\x1bOD", {blank(75)}},
                           {"Left", "\x1b[D", {blank(75)}},
                           {"Ctrl+Left", "\x1b[1;5D", {blank(115)}},
                           {"Alt+Left", "\x1b[1;3D", {blank(155)}},
                           {"Shift+Left", "\x1b[1;2D", {blank(75)}},
                           {"Ctrl+Up", "\x1b[1;5A", {blank(141)}},
                           {"F1", "\x1bOP", {blank(59)}},
                           {"F3", "\x1bOR", {blank(61)}},
                           {"Shift+F3", "\x1b[1;2R", {blank(86)}},
                           {"Ctrl+F3", "\x1b[1;5R", {blank(96)}},
                           {"Alt+F6", "\x1b[17;3~", {blank(109)}},
                           {"F9", "\x1b[20~", {blank(67)}},
                           {"F12", "\x1b[24~", {blank(134)}},
                           {"Home", "\x1bOH", {blank(71)}},
                           {"End", "\x1bOF", {blank(79)}},
                           {"Home in normal cursor mode", "\x1b[H", {blank(71)}},
                           {"Insert", "\x1b[2~", {blank(82)}},
                           {"Delete", "\x1b[3~", {blank(83)}},
                           {"Page Up", "\x1b[5~", {blank(73)}},
                           {"Page Down", "\x1b[6~", {blank(81)}},
                           {"Ctrl+Home", "\x1b[1;5H", {blank(119)}},
                           {"Ctrl+Delete", "\x1b[3;5~", {blank(147)}},
                           {"Shift+Tab", "\x1b[Z", {blank(15)}},
                           {"keypad middle key", "\x1bOE", {blank(76)}},
                           {"keypad + in application mode", "\x1bOk", {key('+', 78)}},
                           {"Backspace", "\x7f", {key(8, 14)}},
                           {"Alt+x as a meta character", "ø", {}},
                       });
  // mlterm sends what xterm does, and the keypad's own forms.
  expectCases("mlterm", {{"keypad 5 in application mode", "\x1bOu", {key('5', 76)}}});
}

TEST(KeyDecoder, RxvtUnicode) {
  expectCases("rxvt-unicode", {
                                  {"Ctrl+Left", "\x1bOd", {blank(115)}},
                                  {"Alt+Left", "\x1b\x1bOD", {blank(155)}},
                                  {"Alt+Left in normal cursor mode", "\x1b\x1b[D", {blank(155)}},
                                  {"Shift+Left", "\x1b[d", {blank(75)}},
                                  {"Shift+Up", "\x1b[a", {blank(72)}},
                                  {"Ctrl+Up", "\x1bOa", {blank(141)}},
                                  {"F1", "\x1b[11~", {blank(59)}},
                                  {"F3", "\x1b[13~", {blank(61)}},
                                  {"Shift+F3", "\x1b[25~", {blank(86)}},
                                  {"Shift+F10", "\x1b[34~", {blank(93)}},
                                  {"Ctrl+F3", "\x1b[13^", {blank(96)}},
                                  {"Alt+F6", "\x1b\x1b[17~", {blank(109)}},
                                  {"Home", "\x1b[7~", {blank(71)}},
                                  {"End", "\x1b[8~", {blank(79)}},
                                  {"Ctrl+Home", "\x1b[7^", {blank(119)}},
                                  {"Shift+End", "\x1b[8$", {blank(79)}},
                                  {"Ctrl+Shift+Insert", "\x1b[2@", {blank(146)}},
                                  {"Ctrl+Delete", "\x1b[3^", {blank(147)}},
                                  {"Alt+x", "\x1bx", {blank(45)}},
                                  {"Alt+Backspace", "\x1b\x7f", {blank(14)}},
                                  {"Alt+Enter", "\x1b\r", {blank(28)}},
                                  {"keypad 7 in application mode", "\x1bOw", {key('7', 71)}},
                                  {"keypad 8 in application mode", "\x1bOx", {key('8', 72)}},
                                  {"keypad . in application mode", "\x1bOn", {key('.', 83)}},
                                  {"keypad Enter in application mode", "\x1bOM", {key(13, 28)}},
                              });
}

TEST(KeyDecoder, St) {
  expectCases("st", {
                        {"Home", "\x1b[1~", {blank(71)}},
                        {"End", "\x1b[4~", {blank(79)}},
                        {"keypad middle key", "\x1b[E", {blank(76)}},
                        {"Insert in its own form", "\x1b[4h", {blank(82)}},
                        {"Delete in its own form", "\x1b[P", {blank(83)}},
                        {"Shift+F1", "\x1b[1;2P", {blank(84)}},
                        {"Alt+Enter", "\x1b\r", {blank(28)}},
                    });
}

TEST(KeyDecoder, LinuxConsoleVt220TmuxScreen) {
  expectCases("Linux console", {
                                   {"F1", "\x1b[[A", {blank(59)}},
                                   {"F5", "\x1b[[E", {blank(63)}},
                                   {"Alt+F2", "\x1b\x1b[[B", {blank(105)}},
                                   {"F6", "\x1b[17~", {blank(64)}},
                                   {"keypad middle key", "\x1b[G", {blank(76)}},
                                   {"Home", "\x1b[1~", {blank(71)}},
                               });
  expectCases("VT220", {
                           {"PF1", "\x1bOP", {blank(59)}},
                           {"F11", "\x1b[23~", {blank(133)}},
                           {"F14", "\x1b[26~", {blank(87)}},
                           {"Find", "\x1b[1~", {blank(71)}},
                           {"Select", "\x1b[4~", {blank(79)}},
                           {"keypad 0 in application mode", "\x1bOp", {key('0', 82)}},
                           {"keypad , in application mode", "\x1bOl", {key(',', 78)}},
                           {"keypad - in application mode", "\x1bOm", {key('-', 74)}},
                       });
  expectCases("tmux and screen", {
                                     {"Ctrl+Right", "\x1b[1;5C", {blank(116)}},
                                     {"Shift+F1 in the old SS3 form", "\x1bO2P", {blank(84)}},
                                     {"Ctrl+F1 in the old SS3 form", "\x1bO5P", {blank(94)}},
                                     {"Ctrl+Left in the old CSI form", "\x1b[5D", {blank(115)}},
                                 });
}

TEST(KeyDecoder, CharactersAndControlBytes) {
  const std::vector<Case> cases = {
      {"letter", "a", {key('a', 30)}},
      {"digit", "1", {key('1', 2)}},
      {"punctuation", ",", {key(',', 0)}},
      {"Enter", "\r", {key(13, 28)}},
      {"Ctrl+Enter", "\n", {key(10, 28)}},
      {"Backspace as Ctrl+H", "\x08", {key(8, 14)}},
      {"Tab", "\t", {key(9, 15)}},
      {"Ctrl+C", "\x03", {key(3, 46)}},
      {"Ctrl+Z", "\x1a", {key(26, 44)}},
      {"Ctrl+Space", std::string_view("\0", 1), {key(0, 3)}},
      {"Ctrl+backslash is the break", "\x1c", {kBreak}},
      {"a with dots", "ä", {key(132, 0)}},
      {"capitals", "ÄÖÅ", {key(142, 0), key(153, 0), key(143, 0)}},
      {"a character the code page lacks", "€", {}},
      {"a C1 control", "\xc2\x85", {}},
      {"Alt+ä", "\x1bä", {blank(0)}},
      {"pasted text is typed, its brackets are not",
       "\x1b[200~12\x1b[201~",
       {key('1', 2), key('2', 3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.expected) << c.name;
}

// What is not a key gives nothing, and nothing of it is typed; the byte that
// breaks a sequence off is read by itself.
TEST(KeyDecoder, UnknownBrokenAndUnfinishedSequencesAreDroppedWhole) {
  const std::vector<Case> cases = {
      {"a report of the terminal", "\x1b[?1;2c", {}},
      {"a number of no key", "\x1b[99~", {}},
      {"a final byte of no key", "\x1b[1;5y", {}},
      {"an unknown Linux console key", "\x1b[[Z", {}},
      {"an unknown SS3 key", "\x1bO~", {}},
      {"sub-parameters", "\x1b[1:5D", {}},
      {"cut off by a control byte", "\x1b[1;5\x01", {key(1, 30)}},
      {"cut off by Enter", "\x1b[2\r", {key(13, 28)}},
      {"cut off by another sequence", "\x1b[1;\x1b[D", {blank(75)}},
      {"unfinished at the wait's end", "\x1b[1;5", {}},
      {"Alt+[ alone at the wait's end", "\x1b[", {blank(0)}},
      {"Alt+O alone at the wait's end", "\x1bO", {blank(24)}},
      {"Esc Esc", "\x1b\x1b", {kEscKey, kEscKey}},
      {"Esc Esc Esc", "\x1b\x1b\x1b", {kEscKey, kEscKey, kEscKey}},
      {"Esc and Alt+Left", "\x1b\x1b\x1b[D", {kEscKey, blank(155)}},
      {"Alt with a comma", "\x1b,", {blank(0)}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.expected) << c.name;
}

// What a terminal says of itself (replies to a query made before the game,
// reports, mouse events left switched on) is no key, and nothing of it is
// typed: control strings whole up to their end, in 7-bit, 8-bit and UTF-8
// forms.
TEST(KeyDecoder, WhatATerminalSaysOfItselfIsNoKey) {
  expectCases("replies and reports",
              {
                  {"OSC colour reply ended by BEL", "\x1b]11;rgb:0000/0000/0000\x07", {}},
                  {"OSC colour reply ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\", {}},
                  {"DECRQSS reply (DCS)", "\x1bP1$r0;1m\x1b\\", {}},
                  {"XTVERSION reply (DCS)", "\x1bP>|XTerm(379)\x1b\\", {}},
                  {"APC", "\x1b_Gi=1;OK\x1b\\", {}},
                  {"PM", "\x1b^private\x1b\\", {}},
                  {"SOS", "\x1bXstring\x1b\\", {}},
                  {"a title with a character whose UTF-8 holds 9C", "\x1b]2;\xc4\x9c!\x07", {}},
                  {"8-bit OSC and ST",
                   "\x9d"
                   "11;rgb:0/0/0\x9c",
                   {}},
                  {"OSC and ST as C1 in UTF-8",
                   "\xc2\x9d"
                   "11;x\xc2\x9c",
                   {}},
                  {"a string cancelled by CAN", "\x1b]11;rgb:00\x18", {}},
                  {"a string cancelled by SUB", "\x1bP1$r\x1a", {}},
                  {"DECRPM, a private mode", "\x1b[?2004;2$y", {}},
                  {"DECRPM, an ANSI mode", "\x1b[4;2$y", {}},
                  {"cursor position at the top left", "\x1b[1;1R", {}},
                  {"cursor position", "\x1b[24;80R", {}},
                  {"primary device attributes", "\x1b[?64;1;2c", {}},
                  {"focus in and out", "\x1b[I\x1b[O", {}},
                  {"X10 mouse press and release", "\x1b[M !!\x1b[M#!!", {}},
                  {"SGR mouse press and release", "\x1b[<0;12;5M\x1b[<0;12;5m", {}},
                  {"urxvt mouse", "\x1b[32;12;5M", {}},
              });
  expectCases("8-bit introducers", {
                                       {"CSI A raw",
                                        "\x9b"
                                        "A",
                                        {blank(72)}},
                                       {"CSI A in UTF-8",
                                        "\xc2\x9b"
                                        "A",
                                        {blank(72)}},
                                       {"SS3 P raw", "\x8fP", {blank(59)}},
                                       {"CSI 20 ~ raw",
                                        "\x9b"
                                        "20~",
                                        {blank(67)}},
                                   });
  // An Esc inside a string ends it and begins what follows.
  EXPECT_EQ(decodeAll("\x1b]0;title\x1b[A"), std::vector<KeyEvent>{blank(72)});
  // However long, a string is never held: linear work, nothing left after it.
  KeyDecoder decoder;
  std::vector<KeyEvent> events = decoder.feed("\x1b]52;c;");
  for (int i = 0; i < 256; ++i) decoder.feed(std::string(4096, 'Q'), events);
  decoder.feed("\x07z", events);
  EXPECT_EQ(events, std::vector<KeyEvent>{key('z', 44)});
  EXPECT_LE(decoder.steps(), (std::uint64_t{1} << 20) + 16);
}

// The waits: a lone Esc is quick, a begun sequence waits longer for its rest,
// and a "[" soon after an Esc taken for the Esc key still begins the sequence
// it would have been (sequences over a slow link come so).
TEST(KeyDecoder, ASequenceOverASlowLinkIsNeverTyped) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.waitMs(), -1);
  EXPECT_EQ(decoder.feed("abc"), (std::vector<KeyEvent>{key('a', 30), key('b', 48), key('c', 46)}));
  EXPECT_TRUE(decoder.feed("\x1b").empty());
  EXPECT_EQ(decoder.waitMs(), KeyDecoder::kEscWaitMs);
  EXPECT_EQ(decoder.flush(), std::vector<KeyEvent>{kEscKey});
  EXPECT_EQ(decoder.waitMs(), KeyDecoder::kSequenceWaitMs);
  EXPECT_FALSE(decoder.pending());
  EXPECT_TRUE(decoder.feed("[").empty());
  EXPECT_EQ(decoder.feed("A"), std::vector<KeyEvent>{blank(72)});

  // A pause after "ESC [": still the sequence.
  EXPECT_TRUE(decoder.feed("\x1b[").empty());
  EXPECT_EQ(decoder.waitMs(), KeyDecoder::kSequenceWaitMs);
  EXPECT_EQ(decoder.feed("A"), std::vector<KeyEvent>{blank(72)});
  EXPECT_TRUE(decoder.feed("\x1b]11;rgb:").empty());
  EXPECT_EQ(decoder.waitMs(), KeyDecoder::kSequenceWaitMs);
  EXPECT_TRUE(decoder.feed("0/0/0\x07").empty());

  const struct {
    const char* name;
    std::string after;  // what comes after the Esc key, once the wait is over
    std::vector<KeyEvent> keys;
  } afterTheEscKey[] = {
      {"a letter", "x", {key('x', 45)}},
      {"a lone [ and then nothing", "[", {key('[', 0)}},
      {"O is a letter", "OA", {key('O', 24), key('A', 30)}},
      {"another Esc", "\x1b", {kEscKey}},
  };
  for (const auto& c : afterTheEscKey) {
    KeyDecoder d;
    d.feed("\x1b");
    EXPECT_EQ(d.flush(), std::vector<KeyEvent>{kEscKey}) << c.name;
    std::vector<KeyEvent> got = d.feed(c.after);
    d.flush(got);
    EXPECT_EQ(got, c.keys) << c.name;
  }
  // Alt with the introducer of a control string, and st's Ctrl+Delete, are
  // keys when nothing follows them.
  EXPECT_EQ(decodeAll("\x1bP"), std::vector<KeyEvent>{blank(25)});
  EXPECT_EQ(decodeAll("\x1b]"), std::vector<KeyEvent>{blank(0)});
  KeyDecoder st;
  EXPECT_TRUE(st.feed("\x1b[M").empty());
  EXPECT_EQ(st.waitMs(), KeyDecoder::kEscWaitMs);
  EXPECT_EQ(st.flush(), std::vector<KeyEvent>{blank(147)});
}

// From a pipe or a file every character is a key press, as in a key script;
// both plain hosts read their keys so.
TEST(KeyDecoder, FromAPipeEveryCharacterIsAKeyPress) {
  const struct {
    const char* name;
    std::vector<std::string> reads;
    std::vector<KeyEvent> keys;
  } cases[] = {
      {"letters", {"ab"}, {key('a', 0), key('b', 0)}},
      {"LF", {"a\nb\n"}, {key('a', 0), key(13, 28), key('b', 0), key(13, 28)}},
      {"CR LF is one Enter", {"a\r\n1\r\n"}, {key('a', 0), key(13, 28), key('1', 0), key(13, 28)}},
      {"CR LF cut between reads", {"a\r", "\nb"}, {key('a', 0), key(13, 28), key('b', 0)}},
      {"CR alone", {"a\rb"}, {key('a', 0), key(13, 28), key('b', 0)}},
      {"LF CR is two", {"\n\r"}, {key(13, 28), key(13, 28)}},
      {"Backspace, Tab and Esc", {"\b\t\x1b"}, {key(8, 14), key(9, 15), kEscKey}},
      {"DEL is the character 127", {"\x7f"}, {key(127, 0)}},
      {"control bytes are their Ctrl characters", {"\x01\x03"}, {key(1, 0), key(3, 0)}},
      {"no escape sequence", {"\x1b[A"}, {kEscKey, key('[', 0), key('A', 0)}},
      {"ä cut between reads", {"x\xC3", "\xA4y"}, {key('x', 0), key(132, 0), key('y', 0)}},
      {"a character of three bytes cut twice (▒)", {"\xE2", "\x96", "\x92"}, {key(177, 0)}},
      {"a broken byte is no key", {"a\377b"}, {key('a', 0), key('b', 0)}},
      {"a character the code page lacks is no key", {"\xE2\x82\xAC!"}, {key('!', 0)}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder(KeyDecoder::Source::stream);
    std::vector<KeyEvent> got;
    for (const std::string& r : c.reads) decoder.feed(r, got);
    decoder.flush(got);
    EXPECT_EQ(got, c.keys) << c.name;
  }
}

// The rule of the game at a prompt, in bytes: F9 then Backspace is one blank
// typed and erased, never a part of F9 left over.
TEST(KeyDecoder, BackspaceAfterAFunctionKeyErasesItsBlank) {
  EXPECT_EQ(decodeAll("\x1b[20~\x7f"
                      "A"),
            (std::vector<KeyEvent>{blank(67), key(8, 14), key('A', 30)}));
}

TEST(KeyDecoder, PiecesAreHeldUntilCompleteAndALoneEscWaitsForTheRest) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed("\x1b").empty());
  EXPECT_TRUE(decoder.pending());
  EXPECT_TRUE(decoder.feed("[1;").empty());
  EXPECT_EQ(decoder.feed("5C"), std::vector<KeyEvent>{blank(116)});
  EXPECT_FALSE(decoder.pending());

  EXPECT_TRUE(decoder.feed("\xc3").empty());
  EXPECT_EQ(decoder.feed("\xa4"), std::vector<KeyEvent>{key(132, 0)});

  // An Esc, then nothing for the wait: the Esc key, and the letter that comes
  // later is a letter, not Alt with it.
  EXPECT_TRUE(decoder.feed("\x1b").empty());
  EXPECT_EQ(decoder.flush(), std::vector<KeyEvent>{kEscKey});
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(decoder.feed("x"), std::vector<KeyEvent>{key('x', 45)});
  // Sent together, they are Alt+x.
  EXPECT_EQ(decoder.feed("\x1bx"), std::vector<KeyEvent>{blank(45)});
}

TEST(KeyDecoder, BreakAmongKeysKeepsItsPlace) {
  EXPECT_EQ(decodeAll("1\x1c"
                      "2"),
            (std::vector<KeyEvent>{key('1', 2), kBreak, key('2', 3)}));
}

TEST(KeyDecoder, SkipCodeTypedInUtf8GivesItsCodePageBytes) {
  const std::string_view typed = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8";
  const std::string_view expected = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8"_cp;
  std::string got;
  for (const KeyEvent& e : decodeAll(typed)) got.push_back(static_cast<char>(e.key.characterCode));
  EXPECT_EQ(got, expected);
}

// A malformed character is no key, from a terminal or a pipe; the byte that
// cuts one short is read by itself.
TEST(KeyDecoder, Utf8ByTheStandardsRules) {
  struct Utf8Case {
    const char* name;
    std::string_view bytes;
    std::vector<KeyEvent> fromTerminal;
    std::vector<KeyEvent> fromStream;
  };
  const Utf8Case cases[] = {
      {"overlong '/'", "\xc0\xaf", {}, {}},
      {"overlong in three bytes", "\xe0\x80\xaf", {}, {}},
      {"a surrogate half", "\xed\xa0\x80", {}, {}},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", {}, {}},
      {"a lead byte that begins nothing", "\xf8", {}, {}},
      {"a stray continuation byte", "\xa4", {}, {}},
      {"cut short by a letter",
       "\xc3"
       "a",
       {key('a', 30)},
       {key('a', 0)}},
      {"the largest two-byte character", "\xdf\xbf", {}, {}},
      {"the smallest two-byte character that the code page has",
       "\xc2\xa0",
       {key(255, 0)},
       {key(255, 0)}},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.fromTerminal) << c.name;
    KeyDecoder stream(KeyDecoder::Source::stream);
    std::vector<KeyEvent> got = stream.feed(c.bytes);
    stream.flush(got);
    EXPECT_EQ(got, c.fromStream) << c.name << " from a stream";
  }
}

// "ESC [" and then nothing but digits: held no longer than any key's
// sequence, dropped whole with its final byte, and decoded in time in
// proportion to its length.
TEST(KeyDecoder, AnOverLongSequenceIsDroppedInLinearTime) {
  auto run = [](std::size_t digits, std::uint64_t& steps) {
    KeyDecoder decoder;
    std::vector<KeyEvent> events = decoder.feed("a\x1b[");
    const std::string chunk(4096, '7');
    for (std::size_t done = 0; done < digits; done += chunk.size()) decoder.feed(chunk, events);
    decoder.feed("xb", events);
    decoder.flush(events);
    steps = decoder.steps();
    return events;
  };
  const std::vector<KeyEvent> letters = {key('a', 30), key('b', 48)};
  std::uint64_t oneMegabyte = 0, fourMegabytes = 0;
  EXPECT_EQ(run(1 << 20, oneMegabyte), letters);
  EXPECT_EQ(run(4 << 20, fourMegabytes), letters);
  // Every byte is looked at once (the bytes around the digits aside).
  EXPECT_EQ(fourMegabytes - oneMegabyte, std::uint64_t{3} << 20);
  EXPECT_LE(oneMegabyte, (std::uint64_t{1} << 20) + 16);

  // A sequence of a key's length is still a key; one byte more than the
  // longest is not.
  const std::string longest = "\x1b[1;" + std::string(KeyDecoder::kLongestSequence - 6, '0') + "5D";
  EXPECT_EQ(decodeAll(longest), std::vector<KeyEvent>{blank(115)});
  const std::string tooLong = "\x1b[1;" + std::string(KeyDecoder::kLongestSequence - 5, '0') + "5D";
  EXPECT_EQ(decodeAll(tooLong), std::vector<KeyEvent>{});
}

}  // namespace
}  // namespace orvokki::tty
