// SPDX-License-Identifier: GPL-2.0-or-later
// The replay tool's key-script parser, and its runner on small programs that
// end in ways the story never does.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "console/Keyboard.h"
#include "tools/replay/KeyScript.h"
#include "tools/replay/Replay.h"

namespace orvokki {
namespace {

// Events written compactly: "C/S" a key press (character code, scan code),
// "ahead[...]" a burst of type-ahead, "shift" a modifier alone, "break".
std::string describe(const std::vector<ScriptEvent>& events) {
  std::string out;
  auto key = [](const Keystroke& k) {
    return std::to_string(k.characterCode) + "/" + std::to_string(k.scanCode);
  };
  for (const ScriptEvent& event : events) {
    if (!out.empty()) out += ' ';
    switch (event.kind) {
      case ScriptEvent::Kind::key:
        // at() throws on a key event without a key, so a parser fault fails the test instead of
        // reading past the end.
        out += key(event.keys.at(0));
        break;
      case ScriptEvent::Kind::ahead:
        out += "ahead[";
        for (std::size_t i = 0; i < event.keys.size(); ++i) {
          if (i != 0) out += ' ';
          out += key(event.keys[i]);
        }
        out += "]";
        break;
      case ScriptEvent::Kind::modifier:
        out += "shift";
        break;
      case ScriptEvent::Kind::breakKey:
        out += "break";
        break;
    }
  }
  return out;
}

// A script and its events as describe() writes them.
struct ParseCase {
  const char* name;
  const char* script;
  const char* events;
};

// A plain character has scan code 0, while a key without a character, such as an arrow, has
// character code 0. In "x{ahead}12\n{now}3" the three keys between the names become one event,
// with a single key event on either side.
TEST(KeyScript, ParsesCharactersNamesAndGroups) {
  const ParseCase cases[] = {
      {"digits and a blank", "1 2", "49/0 32/0 50/0"},
      {"Finnish letters by their code page codes", "äöåÄÖÅ", "132/0 148/0 134/0 142/0 153/0 143/0"},
      {"a symbol of the low codes", "☺♪", "1/0 13/0"},
      {"newline is Enter", "1\n", "49/0 13/28"},
      {"CR LF is one Enter, a lone CR is one", "\r\n\r", "13/28 13/28"},
      {"editing keys", "{enter}{bs}{tab}{esc}", "13/28 8/14 9/15 27/1"},
      {"arrows", "{left}{right}{up}{down}", "0/75 0/77 0/72 0/80"},
      {"cursor block", "{home}{end}{pgup}{pgdn}{ins}{del}", "0/71 0/79 0/73 0/81 0/82 0/83"},
      {"function keys at both ends", "{f1}{f9}{f10}", "0/59 0/67 0/68"},
      {"ctrl letters at both ends", "{ctrl-a}{ctrl-c}{ctrl-z}", "1/30 3/46 26/44"},
      {"ctrl enter and backspace", "{ctrl-enter}{ctrl-bs}", "10/28 127/14"},
      {"alt with letters and digits", "{alt-q}{alt-m}{alt-1}{alt-0}", "0/16 0/50 0/2 0/11"},
      {"codes by number", "{#0}{#7}{#255}", "0/0 7/0 255/0"},
      {"braces", "{lbrace}{rbrace}", "123/0 125/0"},
      {"names in any case", "{Enter}{F10}{CTRL-A}", "13/28 0/68 1/30"},
      {"modifier and break", "{shift}1{break}", "shift 49/0 break"},
      {"type-ahead", "x{ahead}12\n{now}3", "120/0 ahead[49/0 50/0 13/28] 51/0"},
      {"a modifier typed ahead delivers nothing", "{ahead}1{shift}2{now}", "ahead[49/0 50/0]"},
      {"an empty burst", "{ahead}{now}", "ahead[]"},
      {"nothing", "", ""},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(describe(parseKeyScript(c.script)), c.events) << c.name;
  }
}

// A script to be refused, with the part of the message that matters.
struct ErrorCase {
  const char* name;
  const char* script;
  const char* message;  // a part of the message
};

// Characters are counted from 1, a braced name by its full spelling: in "{enter}x€" the name takes
// 1 to 7 and "x" is 8, so the fault is at 9. Malformed UTF-8 is placed by byte instead, since it
// has no characters to count.
TEST(KeyScript, RefusesBadScriptsAndSaysWhere) {
  const ErrorCase cases[] = {
      {"no code page 437 code", "ab€", "\"€\" (U+20AC) at character 3 has no code page 437 code"},
      {"positions count braced names", "{enter}x€", "at character 9"},
      {"unknown name", "1{foo}", "unknown key name {foo} at character 2"},
      {"code out of range", "{#256}", "unknown key name {#256}"},
      {"code not a number", "{#1a}", "unknown key name {#1a}"},
      {"alt with a symbol", "{alt-!}", "unknown key name {alt-!}"},
      {"function key past 10", "{f11}", "unknown key name {f11}"},
      {"unclosed brace", "12{enter", "a \"{\" at character 3 with no \"}\""},
      {"stray closing brace", "a}", "a \"}\" with no \"{\" at character 2"},
      {"burst left open", "1{ahead}23", "{ahead} at character 2 has no {now}"},
      {"burst never opened", "{now}", "{now} with no {ahead}"},
      {"burst inside a burst", "{ahead}{ahead}{now}{now}", "{ahead} inside {ahead}"},
      {"break typed ahead", "{ahead}1{break}{now}", "{break} inside {ahead}"},
      {"malformed UTF-8", "ab\xff", "malformed UTF-8 at byte 3"},
      {"truncated UTF-8", "a\xc3", "malformed UTF-8 at byte 2"},
      {"a lead byte cut short", "a\xe2\x82x", "malformed UTF-8 at byte 2"},
      {"a name too long to be one", "{abcdefghijklmnopqrstuvwxyzabcdefg}",
       "a \"{\" at character 1 with no \"}\" within 32 characters"},
      {"control bytes shown escaped", "{a\x1b[2J}", "unknown key name {a\\x1B[2J}"},
  };
  for (const ErrorCase& c : cases) {
    try {
      // Must throw; coming back is the failure. An exception of another type is not caught below,
      // so it fails the test too.
      parseKeyScript(c.script);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const KeyScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

TEST(KeyScript, ReadOneByteAtATimeGivesTheSameEvents) {
  // Every block boundary falls inside a character, a name and a CR LF.
  const std::string script = "xÄö\r\n{Enter}{ahead}å{f10}{now}{shift}{#200}ab\n{break}";
  std::size_t given = 0;
  // The reader asks for up to `size` bytes and takes 0 as the end of the script. Giving one byte
  // at a time is allowed, so it must keep an unfinished character or name from one call to the
  // next.
  KeyScriptReader reader([&](char* buffer, std::size_t size) -> std::size_t {
    if (given == script.size() || size == 0) return 0;
    buffer[0] = script[given++];
    return 1;
  });
  std::vector<ScriptEvent> events;
  while (auto event = reader.next()) events.push_back(std::move(*event));
  // Compared with the script read whole and then with the events written out, so that a fault
  // common to both ways of reading still shows.
  EXPECT_EQ(describe(events), describe(parseKeyScript(script)));
  EXPECT_EQ(describe(events),
            "120/0 142/0 148/0 13/28 13/28 ahead[134/0 0/68] shift 200/0 97/0 98/0 13/28 break");
}

// Type-ahead beyond the keyboard queue's capacity is dropped without an error: of a thousand keys,
// the burst keeps as many as the queue holds.
TEST(KeyScript, ABurstKeepsOnlyWhatTheQueueTakes) {
  const std::vector<ScriptEvent> events =
      parseKeyScript("{ahead}" + std::string(1000, 'a') + "{now}");
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].keys.size(), KeyboardInput::kCapacity);
}

// Up to 9999 the number is padded to four digits. Beyond that, one "z" goes in front for each
// digit over four: 10000 has five digits and gets one, 2147483647 has ten and gets six.
TEST(ReplayFiles, WaitFileNamesSortInTheOrderOfTheWaits) {
  const std::pair<int, const char*> names[] = {
      {1, "0001"},
      {42, "0042"},
      {9999, "9999"},
      {10000, "z10000"},
      {99999, "z99999"},
      {100000, "zz100000"},
      {2147483647, "zzzzzz2147483647"},
  };
  for (const auto& [wait, name] : names) EXPECT_EQ(replay::waitFileStem(wait), name);
  // In byte order and in a locale's collation alike, digits come before letters.
  std::vector<std::string> stems;
  // Rising numbers on both sides of each change in length. Without the "z", "10000.png" would sort
  // before "9999.png".
  for (const int wait : {1, 9, 10, 999, 1000, 9999, 10000, 10001, 99999, 100000, 1000000}) {
    stems.push_back(replay::waitFileStem(wait) + ".png");
  }
  EXPECT_TRUE(std::is_sorted(stems.begin(), stems.end()));
}

// A program that prints a line, waits for a key and then makes a run-time
// error by placing the cursor below the screen.
PlayEnd failingProgram(Console& played) {
  return playProgram(played, [](Console& console) {
    console.setScreenMode();
    console.clearScreen();
    console.printText("before the error", true);
    // The script must supply a key here for the error to happen; without one the run ends at this
    // wait and locate is not reached.
    pressAnyKey(console);
    // The screen has 25 rows, so row 26 is refused with error 5, the number the tests below
    // expect.
    console.locate(26, 1);
  });
}

// Waits first for a line and then for a key, so that a script can run out, or break, at either
// kind of wait.
PlayEnd shortProgram(Console& played) {
  return playProgram(played, [](Console& console) {
    console.setScreenMode();
    console.clearScreen();
    console.printText("one", true);
    // Takes keys until Enter: "hi" alone leaves the program waiting here, while "hi\nx" also
    // answers the key wait that follows.
    inputLine(console, "say ", false);
    pressAnyKey(console);
  });
}

// What one run left behind: its exit status and the text it wrote to each stream.
struct RunResult {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs `program` on `keys` with tracing on, so `out` has a line for each wait before the line that
// tells how the run ended.
RunResult runWith(std::string keys, const replay::Program& program) {
  replay::Options options;
  options.keys = std::move(keys);
  options.trace = true;
  std::ostringstream out, err;
  const int status = replay::run(options, out, err, program);
  return {status, out.str(), err.str()};
}

// Only a run-time error gives status 1. A script that runs out and a break are ordinary ends with
// status 0. The scene is blank in the traces because these small programs name none.
TEST(ReplayRun, ReportsHowTheProgramEnded) {
  struct Case {
    const char* name;
    const char* keys;
    replay::Program program;
    int status;
    const char* out;
  };
  const Case cases[] = {
      {"run-time error", "x", failingProgram, 1,
       "wait 1 scene= kind=key\nend: error 5 at pgm-ctr: 102\n"},
      {"stopped at the first wait", "", failingProgram, 0,
       "wait 1 scene= kind=key\nend: waiting\n"},
      {"finished", "hi\nx", shortProgram, 0,
       "wait 1 scene= kind=line\nwait 2 scene= kind=key\nend: finished\n"},
      {"stopped inside a line", "hi", shortProgram, 0, "wait 1 scene= kind=line\nend: waiting\n"},
      {"break at a line", "h{break}", shortProgram, 0, "wait 1 scene= kind=line\nend: break\n"},
  };
  for (const Case& c : cases) {
    const RunResult result = runWith(c.keys, c.program);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.out, c.out) << c.name;
    // Even the run-time error is part of the report in `out`; the error stream stays empty.
    EXPECT_EQ(result.err, "") << c.name;
  }
}

TEST(ReplayRun, TheErrorScreenIsReportedAsItWasLeft) {
  replay::Options options;
  options.keys = "x";
  // Tracing stays off, so the output starts with the "end:" line and the screen's rows follow it.
  options.text = true;
  std::ostringstream out, err;
  ASSERT_EQ(replay::run(options, out, err, failingProgram), 1);
  const std::string text = out.str();
  // Cuts the report at the first line end after "01|", which keeps the "end:" line and row 1 and
  // leaves out the rows below. The line printed before the error must still be on the screen.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find("01|"))),
            "end: error 5 at pgm-ctr: 102\n01|before the error");
}

}  // namespace
}  // namespace orvokki
