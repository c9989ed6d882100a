// SPDX-License-Identifier: GPL-2.0-or-later
// The plain host's own texts in every language (UTF-8): the request for a key,
// the frame of a picture's description, and the key-wait lines of the game's
// screens, by which it knows that a screen asks for a key in its own words.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/Language.h"

namespace orvokki::plain {

struct PlainTexts {
  Text keyRequest;     // written at a key wait whose screen does not ask for a key
  Text pictureBefore;  // a picture's line: pictureBefore, what it shows, pictureAfter
  Text pictureAfter;
  std::array<Text, 4> gameKeyRequests;  // the screens' own, without their leading blanks
};

const PlainTexts& plainTexts(Language language);

}  // namespace orvokki::plain
