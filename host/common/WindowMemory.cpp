// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/common/WindowMemory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace orvokki {

namespace {

// Far beyond any desktop, and far from overflowing the arithmetic on them.
constexpr int kLargestCoordinate = 1'000'000;

// The words are views into `line` and last only as long as its text. None is empty: runs of blanks
// count as one gap, and blanks at either end give nothing.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    if (pos > start) out.push_back(line.substr(start, pos - start));
  }
  return out;
}

std::optional<int> number(std::string_view word, int lowest) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be the number: "12px" stops early and is refused, and a value too large
  // for an int comes back as an error.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < lowest || value > kLargestCoordinate) return std::nullopt;
  return value;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

// Writes the lines that parseWindowMemory reads; the first starts with '#', so the reader skips
// it. For the result to be read back, the size must lie between 1 and 1,000,000 and the position
// within 1,000,000 either way of 0.
std::string formatWindowMemory(const WindowPlace& place) {
  std::string text = "# ORVOKKI 4000X7\u207F: the window as the last play left it.\n";
  text.append("size ").append(std::to_string(place.width)).append(" ");
  text.append(std::to_string(place.height)).append("\n");
  if (place.position) {
    text.append("position ").append(std::to_string(place.position->first)).append(" ");
    text.append(std::to_string(place.position->second)).append("\n");
  }
  text += place.fullscreen ? "fullscreen yes\n" : "fullscreen no\n";
  return text;
}

// One line that is not understood refuses the whole text, unknown keywords included. Only the size
// is required, and where a keyword is repeated the last line wins. `why` is set only on failure.
std::optional<WindowPlace> parseWindowMemory(std::string_view text, std::string& why) {
  WindowPlace place;
  bool sized = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline has to be handled apart: npos + 1 wraps to 0, which would
    // remove nothing and loop for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before comments and blank lines are skipped, so the number in the message is the
    // line's place in the file.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0].front() == '#') continue;
    bool understood = false;
    if (w[0] == "size" && w.size() == 3) {
      const auto width = number(w[1], 1);
      const auto height = number(w[2], 1);
      if (width && height) {
        place.width = *width;
        place.height = *height;
        sized = understood = true;
      }
    } else if (w[0] == "position" && w.size() == 3) {
      const auto x = number(w[1], -kLargestCoordinate);
      const auto y = number(w[2], -kLargestCoordinate);
      if (x && y) {
        place.position = std::pair{*x, *y};
        understood = true;
      }
    } else if (w[0] == "fullscreen" && w.size() == 2 && (w[1] == "yes" || w[1] == "no")) {
      place.fullscreen = w[1] == "yes";
      understood = true;
    }
    if (!understood) {
      why.assign("line ").append(std::to_string(lineNumber)).append(" is not understood");
      return std::nullopt;
    }
  }
  if (!sized) {
    why = "it gives no size";
    return std::nullopt;
  }
  return place;
}

std::string windowMemoryPath() {
  std::string config = environment("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over just like a missing one, as the XDG rules ask.
  // Without HOME either, the path is empty, and loading and saving then do nothing.
  if (config.empty() || config.front() != '/') {
    const std::string home = environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/orvokki/window";
}

namespace {

std::string errorText(int error) {
  return std::strerror(error);
}

// Where a memory file that is a symbolic link is written: the file the link
// names, followed through every link, so that the link stays a link (to a
// file kept elsewhere, such as a folder of the user's own settings).
std::string linkTarget(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::vector<char> buffer(static_cast<std::size_t>(PATH_MAX) + 1);
    const ssize_t n = readlink(at.c_str(), buffer.data(), buffer.size() - 1);
    if (n <= 0) return at;
    std::string next(buffer.data(), static_cast<std::size_t>(n));
    if (next.front() != '/') {
      const std::size_t slash = at.rfind('/');
      next = (slash == std::string::npos ? std::string() : at.substr(0, slash + 1)) + next;
    }
    at = std::move(next);
  }
  return at;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<WindowPlace> loadWindowMemory(const std::string& path, std::string& complaint) {
  complaint.clear();
  if (path.empty()) return std::nullopt;
  // Opened without waiting, so that a FIFO or a device in its place cannot
  // hold the game before its window is shown.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      complaint = "cannot read the window's memory " + path + " (" + errorText(errno) +
                  "); the window opens as on a first play";
    }
    return std::nullopt;
  }
  // A memory file is a few dozen bytes; more than this is not one.
  constexpr std::size_t kLargest = 4096;
  std::string text(kLargest + 1, '\0');
  std::size_t n = 0;
  std::string why;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    why = errorText(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
  } else {
    while (n < text.size()) {
      const ssize_t got = ::read(fd, text.data() + n, text.size() - n);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) why = errorText(errno);
      if (got <= 0) break;
      n += static_cast<std::size_t>(got);
    }
  }
  close(fd);
  std::optional<WindowPlace> place;
  if (why.empty()) {
    if (n > kLargest) {
      why = "it is too long";
    } else {
      text.resize(n);
      place = parseWindowMemory(text, why);
    }
  }
  if (!place) {
    complaint = "ignoring the window's memory " + path + ": " + why;
  }
  return place;
}

bool saveWindowMemory(const std::string& path, const WindowPlace& place, std::string& complaint) {
  complaint.clear();
  if (path.empty()) return true;
  const auto fail = [&](const std::string& why) {
    complaint = "cannot remember the window in " + path + " (" + why + ")";
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string target = linkTarget(path);
  struct stat st {};
  const bool exists = stat(target.c_str(), &st) == 0;
  // Something else in its place (a FIFO, a folder) is the user's, and stays.
  if (exists && !S_ISREG(st.st_mode)) return fail("it is not a regular file");
  // Written into a new file of this play's own beside it, made afresh (never
  // through a link or into a file already there) and renamed over it: a play
  // that ends while writing leaves the old memory or the new one, and of two
  // plays that end at once the last to finish is remembered, whole.
  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return fail(errorText(errno));
  if (exists) fchmod(fd, st.st_mode & 07777);
  const bool written = writeAll(fd, formatWindowMemory(place));
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    unlink(temporary.c_str());
    return fail(errorText(error));
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return fail(errorText(error));
  }
  return true;
}

}  // namespace orvokki
