// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/PlainTexts.h"

#include "console/Cp437.h"

namespace orvokki::plain {

namespace {

// Keeps the host's own wording once per language, Finnish first and English second, and hands out
// the entry asked for. The game's key requests are compared with whole trimmed rows, so each has
// to match its screen's wording to the letter, dots and brackets included.
constexpr PerLanguage<PlainTexts> kTexts = {{
    {
        .keyRequest = "[paina jotain nappia]",
        .pictureBefore = "[kuva: ",
        .pictureAfter = "]",
        .gameKeyRequests = {{"JATKA painamalla nappia...", "PAINA jotain nappia...",
                             "(paina näppäintä)", "(paina jotain nappia)"}},
    },
    {
        .keyRequest = "[press any key]",
        .pictureBefore = "[picture: ",
        .pictureAfter = "]",
        .gameKeyRequests = {{"CONTINUE by pressing a key...", "PRESS any key...", "(press a key)",
                             "(press any key)"}},
    },
}};

}  // namespace

const PlainTexts& plainTexts(Language language) {
  return inLanguage(kTexts, language);
}

}  // namespace orvokki::plain
