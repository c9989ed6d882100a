// SPDX-License-Identifier: GPL-2.0-or-later
// The window's memory between plays: the file's form, where it lives, and
// files that are missing, damaged or cannot be read or written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/common/WindowMemory.h"

namespace orvokki {
namespace {

namespace fs = std::filesystem;

TEST(WindowMemory, WhatIsWrittenReadsBack) {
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
  EXPECT_EQ(formatWindowMemory(places[0]),
            "# ORVOKKI 4000X7\u207F: the window as the last play left it.\n"
            "size 1024 768\nposition 100 40\nfullscreen no\n");
}

TEST(WindowMemory, ReadsTheFileLeniently) {
  std::string why;
  const auto place =
      parseWindowMemory("\r\n  # a comment\n\tsize  800\t600 \r\nfullscreen yes", why);
  ASSERT_TRUE(place) << why;
  EXPECT_EQ(*place, (WindowPlace{800, 600, std::nullopt, true}));
}

TEST(WindowMemory, ADamagedFileSaysWhereItIsWrong) {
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
    char pattern[] = "/tmp/orvokki-window-memory-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(WindowMemoryFiles, LivesInTheUsersConfigurationDirectory) {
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
  const std::string config = savedConfig ? savedConfig : "";
  const std::string home = savedHome ? savedHome : "";
  for (const auto& c : cases) {
    c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(windowMemoryPath(), c.path) << (c.config ? c.config : "(unset)");
  }
  savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST_F(WindowMemoryFiles, SavedInANewDirectoryAndLoadedBack) {
  const std::string path = (dir_ / "config" / "orvokki" / "window").string();
  const WindowPlace place{900, 675, std::pair{12, 34}, true};
  std::string complaint;
  ASSERT_TRUE(saveWindowMemory(path, place, complaint)) << complaint;
  EXPECT_FALSE(fs::exists(path + ".new"));
  const auto back = loadWindowMemory(path, complaint);
  EXPECT_EQ(complaint, "");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, place);
}

TEST_F(WindowMemoryFiles, AFileThatIsNotThereIsNoMemoryAndNoComplaint) {
  std::string complaint = "left over";
  EXPECT_FALSE(loadWindowMemory((dir_ / "nothing" / "window").string(), complaint));
  EXPECT_EQ(complaint, "");
  EXPECT_FALSE(loadWindowMemory("", complaint));
  EXPECT_EQ(complaint, "");
}

TEST_F(WindowMemoryFiles, AFileThatCannotBeUsedIsOneLineOfComplaint) {
  write(dir_ / "damaged", "size 800 600\nfullscreen perhaps\n");
  write(dir_ / "long", "size 800 600\n" + std::string(5000, '#') + "\n");
  fs::create_directory(dir_ / "directory");
  const struct {
    const char* name;
    std::string complaint;
  } cases[] = {
      {"damaged", "ignoring the window's memory " + (dir_ / "damaged").string() +
                      ": line 2 is not understood"},
      {"long", "ignoring the window's memory " + (dir_ / "long").string() + ": it is too long"},
      {"directory",
       "ignoring the window's memory " + (dir_ / "directory").string() + ": Is a directory"},
  };
  for (const auto& c : cases) {
    std::string complaint;
    EXPECT_FALSE(loadWindowMemory((dir_ / c.name).string(), complaint)) << c.name;
    EXPECT_EQ(complaint, c.complaint) << c.name;
    EXPECT_EQ(complaint.find('\n'), std::string::npos) << c.name;
  }
}

TEST_F(WindowMemoryFiles, AFileThatCannotBeWrittenIsOneLineOfComplaint) {
  write(dir_ / "file", "in the way");
  std::string complaint;
  const std::string path = (dir_ / "file" / "orvokki" / "window").string();
  EXPECT_FALSE(saveWindowMemory(path, {800, 600, std::nullopt, false}, complaint));
  EXPECT_EQ(complaint.rfind("cannot remember the window in " + path + " (", 0), 0U) << complaint;
  EXPECT_EQ(complaint.find('\n'), std::string::npos) << complaint;
}

}  // namespace
}  // namespace orvokki
