// The catalogue of the 121 goals: 18 account goals and one card goal per card kind.
//
// A goal is a target, a progress value, a text element that names the target, a counter element
// ("progress/target") and a bar. The goal texts, the goal evaluation and the progress bars all
// walk these tables. The card goals follow kCardGoalOrder: the goal of card kind W has the
// progress inv.copies[W] and the target inv.goals[W].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace chestsim {

inline constexpr std::size_t kAccountGoalCount = 18;

// Where an account goal's progress comes from.
enum class GoalProgress {
  Counter,      // a stored controller counter
  Trophies,     // the inventory's trophies
  PlayerLevel,  // the Player Level from the experience
};

struct AccountGoal {
  std::string_view textElement;
  std::string_view counterElement;
  std::string_view barElement;
  std::string_view textBefore;  // the goal text is textBefore + target + textAfter
  std::string_view textAfter;
  std::string_view targetCounter;    // the stored counter that holds the target, by its key
  std::string_view progressCounter;  // the same for the progress; empty unless progressKind is Counter
  GoalProgress progressKind;
};

// The account goals in the order the goal texts are written: shop, upgrade, advert, any chest,
// the twelve chest kinds, trophies, Player Level. The controller's account arrays use this order.
extern const std::array<AccountGoal, kAccountGoalCount> kAccountGoals;
inline constexpr std::size_t kTrophyGoal = 16;
inline constexpr std::size_t kLevelGoal = 17;

}  // namespace chestsim
