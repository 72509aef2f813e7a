#include "quests/quest_texts.h"

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "controller/counter_store.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "model/inventory/inventory.h"
#include "platform/ui_text.h"

namespace chestsim {

namespace {

void WriteGoal(UiText* text, UiText* counter, std::string_view name, std::string_view before,
               std::string_view after, std::int32_t progress, std::int32_t target) {
  Need(text, name).SetText(fmt::format("{}{}{}", before, target, after));
  Need(counter, name).SetText(fmt::format("{}/{}", progress, target));
}

}  // namespace

void QuestTexts(ChestOpener& o, std::int32_t level) {
  const Inventory& inv = Need(o.inv.get(), "inv");
  for (std::size_t i = 0; i < kCardGoalOrder.size(); ++i) {
    const CardName name = kCardGoalOrder[i];
    const std::string_view word = ToString(name);
    WriteGoal(o.cardGoalTexts[i], o.cardGoalCounters[i], word, fmt::format("Get {} ", word), " times",
              inv.copies[name], inv.goals[name]);
  }
  const auto& counters = AccountGoalCounters();
  for (std::size_t i = 0; i < kTrophyGoal; ++i) {
    const AccountGoal& goal = kAccountGoals[i];
    WriteGoal(o.accountGoalTexts[i], o.accountGoalCounters[i], goal.textElement, goal.textBefore, goal.textAfter,
              o.*counters[i].progress, o.*counters[i].target);
  }
  // The trophy and Player Level goals: both texts first, then both counters.
  const AccountGoal& trophies = kAccountGoals[kTrophyGoal];
  const AccountGoal& levels = kAccountGoals[kLevelGoal];
  Need(o.accountGoalTexts[kTrophyGoal], trophies.textElement)
      .SetText(fmt::format("{}{}{}", trophies.textBefore, o.cTrophy, trophies.textAfter));
  Need(o.accountGoalTexts[kLevelGoal], levels.textElement)
      .SetText(fmt::format("{}{}{}", levels.textBefore, o.pLv, levels.textAfter));
  Need(o.accountGoalCounters[kTrophyGoal], trophies.counterElement).SetText(fmt::format("{}/{}", inv.trophy, o.cTrophy));
  Need(o.accountGoalCounters[kLevelGoal], levels.counterElement).SetText(fmt::format("{}/{}", level, o.pLv));
}

}  // namespace chestsim
