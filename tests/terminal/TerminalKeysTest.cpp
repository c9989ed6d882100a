// What the terminal's bytes become: characters, Ctrl combinations, the keys
// without a character with their PC scan codes, the break key, and sequences
// that arrive in pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Cp437.h"
#include "host/terminal/TerminalKeys.h"

namespace orvokki::terminal {
namespace {

// Code 0 marks a key without a character, as Left is (0, 75). Scan code 0 marks a character that
// is given without its key, as ',' is.
KeyEvent key(std::uint8_t code, std::uint8_t scanCode) {
  return {KeyEvent::Kind::keystroke, Keystroke{code, scanCode}};
}
// A break has no keystroke of its own, so that member is left value-initialised.
const KeyEvent kBreak{KeyEvent::Kind::breakRequest, {}};

// Each call has its own decoder, so bytes held at the end of one case cannot run into the next.
// The flush stands for the end of input: a lone Esc gives nothing from feed() and becomes key(27,
// 1) only here.
std::vector<KeyEvent> decodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events = decoder.feed(bytes);
  // Held bytes are the last that arrived, so their events go after those from feed(). The
  // unfinished "\x1b[" must come out as Esc and then '['.
  for (const KeyEvent& e : decoder.flush()) events.push_back(e);
  return events;
}

TEST(TerminalKeys, BytesAndSequences) {
  struct Case {
    const char* name;
    std::string_view bytes;
    // A list, because one input may give no event (a character the code page lacks) or several
    // (pasted text).
    std::vector<KeyEvent> expected;
  };
  // Several spellings of one key must meet in one keystroke: "\x1b[D" and "\x1bOD" are both (0,
  // 75). A hex escape takes in every hex digit after it, so Alt+1 has to be written as two
  // literals; "\x1b1" would be read as a single escape.
  const Case cases[] = {
      {"letter", "a", {key('a', 30)}},
      {"digit", "1", {key('1', 2)}},
      {"punctuation", ",", {key(',', 0)}},
      {"Enter", "\r", {key(13, 28)}},
      {"Ctrl+Enter", "\n", {key(10, 28)}},
      {"Backspace as DEL", "\x7f", {key(8, 14)}},
      {"Backspace as Ctrl+H", "\x08", {key(8, 14)}},
      {"Tab", "\t", {key(9, 15)}},
      {"Ctrl+C", "\x03", {key(3, 46)}},
      {"Ctrl+Z", "\x1a", {key(26, 44)}},
      {"Ctrl+backslash is the break", "\x1c", {kBreak}},
      {"a with dots", "ä", {key(132, 0)}},
      {"o with dots", "ö", {key(148, 0)}},
      {"a with ring", "å", {key(134, 0)}},
      {"capitals", "ÄÖÅ", {key(142, 0), key(153, 0), key(143, 0)}},
      {"a character the code page lacks", "€", {}},
      {"a C1 control", "\xc2\x85", {}},
      {"Left", "\x1b[D", {key(0, 75)}},
      {"Left in application mode", "\x1bOD", {key(0, 75)}},
      {"Right", "\x1b[C", {key(0, 77)}},
      {"Up", "\x1b[A", {key(0, 72)}},
      {"Down", "\x1bOB", {key(0, 80)}},
      {"Ctrl+Left", "\x1b[1;5D", {key(0, 115)}},
      {"Home", "\x1b[H", {key(0, 71)}},
      {"End as a number", "\x1b[4~", {key(0, 79)}},
      {"Insert", "\x1b[2~", {key(0, 82)}},
      {"Delete", "\x1b[3~", {key(0, 83)}},
      {"Page Up", "\x1b[5~", {key(0, 73)}},
      {"Page Down", "\x1b[6~", {key(0, 81)}},
      {"F1", "\x1bOP", {key(0, 59)}},
      {"Shift+F1", "\x1b[1;2P", {key(0, 84)}},
      {"F1 of the Linux console", "\x1b[[A", {key(0, 59)}},
      {"F5", "\x1b[15~", {key(0, 63)}},
      {"F10", "\x1b[21~", {key(0, 68)}},
      {"F12", "\x1b[24~", {key(0, 134)}},
      {"Shift+Tab", "\x1b[Z", {key(0, 15)}},
      {"keypad Enter", "\x1bOM", {key(13, 28)}},
      {"Alt+x", "\x1bx", {key(0, 45)}},
      {"Alt+1",
       "\x1b"
       "1",
       {key(0, 2)}},
      {"a lone Esc", "\x1b", {key(27, 1)}},
      {"Esc Esc", "\x1b\x1b", {key(27, 1), key(27, 1)}},
      {"Esc before a comma", "\x1b,", {key(27, 1), key(',', 0)}},
      {"a sequence of no key", "\x1b[?1;2c", {}},
      {"pasted text is typed", "\x1b[200~12\x1b[201~", {key('1', 2), key('2', 3)}},
      {"an answer", "2\r", {key('2', 3), key(13, 28)}},
      {"a broken UTF-8 character is dropped",
       "\xc3"
       "a",
       {key('a', 30)}},
      {"a stray continuation byte is dropped",
       "\xa4"
       "b",
       {key('b', 48)}},
      {"an unfinished sequence at the end", "\x1b[", {key(27, 1), key('[', 0)}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.expected) << c.name;
}

TEST(TerminalKeys, SkipCodeTypedInUtf8GivesItsCodePageBytes) {
  const std::string_view typed = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8";
  const std::string_view expected = "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8"_cp;
  std::string got;
  // The cast keeps the byte, so codes above 127 compare equal to those of the _cp literal. Scan
  // codes are left out of the comparison.
  for (const KeyEvent& e : decodeAll(typed)) got.push_back(static_cast<char>(e.key.characterCode));
  EXPECT_EQ(got, expected);
}

// One decoder serves the whole test, since the bytes it holds between calls are what is tested.
TEST(TerminalKeys, PiecesAreHeldUntilComplete) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed("\x1b").empty());
  EXPECT_TRUE(decoder.pending());
  EXPECT_TRUE(decoder.feed("[1;").empty());
  // The three pieces join to "\x1b[1;5C", which is Ctrl+Right.
  EXPECT_EQ(decoder.feed("5C"), std::vector<KeyEvent>{key(0, 116)});
  EXPECT_FALSE(decoder.pending());

  EXPECT_TRUE(decoder.feed("\xc3").empty());
  // 0xC3 0xA4 is ä in UTF-8, code 132, though neither byte is a character alone.
  EXPECT_EQ(decoder.feed("\xa4"), std::vector<KeyEvent>{key(132, 0)});

  // An Esc and nothing after it for a while: the Esc key.
  EXPECT_TRUE(decoder.feed("\x1b").empty());
  EXPECT_EQ(decoder.flush(), std::vector<KeyEvent>{key(27, 1)});
  EXPECT_FALSE(decoder.pending());
}

// The break travels in the same list as the keys, which is how its order can be checked.
TEST(TerminalKeys, BreakAmongKeysKeepsItsPlace) {
  EXPECT_EQ(decodeAll("1\x1c"
                      "2"),
            (std::vector<KeyEvent>{key('1', 2), kBreak, key('2', 3)}));
}

}  // namespace
}  // namespace orvokki::terminal
