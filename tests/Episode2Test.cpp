// SPDX-License-Identifier: GPL-2.0-or-later
// Roads through Episode 2, played on the headless host from the episode's own
// scenes with the flags preset. In the key scripts "k" answers a key wait and
// "\n" ends a typed answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/StoryHarness.h"

namespace orvokki {
namespace {

using testing::End;
using testing::expectSilentRedisplay;
using testing::HiddenOption;
using testing::optionRows;
using testing::Play;
using testing::PlayFrom;
using testing::rowContaining;
using testing::WaitLog;

// The column (counted from 0) of the row's first non-blank cell.
std::size_t indentOf(const Play& play, int row) {
  return play.attributes(row).find_first_not_of('.');
}

TEST(Episode2, HeadingShowsTitleAndSubtitleAtColumn28) {
  PlayFrom play(SceneId::ep2_heading, "");
  ASSERT_EQ(play.run(), End::waiting);
  EXPECT_EQ(play.scene(), "ep2_heading");
  EXPECT_EQ(play.waitKind(), WaitKind::key);
  EXPECT_EQ(play.row(13), std::string(27, ' ') + "E P I S O D E   2");
  EXPECT_EQ(play.row(15), std::string(27, ' ') + "    - Matka -");
  EXPECT_EQ(play.attributes(13).substr(27, 1), "7");
}

TEST(Episode2, ShortestRoadLeadsToTheEpisode3Heading) {
  // Heading; street "1"; shop "2", "3"; plan "1", "3"; counter "2", "1"; complaint.
  PlayFrom play(SceneId::ep2_heading,
                "k"
                "1\nk"
                "2\nk3\nk"
                "1\nk3\nk"
                "2\nk1\nk"
                "k");
  ASSERT_EQ(play.run(), End::waiting);
  EXPECT_EQ(play.scene(), "ep3_heading");
  EXPECT_EQ(play.row(13), std::string(27, ' ') + "E P I S O D E   3");
  for (Flag f : {Flag::scissorsBorrowed, Flag::screwdriverTaken, Flag::stickerApplied,
                 Flag::screwLoosened, Flag::screwdriverReturned}) {
    EXPECT_TRUE(play.isSet(f)) << flagName(f);
  }
  for (Flag f : {Flag::discountAsked, Flag::nailsCut, Flag::fistBanged}) {
    EXPECT_FALSE(play.isSet(f)) << flagName(f);
  }
}

TEST(Episode2, EveryStreetIdeaLeadsToTheShopAndIsForgotten) {
  for (const char* answer : {"1", "2", "3"}) {
    SCOPED_TRACE(answer);
    PlayFrom atWait(SceneId::ep2_street, std::string(answer) + "\n");
    ASSERT_EQ(atWait.run(), End::waiting);
    EXPECT_EQ(atWait.scene(), "ep2_street");
    EXPECT_EQ(atWait.waitKind(), WaitKind::key);
    // The prompt row, a blank line, three lines of narration, nothing more.
    const int prompt = rowContaining(atWait, "Mitä teet??? ");
    ASSERT_GT(prompt, 0);
    EXPECT_EQ(atWait.row(prompt + 1), "");
    for (int r = prompt + 2; r <= prompt + 4; ++r) EXPECT_EQ(indentOf(atWait, r), 10u) << r;
    EXPECT_EQ(atWait.row(prompt + 5), "");

    PlayFrom after(SceneId::ep2_street, std::string(answer) + "\nk");
    ASSERT_EQ(after.run(), End::waiting);
    EXPECT_EQ(after.scene(), "ep2_shop");
    EXPECT_EQ(after.state.flags, 0u);
  }
}

// The shop passes to the plan, and the plan to the counter, right after the
// key wait of the second outcome that matters, in either order, without being
// shown again; the needless option may come before, between or not at all.
TEST(Episode2, EntryGuardsPassRightAfterTheSecondKeyWait) {
  struct Case {
    const char* name;
    SceneId start;
    const char* keys;
    std::vector<std::string> waits;
  };
  const std::vector<Case> cases = {
      {"shop: scissors, then screwdriver",
       SceneId::ep2_shop,
       "2\nk3\nk",
       {"ep2_shop:line", "ep2_shop:key", "ep2_shop:line", "ep2_shop:key", "ep2_plan:line"}},
      {"shop: screwdriver, then scissors",
       SceneId::ep2_shop,
       "3\nk2\nk",
       {"ep2_shop:line", "ep2_shop:key", "ep2_shop:line", "ep2_shop:key", "ep2_plan:line"}},
      {"shop: discount first",
       SceneId::ep2_shop,
       "1\nk3\nk2\nk",
       {"ep2_shop:line", "ep2_shop:key", "ep2_shop:line", "ep2_shop:key", "ep2_shop:line",
        "ep2_shop:key", "ep2_plan:line"}},
      {"plan: sticker, then screw",
       SceneId::ep2_plan,
       "1\nk3\nk",
       {"ep2_plan:line", "ep2_plan:key", "ep2_plan:line", "ep2_plan:key", "ep2_counter:line"}},
      {"plan: screw, nails, sticker",
       SceneId::ep2_plan,
       "3\nk2\nk1\nk",
       {"ep2_plan:line", "ep2_plan:key", "ep2_plan:line", "ep2_plan:key", "ep2_plan:line",
        "ep2_plan:key", "ep2_counter:line"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFrom play(c.start, c.keys);
    WaitLog log(play);
    ASSERT_EQ(play.run(), End::waiting);
    EXPECT_EQ(log.entries, c.waits);
  }
}

TEST(Episode2, GuardsDoNotPassOnOneFlagAlone) {
  PlayFrom shop(SceneId::ep2_shop, "3\nk1\nk");
  ASSERT_EQ(shop.run(), End::waiting);
  EXPECT_EQ(shop.scene(), "ep2_shop");
  EXPECT_EQ(optionRows(shop),
            std::vector<std::string>{"2) Pyydät saisitko lainata pöydällä olevia saksia"});

  PlayFrom plan(SceneId::ep2_plan, "2\nk3\nk");
  ASSERT_EQ(plan.run(), End::waiting);
  EXPECT_EQ(plan.scene(), "ep2_plan");
  EXPECT_EQ(optionRows(plan), std::vector<std::string>{"1) Käytät tatuointitarraa"});
}

// A used option is gone from the list; its number shows the scene again at
// once, with no text, no key wait and no flag changed.
TEST(Episode2, HiddenOptionsGiveSilentRedisplays) {
  const std::vector<HiddenOption> cases = {
      {SceneId::ep2_shop, Flag::discountAsked | Flag::scissorsBorrowed, "1"},
      {SceneId::ep2_shop, Flag::discountAsked | Flag::scissorsBorrowed, "2"},
      {SceneId::ep2_shop, bit(Flag::screwdriverTaken), "3"},
      {SceneId::ep2_plan, bit(Flag::stickerApplied), "1"},
      {SceneId::ep2_plan, bit(Flag::nailsCut), "2"},
      {SceneId::ep2_plan, bit(Flag::screwLoosened), "3"},
      {SceneId::ep2_counter, bit(Flag::screwdriverReturned), "2"},
      {SceneId::ep2_counter, bit(Flag::fistBanged), "3"},
  };
  for (const HiddenOption& c : cases) expectSilentRedisplay(c);
}

TEST(Episode2, ShopWithDiscountAndScissorsListsOnlyTheScrewdriver) {
  PlayFrom play(SceneId::ep2_shop, "", Flag::discountAsked | Flag::scissorsBorrowed);
  ASSERT_EQ(play.run(), End::waiting);
  const int option = rowContaining(play, "3) Otat myyjän huomaamatta pöydältä ruuvimeisselin");
  ASSERT_GT(option, 0);
  EXPECT_EQ(optionRows(play).size(), 1u);
  // The blank lines around the list stay in place.
  EXPECT_EQ(play.row(option - 1), "");
  EXPECT_EQ(play.row(option + 1), "");
  EXPECT_EQ(rowContaining(play, "Mitä teet??? "), option + 2);
  EXPECT_EQ(play.attributes(option).substr(0, 2), "ee");
}

TEST(Episode2, CounterRefusesTheRoarUntilTheScrewdriverIsBack) {
  PlayFrom refusal(SceneId::ep2_counter, "1\n");
  ASSERT_EQ(refusal.run(), End::waiting);
  EXPECT_EQ(refusal.waitKind(), WaitKind::key);
  const int prompt = rowContaining(refusal, "Mitä teet??? 1");
  ASSERT_GT(prompt, 0);
  EXPECT_EQ(refusal.row(prompt + 1), "");
  EXPECT_EQ(indentOf(refusal, prompt + 2), 10u);
  EXPECT_EQ(refusal.row(prompt + 3), "") << "the refusal is one line";

  PlayFrom again(SceneId::ep2_counter, "1\nk");
  ASSERT_EQ(again.run(), End::waiting);
  EXPECT_EQ(again.scene(), "ep2_counter");
  EXPECT_EQ(again.waitKind(), WaitKind::line);
  EXPECT_EQ(optionRows(again).front(), "1) KARJAISET kovalla äänellä näyttäen tatuointia myyjälle");
  EXPECT_EQ(again.state.flags, 0u);

  PlayFrom success(SceneId::ep2_counter, "1\nk2\nk1\nk");
  ASSERT_EQ(success.run(), End::waiting);
  EXPECT_EQ(success.scene(), "ep2_complaint");
  EXPECT_TRUE(success.isSet(Flag::screwdriverReturned));
}

TEST(Episode2, ComplaintClosesWithTheKeyWaitLineIndented27InYellow) {
  testing::expectClosingScreen(SceneId::ep2_complaint, 27, "ep3_heading");
}

}  // namespace
}  // namespace orvokki
