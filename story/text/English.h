// SPDX-License-Identifier: GPL-2.0-or-later
// The story's English texts, one table per scene group (story/text/English*.cpp).
#pragma once

#include "story/text/StoryText.h"

namespace orvokki {

extern const TitleText kEnglishTitle;
extern const Episode1Text kEnglishEpisode1;
extern const Episode2Text kEnglishEpisode2;
extern const Episode3Text kEnglishEpisode3;
extern const Episode4Text kEnglishEpisode4;
extern const EndText kEnglishEnd;

inline constexpr StoryText kEnglish{kEnglishTitle,    kEnglishEpisode1, kEnglishEpisode2,
                                    kEnglishEpisode3, kEnglishEpisode4, kEnglishEnd};

}  // namespace orvokki
