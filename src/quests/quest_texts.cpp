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

// Composes each text in one buffer, and only when the numbers it shows changed or something else
// set the text since; a shown text is replaced only when it reads otherwise. An evaluation
// mostly finds the 242 texts as they were.
class TextWriter {
 public:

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
  // Brings `shown` to the text `compose(*this)` writes from the numbers `first` and `second`.
  template <class Compose>
  void Show(UiText& shown, ComposedText& from, std::int32_t first, std::int32_t second, Compose&& compose) {
    if (from.stamp == shown.Stamp() && from.first == first && from.second == second) return;
    compose(*this);
    if (shown.Text() != text_) shown.SetText(text_);
    text_.clear();
    from = {shown.Stamp(), first, second};
  }

 private:
  std::string text_;
};

}  // namespace

void QuestTexts(ChestOpener& o, std::int32_t level) {
  const Inventory& inv = Need(o.inv.get(), "inv");
  TextWriter w;
  for (const CardName name : kCardGoalOrder) {
    // The order holds members of the enumeration only.
    const auto at = static_cast<std::size_t>(name);
    CardRow& row = o.cards.values[at];
    const std::int32_t goal = inv.goals.values[at];
    const std::int32_t copies = inv.copies.values[at];
    w.Show(*row.goalText, row.goalTextFrom, goal, 0,
           [&](TextWriter& t) { t << "Get " << ToString(name) << " " << goal << " times"; });
    w.Show(*row.goalCounter, row.goalCounterFrom, copies, goal, [&](TextWriter& t) { t << copies << "/" << goal; });
  }
  const auto& counters = AccountGoalCounters();
  for (std::size_t i = 0; i < kTrophyGoal; ++i) {
    const AccountGoal& goal = kAccountGoals[i];
    GoalRow& row = o.goals.account[i];
    const std::int32_t target = o.*counters[i].target;
    const std::int32_t progress = o.*counters[i].progress;
    w.Show(*row.text, row.textFrom, target, 0,
           [&](TextWriter& t) { t << goal.textBefore << target << goal.textAfter; });
    w.Show(*row.counter, row.counterFrom, progress, target, [&](TextWriter& t) { t << progress << "/" << target; });
  }
  // The trophy and Player Level goals: both texts first, then both counters.
  const AccountGoal& trophies = kAccountGoals[kTrophyGoal];
  const AccountGoal& levels = kAccountGoals[kLevelGoal];
  GoalRow& trophyRow = o.goals.account[kTrophyGoal];
  GoalRow& levelRow = o.goals.account[kLevelGoal];
  const std::int32_t cTrophy = o.cTrophy;
  const std::int32_t pLv = o.pLv;
  w.Show(*trophyRow.text, trophyRow.textFrom, cTrophy, 0,
         [&](TextWriter& t) { t << trophies.textBefore << cTrophy << trophies.textAfter; });
  w.Show(*levelRow.text, levelRow.textFrom, pLv, 0,
         [&](TextWriter& t) { t << levels.textBefore << pLv << levels.textAfter; });
  w.Show(*trophyRow.counter, trophyRow.counterFrom, inv.trophy, cTrophy,
         [&](TextWriter& t) { t << inv.trophy << "/" << cTrophy; });
  w.Show(*levelRow.counter, levelRow.counterFrom, level, pLv, [&](TextWriter& t) { t << level << "/" << pLv; });
}

}  // namespace chestsim
