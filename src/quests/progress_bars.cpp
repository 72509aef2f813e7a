// The controller's per-frame pass: the 122 progress bars. The level is at most a few thousand
// for any 32-bit experience, so level * 100 + 100 cannot overflow.
#include "controller/chest_opener.h"
#include "controller/counter_store.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "model/inventory/inventory.h"
#include "platform/ui_image.h"

namespace chestsim {

namespace {

// Both sides are scaled by 0.01 before the division, so the result may differ from a plain
// p / t in the last place (5 of 50 gives the float just below 0.1). Nothing is clamped or
// tested: a target of 0 gives a scale that is not finite, which the window draws as empty.
float Fraction(std::int32_t progress, std::int32_t target) noexcept {
  const float p = static_cast<float>(progress) * 0.01f;
  const float t = static_cast<float>(target) * 0.01f;
  return p / t;
}

void SetBar(UiImage& bar, std::int32_t progress, std::int32_t target) { bar.SetScaleX(Fraction(progress, target)); }

// The account bars after the experience bar, by index into the account goal catalogue.
constexpr std::array<std::size_t, kAccountGoalCount> kBarOrder{
    kLevelGoal, kTrophyGoal, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 13, 2, 1, 0};

}  // namespace

void ChestOpener::Update() {
  if (!inv) return;
  const Inventory& inventory = *inv;
  std::int32_t rest = 0;
  const std::int32_t level = inventory.Lv(rest);
  for (const CardName name : kCardGoalOrder) SetBar(*cards[name].goalBar, inventory.copies[name], inventory.goals[name]);
  SetBar(*status.currentLevelBar, rest, level * 100 + 100);
  const auto& counters = AccountGoalCounters();
  for (const std::size_t g : kBarOrder) {
    const AccountGoal& goal = kAccountGoals[g];
    std::int32_t progress = 0;
    switch (goal.progressKind) {
      case GoalProgress::Counter: progress = this->*counters[g].progress; break;
      case GoalProgress::Trophies: progress = inventory.trophy; break;
      case GoalProgress::PlayerLevel: progress = level; break;
    }
    SetBar(*goals.account[g].bar, progress, this->*counters[g].target);
  }
}

}  // namespace chestsim
