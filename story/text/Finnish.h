// SPDX-License-Identifier: GPL-2.0-or-later
// The story's Finnish texts, one table per scene group (story/text/Finnish*.cpp).
#pragma once

#include "story/text/StoryText.h"

namespace orvokki {

extern const TitleText kFinnishTitle;
extern const Episode1Text kFinnishEpisode1;
extern const Episode2Text kFinnishEpisode2;
extern const Episode3Text kFinnishEpisode3;
extern const Episode4Text kFinnishEpisode4;
extern const EndText kFinnishEnd;

inline constexpr StoryText kFinnish{kFinnishTitle,    kFinnishEpisode1, kFinnishEpisode2,
                                    kFinnishEpisode3, kFinnishEpisode4, kFinnishEnd};

}  // namespace orvokki
