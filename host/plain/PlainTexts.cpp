// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/PlainTexts.h"

#include "console/Cp437.h"

namespace orvokki::plain {

namespace {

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

std::u32string fromUtf8(std::string_view utf8) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) out.push_back(decodeUtf8(utf8, pos).value_or(U'?'));
  return out;
}

}  // namespace orvokki::plain
