#include "quests/quest_texts.h"

#include <charconv>
#include <string>

#include "controller/chest_opener.h"
#include "controller/counter_store.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "model/inventory/inventory.h"
#include "platform/ui_text.h"

namespace chestsim {

namespace {

// Composes each text in one buffer and replaces a shown text only when it reads otherwise; an
// evaluation mostly finds the 242 texts as they were.
class TextWriter {
 public:
  TextWriter() { text_.reserve(128); }

  TextWriter& operator<<(std::string_view part) {
    text_ += part;
    return *this;
  }
  TextWriter& operator<<(std::int32_t number) {
    char digits[11];  // "-2147483648"
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text_.append(digits, end);
    return *this;
  }
  void Into(UiText& shown) {
    if (shown.Text() != text_) shown.SetText(text_);
    text_.clear();
  }

 private:
  std::string text_;
};

}  // namespace

void QuestTexts(ChestOpener& o, std::int32_t level) {
  const Inventory& inv = Need(o.inv.get(), "inv");
  TextWriter w;
  for (const CardName name : kCardGoalOrder) {
    const CardRow& row = o.cards[name];
    (w << "Get " << ToString(name) << " " << inv.goals[name] << " times").Into(*row.goalText);
    (w << inv.copies[name] << "/" << inv.goals[name]).Into(*row.goalCounter);
  }
  const auto& counters = AccountGoalCounters();
  for (std::size_t i = 0; i < kTrophyGoal; ++i) {
    const AccountGoal& goal = kAccountGoals[i];
    const std::int32_t target = o.*counters[i].target;
    (w << goal.textBefore << target << goal.textAfter).Into(*o.goals.account[i].text);
    (w << o.*counters[i].progress << "/" << target).Into(*o.goals.account[i].counter);
  }
  // The trophy and Player Level goals: both texts first, then both counters.
  const AccountGoal& trophies = kAccountGoals[kTrophyGoal];
  const AccountGoal& levels = kAccountGoals[kLevelGoal];
  (w << trophies.textBefore << o.cTrophy << trophies.textAfter).Into(*o.goals.account[kTrophyGoal].text);
  (w << levels.textBefore << o.pLv << levels.textAfter).Into(*o.goals.account[kLevelGoal].text);
  (w << inv.trophy << "/" << o.cTrophy).Into(*o.goals.account[kTrophyGoal].counter);
  (w << level << "/" << o.pLv).Into(*o.goals.account[kLevelGoal].counter);
}

}  // namespace chestsim
