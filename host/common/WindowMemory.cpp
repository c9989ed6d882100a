// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/common/WindowMemory.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace orvokki {

namespace {

// Far beyond any desktop, and far from overflowing the arithmetic on them.
constexpr int kLargestCoordinate = 1'000'000;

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
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < lowest || value > kLargestCoordinate) return std::nullopt;
  return value;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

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

std::optional<WindowPlace> parseWindowMemory(std::string_view text, std::string& why) {
  WindowPlace place;
  bool sized = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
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
  if (config.empty() || config.front() != '/') {
    const std::string home = environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/orvokki/window";
}

std::optional<WindowPlace> loadWindowMemory(const std::string& path, std::string& complaint) {
  complaint.clear();
  if (path.empty()) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno != ENOENT) {
      complaint = "cannot read the window's memory " + path + " (" + std::strerror(errno) +
                  "); the window opens as on a first play";
    }
    return std::nullopt;
  }
  // A memory file is a few dozen bytes; more than this is not one.
  constexpr std::size_t kLargest = 4096;
  std::string text(kLargest + 1, '\0');
  const std::size_t n = std::fread(text.data(), 1, text.size(), file);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  std::string why;
  std::optional<WindowPlace> place;
  if (failed) {
    why = std::strerror(error);
  } else if (n > kLargest) {
    why = "it is too long";
  } else {
    text.resize(n);
    place = parseWindowMemory(text, why);
  }
  if (!place) {
    complaint = "ignoring the window's memory " + path + ": " + why;
  }
  return place;
}

bool saveWindowMemory(const std::string& path, const WindowPlace& place, std::string& complaint) {
  complaint.clear();
  if (path.empty()) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  fs::create_directories(target.parent_path(), ec);
  // Written beside it and renamed over it, so that a play that ends while
  // writing leaves the old memory or the new one, never half of one.
  const fs::path temporary = target.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << formatWindowMemory(place);
    out.close();
    if (!out) {
      complaint = "cannot remember the window in " + path + " (" +
                  (ec ? ec.message() : std::string(std::strerror(errno))) + ")";
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    complaint = "cannot remember the window in " + path + " (" + ec.message() + ")";
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace orvokki
