// SPDX-License-Identifier: GPL-2.0-or-later
// The story's table of every language.
#include "story/text/English.h"
#include "story/text/Finnish.h"
#include "story/text/StoryText.h"

namespace orvokki {

const StoryText& storyText(Language language) {
  static constexpr PerLanguage<std::reference_wrapper<const StoryText>> kTexts = {
      std::cref(kFinnish),
      std::cref(kEnglish),
  };
  return inLanguage(kTexts, language);
}

}  // namespace orvokki
