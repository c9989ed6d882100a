// SPDX-License-Identifier: GPL-2.0-or-later
// Running one replay: the script into the headless host, the program played
// until it ends or waits with no keys left, then the report.
#include "tools/replay/Replay.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/common/VersionNotice.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tools/png/Png.h"
#include "tools/replay/KeyScript.h"
#include "tools/replay/Png.h"
#include "tools/share/Movie.h"
#include "tools/share/PlayLink.h"

namespace orvokki::replay {

namespace {

std::string reason() {
  return std::strerror(errno);
}

// Closes the file it holds, if it opened one.
struct ScriptFile {
  std::FILE* file = nullptr;
  bool owned = false;
  ScriptFile() = default;
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  ~ScriptFile() {
    if (owned) std::fclose(file);
  }
};

// The key script's text as the reader asks for it: from the command line, or
// a block at a time from a file or standard input. Every failure to read,
// at the start or in the middle, is a UsageError that names the script.
class ScriptText {
 public:
  explicit ScriptText(const Options& options) : options_(options) {
    if (!options.keysFile) return;
    if (*options.keysFile == "-") {
      what_ = "cannot read the key script from standard input";
      file_.file = stdin;
      return;
    }
    what_ = "cannot read the key file " + *options.keysFile;
    file_.file = std::fopen(options.keysFile->c_str(), "rb");
    if (file_.file == nullptr) throw UsageError(what_ + ": " + reason());
    file_.owned = true;
  }

  std::size_t read(char* buffer, std::size_t size) {
    if (!options_.keysFile) {
      const std::string_view rest = std::string_view(options_.keys).substr(used_);
      const std::size_t n = std::min(size, rest.size());
      std::copy_n(rest.data(), n, buffer);
      used_ += n;
      return n;
    }
    const std::size_t n = std::fread(buffer, 1, size, file_.file);
    if (n == 0 && std::ferror(file_.file) != 0) throw UsageError(what_ + ": " + reason());
    return n;
  }

 private:
  const Options& options_;
  std::size_t used_ = 0;  // of the command line's script
  ScriptFile file_;
  std::string what_;
};

// The next event of the script, its faults told as a bad key script.
std::optional<ScriptEvent> nextEvent(KeyScriptReader& reader) {
  try {
    return reader.next();
  } catch (const KeyScriptError& e) {
    throw UsageError(std::string("bad key script: ") + e.what());
  }
}

// How the report names the end of the play. The headless host ends a play
// only when the script has run out at a wait.
std::string endName(const PlayEnd& end) {
  switch (end.kind) {
    case PlayEnd::Kind::finished:
      return "finished";
    case PlayEnd::Kind::breakKey:
      return "break";
    case PlayEnd::Kind::endedByHost:
      return "waiting";
    case PlayEnd::Kind::error:
      break;
  }
  return "error " + std::to_string(end.errorCode) +
         " at pgm-ctr: " + std::to_string(end.programCounter);
}

std::string twoDigits(int n) {
  std::string digits = std::to_string(n);
  if (n < 10) digits.insert(digits.begin(), '0');
  return digits;
}

// The --text form: 25 lines "RR|TEXT".
std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    text += twoDigits(row) + "|" + readRowText(screen, row) + "\n";
  }
  return text;
}

std::string screenAttributes(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    text += twoDigits(row) + "|" + readRowAttributes(screen, row) + "\n";
  }
  return text;
}

// Writes DIR/KKKK.png and DIR/KKKK.txt for each wait.
class EveryWait {
 public:
  explicit EveryWait(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec || !std::filesystem::is_directory(dir_)) {
      throw UsageError("cannot make the directory " + dir_.string() +
                       (ec ? ": " + ec.message() : std::string(": a file is in the way")));
    }
  }

  void write(int wait, const Screen& screen) const {
    const std::string stem = waitFileStem(wait);
    const std::filesystem::path png = dir_ / (stem + ".png");
    std::string error;
    if (!writePng(screen, png.string(), error)) {
      throw UsageError("cannot write " + png.string() + ": " + error);
    }
    const std::filesystem::path txt = dir_ / (stem + ".txt");
    std::ofstream text(txt, std::ios::binary);
    text << screenText(screen);
    text.close();
    if (!text) throw UsageError("cannot write " + txt.string());
  }

 private:
  std::filesystem::path dir_;
};

int play(const Options& options, std::ostream& out, const Program& program) {
  if (options.help) {
    out << usageText();
    return 0;
  }
  if (options.version) {
    out << "orvokki-replay " << ORVOKKI_VERSION << '\n' << kVersionNotice;
    return 0;
  }
  // The keys: a link's, or a key script's read as the game asks for them.
  std::optional<share::PlayLink> link;
  if (options.link) {
    share::LinkReading reading = share::decodeLink(*options.link);
    if (!reading.play) throw UsageError("bad link: " + reading.error);
    link = std::move(reading.play);
  }
  const Language language = link ? link->language : options.language;
  std::size_t linkNext = 0;
  std::optional<ScriptText> text;
  std::optional<KeyScriptReader> reader;
  if (!link) {
    text.emplace(options);
    reader.emplace([&text](char* buffer, std::size_t size) { return text->read(buffer, size); });
    reader->start();
  }
  auto nextScripted = [&]() -> std::optional<ScriptEvent> {
    if (!link) return nextEvent(*reader);
    if (linkNext == link->keys.size()) return std::nullopt;
    return ScriptEvent{ScriptEvent::Kind::key, {link->keys[linkNext++]}};
  };

  // A bad path is reported before anything is played; the files themselves
  // are made only by a good run, whole (a bad script leaves what was there).
  for (const std::optional<std::string>& file : {options.png, options.movie}) {
    if (std::string error; file && !png::canCreate(*file, error)) {
      throw UsageError("cannot write " + *file + ": " + error);
    }
  }
  std::unique_ptr<share::Movie> movie;
  if (options.movie) movie = std::make_unique<share::Movie>();
  std::optional<EveryWait> every;
  if (options.every) every.emplace(*options.every);

  // Every key handed to the game, for its link.
  std::vector<Keystroke> given;
  auto host = std::make_unique<HeadlessHost>();
  host->source = [&]() {
    std::optional<ScriptEvent> event = nextScripted();
    if (event) given.insert(given.end(), event->keys.begin(), event->keys.end());
    return event;
  };
  auto console = std::make_unique<Console>(*host);
  host->onWait = [&](const WaitInfo& info, const Screen& screen) {
    if (options.trace) {
      out << "wait " << info.number << " scene=" << info.scene
          << " kind=" << (info.kind == WaitKind::line ? "line" : "key") << '\n';
    }
    if (every) every->write(info.number, screen);
    if (movie) movie->addWait(screen);
  };

  const PlayEnd end = program ? program(*console) : playStory(*console, language);
  if (link && linkNext < link->keys.size()) {
    throw UsageError(
        "the link leads past the end of the play: " + std::to_string(link->keys.size() - linkNext) +
        " of its " + std::to_string(link->keys.size()) + " keys are left");
  }
  // The rest of a script that the play did not need must still be a script.
  while (!link && nextEvent(*reader)) {
  }
  out << "end: " << endName(end) << '\n';
  if (options.makeLink) {
    // The keys still queued when the play ended were never taken.
    given.resize(given.size() - std::min(given.size(), console->keyboard().size()));
    const std::optional<std::string> made = share::encodeLink({language, given});
    if (!made) {
      throw UsageError("the keys played make a link longer than " +
                       std::to_string(share::kMaxLinkLength) + " characters");
    }
    out << "link: #" << *made << '\n';
  }
  const Screen& screen = console->screen();
  if (options.text) out << screenText(screen);
  if (options.attrs) out << screenAttributes(screen);
  if (options.count) {
    const Rectangle& r = *options.count;
    out << "count:";
    for (const int n : countColours(screen, r.x1, r.y1, r.x2, r.y2)) out << ' ' << n;
    out << '\n';
  }
  if (options.png) {
    std::string error;
    if (!writePng(screen, *options.png, error)) {
      throw UsageError("cannot write " + *options.png + ": " + error);
    }
  }
  if (movie) {
    std::string error;
    const std::vector<std::uint8_t> bytes = movie->encode(error);
    if (bytes.empty() || !png::writeWhole(*options.movie, bytes, error)) {
      throw UsageError("cannot write " + *options.movie + ": " + error);
    }
  }
  return end.kind == PlayEnd::Kind::error ? 1 : 0;
}

}  // namespace

std::string waitFileStem(int wait) {
  std::string digits = std::to_string(wait);
  if (digits.size() < 4) {
    digits.insert(0, 4 - digits.size(), '0');
  } else {
    digits.insert(0, digits.size() - 4, 'z');
  }
  return digits;
}

int run(const Options& options, std::ostream& out, std::ostream& err, const Program& program) {
  try {
    return play(options, out, program);
  } catch (const UsageError& e) {
    out.flush();
    err << "orvokki-replay: " << e.what() << '\n';
    return 2;
  }
}

int run(const Options& options, std::ostream& out, std::ostream& err) {
  // No program of its own: the story, in the language of the play.
  return run(options, out, err, Program{});
}

}  // namespace orvokki::replay
