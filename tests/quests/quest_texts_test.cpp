/*
 * Checks the goal rows of the main scene: the sentence naming each target, the "progress/target"
 * counter and the width of the bar. The first three tests launch the scene from an empty or seeded
 * store and read the elements, so stored values must be set before the launch. The last one edits
 * the running controller instead and calls its evaluation by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/goals/goal_catalogue.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

using QuestTextsTest = MainSceneFixture;

TEST_F(QuestTextsTest, EmptyStoreShowsEveryTargetAndZeroProgress) {
  Launch();
  EXPECT_EQ(Text("ReachVaskolmText"), "Get Vaskolm 5 times");
  EXPECT_EQ(Text("VaskolmCounter"), "0/5");
  EXPECT_EQ(Text("ReachAmvelkText"), "Get Amvelk 5 times");
  // Matched to kAccountGoals by index, so this list must keep the catalogue's order and length:
  // the first entry, 5, expects the counter "0/5".
  const std::int32_t targets[] = {5, 5, 3, 7, 5, 6, 6, 7, 7, 10, 8, 9, 10, 9, 7, 8, 50, 10};
  for (std::size_t i = 0; i < kAccountGoals.size(); ++i) {
    const AccountGoal& g = kAccountGoals[i];
    EXPECT_EQ(Text(g.counterElement), "0/" + std::to_string(targets[i])) << g.counterElement;
    // Looks for the digits anywhere in the sentence; the exact wording is pinned for a few goals
    // by the full comparisons around this loop.
    EXPECT_NE(Text(g.textElement).find(std::to_string(targets[i])), std::string::npos) << g.textElement;
  }
  EXPECT_EQ(Text("ReachThrummenChestText"), "Open Thrummen Chest 5 times");
  EXPECT_EQ(Text("ReachshopBuyText"), "Purchase 5 times in shop");
  EXPECT_EQ(Text("ReachtvZendryText"), "Watch 3 ads");
  EXPECT_EQ(Text("ReachXcTrophyText"), "Collect 50 Trophies");
  EXPECT_EQ(Text("ReachXLevelText"), "Reach Player Level 10");
  // Karnveld has no goal, so its row is absent from the scene rather than hidden.
  EXPECT_EQ(host->Current()->Find("ReachKarnveldText"), nullptr);
  EXPECT_EQ(host->Current()->Find("currentKarnveldBar"), nullptr);
}

TEST_F(QuestTextsTest, ValuesAreShownUnclampedAndLevelFollowsExperience) {
  store.SetInt("exp", 250);
  store.SetInt("Frundel", 12);
  store.SetInt("trophy", 70);
  store.SetInt("anyChestCount", 9);
  store.SetInt("anyChestOpened", 7);
  Launch();
  // 250 experience shows as level 1, so the counter holds the derived level and not the raw
  // experience.
  EXPECT_EQ(Text("LevelQuestCounter"), "1/10");
  EXPECT_EQ(Text("FrundelCounter"), "12/5");
  EXPECT_EQ(Text("CTrophyQuestCounter"), "70/50");
  EXPECT_EQ(Text("anyChestCounter"), "9/7");
}

TEST_F(QuestTextsTest, BarsShowProgressOverTarget) {
  store.SetInt("exp", 299);
  store.SetInt("trophy", 5);
  store.SetInt("Orrisk", 20);
  store.SetInt("OrriskGoal", 15);
  Launch();
  host->Frame(1.0f / 60.0f);
  const Scene& scene = *host->Current();
  // Level 1 runs from 100 to 300 experience: 299 is 199 into a span of 200.
  EXPECT_FLOAT_EQ(scene.Get<UiImage>("currentLevelBar").ScaleX(), 199.0f / 200.0f);
  // Compared exactly: 5 of 50 lands one float step below 0.1f, whereas a single rounded division
  // would give 0.1f and fail.
  EXPECT_EQ(scene.Get<UiImage>("currentcTrophyBar").ScaleX(), std::nextafter(0.1f, 0.0f));
  // A bar is not clamped either: 20 of 15 stretches it to a third over full width.
  EXPECT_FLOAT_EQ(scene.Get<UiImage>("currentOrriskBar").ScaleX(), 20.0f / 15.0f);
  EXPECT_EQ(scene.Get<UiImage>("currentVaskolmBar").ScaleX(), 0.0f);
  EXPECT_EQ(scene.Get<UiImage>("currentLvBar").ScaleX(), 0.1f);
}

// An evaluation skips a text whose numbers did not change; it must still compose one that other
// code overwrote meanwhile, and every text whose numbers moved.
TEST_F(QuestTextsTest, AnEvaluationRestoresOverwrittenTextsAndFollowsChangedNumbers) {
  Launch();
  const char* const overwritten[] = {"ReachVaskolmText", "VaskolmCounter",  "ReachshopBuyText",
                                     "shopBuyCounter",   "ReachXLevelText", "LevelQuestCounter"};
  for (const char* name : overwritten) SetText(name, "stale");
  ChestOpener& o = Opener();
  // These edits reach the loaded inventory only, not the store, so the new numbers can show up
  // only through the evaluation below.
  o.inv->copies[CardName::Amvelk] = 4;
  o.inv->goals[CardName::Amvelk] = 9;
  o.inv->trophy = 61;
  // The trophy target sits on the controller while the progress sits in the inventory; together
  // they give "61/70".
  o.cTrophy = 70;
  o.QuestRewards();
  EXPECT_EQ(Text("ReachVaskolmText"), "Get Vaskolm 5 times");
  EXPECT_EQ(Text("VaskolmCounter"), "0/5");
  EXPECT_EQ(Text("ReachshopBuyText"), "Purchase 5 times in shop");
  EXPECT_EQ(Text("shopBuyCounter"), "0/5");
  EXPECT_EQ(Text("ReachXLevelText"), "Reach Player Level 10");
  EXPECT_EQ(Text("LevelQuestCounter"), "0/10");
  EXPECT_EQ(Text("ReachAmvelkText"), "Get Amvelk 9 times");
  EXPECT_EQ(Text("AmvelkCounter"), "4/9");
  EXPECT_EQ(Text("ReachXcTrophyText"), "Collect 70 Trophies");
  EXPECT_EQ(Text("CTrophyQuestCounter"), "61/70");

  // Back to numbers shown before: composed again, not left at the last ones.
  o.inv->goals[CardName::Amvelk] = 5;
  o.QuestRewards();
  EXPECT_EQ(Text("ReachAmvelkText"), "Get Amvelk 5 times");
  EXPECT_EQ(Text("AmvelkCounter"), "4/5");
}

}  // namespace
}  // namespace chestsim
