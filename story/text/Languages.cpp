// The story's table of every language.
#include "story/text/Finnish.h"
#include "story/text/StoryText.h"

namespace orvokki {

const StoryText& storyText(Language language) {
  static constexpr PerLanguage<std::reference_wrapper<const StoryText>> kTexts = {
      std::cref(kFinnish),
  };
  return inLanguage(kTexts, language);
}

}  // namespace orvokki
