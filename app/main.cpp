// SPDX-License-Identifier: GPL-2.0-or-later
// The orvokki program: plays the story once on the best display available.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/HostChoice.h"
#include "app/Options.h"
#include "app/common/Play.h"
#include "app/common/VersionNotice.h"

namespace {

constexpr int kUsageError = 2;

// A standard descriptor that was closed when the program started is taken at
// once, before anything else can open a descriptor in its place (a pipe taken
// for input would then be read as the input). It is /dev/null opened for
// reading only: closed input reads as its end, and closed output fails to be
// written, as it would have.
void takeStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    const int taken = open("/dev/null", O_RDONLY);
    if (taken >= 0 && taken != fd) {
      dup2(taken, fd);
      close(taken);
    }
  }
}

// Shows the help or the version on standard output; a write that fails (a
// full disk, a closed output) is said on standard error and is the status 1.
int show(const std::string& text, const std::string& notice) {
  if (!notice.empty()) std::fprintf(stderr, "orvokki: %s\n", notice.c_str());
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "orvokki: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

// Ends the program by the signal, as if it had never been caught.
int endBySignal(int signal) {
  std::fflush(nullptr);
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  return 128 + signal;
}

}  // namespace

int main(int argc, char** argv) {
  takeStandardDescriptors();
  using namespace orvokki::app;
  using orvokki::Host;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParseResult parsed = parseOptions(args, std::getenv("ORVOKKI_LANGUAGE"));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "orvokki: %s\n", parsed.error.c_str());
    return kUsageError;
  }
  const Options& options = parsed.options;
  if (options.help) return show(usageText(), parsed.notice);
  if (options.version) {
    return show(
        std::string("orvokki ") + ORVOKKI_VERSION + "\n" + std::string(orvokki::kVersionNotice),
        parsed.notice);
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
    // The display is back before anything is written.
    const PlayOutcome outcome = play(*host, options.language);
    if (outcome.end.kind == orvokki::PlayEnd::Kind::error) {
      const std::string report = errorReport(outcome.end.errorCode, outcome.end.programCounter,
                                             isatty(STDERR_FILENO) == 1);
      std::fputs(report.c_str(), stderr);
    }
    if (!outcome.failure.empty()) {
      std::fprintf(stderr, "orvokki: %s\n", outcome.failure.c_str());
      return outcome.status();
    }
    if (outcome.signal != 0) return endBySignal(outcome.signal);
    return outcome.status();
  }
  if (options.host == HostKind::automatic &&
      !(surroundings.stdinIsTerminal && surroundings.stdoutIsTerminal)) {
    reasons +=
        "; standard input and output are not a terminal to play in (--plain plays as "
        "lines of text from a pipe)";
  }
  std::fprintf(stderr, "orvokki: %s\n", reasons.c_str());
  return 1;
}
