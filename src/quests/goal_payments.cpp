/*
 * Pays the goals that an evaluation finds reached. PayGoals hands over to GoalPayments::Pay, which
 * walks the account table and then the card goals, and sends each through PayIfReached, PayStep
 * and Refresh. Account targets live on ChestOpener and card targets in the inventory, while every
 * reward goes to the inventory, so a paid step stores both.
 */
#include "quests/goal_payments.h"

#include <fmt/format.h>

#include <stdexcept>

#include "controller/counter_store.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "model/inventory/inventory.h"
#include "model/saturating.h"
#include "platform/ui_text.h"

namespace chestsim {

namespace {

using O = ChestOpener;
using I = Inventory;
using R = GoalRefresh;

// Reward places left out keep a null balance, which PayStep skips.
constexpr GoalStep Step(std::int32_t rise, std::array<GoalReward, 5> rewards) { return GoalStep{rise, rewards}; }

}  // namespace

// Row order is payment order and differs from the catalogue's, so rows are matched by target
// member, not by index. Each refresh list has to cover every balance its steps change, or the
// status bar would go on showing the old number; unused places are None.
const std::array<AccountGoalPayment, kAccountGoalCount> kAccountGoalPayments{{
    {&O::pLv, Step(10, {{{&I::gem, 1000}, {&I::gold, 25000}}}), std::nullopt, {R::Gold, R::Gems}},
    {&O::cTrophy, Step(50, {{{&I::exp, 100}, {&I::gold, 25}}}), Step(100, {{{&I::exp, 250}, {&I::gold, 50}}}),
     {R::Status}},
    {&O::shopBuyOpened, Step(10, {{{&I::exp, 10}, {&I::trophy, 2}}}), Step(100, {{{&I::exp, 15}, {&I::trophy, 3}}}),
     {R::Experience, R::ArenaHeader}},
    {&O::extraUpgradeOpened, Step(10, {{{&I::gem, 4}, {&I::elixir, 20}}}),
     Step(100, {{{&I::gem, 6}, {&I::elixir, 30}}}), {R::Status}},
    {&O::thrummenChestOpened, Step(10, {{{&I::gem, 4}, {&I::elixir, 20}}}),
     Step(100, {{{&I::gem, 6}, {&I::elixir, 30}}}), {R::Status}},
    {&O::brennitChestOpened, Step(10, {{{&I::gem, 5}, {&I::trophy, 1}}}), Step(100, {{{&I::gem, 6}, {&I::trophy, 2}}}),
     {R::ArenaHeader, R::Gems}},
    {&O::hobrennChestOpened, Step(10, {{{&I::gold, 500}, {&I::trophy, 1}}}),
     Step(100, {{{&I::gold, 1000}, {&I::trophy, 2}}}), {R::ArenaHeader, R::Gold}},
    {&O::sabrantChestOpened, Step(10, {{{&I::gold, 600}, {&I::exp, 20}}}), Step(100, {{{&I::gold, 750}, {&I::exp, 30}}}),
     {R::Gold, R::Experience}},
    {&O::narvoltChestOpened, Step(10, {{{&I::elixir, 15}, {&I::trophy, 1}}}),
     Step(100, {{{&I::elixir, 25}, {&I::trophy, 2}}}), {R::ArenaHeader, R::Elixir}},
    {&O::ulmeridChestOpened, Step(10, {{{&I::gem, 3}, {&I::exp, 10}}}), Step(100, {{{&I::gem, 6}, {&I::exp, 20}}}),
     {R::Experience, R::Gems}},
    {&O::zofranChestOpened, Step(10, {{{&I::exp, 15}, {&I::trophy, 1}}}), Step(100, {{{&I::exp, 25}, {&I::trophy, 2}}}),
     {R::ArenaHeader, R::Experience}},
    {&O::wistradChestOpened, Step(10, {{{&I::gold, 500}, {&I::elixir, 15}}}),
     Step(100, {{{&I::gold, 850}, {&I::elixir, 30}}}), {R::Gold, R::Elixir}},
    {&O::pelloryChestOpened, Step(10, {{{&I::gold, 1000}, {&I::trophy, 1}}}),
     Step(100, {{{&I::gold, 1500}, {&I::trophy, 2}}}), {R::ArenaHeader, R::Gold}},
    {&O::dorvinChestOpened, Step(10, {{{&I::gold, 300}, {&I::exp, 30}}}), Step(100, {{{&I::gold, 400}, {&I::exp, 40}}}),
     {R::Gold, R::Experience}},
    {&O::ostravChestOpened, Step(10, {{{&I::gem, 3}, {&I::gold, 400}}}), Step(100, {{{&I::gem, 6}, {&I::gold, 800}}}),
     {R::Gold, R::Gems}},
    {&O::cravathChestOpened, Step(10, {{{&I::exp, 25}, {&I::elixir, 20}}}),
     Step(100, {{{&I::exp, 35}, {&I::elixir, 30}}}), {R::Experience, R::Elixir}},
    {&O::anyChestOpened, Step(12, {{{&I::elixir, 5}, {&I::trophy, 1}, {&I::gold, 200}, {&I::exp, 7}}}),
     Step(14, {{{&I::elixir, 10}, {&I::trophy, 1}, {&I::gold, 350}, {&I::exp, 14}}}),
     {R::ArenaHeader, R::Elixir, R::Gold, R::Experience}},
    {&O::tvZendryOpened,
     Step(3, {{{&I::gem, 100}, {&I::elixir, 1000}, {&I::trophy, 10}, {&I::gold, 2000}, {&I::exp, 89}}}),
     Step(3, {{{&I::gem, 200}, {&I::elixir, 2000}, {&I::trophy, 20}, {&I::gold, 4000}, {&I::exp, 169}}}),
     {R::ArenaHeader, R::Elixir, R::Gold, R::Experience, R::Gems}},
}};

// The field list has a place for Karnveld that no card goal uses, so goals from that index on move
// up by one before the parity test. The goals on either side of the gap therefore pay the same
// kind.
CardGoalReward CardGoalRewardOf(std::size_t cardGoal) noexcept {
  const std::size_t field = cardGoal < kKarnveldFieldIndex ? cardGoal : cardGoal + 1;
  return field % 2 == 0 ? CardGoalReward::Elixir : CardGoalReward::Gold;
}

namespace {

// The card goals' two steps, per reward variant.
const std::array<GoalStep, 2> kCardSmallSteps{
    Step(10, {{{&I::gem, 4}, {&I::elixir, 10}}}),
    Step(10, {{{&I::gem, 4}, {&I::gold, 20}}}),
};
// Index 0 pays elixir and 1 gold, as in the small steps, since Pay picks from both arrays with one
// variant. An elixir goal going from 90 to 100 to 200 in one evaluation pays 12 gems and 30
// elixir.
const std::array<GoalStep, 2> kCardBigSteps{
    Step(100, {{{&I::gem, 8}, {&I::elixir, 20}}}),
    Step(100, {{{&I::gem, 8}, {&I::gold, 50}}}),
};
constexpr std::array<GoalRefresh, 5> kCardRefresh{R::Status};

// The catalogue's place of the account goal of each payment row, looked up once.
const std::array<std::size_t, kAccountGoalCount>& CatalogueIndexes() {
  // Built on the first call. Row 0 (pLv) finds 17 and row 2 (shopBuyOpened) finds 0.
  static const std::array<std::size_t, kAccountGoalCount> indexes = [] {
    const auto& counters = AccountGoalCounters();
    std::array<std::size_t, kAccountGoalCount> out{};
    for (std::size_t row = 0; row < kAccountGoalPayments.size(); ++row) {
      std::size_t g = 0;
      while (g < counters.size() && counters[g].target != kAccountGoalPayments[row].target) ++g;
      // Without this stop, Pay would index the catalogue past its end.
      if (g == counters.size()) throw std::logic_error("account goal without a catalogue row");
      out[row] = g;
    }
    return out;
  }();
  return indexes;
}

}  // namespace

// Reaches the controller's status-bar refresh, texts and pictures for the payment steps.
class GoalPayments {
 public:
  static void Pay(ChestOpener& o, std::int32_t level) {
    const auto& indexes = CatalogueIndexes();
    const auto& counters = AccountGoalCounters();
    for (std::size_t r = 0; r < kAccountGoalPayments.size(); ++r) {
      const AccountGoalPayment& row = kAccountGoalPayments[r];
      const std::size_t g = indexes[r];
      // The level is the caller's and stays fixed for the whole pass, so experience paid here
      // cannot reach the Player Level goal until a later evaluation.
      std::int32_t progress = level;
      if (kAccountGoals[g].progressKind == GoalProgress::Counter) progress = o.*counters[g].progress;
      // Read when the row's turn comes. The trophy goal is the second row and the one before it
      // pays no trophies, so those paid by later rows count from the next evaluation.
      if (kAccountGoals[g].progressKind == GoalProgress::Trophies) progress = Need(o.inv.get(), "inv").trophy;
      PayIfReached(o, o.*row.target, progress, row.small, row.big ? &*row.big : nullptr, row.refresh);
    }
    Inventory& inv = Need(o.inv.get(), "inv");
    for (std::size_t g = 0; g < kCardGoalOrder.size(); ++g) {
      const CardName name = kCardGoalOrder[g];
      const std::size_t variant = CardGoalRewardOf(g) == CardGoalReward::Elixir ? 0 : 1;
      // The target is passed by reference, so the raise lands in the inventory itself.
      PayIfReached(o, inv.goals[name], inv.copies[name], kCardSmallSteps[variant], &kCardBigSteps[variant],
                   kCardRefresh);
    }
  }

 private:
  // The progress is compared once; the target is read again after the small step.
  static void PayIfReached(ChestOpener& o, std::int32_t& target, std::int32_t progress, const GoalStep& small,
                           const GoalStep* big, const std::array<GoalRefresh, 5>& refresh) {
    // A progress equal to the target counts as reached.
    if (progress < target) return;
    if (big == nullptr) {
      PayStep(o, target, small, refresh);
      return;
    }
    // With a rise of 10 and 100, a target of 50 ends at 60, 90 goes through 100 to 200, 100 goes
    // through 110 to 210, and 110 goes straight to 210.
    if (target <= 100) {
      PayStep(o, target, small, refresh);
      if (target < 100) return;
    }
    PayStep(o, target, *big, refresh);
  }

  static void PayStep(ChestOpener& o, std::int32_t& target, const GoalStep& step,
                      const std::array<GoalRefresh, 5>& refresh) {
    o.Play(o.sounds.achievementSound);
    // The target and the balances change before either save, so what is stored has the raise
    // together with its reward.
    target = SatAdd(target, step.rise);
    Inventory& inv = Need(o.inv.get(), "inv");
    for (const GoalReward& reward : step.rewards) {
      if (reward.balance != nullptr) inv.*reward.balance = SatAdd(inv.*reward.balance, reward.amount);
    }
    o.Save();
    inv.Write();
    for (const GoalRefresh kind : refresh) Refresh(o, inv, kind);
  }

  static void Refresh(ChestOpener& o, const Inventory& inv, GoalRefresh kind) {
    switch (kind) {
      case GoalRefresh::None: return;
      case GoalRefresh::Status: o.CurrencyShow(); return;
      // Lv returns the level and leaves the experience beyond it in `rest`; level 3 with 120 left
      // over shows "120/400".
      case GoalRefresh::Experience: {
        std::int32_t rest = 0;
        const std::int32_t level = inv.Lv(rest);
        o.status.BarXPLvl->SetText(std::to_string(level));
        o.status.BarXP->SetText(std::to_string(rest) + "/" + std::to_string(level * 100 + 100));
        return;
      }
      case GoalRefresh::ArenaHeader: {
        // Shows trophies over the threshold even at the top arena, never the top league's label.
        std::int32_t next = 0;
        // Besides the texts this moves the controller's own arena index, which QuestRewards set
        // before the payments, so a trophy reward can change it within the evaluation.
        o.arena = inv.Arena(next);
        o.status.TrophyLeagueTextExpBar->SetText(std::to_string(inv.trophy) + "/" + std::to_string(next));
        o.status.TrophyLeagueTextTitle->SetText(Inventory::ArenaName(o.arena));
        o.SetPicture(*o.status.TrophyLeagueImageChange, fmt::format("Sprites/arenas/arena{}", o.arena));
        return;
      }
      case GoalRefresh::Gold: o.status.BarGold->SetText(std::to_string(inv.gold)); return;
      case GoalRefresh::Gems: o.status.BarGems->SetText(std::to_string(inv.gem)); return;
      case GoalRefresh::Elixir: o.status.ElixirText->SetText(std::to_string(inv.elixir)); return;
    }
  }
};

// QuestRewards calls this after QuestTexts, so the goal texts of that evaluation were composed
// from the targets before any raise.
void ChestOpener::PayGoals(std::int32_t level) { GoalPayments::Pay(*this, level); }

}  // namespace chestsim
