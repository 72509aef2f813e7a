// The goal evaluation's entry: Player Level and arena first, then the goal texts from the
// values as they stand, then the payments.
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

// Tests the account goals and the card goals and pays each reached step. The payments (sound,
// raised target, rewards, Save and Write, status refresh) come with the goal rules; until then
// an evaluation writes the texts only.
void ChestOpener::PayGoals(std::int32_t /*level*/) {}

}  // namespace chestsim
