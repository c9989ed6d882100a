// SPDX-License-Identifier: GPL-2.0-or-later
// The window's memory between plays: the file's form, where it lives, and
// files that are missing, damaged or cannot be read or written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "host/common/WindowMemory.h"

namespace orvokki {
namespace {

namespace fs = std::filesystem;

// Checks the window's memory first as plain text, then as a path chosen from the environment, then
// as real files in a directory made for each fixture test. Parsing reports trouble through `why`,
// loading and saving through `complaint`, which is expected to be empty when a file is simply
// absent. Later tests put a plain file, a FIFO or a link in the way and check both the result and
// what is left on disk. The last one sets four saving threads against a reader, to see whether a
// load ever meets a damaged file.
TEST(WindowMemory, WhatIsWrittenReadsBack) {
  // Between them the places cover a position that is given, absent and negative, and fullscreen
  // both ways. A monitor left of or above the main one gives negative coordinates.
  const WindowPlace places[] = {
      {1024, 768, std::pair{100, 40}, false},
      {1352, 1014, std::nullopt, true},
      {320, 240, std::pair{-1600, -20}, false},
  };
  for (const WindowPlace& place : places) {
    std::string why;
    const auto back = parseWindowMemory(formatWindowMemory(place), why);
    ASSERT_TRUE(back) << why << "\n" << formatWindowMemory(place);
    EXPECT_EQ(*back, place) << formatWindowMemory(place);
  }
  // The exact text is pinned as well, since the round trip above would still pass if writer and
  // parser changed their form together.
  EXPECT_EQ(formatWindowMemory(places[0]),
            "# ORVOKKI 4000X7\u207F: the window as the last play left it.\n"
            "size 1024 768\nposition 100 40\nfullscreen no\n");
}

TEST(WindowMemory, ReadsTheFileLeniently) {
  std::string why;
  // One text mixes an empty line, an indented comment, tabs, repeated and trailing spaces, both
  // line ends and a last line without any. No position line means no position.
  const auto place =
      parseWindowMemory("\r\n  # a comment\n\tsize  800\t600 \r\nfullscreen yes", why);
  ASSERT_TRUE(place) << why;
  EXPECT_EQ(*place, (WindowPlace{800, 600, std::nullopt, true}));
}

TEST(WindowMemory, ADamagedFileSaysWhereItIsWrong) {
  // `text` is a std::string so that it can hold NUL bytes: the case of length 16 is the 13
  // characters of its first line and three NULs, which a C string would lose.
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"size 800\n", "line 1 is not understood"},
      {"size 800 600\nsize a b\n", "line 2 is not understood"},
      {"size 0 600\n", "line 1 is not understood"},
      {"size 800 99999999999\n", "line 1 is not understood"},
      {"size 800 600\nposition 10\n", "line 2 is not understood"},
      {"size 800 600\nfullscreen maybe\n", "line 2 is not understood"},
      {"size 800 600\ncolour red\n", "line 2 is not understood"},
      {std::string("size 800 600\n\0\0\0", 16), "line 2 is not understood"},
      {"position 10 10\nfullscreen no\n", "it gives no size"},
      {"", "it gives no size"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(parseWindowMemory(c.text, why)) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

class WindowMemoryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array, and
    // `dir_` is set only afterwards.
    char pattern[] = "/tmp/orvokki-window-memory-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode keeps line ends as given. The stream is a temporary, closed at the end of the
  // statement, so the file is complete when this returns.
  void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(WindowMemoryFiles, LivesInTheUsersConfigurationDirectory) {
  // An empty or relative XDG_CONFIG_HOME counts as unset and HOME is used instead; with neither
  // variable the path is empty.
  const struct {
    const char* config;  // nullptr: unset
    const char* home;
    std::string path;
  } cases[] = {
      {"/xdg", "/home/agent", "/xdg/orvokki/window"},
      {nullptr, "/home/agent", "/home/agent/.config/orvokki/window"},
      {"", "/home/agent", "/home/agent/.config/orvokki/window"},
      {"relative/dir", "/home/agent", "/home/agent/.config/orvokki/window"},
      {nullptr, nullptr, ""},
  };
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied because changing the environment may invalidate what getenv returned.
  // After the loop the old pointers serve only to tell set from unset.
  const std::string config = savedConfig ? savedConfig : "";
  const std::string home = savedHome ? savedHome : "";
  for (const auto& c : cases) {
    c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(windowMemoryPath(), c.path) << (c.config ? c.config : "(unset)");
  }
  // The environment belongs to the whole process, so later tests would see a change left here. A
  // variable that was unset is removed again, not set to an empty string.
  savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST_F(WindowMemoryFiles, SavedInANewDirectoryAndLoadedBack) {
  // Neither `config` nor `orvokki` exists yet, so saving has to create both levels.
  const std::string path = (dir_ / "config" / "orvokki" / "window").string();
  const WindowPlace place{900, 675, std::pair{12, 34}, true};
  std::string complaint;
  ASSERT_TRUE(saveWindowMemory(path, place, complaint)) << complaint;
  EXPECT_EQ(
      std::distance(fs::directory_iterator(dir_ / "config" / "orvokki"), fs::directory_iterator()),
      1)
      << "a temporary file is left";
  const auto back = loadWindowMemory(path, complaint);
  EXPECT_EQ(complaint, "");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, place);
}

TEST_F(WindowMemoryFiles, AFileThatIsNotThereIsNoMemoryAndNoComplaint) {
  // Starts with text in it, so that the test fails if loading leaves an old complaint standing.
  std::string complaint = "left over";
  EXPECT_FALSE(loadWindowMemory((dir_ / "nothing" / "window").string(), complaint));
  EXPECT_EQ(complaint, "");
  // The empty path is what windowMemoryPath gives when no directory is known, so it too has to
  // pass in silence.
  EXPECT_FALSE(loadWindowMemory("", complaint));
  EXPECT_EQ(complaint, "");
}

TEST_F(WindowMemoryFiles, AFileThatCannotBeUsedIsOneLineOfComplaint) {
  write(dir_ / "damaged", "size 800 600\nfullscreen perhaps\n");
  // The long line is a comment, which the parser accepts, so only the length can be the reason for
  // the refusal.
  write(dir_ / "long", "size 800 600\n" + std::string(5000, '#') + "\n");
  fs::create_directory(dir_ / "directory");
  const struct {
    const char* name;
    std::string complaint;
  } cases[] = {
      {"damaged", "ignoring the window's memory " + (dir_ / "damaged").string() +
                      ": line 2 is not understood"},
      {"long", "ignoring the window's memory " + (dir_ / "long").string() + ": it is too long"},
      {"directory", "ignoring the window's memory " + (dir_ / "directory").string() +
                        ": it is not a regular file"},
  };
  for (const auto& c : cases) {
    std::string complaint;
    EXPECT_FALSE(loadWindowMemory((dir_ / c.name).string(), complaint)) << c.name;
    EXPECT_EQ(complaint, c.complaint) << c.name;
    EXPECT_EQ(complaint.find('\n'), std::string::npos) << c.name;
  }
}

TEST_F(WindowMemoryFiles, AFileThatCannotBeWrittenIsOneLineOfComplaint) {
  // A plain file stands where a directory is needed. This stops even root, whom missing
  // permissions would not.
  write(dir_ / "file", "in the way");
  std::string complaint;
  const std::string path = (dir_ / "file" / "orvokki" / "window").string();
  EXPECT_FALSE(saveWindowMemory(path, {800, 600, std::nullopt, false}, complaint));
  // rfind from position 0 tests for a prefix; the reason in the brackets is left open.
  EXPECT_EQ(complaint.rfind("cannot remember the window in " + path + " (", 0), 0U) << complaint;
  EXPECT_EQ(complaint.find('\n'), std::string::npos) << complaint;
}

// Runs `work` and says whether it ended within a bound generous for a loaded
// machine. A FIFO that no one has open holds a blocking open for ever: `fifo`
// is then opened and closed again, which lets the work go on to its end, so
// that a failing test still ends.
template <typename Work>
bool endsWithoutBlocking(Work work, const fs::path& fifo) {
  // If the work is writing into the FIFO when the helper below closes it, SIGPIPE would end the
  // whole test program. The signal stays ignored afterwards.
  std::signal(SIGPIPE, SIG_IGN);
  // Without the async policy the work might be deferred, and wait_for would then never report it
  // ready.
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
  // Opening for both reading and writing releases a blocked opener of either kind, and O_NONBLOCK
  // keeps this call from waiting itself.
  const int unblock = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  if (unblock >= 0) close(unblock);
  done.wait();
  return false;
}

TEST_F(WindowMemoryFiles, AFifoInItsPlaceIsIgnoredWithoutWaiting) {
  const fs::path path = dir_ / "window";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  std::string complaint;
  std::optional<WindowPlace> loaded;
  EXPECT_TRUE(
      endsWithoutBlocking([&] { loaded = loadWindowMemory(path.string(), complaint); }, path));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(complaint,
            "ignoring the window's memory " + path.string() + ": it is not a regular file");
  // Nor is anything written into it, or put in its place.
  bool saved = true;
  EXPECT_TRUE(endsWithoutBlocking(
      [&] {
        saved = saveWindowMemory(path.string(), {800, 600, std::nullopt, false}, complaint);
      },
      path));
  EXPECT_FALSE(saved);
  EXPECT_EQ(complaint,
            "cannot remember the window in " + path.string() + " (it is not a regular file)");
  // A save that renamed a new file over the path would have replaced the FIFO.
  EXPECT_TRUE(fs::is_fifo(path));
}

// Whatever lies beside the memory file is never opened: a FIFO would hold
// the game's end, a link would carry the memory into another file.
TEST_F(WindowMemoryFiles, NothingBesideItIsWrittenThrough) {
  const fs::path path = dir_ / "window";
  const fs::path notes = dir_ / "notes";
  write(notes, "my own notes\n");
  const struct {
    const char* name;
    void (*make)(const fs::path& at, const fs::path& notes);
  } cases[] = {
      {"a FIFO", [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); }},
      {"a link", [](const fs::path& at, const fs::path& n) { fs::create_symlink(n, at); }},
  };
  for (const auto& c : cases) {
    // Likely names for a save's temporary file. Each is tried with both obstacles, six rounds in
    // all.
    for (const char* beside : {"window.new", "window.tmp", "window~"}) {
      SCOPED_TRACE(std::string(c.name) + " at " + beside);
      const fs::path at = dir_ / beside;
      c.make(at, notes);
      std::string complaint;
      bool saved = false;
      EXPECT_TRUE(endsWithoutBlocking(
          [&] {
            saved = saveWindowMemory(path.string(), {1024, 768, std::pair{5, 6}, false}, complaint);
          },
          at));
      EXPECT_TRUE(saved) << complaint;
      // symlink_status does not follow links, so a link moved into the memory's place would be
      // noticed.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
      const auto back = loadWindowMemory(path.string(), complaint);
      ASSERT_TRUE(back) << complaint;
      EXPECT_EQ(back->width, 1024);
      std::ifstream in(notes);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "my own notes\n");
      // Removing a link leaves its target, so the notes survive for the next round, which starts
      // with no memory file.
      fs::remove(at);
      fs::remove(path);
    }
  }
}

TEST_F(WindowMemoryFiles, ALinkStaysALinkAndItsFileIsWritten) {
  fs::create_directory(dir_ / "dotfiles");
  const fs::path kept = dir_ / "dotfiles" / "orvokki-window";
  const fs::path path = dir_ / "window";
  // The target is resolved from the directory that holds the link, not from the working directory.
  fs::create_symlink("dotfiles/orvokki-window", path);  // relative, and not there yet
  const WindowPlace place{800, 600, std::pair{1, 2}, false};
  std::string complaint;
  ASSERT_TRUE(saveWindowMemory(path.string(), place, complaint)) << complaint;
  // Renaming a new file over the link itself would fail here.
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kept)));
  const auto back = loadWindowMemory(path.string(), complaint);
  ASSERT_TRUE(back) << complaint;
  EXPECT_EQ(*back, place);
  // Counts the directory of the link's target, where a forgotten temporary file would also show.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "dotfiles"), fs::directory_iterator()), 1);
}

// Plays that end at the same moment on one configuration folder: each is
// remembered whole or replaced whole by another, and none fails.
TEST_F(WindowMemoryFiles, PlaysEndingTogetherLeaveOneWholeMemory) {
  const std::string path = (dir_ / "orvokki" / "window").string();
  constexpr int kPlays = 4;
  constexpr int kSaves = 150;
  std::atomic<int> failures{0};
  std::atomic<int> damaged{0};
  std::atomic<bool> writing{true};
  std::vector<std::thread> plays;
  for (int p = 0; p < kPlays; ++p) {
    plays.emplace_back([&, p] {
      for (int i = 0; i < kSaves; ++i) {
        std::string complaint;
        // The fields tell the threads apart: play 2 saves 2640 x 482 at position (2, i),
        // fullscreen.
        const WindowPlace place{640 + p * 1000, 480 + p, std::pair{p, i}, p % 2 == 0};
        if (!saveWindowMemory(path, place, complaint)) {
          ADD_FAILURE() << complaint;
          ++failures;
        }
      }
    });
  }
  std::thread reader([&] {
    while (writing) {
      std::string complaint;
      // No file and no complaint is fine, since the reader may run before the first save.
      if (!loadWindowMemory(path, complaint) && !complaint.empty()) ++damaged;
    }
  });
  for (std::thread& t : plays) t.join();
  // Cleared after the writers have ended, so that the reader watches all their saves, and before
  // its join, which would otherwise wait for ever.
  writing = false;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(damaged, 0);
  std::string complaint;
  const auto last = loadWindowMemory(path, complaint);
  ASSERT_TRUE(last) << complaint;
  // Each thread saves in order, so the very last save is some thread's final one: whichever thread
  // wins, `i` is 149.
  EXPECT_EQ(last->position->second, kSaves - 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "orvokki"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace orvokki
