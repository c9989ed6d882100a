// SPDX-License-Identifier: GPL-2.0-or-later
// How a play ends early. A run-time error (a programming error: a bad cursor
// position, drawing before the screen mode, a flood fill overflowing its
// store), the player's break and the host's end of the play unwind to the one
// place that plays a story to its end (story/Story.h), which says how it ended.
#pragma once

#include <exception>
#include <string>

#include "console/Keystroke.h"

namespace orvokki {

// Identifies the step of the program that failed, for the "pgm-ctr" of the report.
enum class FailedStep : int {
  setScreenMode = 101,
  locate = 102,
  waitKeys = 201,
  drawLine = 301,
  drawBox = 302,
  drawCircle = 303,
  paintRegion = 304,
};

class RuntimeError : public std::exception {
 public:
  RuntimeError(int code, FailedStep step)
      : code_(code), step_(step), what_(report(code, static_cast<int>(step))) {}
  int code() const { return code_; }
  int programCounter() const { return static_cast<int>(step_); }
  const char* what() const noexcept override { return what_.c_str(); }

  // The one-line report: "Error 5 at pgm-ctr: 102".
  static std::string report(int code, int programCounter) {
    return "Error " + std::to_string(code) + " at pgm-ctr: " + std::to_string(programCounter);
  }

 private:
  int code_;
  FailedStep step_;
  std::string what_;
};

// The break key: the program ends the same way as after its closing screen.
class BreakRequested : public std::exception {
 public:
  const char* what() const noexcept override { return "break"; }
};

// The host ended the play (see KeyboardInput::endPlay).
class PlayEndedByHost : public std::exception {
 public:
  explicit PlayEndedByHost(HostEnd why) : why_(why) {}
  HostEnd why() const { return why_; }
  const char* what() const noexcept override { return "ended by the host"; }

 private:
  HostEnd why_;
};

}  // namespace orvokki
