// The goal payments of one evaluation: a table of steps per goal family, each walked by one
// routine.
//
// A reached goal pays in steps. Each step plays the achievement sound, raises the goal's target,
// adds its rewards to the inventory in table order, saves the controller's counters and the
// inventory, and then rewrites exactly the texts its goal names. A goal whose target is at most
// 100 takes its small step; once its target has reached 100 it takes the big step at once,
// without comparing the progress again; from 101 on it takes the big step alone. So one
// evaluation pays a goal at most two steps, and a far-ahead progress is paid over several.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "controller/chest_opener.h"

namespace chestsim {

class Inventory;

struct GoalReward {
  std::int32_t Inventory::*balance = nullptr;  // null: no further reward
  std::int32_t amount = 0;
};

struct GoalStep {
  std::int32_t rise = 0;  // added to the target
  std::array<GoalReward, 5> rewards{};
};

// What a paid step rewrites, in the order of a goal's list.
enum class GoalRefresh : unsigned char {
  None,         // end of the list
  Status,       // the whole status bar
  Experience,   // BarXPLvl and BarXP
  ArenaHeader,  // the arena index, then TrophyLeagueTextExpBar, TrophyLeagueTextTitle and the arena picture
  Gold,         // BarGold
  Gems,         // BarGems
  Elixir,       // ElixirText
};

struct AccountGoalPayment {
  std::int32_t ChestOpener::*target;
  GoalStep small;
  std::optional<GoalStep> big;  // none: a single step, whatever the target
  std::array<GoalRefresh, 5> refresh;
};

// The 18 account goals in the order an evaluation pays them: the Player Level goal, trophies,
// shop, upgrades, the twelve chest kinds, any chest, adverts.
extern const std::array<AccountGoalPayment, kAccountGoalCount> kAccountGoalPayments;

// A card goal pays gems and either elixir or gold: elixir where the kind's place in the
// inventory's per-kind field list (Karnveld's place counted) is even, gold where it is odd.
enum class CardGoalReward : unsigned char { Elixir, Gold };
CardGoalReward CardGoalRewardOf(std::size_t cardGoal) noexcept;

}  // namespace chestsim
