// SPDX-License-Identifier: GPL-2.0-or-later
// The plain-text host on real roads through the story: keys from a pipe or a
// pseudo-terminal, the text it writes compared line by line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/Errors.h"
#include "console/Keyboard.h"
#include "console/ScreenReader.h"
#include "host/plain/PlainHost.h"
#include "pictures/Pictures.h"
#include "story/Story.h"
#include "tests/StoryHarness.h"
#include "tools/road/Roads.h"

namespace orvokki {
namespace {

using Lines = std::vector<std::string>;

Lines splitLines(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(text.substr(start, nl - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string readAll(int fd) {
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

// Plays `program` (the story, or steps of the console's own) on the plain host
// with `keys` (UTF-8) as the whole input and returns everything it wrote.
template <typename Program>
std::string playOn(std::string_view keys, Program program, Language language = Language::finnish) {
  int input[2];
  EXPECT_EQ(pipe(input), 0);
  EXPECT_EQ(write(input[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  close(input[1]);
  std::FILE* output = std::tmpfile();
  {
    auto host = plain::makePlainHost(input[0], fileno(output), language);
    Console console(*host);
    const PlayEnd end = program(console);
    EXPECT_NE(end.kind, PlayEnd::Kind::error) << end.errorReport();
    host->restore();
  }
  close(input[0]);
  std::fflush(output);
  lseek(fileno(output), 0, SEEK_SET);
  std::string text = readAll(fileno(output));
  std::fclose(output);
  return text;
}

std::string play(std::string_view keys, SceneId first = SceneId::title, GameState state = {}) {
  return playOn(keys, [&](Console& c) { return playStory(c, state, first); });
}

// The same for steps of the console's own primitives.
template <typename Steps>
std::string stepsOn(std::string_view keys, Steps steps) {
  return playOn(keys, [&](Console& c) { return playProgram(c, steps); });
}

// The lines after the first one equal to `marker`.
Lines after(const Lines& lines, const std::string& marker) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == marker) return Lines(lines.begin() + static_cast<long>(i) + 1, lines.end());
  }
  ADD_FAILURE() << "no line \"" << marker << "\"";
  return {};
}

void expectNoControlBytes(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    ASSERT_TRUE(b >= 32 || b == '\n') << "byte " << int{b} << " at " << i;
  }
}

// The title screen's six blank rows in a row are one empty line.
const Lines kTitle = {
    "           Tervetuloa peliin O R V O K K I   4000X7ⁿ",
    "",
    "           Tämän pelin on suunnitellut ja toteuttanut",
    "",
    "                          R&V-SOFTWARE",
    "",
    "                        (paina näppäintä)",
    "[kuva: käsiase]",
};

const Lines kBriefingTop = {
    "Olet agentti Karpo Koivisto",
    "",
    "Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi",
};

const Lines kBriefingChoice = {
    "Pelastaa maailma.",
    "",
    "Saadaksesi lisätietoja paina 1    (suositus!)",
    "Aloittaaksesi pelin suoraan paina 2",
    "",
};

Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(PlainHost, TitleBriefingAndRedisplayFromAPipe) {
  const std::string out = play("x\nBond\n3\n2\n");
  const Lines expected = concat({
      kTitle,
      kBriefingTop,
      {"Joten anna palaa ", "Hyvä on Agentti-man, toinen tehtäväsi on"},
      kBriefingChoice,
      // An answer the briefing does not know clears it and shows it again,
      // without the cover-name prompt.
      {"MITÄ teet? Bond"},
      kBriefingTop,
      {"Hyvä on Agentti-man, toinen tehtäväsi on"},
      kBriefingChoice,
      {"MITÄ teet? 3"},
      kBriefingTop,
      {"Hyvä on Agentti-man, toinen tehtäväsi on"},
      kBriefingChoice,
      {"MITÄ teet? 2", "", "                           E P I S O D E   1", "",
       "                               - Talo -", "[paina jotain nappia]"},
  });
  EXPECT_EQ(splitLines(out), expected);
  EXPECT_EQ(out.back(), '\n');
}

TEST(PlainHost, TheEndOfInputClosesTheOpenPrompt) {
  // The input ends while the cover name is being typed.
  const std::string out = play("xÄijä");
  EXPECT_EQ(splitLines(out), concat({kTitle, kBriefingTop, {"Joten anna palaa Äijä"}}));
  EXPECT_EQ(out.back(), '\n');
}

// Typed in white, a 219 is an all-white cell just like the block cursor
// beside it: only the cursor the host is told of is the cursor.
TEST(PlainHost, WhiteFullBlocksInAnAnswerAreTypedText) {
  struct Case {
    std::string_view keys;
    Lines expected;
  };
  const Case cases[] = {
      {"A██B█\n", {"Nimi? A██B█", "[paina jotain nappia]"}},
      {"██\b█\n", {"Nimi? ██", "[paina jotain nappia]"}},
      {"██", {"Nimi? ██"}},  // the input ends with the cursor after them
  };
  for (const Case& c : cases) {
    const std::string out = stepsOn(c.keys, [](Console& console) {
      console.setScreenMode();
      console.clearScreen();
      console.setColor(15);
      inputLine(console, "Nimi", true);
      pressAnyKey(console);
    });
    EXPECT_EQ(splitLines(out), c.expected) << c.keys;
  }
}

// From a pipe each byte is the key a key script types for it: DEL is the
// character 127 (Ctrl+Backspace on the keyboard), BS the Backspace key.
TEST(PlainHost, EveryByteFromAPipeIsTheKeyTheScriptTypes) {
  constexpr std::string_view keys =
      "xab\x7f"
      "c\bd\n";
  GameState piped;
  const Lines lines = splitLines(playOn(keys, [&](Console& c) { return playStory(c, piped); }));
  testing::Play scripted(keys);
  scripted.run();
  EXPECT_EQ(piped.codeName,
            "ab\x7f"
            "d");
  EXPECT_EQ(piped.codeName, scripted.state.codeName);
  EXPECT_EQ(after(lines, "Joten anna palaa ab⌂d").front(), "Hyvä on ab⌂d, toinen tehtäväsi on");
}

TEST(PlainHost, BackgroundScreenSpeaksForItsOwnKeyWait) {
  const Lines lines = splitLines(play("x\n1\n"));
  const Lines background = after(lines, "MITÄ teet? 1");
  ASSERT_EQ(background.size(), 12U);
  EXPECT_EQ(background.front(),
            "Kirpputorikauppias Heka Oksanen on riitaantunut naapurinsa Pentti Nokomäen");
  EXPECT_EQ(background.back(), "                      (paina jotain nappia)");
}

TEST(PlainHost, FlowerPotBesideItsNarrationIsDescribedOnce) {
  const std::string out = stepsOn("1\nk", [](Console& c) {
    c.setScreenMode();
    c.clearScreen();
    c.setColor(7);
    // As in the office: the prompt on row 8, the narration on rows 10 to 13,
    // the picture beside it on rows 10 to 16.
    for (int i = 0; i < 7; ++i) c.printText(" ", true);
    inputLine(c, "Mitä teet??"_cp, true);
    c.printText("", true);
    for (int i = 1; i <= 4; ++i)
      c.printText("          Kastelet kukkia, rivi " + std::to_string(i), true);
    c.setScreenMode();
    c.setColor(6);
    drawPicture(c, PictureId::flowerPot);
    c.notePicture("kukkaruukku"_cp);
    pressAnyKey(c);
  });
  EXPECT_EQ(splitLines(out),
            (Lines{"Mitä teet??? 1", "", "[kuva: kukkaruukku]", "          Kastelet kukkia, rivi 1",
                   "          Kastelet kukkia, rivi 2", "          Kastelet kukkia, rivi 3",
                   "          Kastelet kukkia, rivi 4", "[paina jotain nappia]"}));
}

TEST(PlainHost, EveryGlyphComesOutAsItsCharacterNeverAsAControlByte) {
  const std::string out = stepsOn("k", [](Console& c) {
    c.setScreenMode();
    c.setColor(7);
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    c.printText(all, true);
    pressAnyKey(c);
  });
  expectNoControlBytes(out);
  for (const char* symbol : {"☺", "•", "◙", "♪", "←", "⌂", "ä", "▓", "■"}) {
    EXPECT_NE(out.find(symbol), std::string::npos) << symbol;
  }
}

// The window scene's success continues on the same screen into the capture,
// which runs past the bottom row and scrolls.
TEST(PlainHost, CaptureSceneContinuesAndScrollsWithoutRereading) {
  constexpr std::string_view keys = "2\nk3\nk1\nk";
  // What the screen showed at the two waits, read from the pixels.
  testing::Play screens(keys);
  screens.start = SceneId::ep4_window;
  std::vector<Lines> atWait;
  screens.host.onWait = [&](const WaitInfo&, const Screen& s) {
    Lines rows;
    for (int r = 1; r <= kTextAreaRows; ++r) rows.push_back(readRowText(s, r));
    atWait.push_back(rows);
  };
  screens.run();
  ASSERT_EQ(screens.scene(), "ep4_captured");
  ASSERT_GE(atWait.size(), 2U);
  const Lines& success = atWait[atWait.size() - 2];
  const Lines& captured = atWait.back();
  std::size_t lastSuccessRow = success.size();
  while (success[lastSuccessRow - 1].empty()) --lastSuccessRow;
  const std::string lastSuccessLine = success[lastSuccessRow - 1];
  std::size_t movedTo = 0;
  for (std::size_t r = 0; r < captured.size(); ++r) {
    if (captured[r] == lastSuccessLine) movedTo = r + 1;
  }
  ASSERT_GT(movedTo, 0U);
  ASSERT_LT(movedTo, lastSuccessRow) << "the capture screen should have scrolled";
  // The rows below the success text, each as it stands, down to the last text.
  Lines expected(captured.begin() + static_cast<long>(movedTo), captured.end());
  while (!expected.empty() && expected.back().empty()) expected.pop_back();

  const Lines lines = splitLines(play(keys, SceneId::ep4_window));
  const Lines rest = after(lines, lastSuccessLine);
  ASSERT_FALSE(rest.empty());
  // The success has no key-wait line of its own; the capture scene has.
  EXPECT_EQ(rest.front(), "[paina jotain nappia]");
  EXPECT_EQ(Lines(rest.begin() + 1, rest.end()), expected);
  EXPECT_EQ(expected.back(), "                           PAINA jotain nappia...");
}

TEST(PlainHost, EndScreensAskForEachOfTheirTwoKeys) {
  const std::string out = play("kkkk", SceneId::end_screen);
  const Lines lines = splitLines(out);
  const Lines closing = after(lines, "                  Kiitos pelaamisesta!");
  EXPECT_EQ(closing, (Lines{"", "                  R&V-SOFTWARE 1997", "[paina jotain nappia]",
                            "[paina jotain nappia]"}));
  // No death line on this road: "The End" stands first.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "                                   The End");
  EXPECT_EQ(
      after(lines, "                                                      Sinä, rakas pelaaja")
          .front(),
      "[paina jotain nappia]");
}

TEST(PlainHost, DeathLineStandsFirstOnTheEndScreen) {
  GameState dead;
  dead.set(bit(Flag::died));
  const Lines lines = splitLines(play("kk", SceneId::end_screen, dead));
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines[0], "                  - Valitettavasti kuolit, pelaa uudelleen -");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "                                   The End");
}

// In every language: each picture described once in that language's words,
// and the host's own request for a key exactly where the Finnish game has it,
// so that every key-wait line of the language's screens is known as one.
TEST(PlainHost, TheWholeRoadWritesEachPictureOnceAndNoControlBytes) {
  const struct {
    Language language;
    const char* handgun;
    const char* flowerPot;
    const char* keyRequest;
    const char* died;
    const char* thanks;
  } cases[] = {
      {Language::finnish, "[kuva: käsiase]", "[kuva: kukkaruukku]", "[paina jotain nappia]",
       "Valitettavasti kuolit", "                  Kiitos pelaamisesta!\n"},
      {Language::english, "[picture: handgun]", "[picture: flower pot]", "[press any key]",
       "Sadly, you have died", "                  Thanks for playing!\n"},
  };
  int finnishKeyRequests = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(languageCode(c.language)));
    GameState state;
    state.language = c.language;
    const std::string out = playOn(
        roads::kHappyEnding, [&](Console& console) { return playStory(console, state); },
        c.language);
    expectNoControlBytes(out);
    const auto count = [&](std::string_view needle) {
      int n = 0;
      for (std::size_t at = out.find(needle); at != std::string::npos;
           at = out.find(needle, at + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(count(c.handgun), 1);
    EXPECT_EQ(count(c.flowerPot), 1);
    EXPECT_EQ(count("                                   The End\n"), 1);
    EXPECT_EQ(count(c.died), 0);
    EXPECT_NE(out.find(c.thanks), std::string::npos);
    if (c.language == Language::finnish) finnishKeyRequests = count(c.keyRequest);
    EXPECT_GT(finnishKeyRequests, 4);
    EXPECT_EQ(count(c.keyRequest), finnishKeyRequests);
  }
}

// A stop signal that comes just before the wait for input starts does not
// interrupt that wait; only what the signal leaves behind can end it. The game
// thread here blocks the signal, so it is always handled elsewhere and the wait
// is never interrupted: the game must end all the same. Ctrl+\ (SIGQUIT) is the
// signal, as the others end the process itself once the game is over.
TEST(PlainHost, AStopSignalThatDoesNotInterruptTheWaitStillEndsIt) {
  int input[2];
  int output[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  std::promise<void> ended;
  std::future<void> gameEnded = ended.get_future();
  std::thread game([&] {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGQUIT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    {
      auto host = plain::makePlainHost(input[0], output[1]);
      Console console(*host);
      playStory(console);
      host->restore();
    }
    ended.set_value();
  });
  // The title's key wait has been reached once its text is out.
  std::string written;
  while (written.find("[kuva: käsiase]\n") == std::string::npos) {
    pollfd p{output[0], POLLIN, 0};
    if (::poll(&p, 1, 30000) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    written.append(buffer, static_cast<std::size_t>(n));
  }
  EXPECT_NE(written.find("[kuva: käsiase]\n"), std::string::npos) << written;
  ASSERT_EQ(kill(getpid(), SIGQUIT), 0);
  // The bound only tells a hang from a busy machine.
  const bool endedBySignal =
      gameEnded.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  EXPECT_TRUE(endedBySignal) << "the game went on waiting after the stop signal";
  close(input[1]);  // lets a game that missed the signal end, so that it can be joined
  game.join();
  close(input[0]);
  close(output[0]);
  close(output[1]);
}

// A pseudo-terminal stands in for the player's terminal.
class PlainHostOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetattr(slave_, &before_), 0);
  }
  void TearDown() override {
    close(master_);
    close(slave_);
  }
  void type(std::string_view bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Reads what the terminal shows until `text` has appeared (or a generous
  // guard against a hang runs out).
  bool shows(const std::string& text) {
    while (seen_.find(text) == std::string::npos) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 10000) <= 0) return false;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  int master_ = -1;
  int slave_ = -1;
  termios before_{};
  std::string seen_;
};

TEST_F(PlainHostOnTerminal, OneKeyGoesOnAtAKeyWaitAndTheLineShowsAsTheGameEditsIt) {
  GameState state;
  std::thread game([&] {
    auto host = plain::makePlainHost(slave_, slave_);
    Console console(*host);
    playStory(console, state);
    host->restore();
  });
  ASSERT_TRUE(shows("[kuva: käsiase]"));
  type("\x1b[D");  // no Enter, and an arrow key is one key
  ASSERT_TRUE(shows("Joten anna palaa "));
  type("Bonf");
  ASSERT_TRUE(shows("Joten anna palaa Bonf"));
  type(
      "\x7f"
      "d\r");  // the Backspace key of most terminals
  ASSERT_TRUE(shows("MITÄ teet? ")) << seen_;
  type("\x04");  // Ctrl+D at the start of a line: the end of input
  game.join();

  EXPECT_EQ(state.codeName, "Bond");
  EXPECT_EQ(state.answer(SceneId::briefing), "");
  // The host shows the line as it changes: erased cells go back and blank.
  EXPECT_NE(seen_.find("Joten anna palaa Bonf\b \bd\r\n"), std::string::npos) << seen_;
  termios after{};
  ASSERT_EQ(tcgetattr(slave_, &after), 0);
  EXPECT_EQ(after.c_lflag, before_.c_lflag);
  EXPECT_EQ(after.c_iflag, before_.c_iflag);
}

// The keys of real terminals at the cover-name prompt: every key without a
// character adds one blank, Backspace and Left erase, Esc clears, and nothing
// of a sequence is ever typed. Each step's bytes are sent once the echo of the
// step before has shown, so that a lone Esc is told from a sequence as a
// player's would be.
TEST_F(PlainHostOnTerminal, SpecialKeysAtAPromptFollowTheGamesRule) {
  struct Step {
    std::string_view bytes;
    std::string_view echo;  // shown once the bytes have been taken
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string codeName;
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"Esc clears, and a letter typed after it is a letter",
       {{"abc", "abc"}, {"\x1b", "\b \b\b \b\b \b"}, {"x\r", "x\r\n"}},
       "x"},
      {"Backspace right after F9 erases its blank",
       {{"\x1b[20~\x7f"
         "A\r",
         "A\r\n"}},
       "A"},
      {"Ctrl+Left and Alt+Left are keys of their own",
       {{"a\x1b[1;5D\x1b[1;3D\r", "a  \r\n"}},
       "a\0\0"s},
      {"F1 of the Linux console", {{"\x1b[[A\r", " \r\n"}}, "\0"s},
      {"Alt with an arrow and rxvt's own forms",
       {{"\x1b\x1b[D\x1b[a\x1bOd\x1b[7^\x1b[8$\x1b[25~\r", "      \r\n"}},
       std::string(6, '\0')},
  };
  for (const Case& c : cases) {
    seen_.clear();
    GameState state;
    std::thread game([&] {
      auto host = plain::makePlainHost(slave_, slave_);
      Console console(*host);
      playStory(console, state);
      host->restore();
    });
    bool ok = shows("[kuva: käsiase]");
    type("x");
    ok = ok && shows("Joten anna palaa ");
    for (const Step& step : c.steps) {
      if (!ok) break;
      type(step.bytes);
      ok = shows(std::string(step.echo));
    }
    ok = ok && shows("MITÄ teet? ");
    EXPECT_TRUE(ok) << c.name << ": " << seen_;
    type("\x04");  // the end of the input
    game.join();
    EXPECT_EQ(state.codeName, c.codeName) << c.name;
    EXPECT_EQ(seen_.find("["), seen_.find("[kuva")) << c.name << ": a sequence leaked: " << seen_;
  }
}

}  // namespace
}  // namespace orvokki
