/*
 * These tests drive the goal evaluation, QuestRewards, through the main scene and check which goal
 * steps it pays, what it saves and which widgets it rewrites. A case usually seeds the store,
 * launches the scene so that the values are loaded, runs an evaluation, and compares store, texts
 * and bars with the expected result. The store outlives a launch, so loops over cases clear it
 * first. Launching alone pays nothing, even when a goal is already reached, so each payment seen
 * comes from an evaluation that the test started itself or through a button tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "quests/goal_payments.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

// Seeds near this limit show that targets and rewards saturate instead of overflowing.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The texts and the picture a payment step may rewrite.
constexpr std::array<const char*, 8> kStatusTexts{"DeckElixir", "BarXPLvl",      "BarXP",
                                                  "BarGold",    "BarGems",       "ElixirText",
                                                  "TrophyLeagueTextExpBar", "TrophyLeagueTextTitle"};
constexpr const char* kArenaPicture = "TrophyLeagueImageChange";

// The amounts are in the order exp, gold, gem, trophy, elixir, and the positional initialisers in
// the tables below depend on it. The same type holds both absolute balances and the difference
// paid by an evaluation.
struct Balances {
  std::int32_t exp = 0, gold = 0, gem = 0, trophy = 0, elixir = 0;
  bool operator==(const Balances&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to print both sides of a
// failed comparison by name.
std::ostream& operator<<(std::ostream& os, const Balances& b) {
  return os << fmt::format("exp {} gold {} gem {} trophy {} elixir {}", b.exp, b.gold, b.gem, b.trophy, b.elixir);
}

class GoalPaymentsTest : public MainSceneFixture {
 protected:
  // Marks every status text and the arena picture, so that a test sees which ones a payment
  // rewrote.
  void MarkStatus() {
    // No payment writes a lone dash, so a text that still shows it was left alone. The picture has
    // no text to mark; its cleared sprite plays the same role.
    for (const char* name : kStatusTexts) SetText(name, "-");
    host->Current()->Get<UiImage>(kArenaPicture).SetSprite(nullptr);
  }
  // The status texts and the arena picture that are no longer marked.
  std::set<std::string> Rewritten() {
    std::set<std::string> names;
    for (const char* name : kStatusTexts) {
      if (Text(name) != "-") names.insert(name);
    }
    if (!Picture(kArenaPicture).empty()) names.insert(kArenaPicture);
    return names;
  }
  // What each status text shows for the stored inventory.
  void ExpectStatusMatchesStore(const std::set<std::string>& names) {
    // The expected texts are computed from the saved inventory rather than from the opener's
    // memory, so a payment that was shown but not saved fails here too.
    const Inventory inv = Stored();
    std::int32_t rest = 0;
    // Lv returns the level and puts the experience left over within it into its argument. A level
    // L costs L * 100 + 100 to complete, so level 10 starts at 50 * 10 * 11 = 5500, and exactly
    // 5500 shows as level 10 with "0/1100".
    const std::int32_t level = inv.Lv(rest);
    std::int32_t next = 0;
    // Arena works like Lv: it returns the arena index and passes back the trophy bound shown after
    // the slash.
    const std::int32_t arena = inv.Arena(next);
    const std::map<std::string, std::string> want{
        {"DeckElixir", "0"},
        {"BarXPLvl", std::to_string(level)},
        {"BarXP", fmt::format("{}/{}", rest, level * 100 + 100)},
        {"BarGold", std::to_string(inv.gold)},
        {"BarGems", std::to_string(inv.gem)},
        {"ElixirText", std::to_string(inv.elixir)},
        {"TrophyLeagueTextExpBar", fmt::format("{}/{}", inv.trophy, next)},
        {"TrophyLeagueTextTitle", Inventory::ArenaName(arena)},
    };
    for (const std::string& name : names) {
      // The picture has no entry in the map, so it must be handled before the lookup, where at()
      // would throw for an unknown name.
      if (name == kArenaPicture) {
        EXPECT_EQ(Picture(name), fmt::format("Sprites/arenas/arena{}", arena));
      } else {
        EXPECT_EQ(Text(name), want.at(name)) << name;
      }
    }
    EXPECT_EQ(Opener().arena, arena);
  }
  Balances StoredBalances() {
    const Inventory inv = Stored();
    return {inv.exp, inv.gold, inv.gem, inv.trophy, inv.elixir};
  }
  // One evaluation, run as a dispatch of its own; the achievement sounds it played.
  int Evaluate() {
    // Sounds left over from the launch or from an earlier tap are drained first, so that the count
    // covers this evaluation alone.
    sound.Take();
    // A failure inside the handler makes Dispatch return false, and the recorded reason is then
    // printed with the failed expectation.
    EXPECT_TRUE(host->Dispatch([&] { Opener().QuestRewards(); })) << host->LastFailure();
    int sounds = 0;
    // Each paid step plays one achievement sound, so the returned number is the number of steps,
    // not of goals: a goal that takes a small and a big step counts twice.
    for (const std::string& s : sound.Take()) {
      EXPECT_EQ(s, "achievementSound");
      ++sounds;
    }
    return sounds;
  }
  // Call this before Launch, since the opener reads the stored values at its start. Progress that
  // changes later has to go through the opener's own fields and Save.
  void SetStored(const std::map<std::string, std::int32_t>& values) {
    for (const auto& [key, value] : values) store.SetInt(key, value);
  }
};

// These sets name the widgets touched by one kind of refresh: the whole status bar, the experience
// part and the arena header. The status bar set leaves out the arena widgets, because below the
// top arena that refresh does not touch them.
const std::set<std::string> kStatus{"DeckElixir", "BarXPLvl", "BarXP", "BarGold", "BarGems", "ElixirText"};
const std::set<std::string> kExperience{"BarXPLvl", "BarXP"};
const std::set<std::string> kArena{"TrophyLeagueTextExpBar", "TrophyLeagueTextTitle", kArenaPicture};

std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts) {
  std::set<std::string> all;
  for (const auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

struct AccountCase {
  const char* goal;
  std::map<std::string, std::int32_t> progress;  // stored before the start
  const char* targetKey;
  // The target after a single evaluation, with any big step that followed the small one already
  // included.
  std::int32_t newTarget;
  int sounds;
  // The difference the evaluation makes, not the final balance, since progress such as 5500 exp or
  // 50 trophies is itself part of the balances. Two steps are added together, as for the trophies
  // row.
  Balances paid;
  // Usually just the widgets for the currencies paid. The trophies, upgrades and Thrummen rows
  // expect the whole status bar, although they pay only two currencies each.
  std::set<std::string> rewritten;
};

// Each account goal reached at its default target, alone.
const std::vector<AccountCase>& AccountCases() {
  // The table is built on the first call, when the widget sets it copies from have already been
  // initialised.
  static const std::vector<AccountCase> cases{
      {"Player Level", {{"exp", 5500}}, "pLv", 20, 1, {0, 25000, 1000, 0, 0}, {"BarGold", "BarGems"}},
      // 50 is at most 100: the small step lifts it to 100, so the big step follows at once.
      {"trophies", {{"trophy", 50}}, "cTrophy", 200, 2, {350, 75, 0, 0, 0}, kStatus},
      {"shop", {{"shopBuyUpgradeCount", 5}}, "shopBuyOpened", 15, 1, {10, 0, 0, 2, 0}, Join({kExperience, kArena})},
      {"upgrades", {{"extraUpgradeCount", 5}}, "extraUpgradeOpened", 15, 1, {0, 0, 4, 0, 20}, kStatus},
      {"Thrummen", {{"thrummenChestCount", 5}}, "thrummenChestOpened", 15, 1, {0, 0, 4, 0, 20}, kStatus},
      {"Brennit", {{"brennitChestCount", 6}}, "brennitChestOpened", 16, 1, {0, 0, 5, 1, 0}, Join({kArena, {"BarGems"}})},
      {"Hobrenn", {{"hobrennChestCount", 6}}, "hobrennChestOpened", 16, 1, {0, 500, 0, 1, 0}, Join({kArena, {"BarGold"}})},
      {"Sabrant", {{"sabrantChestCount", 7}}, "sabrantChestOpened", 17, 1, {20, 600, 0, 0, 0}, Join({kExperience, {"BarGold"}})},
      {"Narvolt", {{"narvoltChestCount", 7}}, "narvoltChestOpened", 17, 1, {0, 0, 0, 1, 15}, Join({kArena, {"ElixirText"}})},
      {"Ulmerid", {{"ulmeridChestCount", 10}}, "ulmeridChestOpened", 20, 1, {10, 0, 3, 0, 0}, Join({kExperience, {"BarGems"}})},
      {"Zofran", {{"zofranChestCount", 9}}, "zofranChestOpened", 19, 1, {15, 0, 0, 1, 0}, Join({kArena, kExperience})},
      {"Wistrad", {{"wistradChestCount", 8}}, "wistradChestOpened", 18, 1, {0, 500, 0, 0, 15}, {"BarGold", "ElixirText"}},
      {"Pellory", {{"pelloryChestCount", 8}}, "pelloryChestOpened", 18, 1, {0, 1000, 0, 1, 0}, Join({kArena, {"BarGold"}})},
      {"Dorvin", {{"dorvinChestCount", 7}}, "dorvinChestOpened", 17, 1, {30, 300, 0, 0, 0}, Join({kExperience, {"BarGold"}})},
      {"Ostrav", {{"ostravChestCount", 10}}, "ostravChestOpened", 20, 1, {0, 400, 3, 0, 0}, {"BarGold", "BarGems"}},
      {"Cravath", {{"cravathChestCount", 9}}, "cravathChestOpened", 19, 1, {25, 0, 0, 0, 20}, Join({kExperience, {"ElixirText"}})},
      {"any chest", {{"anyChestCount", 7}}, "anyChestOpened", 19, 1, {7, 200, 0, 1, 5},
       Join({kArena, kExperience, {"BarGold", "ElixirText"}})},
      {"adverts", {{"tvZendryCount", 3}}, "tvZendryOpened", 6, 1, {89, 2000, 100, 10, 1000},
       Join({kArena, kExperience, {"BarGold", "BarGems", "ElixirText"}})},
  };
  return cases;
}

TEST_F(GoalPaymentsTest, EachAccountGoalPaysFromItsDefaultAndRewritesOnlyWhatItPaid) {
  for (const AccountCase& c : AccountCases()) {
    SCOPED_TRACE(c.goal);
    store.DeleteAll();
    SetStored(c.progress);
    Launch();
    // The balances are taken after the launch, so the seeded progress cancels out in the
    // subtraction below.
    const Balances before = StoredBalances();
    MarkStatus();
    EXPECT_EQ(Evaluate(), c.sounds);
    EXPECT_EQ(store.GetInt(c.targetKey), c.newTarget);
    const Balances after = StoredBalances();
    EXPECT_EQ((Balances{after.exp - before.exp, after.gold - before.gold, after.gem - before.gem,
                        after.trophy - before.trophy, after.elixir - before.elixir}),
              c.paid);
    EXPECT_EQ(Rewritten(), c.rewritten);
    ExpectStatusMatchesStore(c.rewritten);
    // Nothing else is reached now: the next evaluation pays nothing.
    EXPECT_EQ(Evaluate(), 0);
  }
}

// The arena index is recomputed from the trophies even when no goal is reached: 1300 trophies
// bring it from 0 back to 5. The arena header stays marked, so the index changes without a redraw.
TEST_F(GoalPaymentsTest, NothingReachedRewritesTheGoalTextsOnly) {
  SetStored({{"trophy", 1300}, {"cTrophy", 5000}});  // arena 5; the controller is set to another index
  Launch();
  Opener().arena = 0;
  MarkStatus();
  SetText("VaskolmCounter", "-");
  const std::vector<std::pair<std::string, PreferenceValue>> storedBefore = store.Entries();
  store.SetInt("probe", 1);  // any write by the evaluation would show in Entries
  EXPECT_EQ(Evaluate(), 0);
  EXPECT_EQ(Text("VaskolmCounter"), "0/5");
  EXPECT_EQ(Opener().arena, 5);
  EXPECT_TRUE(Rewritten().empty());
  std::vector<std::pair<std::string, PreferenceValue>> storedAfter = store.Entries();
  // The probe is the test's own write and would otherwise make the two lists differ.
  std::erase_if(storedAfter, [](const auto& e) { return e.first == "probe"; });
  EXPECT_EQ(storedAfter, storedBefore);
}

struct StepRuleCase {
  const char* targetKey;
  const char* progressKey;
  std::int32_t target;
  std::int32_t newTarget;
  int sounds;
};

// A reached target of at most 100 takes the small step, and a target that is then at least 100
// takes the big one. For the shop, 95 goes to 105 and on to 205, 101 skips the small step and goes
// to 201, and 85 stops at 95. Step sizes differ by goal: any chest adds 12 and then 14, so 91
// becomes 103 and then 117.
TEST_F(GoalPaymentsTest, TheBigStepFollowsOnceTheTargetHasReached100) {
  const StepRuleCase cases[] = {
      {"shopBuyOpened", "shopBuyUpgradeCount", 95, 205, 2},
      {"shopBuyOpened", "shopBuyUpgradeCount", 100, 210, 2},
      {"shopBuyOpened", "shopBuyUpgradeCount", 101, 201, 1},
      {"shopBuyOpened", "shopBuyUpgradeCount", 105, 205, 1},
      {"shopBuyOpened", "shopBuyUpgradeCount", 85, 95, 1},
      {"ulmeridChestOpened", "ulmeridChestCount", 90, 200, 2},
      {"anyChestOpened", "anyChestCount", 91, 117, 2},
      {"tvZendryOpened", "tvZendryCount", 99, 105, 2},
      {"cTrophy", "trophy", 100, 250, 2},
      {"SavrenthGoal", "Savrenth", 95, 205, 2},
      {"SavrenthGoal", "Savrenth", 100, 210, 2},
      {"SavrenthGoal", "Savrenth", 105, 205, 1},
      {"SavrenthGoal", "Savrenth", 85, 95, 1},
  };
  for (const StepRuleCase& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.targetKey, c.target));
    store.DeleteAll();
    // A progress of 1000 lies above each target in the table, so only the target decides which
    // steps are taken.
    SetStored({{c.targetKey, c.target}, {c.progressKey, 1000}});
    Launch();
    EXPECT_EQ(Evaluate(), c.sounds);
    EXPECT_EQ(store.GetInt(c.targetKey), c.newTarget);
  }
}

// Progress is exactly 95, below the 105 reached by the small step, yet the big step is paid as
// well: it depends on the target alone. The small step gives 20 gold and 4 gems, which leaves 50
// gold and 8 gems for the big one.
TEST_F(GoalPaymentsTest, ACardGoalAt95PaysBothStepsWithItsGoldRewards) {
  SetStored({{"SavrenthGoal", 95}, {"Savrenth", 95}});
  Launch();
  EXPECT_EQ(Evaluate(), 2);
  EXPECT_EQ(StoredBalances(), (Balances{0, 70, 12, 0, 0}));
  EXPECT_EQ(Stored().goals[CardName::Savrenth], 205);
}

struct CatchUpCase {
  std::map<std::string, std::int32_t> stored;
  const char* targetKey;
  std::vector<std::int32_t> targets;  // after each evaluation, until nothing more is paid
};

// One evaluation handles a goal once and does not loop until its target passes the progress. With
// 250 Vaskolm copies the target climbs by 10 from 5 to 95, jumps to 205 through both steps, then
// reaches 305, above the progress, and stops.
TEST_F(GoalPaymentsTest, AFarAheadProgressIsPaidOverSeveralEvaluations) {
  const CatchUpCase cases[] = {
      {{{"shopBuyOpened", 205}, {"shopBuyUpgradeCount", 450}}, "shopBuyOpened", {305, 405, 505}},
      {{{"exp", 50 * 35 * 36}}, "pLv", {20, 30, 40}},
      {{{"Vaskolm", 250}}, "VaskolmGoal", {15, 25, 35, 45, 55, 65, 75, 85, 95, 205, 305}},
  };
  for (const CatchUpCase& c : cases) {
    SCOPED_TRACE(c.targetKey);
    store.DeleteAll();
    SetStored(c.stored);
    Launch();
    for (const std::int32_t target : c.targets) {
      // At least one rather than exactly one, because the evaluation that moves a target from 95
      // to 205 plays two sounds.
      EXPECT_GE(Evaluate(), 1);
      EXPECT_EQ(store.GetInt(c.targetKey), target);
    }
    EXPECT_EQ(Evaluate(), 0);
    EXPECT_EQ(store.GetInt(c.targetKey), c.targets.back());
  }
}

TEST_F(GoalPaymentsTest, GoalsPayInEvaluationOrderAndRewardsPaidLaterCountNextTime) {
  // The shop goal pays 2 trophies, lifting them to the trophy target, and the any-chest goal
  // pays experience up to Player Level 10: both were checked earlier in this evaluation.
  SetStored({{"trophy", 48}, {"shopBuyUpgradeCount", 5}, {"exp", 5493}, {"anyChestCount", 7}});
  Launch();
  EXPECT_EQ(Evaluate(), 2);
  EXPECT_EQ(store.GetInt("shopBuyOpened"), 15);
  EXPECT_EQ(store.GetInt("anyChestOpened"), 19);
  EXPECT_EQ(store.GetInt("cTrophy"), 50);
  EXPECT_EQ(store.GetInt("pLv"), 10);
  // The texts were written before the payments.
  EXPECT_EQ(Text("shopBuyCounter"), "5/5");
  EXPECT_EQ(Text("LevelQuestCounter"), "9/10");
  // The next evaluation pays the Player Level goal and the trophy goal (small and big step).
  EXPECT_EQ(Evaluate(), 3);
  EXPECT_EQ(store.GetInt("pLv"), 20);
  EXPECT_EQ(store.GetInt("cTrophy"), 200);
  EXPECT_EQ(Text("shopBuyCounter"), "5/15");
}

// At 40000 trophies the two refreshes write different headers: the status bar refresh puts the top
// league label there, the arena refresh a fraction. Brennit adds one trophy, so its header reads
// "40001/40000" until a later card goal brings the label back. Changing the order of goals or
// refreshes changes the text that remains.
TEST_F(GoalPaymentsTest, TheLastRefreshOfAnEvaluationDecidesTheHeaderAtTheTopArena) {
  // Trophy goal (whole status bar), then Brennit (arena header), then a card goal (status bar).
  struct Case {
    std::map<std::string, std::int32_t> stored;
    std::string header;
  };
  const Case cases[] = {
      {{{"trophy", 40000}}, std::string(kTopLeagueLabel)},
      {{{"trophy", 40000}, {"brennitChestCount", 6}}, "40001/40000"},
      {{{"trophy", 40000}, {"brennitChestCount", 6}, {"Amvelk", 5}}, std::string(kTopLeagueLabel)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    store.DeleteAll();
    SetStored(c.stored);
    Launch();
    SetText("TrophyLeagueTextExpBar", "-");
    Evaluate();
    EXPECT_EQ(Text("TrophyLeagueTextExpBar"), c.header);
  }
}

// The eight cards cover both reward variants. Each has five copies, the default card target, so a
// single small step pays 4 gems with either 10 elixir or 20 gold and raises the target to 15.
TEST_F(GoalPaymentsTest, CardGoalsPayGemsWithElixirOrGoldByTheirRow) {
  struct Case {
    const char* card;
    bool elixir;
  };
  const Case cases[] = {{"Vaskolm", true},  {"Savrenth", false}, {"Wextor", false}, {"Felnox", true},
                        {"Orrisk", true},   {"Kelvarn", false},  {"Zorbane", true}, {"Amvelk", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    store.DeleteAll();
    store.SetInt(c.card, 5);
    Launch();
    MarkStatus();
    EXPECT_EQ(Evaluate(), 1);
    EXPECT_EQ(StoredBalances(), (Balances{0, c.elixir ? 0 : 20, 4, 0, c.elixir ? 10 : 0}));
    EXPECT_EQ(store.GetInt(std::string(c.card) + "Goal"), 15);
    EXPECT_EQ(Rewritten(), kStatus);
    ExpectStatusMatchesStore(kStatus);
  }
  std::size_t elixirRows = 0;
  // The reward variant belongs to the position in the goal order, not to the card's enum value, so
  // inserting or moving a row there can change what a card pays.
  for (std::size_t g = 0; g < kCardGoalOrder.size(); ++g) elixirRows += CardGoalRewardOf(g) == CardGoalReward::Elixir;
  EXPECT_EQ(elixirRows, 52u);
}

// A tap on the loot box evaluates before it reveals, so a card's copies are counted at its own
// reveal but paid by the following evaluation. The test keeps the last revealed card in pending
// and checks that it is unpaid until then.
TEST_F(GoalPaymentsTest, RevealedCopiesArePaidByTheNextEvaluation) {
  std::set<CardGoalReward> variantsPaid;
  auto paid = [&](const std::string& card) {
    // The target starts at 1 and one small step adds 10, so 11 is the least value that proves a
    // payment.
    EXPECT_GE(store.GetInt(card + "Goal"), 11) << card;
    for (std::size_t g = 0; g < kCardGoalOrder.size(); ++g) {
      if (ToString(kCardGoalOrder[g]) == card) variantsPaid.insert(CardGoalRewardOf(g));
    }
  };
  // The kind of the card entry on the reveal overlay, if it shows one.
  auto shownCard = [&]() -> std::string {
    const std::string type = Text("LootUnitType");
    // Resource entries also end in " Card", so they are ruled out by their exact type before the
    // general match.
    if (type == "Resource Card" || type.find(" Card") == std::string::npos) return {};
    const std::optional<CardName> kind = ParseCardName(Text("LootUnitName"));
    return kind ? std::string(ToString(*kind)) : std::string();
  };
  // Loot varies, so up to eight chests are opened until a gold row and an elixir row have both
  // been paid.
  for (int chest = 0; chest < 8 && variantsPaid.size() < 2; ++chest) {
    // Every card goal one copy away.
    store.DeleteAll();
    // With a target of 1, a single copy reaches any card goal, whichever card the chest yields.
    for (const CardName goal : kCardGoalOrder) store.SetInt(fmt::format("{}Goal", ToString(goal)), 1);
    Launch();
    ASSERT_TRUE(Tap("CravathChestClicked"));
    // A card entry revealed by the chest tap itself is paid by the button's own evaluation.
    std::string pending = shownCard();
    if (!pending.empty()) paid(pending), pending.clear();
    // The count drops below zero with the last entry on screen. The tap after the loop closes the
    // overlay, which is why a card revealed last still waits for another button.
    while (Opener().count >= 0) {
      ASSERT_TRUE(Tap("LootBoxClicked"));
      if (!pending.empty()) paid(pending);
      pending = shownCard();
      if (!pending.empty()) {
        // Its copies are counted, but its own reveal did not pay it.
        EXPECT_GE(store.GetInt(pending), 1) << pending;
        EXPECT_EQ(store.GetInt(pending + "Goal"), 1) << pending;
      }
    }
    ASSERT_TRUE(Tap("LootBoxClicked"));  // back to main mode: no evaluation
    if (!pending.empty()) {
      EXPECT_EQ(store.GetInt(pending + "Goal"), 1) << pending;
      ASSERT_TRUE(Tap("AchievementsClicked"));
      paid(pending);
    }
  }
  EXPECT_EQ(variantsPaid.size(), 2u);
}

TEST_F(GoalPaymentsTest, EveryHandlerThatMovesProgressRunsAnEvaluationAndSaves) {
  struct Case {
    const char* handler;
    std::vector<const char*> before;  // taps that bring the button on screen
  };
  const Case cases[] = {
      {"ThrummenChestClicked", {}},
      {"AchievementsClicked", {}},
      {"AchievementsClicked_No", {"AchievementsClicked"}},
      {"UpgradesClicked", {}},
      {"ExtraGoldUpgradeClicked", {"UpgradesClicked"}},
      {"PouchofGoldGemBuy", {"ShopClicked"}},
      {"RestartClicked_No", {"RestartCanvasClicked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    store.DeleteAll();
    // The gems let the shop purchase go through.
    store.SetInt("gem", 1000);
    Launch();
    for (const char* tap : c.before) ASSERT_TRUE(Tap(tap)) << tap;
    // The progress is set only after the preparing taps, because some of them, such as
    // AchievementsClicked and UpgradesClicked, run an evaluation themselves and would pay the goal
    // before the handler under test.
    Opener().thrummenChestCount = 5;
    Opener().Save();
    sound.Take();
    ASSERT_TRUE(Tap(c.handler));
    const std::vector<std::string> played = sound.Take();
    // Handlers may play sounds of their own, so only the achievement sound is counted here, unlike
    // in Evaluate.
    EXPECT_EQ(std::count(played.begin(), played.end(), "achievementSound"), 1);
    EXPECT_EQ(store.GetInt("thrummenChestOpened"), 15);
    EXPECT_EQ(Stored().elixir, 20);
  }
}

// Within a step the sound comes first, then the change and its save, then the refresh of the
// widgets. A failure at the refresh therefore keeps the payment, while a failure at the sound
// leaves target and balances as they were. Either way the evaluation ends there, and goals later
// in the order wait.
TEST_F(GoalPaymentsTest, StepsSavedBeforeAFailureStayPaid) {
  // The Ostrav goal pays gold and gems; BarGold is missing, so its refresh fails after the save.
  SetStored({{"ostravChestCount", 10}, {"cravathChestCount", 9}});
  Launch();
  // An empty binding makes the gold refresh fail without affecting the inventory or the store.
  Opener().status.BarGold = Bound<UiText>{};
  EXPECT_FALSE(host->Dispatch([&] { Opener().QuestRewards(); }));
  EXPECT_EQ(store.GetInt("ostravChestOpened"), 20);
  EXPECT_EQ(StoredBalances(), (Balances{0, 400, 3, 0, 0}));
  EXPECT_EQ(store.GetInt("cravathChestOpened"), 9);  // after the failure: not yet evaluated

  // Without a sound player a step fails at its sound, before it changes anything.
  store.DeleteAll();
  SetStored({{"ostravChestCount", 10}});
  Launch();
  host->GetServices().sound = nullptr;
  EXPECT_FALSE(host->Dispatch([&] { Opener().QuestRewards(); }));
  EXPECT_EQ(host->LastFailure(), "missing source");
  // The player is put back right after the failed dispatch, so that the rest of the fixture finds
  // it again.
  host->GetServices().sound = &sound;
  EXPECT_EQ(store.GetInt("ostravChestOpened"), 10);
  // The opener's memory is checked as well as the store, since a value changed but not yet saved
  // would be written by the next Save.
  EXPECT_EQ(Opener().ostravChestOpened, 10);
  EXPECT_EQ(Opener().inv->gold, 0);
}

TEST_F(GoalPaymentsTest, RewardsAndTargetsStopAtTheInt32Maximum) {
  // Each seed lies closer to the limit than the amount added to it: the shop target is 50 below
  // and grows by 100, trophies are 1 below and gain 2, elixir is 3 below and gains 10 from the
  // Vaskolm goal.
  SetStored({{"shopBuyOpened", kMax - 50}, {"shopBuyUpgradeCount", kMax}, {"exp", kMax - 5}, {"trophy", kMax - 1},
             {"Vaskolm", kMax}, {"VaskolmGoal", kMax - 20}, {"elixir", kMax - 3}});
  Launch();
  Evaluate();
  EXPECT_EQ(store.GetInt("shopBuyOpened"), kMax);
  EXPECT_EQ(store.GetInt("VaskolmGoal"), kMax);
  const Balances b = StoredBalances();
  EXPECT_EQ(b.exp, kMax);
  EXPECT_EQ(b.trophy, kMax);
  EXPECT_EQ(b.elixir, kMax);
}

// Texts are written at the start of an evaluation, before payments, while bars are recomputed each
// frame. After the payment the texts still say 5 of 5, the next frame shrinks the bar from 1 to
// 5/15, and only the next evaluation writes "5/15".
TEST_F(GoalPaymentsTest, TheBarsFollowARaisedTargetAtTheNextFrameWhileTheTextsLag) {
  SetStored({{"thrummenChestCount", 5}});
  Launch();
  const UiImage& bar = host->Current()->Get<UiImage>("currentthrummenChestBar");
  EXPECT_EQ(bar.ScaleX(), 1.0f);
  Evaluate();
  EXPECT_EQ(Text("ReachThrummenChestText"), "Open Thrummen Chest 5 times");
  EXPECT_EQ(Text("ThrummenChestCounter"), "5/5");
  EXPECT_EQ(bar.ScaleX(), 1.0f);
  host->Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(bar.ScaleX(), 5.0f / 15.0f);
  Evaluate();
  EXPECT_EQ(Text("ThrummenChestCounter"), "5/15");
}

// The quotient is neither limited to the range 0 to 1 nor guarded against a zero target: 20 copies
// of 15 give a scale above 1, 0/0 gives NaN, 3/0 infinity and 5/-5 gives -1.
TEST_F(GoalPaymentsTest, BarScalesAreTheScaledQuotientUnclampedAndUntested) {
  struct Case {
    const char* bar;
    std::map<std::string, std::int32_t> stored;
    float scale;  // NaN: not a number
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"currentcTrophyBar", {{"trophy", 5}}, std::nextafter(0.1f, 0.0f)},
      {"currentanyChestBar", {{"anyChestCount", 5}, {"anyChestOpened", 50}}, std::nextafter(0.1f, 0.0f)},
      {"currentVaskolmBar", {{"Vaskolm", 20}, {"VaskolmGoal", 15}}, 20.0f / 15.0f},
      {"currentLvBar", {{"exp", 50 * 12 * 13}}, 1.2f},
      {"currentLevelBar", {{"exp", 300}}, 0.0f},
      {"currentshopBuyBar", {{"shopBuyOpened", 0}}, nan},
      {"currentshopBuyBar", {{"shopBuyUpgradeCount", 3}, {"shopBuyOpened", 0}}, inf},
      {"currentOrriskBar", {{"Orrisk", 5}, {"OrriskGoal", -5}}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    store.DeleteAll();
    SetStored(c.stored);
    Launch();
    const float scale = host->Current()->Get<UiImage>(c.bar).ScaleX();
    // NaN is unequal even to itself, so it needs its own check. The other rows are compared
    // exactly, without a tolerance that would hide a difference of one rounding step.
    if (std::isnan(c.scale)) {
      EXPECT_TRUE(std::isnan(scale)) << scale;
    } else {
      EXPECT_EQ(scale, c.scale);
    }
  }
}

}  // namespace
}  // namespace chestsim
