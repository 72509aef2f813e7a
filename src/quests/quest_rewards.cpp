// The goal evaluation's entry: Player Level and arena first, then the goal texts from the
// values as they stand, then the payments (quests/goal_payments.cpp).
#include "controller/chest_opener.h"
#include "model/inventory/inventory.h"
#include "quests/quest_texts.h"

namespace chestsim {

void ChestOpener::QuestRewards() {
  Inventory& inventory = Need(inv.get(), "inv");
  std::int32_t rest = 0;
  const std::int32_t level = inventory.Lv(rest);
  std::int32_t nextThreshold = 0;
  arena = inventory.Arena(nextThreshold);
  QuestTexts(level);
  PayGoals(level);
}

void ChestOpener::QuestTexts(std::int32_t level) { chestsim::QuestTexts(*this, level); }

}  // namespace chestsim
