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

void WriteGoal(UiText& text, UiText& counter, std::string_view before, std::string_view after, std::int32_t progress,
               std::int32_t target) {
  text.SetText(fmt::format("{}{}{}", before, target, after));
  counter.SetText(fmt::format("{}/{}", progress, target));
}

}  // namespace

void QuestTexts(ChestOpener& o, std::int32_t level) {
  const Inventory& inv = Need(o.inv.get(), "inv");
  for (const CardName name : kCardGoalOrder) {
    const CardRow& row = o.cards[name];
    WriteGoal(*row.goalText, *row.goalCounter, fmt::format("Get {} ", ToString(name)), " times", inv.copies[name],
              inv.goals[name]);
  }
  const auto& counters = AccountGoalCounters();
  for (std::size_t i = 0; i < kTrophyGoal; ++i) {
    const AccountGoal& goal = kAccountGoals[i];
    WriteGoal(*o.goals.account[i].text, *o.goals.account[i].counter, goal.textBefore, goal.textAfter,
              o.*counters[i].progress, o.*counters[i].target);
  }
  // The trophy and Player Level goals: both texts first, then both counters.
  const AccountGoal& trophies = kAccountGoals[kTrophyGoal];
  const AccountGoal& levels = kAccountGoals[kLevelGoal];
  o.goals.account[kTrophyGoal].text->SetText(fmt::format("{}{}{}", trophies.textBefore, o.cTrophy, trophies.textAfter));
  o.goals.account[kLevelGoal].text->SetText(fmt::format("{}{}{}", levels.textBefore, o.pLv, levels.textAfter));
  o.goals.account[kTrophyGoal].counter->SetText(fmt::format("{}/{}", inv.trophy, o.cTrophy));
  o.goals.account[kLevelGoal].counter->SetText(fmt::format("{}/{}", level, o.pLv));
}

}  // namespace chestsim
