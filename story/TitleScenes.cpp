// SPDX-License-Identifier: GPL-2.0-or-later
// The title screen with its handgun, the briefing with the cover-name prompt,
// and the background story that the briefing offers.
#include "story/Scene.h"
#include "story/SceneBuilders.h"

namespace orvokki {

namespace {

using namespace build;

// Builds the group's three scenes, which are tied together by scene id and not by their place in
// the list: the title goes on to the briefing, answer "1" there leads to the background story, and
// that returns to the briefing. Only answer "2" leaves the loop, for a heading scene that another
// group must supply. All wording comes from the text table, while colours, blank rows and order
// are fixed here.
Scene title(const TitleText::Title& t) {
  // titlePicture() depends on this layout. The twelve lines before pressKey put it on row 13, and
  // the picture is searched for from row 14 in colour 6, so a line added above, or colour 6 text
  // below, would spoil the mask. The titleLines picture comes last so that the blanks cannot wipe
  // it.
  return {
      .id = SceneId::title,
      .items =
          {
              line(t.welcome, 6),
              line(blanks(65)),
              line(t.designedBy),
              line(blanks(63)),
              line(blanks(65)),
              line(t.maker, 9),
              line(" "),
              line(" "),
              line(" "),
              line(" "),
              line(" "),
              line(" "),
              line(t.pressKey),
              line(" "),
              line(" "),
              // The rows of blanks erase most of the circle: what is left of
              // it is the trigger guard under the barrel.
              picture(PictureId::titleCircle, 6),
              line(blanks(42), 6),
              line(blanks(42), 6),
              line(blanks(34), 6),
              line(blanks(28), 6),
              line(blanks(24), 6),
              picture(PictureId::titleLines, 6, t.picture),
          },
      .then = goTo(SceneId::briefing),
  };
}

Scene briefing(const TitleText::Briefing& t) {
  // The name prompt must come before coverNameLine, which shows the name. The answers are matched
  // to "1" and "2" here, so options[0] and options[1] must carry those numbers in their text.
  return {
      .id = SceneId::briefing,
      .items =
          {
              line(t.youAre),
              line(" "),
              line(t.firstTask),
              coverNamePrompt(t.coverNamePrompt, t.defaultCoverName),
              coverNameLine(t.coverNameBefore, t.coverNameAfter, 14),
              line(t.secondTask),
              line(" "),
              line(t.options[0], 14),
              line(t.options[1], 14),
              line(" ", 14),
          },
      .prompt = Prompt{t.prompt, false},
      .answers =
          {
              answer("1", blankLineThen(SceneId::background)),
              answer("2", blankLineThen(SceneId::ep1_heading)),
          },
  };
}

Scene background(const TitleText::Background& t) {
  // The items are gathered in a vector because the number of rows depends on the paragraphs'
  // lengths. Starting from the first paragraph leaves no blank row above it.
  std::vector<Item> items = lines(t.paragraph1, 14);
  items.push_back(line(" ", 14));
  append(items, lines(t.paragraph2, 14));
  items.push_back(line(" ", 14));
  append(items, lines(t.paragraph3, 14));
  items.push_back(line(t.pressKey, 14));
  return {
      .id = SceneId::background,
      .items = std::move(items),
      .then = goTo(SceneId::briefing),
  };
}

}  // namespace

std::vector<Scene> titleScenes(const TitleText& t) {
  // The braces copy each scene into the vector, so Scene has to stay copyable.
  return {title(t.title), briefing(t.briefing), background(t.background)};
}

}  // namespace orvokki
