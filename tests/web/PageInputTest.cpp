// SPDX-License-Identifier: GPL-2.0-or-later
// The page's events as keystrokes: what a browser sends for a key press, and
// text input that comes without one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/web/PageInput.h"

namespace orvokki::web {
namespace {

// Each copy stops one byte short of its field, and strncpy fills the rest of that span with zeros.
// The last byte stays as PageEvent's own initialisation left it.
PageEvent event(PageEventKind kind, const char* code, const char* text, std::int32_t flags = 0) {
  PageEvent e;
  e.kind = kind;
  e.flags = flags;
  std::strncpy(e.code, code, sizeof e.code - 1);
  std::strncpy(e.text, text, sizeof e.text - 1);
  return e;
}
// A press names the physical key and the character apart, so a case can set them at odds: KeyQ
// with "a" is a layout that has A in Q's place.
PageEvent down(const char* code, const char* text, std::int32_t flags = 0) {
  return event(PageEventKind::keyDown, code, text, flags);
}
// With no key code there is no scan code to report, so the keystroke has 0 there: "ä" typed is
// {132, 0}, while the same letter from its key is {132, 40}.
PageEvent typed(const char* text) {
  return event(PageEventKind::text, "", text);
}

// The keys are listed in the order they are popped; a break has to be named, since a case expects
// none by default.
struct Case {
  const char* name;
  std::vector<PageEvent> events;
  std::vector<Keystroke> keys;
  bool breakRequested = false;
};

TEST(PageInputTest, EventsGiveTheirKeystrokes) {
  // Each expected pair is a character code, then a scan code. The character follows the layout and
  // the scan code the key's position: Ctrl with "a" on KeyQ is 1, A's control code, with Q's 16.
  // Keys without a character, such as Left, have 0 first.
  const std::vector<Case> cases = {
      {"letter by its key event", {down("KeyA", "a")}, {{'a', 30}}},
      {"ä of the user's layout in its key event", {down("Quote", "ä")}, {{132, 40}}},
      {"ä as text input alone", {typed("ä")}, {{132, 0}}},
      {"text input right after Enter is still typed",
       {down("Enter", ""), typed("ö")},
       {{13, 28}, {148, 0}}},
      {"Ctrl+C once, not also as its letter", {down("KeyC", "c", pageflag::kCtrl)}, {{3, 46}}},
      {"Ctrl+A on a layout that puts A where Q stands",
       {down("KeyQ", "a", pageflag::kCtrl)},
       {{1, 16}}},
      {"AltGr character comes from the layout",
       {down("Digit2", "@", pageflag::kCtrl | pageflag::kAltGr)},
       {{'@', 3}}},
      {"Left arrow", {down("ArrowLeft", "")}, {{0, 75}}},
      {"Tab", {down("Tab", "")}, {{9, 15}}},
      {"Shift alone gives nothing", {down("ShiftLeft", "", pageflag::kShift)}, {}},
      {"Ctrl+Pause is the break, not a key", {down("Pause", "", pageflag::kCtrl)}, {}, true},
      {"Ctrl+ScrollLock is the break", {down("ScrollLock", "", pageflag::kCtrl)}, {}, true},
      {"a character the code page lacks is dropped", {typed("€")}, {}},
      {"unknown key with a character", {down("", "x")}, {{'x', 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh pair for each case, so that no key or break request carries over to the next.
    PageInput input;
    KeyboardInput keyboard;
    for (const PageEvent& e : c.events) input.apply(e, keyboard);
    std::vector<Keystroke> got;
    while (auto key = keyboard.pop()) got.push_back(*key);
    // The whole list is compared, so a keystroke too many fails as well as a missing one.
    EXPECT_EQ(got, c.keys);
    EXPECT_EQ(keyboard.breakRequested(), c.breakRequested);
  }
}

TEST(PageInputTest, FullFieldsAreReadWithoutTheirTerminator) {
  PageInput input;
  KeyboardInput keyboard;
  PageEvent e = typed("");
  // This overwrites the last byte too, which event() leaves alone, so only the field's size can
  // end the reading.
  std::memset(e.text, 'z', sizeof e.text);  // no NUL anywhere
  input.apply(e, keyboard);
  EXPECT_EQ(keyboard.size(), KeyboardInput::kCapacity);  // 16 'z', one past the queue
}

// The game takes one key at a time, as its line editor does; the host hands
// on what it holds between, as the page's host does at each look.
std::vector<Keystroke> takeOneByOne(PageInput& input, KeyboardInput& keyboard) {
  std::vector<Keystroke> got;
  for (;;) {
    // Handing on has to come before each pop: a pop frees a place in the queue, and the next held
    // key moves into it. Handing on just once would end the loop with keys still held.
    input.pass(keyboard);
    const auto key = keyboard.pop();
    if (!key) return got;
    got.push_back(*key);
  }
}

TEST(PageInputTest, APasteLongerThanTheGamesQueueIsHandedOnWhole) {
  PageInput input;
  KeyboardInput keyboard;
  std::vector<Keystroke> want;
  for (const char* c : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                        "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"}) {
    input.apply(typed(c), keyboard);
    want.push_back({static_cast<std::uint8_t>(c[0]), 0});
  }
  input.apply(down("Enter", ""), keyboard);
  input.apply(typed("1"), keyboard);
  input.apply(down("Enter", ""), keyboard);
  // The digit between the two Enters shows that key presses and text input keep their common
  // order, also while they are held.
  want.insert(want.end(), {{13, 28}, {'1', 0}, {13, 28}});
  EXPECT_EQ(keyboard.size(), KeyboardInput::kCapacity);
  // 20 letters, an Enter, a digit and an Enter make 23 keystrokes; the queue takes 15 and 8 are
  // held.
  EXPECT_EQ(input.held(), want.size() - KeyboardInput::kCapacity);
  EXPECT_EQ(takeOneByOne(input, keyboard), want);
  EXPECT_EQ(input.held(), 0U);
}

TEST(PageInputTest, AFloodIsHeldUpToTheLimitAndTheBreakStillComesAtOnce) {
  PageInput input;
  KeyboardInput keyboard;
  // Enough to fill the queue and the held keys, with 100 left over to be dropped.
  const std::size_t flood = PageInput::kHeldLimit + KeyboardInput::kCapacity + 100;
  for (std::size_t i = 0; i < flood; ++i) input.apply(typed("x"), keyboard);
  EXPECT_EQ(input.held(), PageInput::kHeldLimit);
  // Both stores are full here, yet the request has to show before a single key is taken.
  input.apply(down("Pause", "", pageflag::kCtrl), keyboard);
  EXPECT_TRUE(keyboard.breakRequested());
  // The break neither removes waiting keys nor adds one of its own.
  EXPECT_EQ(takeOneByOne(input, keyboard).size(), PageInput::kHeldLimit + KeyboardInput::kCapacity);
}

}  // namespace
}  // namespace orvokki::web
