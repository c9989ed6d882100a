// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-replay's links: the link it makes of a road plays that road again
// to the same screen in either language, and a link it cannot play (bad, past
// the end of the play, given with a script or a language) is one line and
// status 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/replay/Replay.h"
#include "tools/road/Roads.h"
#include "tools/share/Movie.h"
#include "tools/share/PlayLink.h"

namespace orvokki {
namespace {

// The two streams are kept apart, so a test can demand that a refused run printed nothing but its
// error.
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the tool inside the test process: the arguments are parsed and the replay writes to string
// streams. The arguments are views, so their strings must live until the call returns; temporaries
// in the caller's braces do. A null environmentLanguage is the default, and a test that wants one
// passes it here.
Result replayWith(const std::vector<std::string_view>& args,
                  const char* environmentLanguage = nullptr) {
  Result result;
  std::ostringstream out, err;
  try {
    result.status = replay::run(replay::parseArguments(args, environmentLanguage), out, err);
  } catch (const replay::UsageError& e) {
    err << "orvokki-replay: " << e.what() << '\n';
    result.status = 2;
  }
  result.out = out.str();
  result.err = err.str();
  return result;
}

// The result has no "#". In "end: break\nlink: #v1.fi.k\n" the match is at 11, the link starts 7
// further on at 18 and the newline is at 25, so 25 - 11 - 7 = 7 characters are taken. Without a
// link line the result is empty, which callers have to check.
std::string linkLine(const std::string& report) {
  const std::size_t at = report.find("link: #");
  if (at == std::string::npos) return {};
  return report.substr(at + 7, report.find('\n', at) - at - 7);
}

TEST(ReplayLink, EveryRoadPlaysAgainFromItsLinkInEveryLanguage) {
  // Each language is run with each road at two lengths, so a link is tried both for a play that
  // ended and for one that stopped while a key was awaited.
  for (const LanguageInfo& language : kLanguages) {
    for (const roads::NamedRoad& road : roads::kRoads) {
      // The whole road, and the road stopped at the closing screen's wait.
      for (const std::string_view keys : {road.keys, road.keys.substr(0, road.keys.size() - 1)}) {
        SCOPED_TRACE(std::string(road.name) + " in " + std::string(language.code) + ", " +
                     std::to_string(keys.size()) + " keys");
        const std::string script(keys);
        const Result made = replayWith(
            {"--language", language.code, "--make-link", "--text", "--attrs", "--", script});
        ASSERT_EQ(made.status, 0) << made.err;
        const std::string link = linkLine(made.out);
        ASSERT_FALSE(link.empty()) << made.out;
        const share::LinkReading reading = share::decodeLink(link);
        ASSERT_TRUE(reading.play.has_value()) << reading.error;
        EXPECT_EQ(reading.play->language, language.language);
        // One key in the link for each character of the script: none was lost on the way or left
        // over at the end.
        EXPECT_EQ(reading.play->keys.size(), keys.size());

        // No language is given this time; it has to come from the link. Both runs ask for the same
        // report, so comparing the whole output compares the end, the text, the colours and the
        // link in one step.
        const Result played =
            replayWith({"--link", "#" + link, "--make-link", "--text", "--attrs"});
        ASSERT_EQ(played.status, 0) << played.err;
        // The same end, the same screen, and the same link again.
        EXPECT_EQ(played.out, made.out);
      }
    }
  }
}

TEST(ReplayLink, ALinkItCannotPlayIsOneLineAndStatusTwo) {
  std::vector<Keystroke> pastTheEnd;
  // The road already ends the play, so the two extra k's are the "2 of its" keys that the case
  // below expects to be told of.
  for (const char c : std::string(roads::kDeathInTheShaft) + "kk") {
    pastTheEnd.push_back(c == '\n' ? Keystroke{13, scan::kEnter}
                                   : Keystroke{static_cast<std::uint8_t>(c), 0});
  }
  const std::string past = *share::encodeLink({Language::finnish, pastTheEnd});
  // A link that is good by itself, so the cases using it are refused for what stands beside it.
  const std::string good = *share::encodeLink({Language::english, {{'k', 0}}});
  const std::string tooLong(9000, 'k');  // the cases' views of it outlive them
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    const char* said;
  };
  // The order of the arguments decides the message: a script after the link is one script too
  // many, while a link after a script is told as the two together. /dev/null gives no keys at all,
  // and still counts as a script.
  const Case cases[] = {
      {"damaged", {"--link", "#v1.fi.k.2.k1.kAAAA"}, "bad link: the link is damaged"},
      {"another version", {"--link", "#v7.fi.k.2.xyzw"}, "another version"},
      {"too long", {"--link", tooLong}, "too long"},
      {"past the end", {"--link", past}, "past the end of the play: 2 of its"},
      {"with a script", {"--link", good, "k"}, "more than one key script"},
      {"after a script", {"k", "--link", good}, "--link and a key script"},
      {"with a key file", {"--keys-file", "/dev/null", "--link", good}, "--link and a key script"},
      {"with a language", {"--language", "fi", "--link", good}, "the link says its language"},
      {"without a link", {"--link"}, "--link wants LINK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = replayWith(c.args);
    EXPECT_EQ(result.status, 2);
    // Refused before anything of the play is printed, even for the link whose first keys could be
    // played.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(ReplayLink, TheLinkHoldsOnlyTheKeysTheGameTook) {
  // Keys past the fifteen the queue holds are lost, the Shift alone is no
  // key, and the keys after a break are never given.
  const Result made =
      replayWith({"--make-link", "k{ahead}" + std::string(20, 'x') + "{now}{shift}{enter}"});
  ASSERT_EQ(made.status, 0) << made.err;
  const share::LinkReading reading = share::decodeLink(linkLine(made.out));
  ASSERT_TRUE(reading.play.has_value()) << reading.error;
  // The first k, fifteen of the twenty x's and the Enter make 17; five x's are lost and {shift}
  // adds nothing.
  EXPECT_EQ(reading.play->keys.size(), 1u + 15u + 1u);
  const Result broken = replayWith({"--make-link", "k{break}xyz"});
  // Compares the whole output: a link is made for a broken play too, and it holds the k alone,
  // with scan code 0, without x, y or z.
  EXPECT_EQ(broken.out,
            "end: break\nlink: #" + *share::encodeLink({Language::finnish, {{'k', 0}}}) + "\n");
  // A link in English plays in English whatever ORVOKKI_LANGUAGE says.
  const Result english =
      replayWith({"--link", *share::encodeLink({Language::english, {{'k', 0}}}), "--text"}, "fi");
  EXPECT_NE(english.out.find("a cover name for yourself"), std::string::npos) << english.out;
}

TEST(ReplayLink, ThePageMakesTheReplayToolsAnimationOfALink) {
  const std::string keys(roads::kDeathInTheShaft.substr(0, 30));
  const Result made = replayWith({"--language", "en", "--make-link", keys});
  const share::LinkReading reading = share::decodeLink(linkLine(made.out));
  ASSERT_TRUE(reading.play.has_value()) << reading.error;
  // The process number keeps test runs that go on at the same time from writing over each other's
  // file.
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("orvokki-share-" + std::to_string(getpid()) + ".png"))
                               .string();
  const Result movie = replayWith({"--link", linkLine(made.out), "--movie", file});
  ASSERT_EQ(movie.status, 0) << movie.err;
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being parsed as the declaration of a function.
  const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
  // Removed as soon as it is read, so a failure in the checks below leaves no file behind.
  std::filesystem::remove(file);
  std::string error;
  const std::vector<std::uint8_t> page = share::movieOfPlay(*reading.play, error);
  ASSERT_TRUE(error.empty()) << error;
  // Two empty results would be equal as well, so the size is checked before the bytes.
  EXPECT_GT(page.size(), 1000u);
  // EXPECT_TRUE on the comparison prints only the two sizes on failure; EXPECT_EQ would print the
  // vectors.
  EXPECT_TRUE(page == written) << page.size() << " bytes for " << written.size();
  EXPECT_TRUE(share::movieOfPlay({Language::finnish, {}}, error).size() > 0) << "the title alone";
}

}  // namespace
}  // namespace orvokki
