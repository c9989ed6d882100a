// The orvokki program: plays the story once on the best display available.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/HostChoice.h"
#include "app/Options.h"
#include "app/Play.h"
#include "app/VersionNotice.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace orvokki::app;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParseResult parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "orvokki: %s\n", parsed.error.c_str());
    return kUsageError;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("orvokki %s\n%.*s", ORVOKKI_VERSION,
                static_cast<int>(orvokki::kVersionNotice.size()), orvokki::kVersionNotice.data());
    return 0;
  }

  const Surroundings surroundings = currentSurroundings();
  std::string reasons;
  for (const HostKind kind : hostsToTry(options, surroundings)) {
    std::string whyNot;
    auto host = openHost(kind, options, whyNot);
    if (!host) {
      reasons += reasons.empty() ? whyNot : "; " + whyNot;
      continue;
    }
    try {
      return play(*host, stderr);
    } catch (const std::exception& e) {
      // play() has given the display back on the way out.
      std::fprintf(stderr, "orvokki: %s\n", e.what());
      return 1;
    }
  }
  if (options.host == HostKind::automatic &&
      !(surroundings.stdinIsTerminal && surroundings.stdoutIsTerminal)) {
    reasons += "; standard input and output are not a terminal to play in (--plain plays as "
               "lines of text from a pipe)";
  }
  std::fprintf(stderr, "orvokki: %s\n", reasons.c_str());
  return 1;
}
