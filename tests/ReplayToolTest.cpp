// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-replay run as a program on real roads through the game: what it
// prints, the files it writes and how it refuses bad command lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/Language.h"
#include "tests/PngDecode.h"
#include "tools/road/Roads.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string shellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (const char c : arg) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ReplayTool : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvokki-replay-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool with `args`; `before` is shell text put before it (a
  // ulimit), `input` its standard input's redirection.
  ToolRun run(const std::vector<std::string>& args, const std::string& before = "",
              const std::string& input = "</dev/null") const {
    // In a cross build the tool runs in the build's emulator.
    std::string command =
        before + "exec " + std::string(ORVOKKI_EMULATOR) + " " + shellQuoted(ORVOKKI_REPLAY_BIN);
    for (const std::string& arg : args) command.append(" ").append(shellQuoted(arg));
    const fs::path errFile = dir_ / "stderr";
    command.append(" 2>").append(shellQuoted(errFile.string())).append(" ").append(input);
    ToolRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readFile(errFile);
    return result;
  }

  // The redirection of standard input from `path`.
  static std::string inputFrom(const fs::path& path) {
    return std::string(1, '<').append(shellQuoted(path.string()));
  }

  // The lines of the --text report that stand for rows `first` ... `last`.
  static std::string rows(const std::string& out, int first, int last) {
    std::istringstream lines(out);
    std::string line, picked;
    while (std::getline(lines, line)) {
      if (line.size() < 3 || line[2] != '|') continue;
      const int row = std::stoi(line.substr(0, 2));
      if (row >= first && row <= last) picked += line + "\n";
    }
    return picked;
  }

  fs::path dir_;
};

TEST_F(ReplayTool, TitleScreenTextAndPictureColours) {
  const ToolRun r = run({"--text", "--count", "111", "190", "365", "330"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "end: waiting\n");
  EXPECT_EQ(rows(r.out, 1, 3),
            "01|           Tervetuloa peliin O R V O K K I   4000X7ⁿ\n"
            "02|\n"
            "03|           Tämän pelin on suunnitellut ja toteuttanut\n");
  EXPECT_EQ(rows(r.out, 13, 13), "13|                        (paina näppäintä)\n");
  // 255 x 141 pixels: the handgun's 763 brown ones on black.
  EXPECT_NE(r.out.find("\ncount: 35192 0 0 0 0 0 763 0 0 0 0 0 0 0 0 0\n"), std::string::npos)
      << r.out;
}

TEST_F(ReplayTool, BriefingRoadWithTraceAndColours) {
  const ToolRun r = run({"--trace", "--text", "--attrs", "xSepi\n3\n"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("01|")),
            "wait 1 scene=title kind=key\n"
            "wait 2 scene=briefing kind=line\n"
            "wait 3 scene=briefing kind=line\n"
            "wait 4 scene=briefing kind=line\n"
            "end: waiting\n");
  // "3" is no answer: the briefing again, with the name typed the first time
  // and no cover-name prompt.
  // The --text rows come first, then the --attrs rows.
  const std::size_t attrsAt = r.out.rfind("01|");
  EXPECT_EQ(rows(r.out.substr(0, attrsAt), 1, 6),
            "01|Olet agentti Karpo Koivisto\n"
            "02|\n"
            "03|Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi\n"
            "04|Hyvä on Sepi, toinen tehtäväsi on\n"
            "05|Pelastaa maailma.\n"
            "06|\n");
  const std::string attrs = r.out.substr(attrsAt);
  EXPECT_EQ(rows(attrs, 4, 5), "04|eeee.ee.eeeee.eeeeee.eeeeeeeee.ee" + std::string(47, '.') +
                                   "\n"
                                   "05|77777777.77777777." +
                                   std::string(62, '.') + "\n");
}

TEST_F(ReplayTool, BackgroundRoadEndsAtItsKeyWait) {
  const ToolRun r = run({"--trace", "--text", "x{enter}1{enter}"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("wait 4 scene=background kind=key\nend: waiting\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(rows(r.out, 11, 13),
            "11|postilaatikoihin. Maailmantalous lepää harteillasi. Ei paineita.\n"
            "12|                      (paina jotain nappia)\n"
            "13|\n");
}

TEST_F(ReplayTool, TypeAheadPastFifteenKeysIsLost) {
  // Twenty keys at once at the title: its wait takes "x", the cover name gets
  // the fourteen letters that fitted, and the Enter after the burst ends it.
  const ToolRun r = run({"--text", "{ahead}xABCDEFGHIJKLMNOPQRS{now}\n"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(rows(r.out, 4, 5),
            "04|Joten anna palaa ABCDEFGHIJKLMN\n"
            "05|Hyvä on ABCDEFGHIJKLMN, toinen tehtäväsi on\n");
}

// Every road, in every language, with the Finnish road's waits.
TEST_F(ReplayTool, WholeRoadsEndAfterTheClosingScreen) {
  for (const orvokki::roads::NamedRoad& road : orvokki::roads::kRoads) {
    std::string finnish;
    for (const orvokki::LanguageInfo& language : orvokki::kLanguages) {
      SCOPED_TRACE(std::string(road.name) + " in " + std::string(language.code));
      const ToolRun r =
          run({"--language", std::string(language.code), "--trace", std::string(road.keys)});
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_TRUE(r.out.ends_with("scene=closing kind=key\nend: finished\n")) << r.out;
      if (language.language == orvokki::Language::finnish) finnish = r.out;
      EXPECT_EQ(r.out, finnish);
    }
  }
}

TEST_F(ReplayTool, TheFlowerPotBesideTheOfficeNarration) {
  // The office's first answer: the picture in colours 4, 6, 14 and 2.
  const ToolRun r = run({"--count", "19", "133", "60", "210", "k\n2\nk1\n"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\ncount: 1361 0 127 0 787 0 754 0 0 0 0 0 0 0 247 0\n"), std::string::npos)
      << r.out;
}

TEST_F(ReplayTool, BreakEndsTheRunAtTheWait) {
  const ToolRun r = run({"--trace", "--text", "x{break}never typed\n"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("01|")),
            "wait 1 scene=title kind=key\nwait 2 scene=briefing kind=line\nend: break\n");
  EXPECT_EQ(rows(r.out, 3, 3), "03|Ensimmäinen tehtäväsi on keksiä itsellesi peitenimi\n");
}

TEST_F(ReplayTool, KeysFromAFileWithWindowsLineEnds) {
  const fs::path keys = dir_ / "road.keys";
  std::ofstream(keys, std::ios::binary) << "xSepi\r\n3\r\n";
  const ToolRun fromFile = run({"--text", "--keys-file", keys.string()});
  const ToolRun fromArgument = run({"--text", "xSepi\n3\n"});
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_EQ(fromFile.out, fromArgument.out);
  EXPECT_EQ(rows(fromFile.out, 4, 4), "04|Hyvä on Sepi, toinen tehtäväsi on\n");
}

// Counts the pixels of one colour in a rectangle of the decoded picture.
int countRgb(const orvokki::testpng::Decoded& png, std::uint8_t red, std::uint8_t green,
             std::uint8_t blue, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const std::size_t at =
          4 * (static_cast<std::size_t>(y) * png.width + static_cast<std::size_t>(x));
      if (png.rgba[at] == red && png.rgba[at + 1] == green && png.rgba[at + 2] == blue) ++n;
    }
  }
  return n;
}

TEST_F(ReplayTool, PngOfTheFinalScreenDecodes) {
  const fs::path file = dir_ / "title.png";
  const ToolRun r = run({"--png", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "end: waiting\n");
  const orvokki::testpng::Decoded png = orvokki::testpng::decodeFile(file.string());
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 350u);
  EXPECT_EQ(png.colourType, 3);  // paletted
  EXPECT_EQ(png.paletteEntries, 16u);
  // The handgun in brown (170, 85, 0), the sign "R&V-SOFTWARE" of row 6 in
  // light blue (85, 85, 255), nothing in the green the title does not use.
  EXPECT_EQ(countRgb(png, 170, 85, 0, 111, 190, 365, 330), 763);
  EXPECT_GT(countRgb(png, 85, 85, 255, 208, 70, 303, 83), 0);
  EXPECT_EQ(countRgb(png, 0, 170, 0, 0, 0, 639, 349), 0);
}

// The picture and the animation are made only by a run that goes well, and
// whole: a bad script leaves no file, or the one that was there as it was.
TEST_F(ReplayTool, APictureOnlyOfAGoodRun) {
  for (const std::string option : {"--png", "--movie"}) {
    const fs::path file = dir_ / (option.substr(2) + ".png");
    for (const bool before : {false, true}) {
      SCOPED_TRACE(option + (before ? ", a file there before" : ", no file before"));
      if (before) std::ofstream(file, std::ios::binary) << "the last picture";
      const ToolRun bad = run({option, file.string(), "x{bogus}"});
      EXPECT_EQ(bad.status, 2);
      EXPECT_EQ(fs::exists(file), before);
      if (before) {
        EXPECT_EQ(readFile(file), "the last picture");
      }
      // Nothing else is left beside it.
      EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()),
                before ? 2 : 1);  // and the stderr file
    }
    const ToolRun good = run({option, file.string(), "x"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(readFile(file).substr(1, 3), "PNG");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
    fs::remove(file);
  }
}

TEST_F(ReplayTool, EveryWaitGetsAPictureAndItsText) {
  const fs::path every = dir_ / "shots" / "road";
  const ToolRun r = run({"--every", every.string(), "x\n"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(every)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0001.png", "0001.txt", "0002.png", "0002.txt",
                                             "0003.png", "0003.txt"}));
  // Each text is the --text report of a run stopped at that wait.
  const std::string atTitle = run({"--text", ""}).out;
  const std::string atChoice = run({"--text", "x\n"}).out;
  EXPECT_EQ(readFile(every / "0001.txt"), rows(atTitle, 1, 25));
  EXPECT_EQ(readFile(every / "0003.txt"), rows(atChoice, 1, 25));
  // Each picture is the --png file of a run stopped at that wait.
  const fs::path title = dir_ / "title.png";
  ASSERT_EQ(run({"--png", title.string(), ""}).status, 0);
  EXPECT_EQ(readFile(every / "0001.png"), readFile(title));
#if ORVOKKI_TEST_PNG_DECODING
  const DecodedPng png = decodePng(every / "0001.png");
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(countRgb(png, 170, 85, 0, 111, 190, 365, 330), 763);
#endif
}

// ORVOKKI_LANGUAGE chooses the language unless --language does; an unknown
// one is a usage error even for a run that would not need it.
TEST_F(ReplayTool, TheLanguageComesFromTheOptionThenTheEnvironment) {
  const ToolRun plain = run({"--text", "x\n"});
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(run({"--text", "x\n"}, "ORVOKKI_LANGUAGE=fi ").out, plain.out);
  EXPECT_EQ(run({"--text", "x\n"}, "ORVOKKI_LANGUAGE= ").out, plain.out);
  EXPECT_EQ(run({"--language", "fi", "--text", "x\n"}, "ORVOKKI_LANGUAGE=xx ").out, plain.out);
  const ToolRun english = run({"--text", "x\n"}, "ORVOKKI_LANGUAGE=en ");
  ASSERT_EQ(english.status, 0) << english.err;
  EXPECT_EQ(rows(english.out, 3, 3),
            "03|Your first task is to think up a cover name for yourself\n");
  EXPECT_EQ(run({"--language", "en", "--text", "x\n"}).out, english.out);
  EXPECT_EQ(run({"--language", "fi", "--text", "x\n"}, "ORVOKKI_LANGUAGE=en ").out, plain.out);
  const ToolRun unknown = run({"--text", "x\n"}, "ORVOKKI_LANGUAGE=xx ");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "orvokki-replay: unknown language 'xx' in ORVOKKI_LANGUAGE (fi, en)\n");
}

TEST_F(ReplayTool, UsageErrorsExitWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // a part of the one line
  };
  const std::vector<Case> cases = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--count", "1", "2", "3"}, "--count wants Y2 after it"},
      {{"--count", "0", "0", "640", "10"}, "x = 640 is off the screen"},
      {{"--count", "0", "-1", "10", "10"}, "y = -1 is off the screen"},
      {{"--count", "a", "0", "1", "1"}, "--count wants four whole numbers, not \"a\""},
      {{"--png"}, "--png wants FILE after it"},
      {{"--text", "--text"}, "--text given twice"},
      {{"1", "2"}, "more than one key script"},
      {{"--keys-file", "k", "1"}, "more than one key script"},
      {{"1", "--keys-file", "k"}, "--keys-file and a key script"},
      {{"--keys-file", "/nonexistent/road.keys"},
       "cannot read the key file /nonexistent/road.keys"},
      {{"--keys-file", dir_.string()},
       "cannot read the key file " + dir_.string() + ": Is a directory"},
      {{"--png", "/nonexistent/title.png"}, "cannot write /nonexistent/title.png"},
      {{"x€"}, "\"€\" (U+20AC) at character 2 has no code page 437 code"},
      {{"x{jump}"}, "unknown key name {jump}"},
      {{"--language", "xx"}, "unknown language 'xx' in --language (fi"},
      {{"--language"}, "--language wants a language code after it"},
      {{"--language", "fi", "--language", "fi"}, "--language given twice"},
      {{"x{ju\x01mp}"}, "unknown key name {ju\\x01mp}"},
      // The rest of a script is checked after the play has ended.
      {{"--text", "x{break}Sepi€"}, "\"€\" (U+20AC) at character 13 has no code page 437 code"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.args);
    const std::string label = c.args.front() + " ...";
    EXPECT_EQ(r.status, 2) << label;
    EXPECT_EQ(r.out, "") << label;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << label << ": " << r.err;
    EXPECT_EQ(r.err.rfind("orvokki-replay: ", 0), 0u) << label << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << label << ": " << r.err;
  }
}

TEST_F(ReplayTool, AScriptThatCannotBeReadIsOneLineAndStatusTwo) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a directory as standard input",
       {"--keys-file", "-"},
       inputFrom(dir_),
       "cannot read the key script from standard input: Is a directory"},
      {"standard input closed",
       {"--keys-file", "-"},
       "<&-",
       "cannot read the key script from standard input: Bad file descriptor"},
      {"a file that fails on reading",
       {"--trace", "--keys-file", "/proc/self/mem"},
       "</dev/null",
       "cannot read the key file /proc/self/mem: Input/output error"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.args, "", c.input);
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err, "orvokki-replay: " + c.message + "\n") << c.name;
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define ORVOKKI_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVOKKI_SANITIZED 1
#endif
#endif

// The tool's address space is capped with ulimit -v, which the sanitizers'
// reserved shadow memory cannot live under.
#ifdef ORVOKKI_SANITIZED
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "the sanitizers reserve more address space"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif
// In a cross build the tool runs in the build's emulator (qemu-user), which
// alone needs more address space than these tests' cap.
constexpr std::string_view kEmulator = ORVOKKI_EMULATOR;
#define SKIP_UNDER_EMULATOR()                                        \
  if (!kEmulator.empty()) {                                          \
    GTEST_SKIP() << "the tool runs under " << kEmulator              \
                 << ", which needs more address space than the cap"; \
  }

TEST_F(ReplayTool, ALongScriptPlaysInSmallMemory) {
  SKIP_UNDER_SANITIZERS();
  SKIP_UNDER_EMULATOR();
  // Three million keys (16 MB) typed and erased at the cover-name prompt, in
  // an address space of 64 MB: held whole, the script alone would take
  // several hundred.
  const fs::path keys = dir_ / "long.keys";
  {
    std::ofstream file(keys, std::ios::binary);
    file << 'x';
    for (int i = 0; i < 3'200'000; ++i) file << "a{bs}";
    file << "Sepi\n";
  }
  for (const std::string input : {"", "-"}) {
    const ToolRun r =
        input.empty() ? run({"--text", "--keys-file", keys.string()}, "ulimit -v 65536; ")
                      : run({"--text", "--keys-file", "-"}, "ulimit -v 65536; ", inputFrom(keys));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(rows(r.out, 5, 5), "05|Hyvä on Sepi, toinen tehtäväsi on\n");
  }
}

TEST_F(ReplayTool, RunningOutOfMemoryIsAMessageNeverAnAbort) {
  SKIP_UNDER_SANITIZERS();
  SKIP_UNDER_EMULATOR();
  // From the smallest address space in which the tool starts at all, up to
  // one in which a road with every report and file is played: at each size
  // the tool plays it, or says it ran out of memory (status 1) or could not
  // write a file (status 2), in one line.
  auto limited = [&](int kilobytes, const std::vector<std::string>& args) {
    return run(args, "ulimit -v " + std::to_string(kilobytes) + "; ");
  };
  int floor = 2048;
  while (floor < 65536 && limited(floor, {"--version"}).status != 0) floor += 32;
  ASSERT_LT(floor, 65536) << "the tool never started";
  const std::vector<std::string> args = {"--trace",
                                         "--text",
                                         "--attrs",
                                         "--png",
                                         (dir_ / "end.png").string(),
                                         "--every",
                                         (dir_ / "every").string(),
                                         "xSepi\n3\n1\n"};
  int outOfMemory = 0;
  bool played = false;
  for (int kilobytes = floor; kilobytes < floor + 16384 && !played; kilobytes += 16) {
    const ToolRun r = limited(kilobytes, args);
    const std::string at = std::to_string(kilobytes) + " kB: " + r.err;
    ASSERT_TRUE(r.status == 0 || r.status == 1 || r.status == 2) << at;
    if (r.status == 0) {
      played = true;
      EXPECT_NE(r.out.find("end: waiting\n"), std::string::npos) << at;
      continue;
    }
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << at;
    if (r.status == 1) {
      EXPECT_EQ(r.err, "orvokki-replay: out of memory\n") << at;
      ++outOfMemory;
    }
  }
  EXPECT_TRUE(played);
  EXPECT_GT(outOfMemory, 0) << "no size between " << floor << " kB and the road's ran out";
}

TEST_F(ReplayTool, KeysAfterDoubleDashMayStartWithADash) {
  const ToolRun r = run({"--text", "--", "-Sepi\n"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(rows(r.out, 5, 5), "05|Hyvä on Sepi, toinen tehtäväsi on\n");
}

}  // namespace
