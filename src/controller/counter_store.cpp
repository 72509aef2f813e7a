/*
 * Loads, saves and caches the controller's integer counters under string keys. One table ties each
 * key to a ChestOpener field and a fallback, a second list sets the order of writes, and WriteRows
 * joins the two so that cached values can be matched by position. While deferStores_ is set, Save
 * only takes a snapshot; StorePendingCounters later writes the values that changed, and Progress
 * calls it before reloading the fields. The account goals find their fields in the same table, by
 * the keys in the goal catalogue.
 */
#include "controller/counter_store.h"

#include <stdexcept>
#include <utility>

#include "model/goals/goal_catalogue.h"
#include "model/preference_store.h"

namespace chestsim {

namespace {
using O = ChestOpener;
}  // namespace

// The keys are what the store knows the values by: after a key is renamed, the old value is no
// longer found and the fallback is used, such as 10 for pLv. A new counter needs a row here, an
// entry in kCounterWriteOrder and a higher kStoredCounterCount.
const std::array<StoredCounter, kStoredCounterCount> kStoredCounters{{
    {"pLv", &O::pLv, 10},
    {"cTrophy", &O::cTrophy, 50},
    {"shopBuyOpened", &O::shopBuyOpened, 5},
    {"shopBuyUpgradeCount", &O::shopBuyUpgradeCount, 0},
    {"fistfulOfGemElixir", &O::fistfulOfGemElixir, 1550},
    {"pouchOfGemElixir", &O::pouchOfGemElixir, 9500},
    {"bucketOfGemElixir", &O::bucketOfGemElixir, 22500},
    {"fistfulOfGemGold", &O::fistfulOfGemGold, 9000},
    {"pouchOfGemGold", &O::pouchOfGemGold, 55000},
    {"bucketOfGemGold", &O::bucketOfGemGold, 129600},
    {"glassOfElixirGold", &O::glassOfElixirGold, 1210},
    {"bottleOfElixirGold", &O::bottleOfElixirGold, 6075},
    {"flaskOfElixirGold", &O::flaskOfElixirGold, 100000},
    {"glassOfElixirGem", &O::glassOfElixirGem, 60},
    {"bottleOfElixirGem", &O::bottleOfElixirGem, 280},
    {"flaskOfElixirGem", &O::flaskOfElixirGem, 4500},
    {"pouchOfGoldGem", &O::pouchOfGoldGem, 60},
    {"bucketOfGoldGem", &O::bucketOfGoldGem, 500},
    {"wagonOfGoldGem", &O::wagonOfGoldGem, 4500},
    {"pouchOfGoldElixir", &O::pouchOfGoldElixir, 500},
    {"bucketOfGoldElixir", &O::bucketOfGoldElixir, 4900},
    {"wagonOfGoldElixir", &O::wagonOfGoldElixir, 48000},
    {"extraTrophyUpgrade", &O::extraTrophyUpgrade, 10000},
    {"extraTrophyUpgradeCounter", &O::extraTrophyUpgradeCounter, 1},
    {"extraGemUpgrade", &O::extraGemUpgrade, 15000},
    {"extraGemUpgradeCounter", &O::extraGemUpgradeCounter, 1},
    {"extraElixirUpgrade", &O::extraElixirUpgrade, 5000},
    {"extraElixirUpgradeCounter", &O::extraElixirUpgradeCounter, 1},
    {"extraGoldUpgrade", &O::extraGoldUpgrade, 100},
    {"extraGoldUpgradeCounter", &O::extraGoldUpgradeCounter, 1},
    {"extraExpUpgrade", &O::extraExpUpgrade, 100},
    {"extraExpUpgradeCounter", &O::extraExpUpgradeCounter, 1},
    {"extraUpgradeOpened", &O::extraUpgradeOpened, 5},
    {"extraUpgradeCount", &O::extraUpgradeCount, 0},
    {"tvZendryCount", &O::tvZendryCount, 0},
    {"tvZendryOpened", &O::tvZendryOpened, 3},
    {"thrummenChestCount", &O::thrummenChestCount, 0},
    {"thrummenChestOpened", &O::thrummenChestOpened, 5},
    {"brennitChestCount", &O::brennitChestCount, 0},
    {"brennitChestOpened", &O::brennitChestOpened, 6},
    {"hobrennChestCount", &O::hobrennChestCount, 0},
    {"hobrennChestOpened", &O::hobrennChestOpened, 6},
    {"dorvinChestCount", &O::dorvinChestCount, 0},
    {"dorvinChestOpened", &O::dorvinChestOpened, 7},
    {"narvoltChestCount", &O::narvoltChestCount, 0},
    {"narvoltChestOpened", &O::narvoltChestOpened, 7},
    {"sabrantChestCount", &O::sabrantChestCount, 0},
    {"sabrantChestOpened", &O::sabrantChestOpened, 7},
    {"anyChestCount", &O::anyChestCount, 0},
    {"anyChestOpened", &O::anyChestOpened, 7},
    {"pelloryChestCount", &O::pelloryChestCount, 0},
    {"pelloryChestOpened", &O::pelloryChestOpened, 8},
    {"wistradChestCount", &O::wistradChestCount, 0},
    {"wistradChestOpened", &O::wistradChestOpened, 8},
    {"zofranChestCount", &O::zofranChestCount, 0},
    {"zofranChestOpened", &O::zofranChestOpened, 9},
    {"ulmeridChestCount", &O::ulmeridChestCount, 0},
    {"ulmeridChestOpened", &O::ulmeridChestOpened, 10},
    {"cravathChestCount", &O::cravathChestCount, 0},
    {"cravathChestOpened", &O::cravathChestOpened, 9},
    {"ostravChestCount", &O::ostravChestCount, 0},
    {"ostravChestOpened", &O::ostravChestOpened, 10},
}};

// Has to name each key of kStoredCounters exactly once. WriteRows rejects an unknown key, but a
// key listed twice goes unnoticed and takes the place of another, which would then never be
// written.
const std::array<std::string_view, kStoredCounterCount> kCounterWriteOrder{
    "fistfulOfGemElixir", "pouchOfGemElixir", "bucketOfGemElixir", "fistfulOfGemGold", "pouchOfGemGold",
    "bucketOfGemGold", "glassOfElixirGold", "bottleOfElixirGold", "flaskOfElixirGold", "glassOfElixirGem",
    "bottleOfElixirGem", "flaskOfElixirGem", "pouchOfGoldElixir", "bucketOfGoldElixir", "wagonOfGoldElixir",
    "bucketOfGoldGem", "wagonOfGoldGem", "pouchOfGoldGem", "shopBuyUpgradeCount", "shopBuyOpened",
    "extraExpUpgrade", "extraExpUpgradeCounter", "extraGemUpgrade", "extraGemUpgradeCounter", "extraElixirUpgrade",
    "extraElixirUpgradeCounter", "extraTrophyUpgrade", "extraTrophyUpgradeCounter", "extraGoldUpgrade",
    "extraGoldUpgradeCounter", "pLv", "extraUpgradeOpened", "extraUpgradeCount", "cTrophy", "thrummenChestCount",
    "thrummenChestOpened", "tvZendryCount", "tvZendryOpened", "dorvinChestCount", "dorvinChestOpened",
    "pelloryChestCount", "pelloryChestOpened", "hobrennChestCount", "hobrennChestOpened", "narvoltChestCount",
    "narvoltChestOpened", "sabrantChestCount", "sabrantChestOpened", "brennitChestCount", "brennitChestOpened",
    "anyChestCount", "anyChestOpened", "wistradChestCount", "wistradChestOpened", "zofranChestCount",
    "zofranChestOpened", "ostravChestCount", "ostravChestOpened", "cravathChestCount", "cravathChestOpened",
    "ulmeridChestCount", "ulmeridChestOpened"};

namespace {

// The read-order rows in write order, resolved once.
const std::array<const StoredCounter*, kStoredCounterCount>& WriteRows() {
  // Built on the first call and kept; the pointers stay valid because kStoredCounters lives as
  // long as the program.
  static const auto rows = [] {
    std::array<const StoredCounter*, kStoredCounterCount> out{};
    for (std::size_t w = 0; w < kCounterWriteOrder.size(); ++w) {
      for (const StoredCounter& row : kStoredCounters) {
        if (row.key == kCounterWriteOrder[w]) out[w] = &row;
      }
      // Stops here rather than leave a null row for Save and Progress to follow.
      if (out[w] == nullptr) throw std::logic_error("write order names an unknown counter");
    }
    return out;
  }();
  return rows;
}

}  // namespace

void ChestOpener::Progress() {
  PreferenceStore& store = Need(services_.store, "store");
  CheckStoreAsLeft();
  // A waiting snapshot goes out first; otherwise the reload below would bring back the values from
  // before the last Save.
  StorePendingCounters();
  NoteOwnWrites();
  if (countersStored_) {
    // The store holds what was stored last: read that without looking the keys up.
    const auto& rows = WriteRows();
    // storedCounters_ is laid out in write order, so it needs these rows and not kStoredCounters:
    // slot 0 is fistfulOfGemElixir here but pLv there.
    for (std::size_t w = 0; w < rows.size(); ++w) this->*rows[w]->field = storedCounters_[w];
    return;
  }
  for (const StoredCounter& row : kStoredCounters) this->*row.field = store.GetInt(row.key, row.fallback);
}

// Writes every counter at once, or, with deferStores_ set, copies them all aside. Several deferred
// Saves before the next flush leave only the latest copy, and a field changed after the copy waits
// for the next Save.
void ChestOpener::Save() {
  PreferenceStore& store = Need(services_.store, "store");
  const auto& rows = WriteRows();
  if (!deferStores_) {
    for (const StoredCounter* row : rows) store.SetInt(row->key, this->*row->field);
    return;
  }
  savedCounters_.resize(rows.size());
  for (std::size_t w = 0; w < rows.size(); ++w) savedCounters_[w] = this->*rows[w]->field;
  countersPending_ = true;
}

// Writes the snapshot taken by Save, skipping the values the store already holds. If only
// thrummenChestCount and anyChestCount differ, two keys are written instead of 62.
void ChestOpener::StorePendingCounters() {
  if (!countersPending_) return;
  countersPending_ = false;
  PreferenceStore& store = Need(services_.store, "store");
  const auto& rows = WriteRows();
  // Read before the flag is cleared on the next line; the other way round, every flush would write
  // all the keys.
  const bool all = !countersStored_;
  // If a write throws, the flag stays false: the next Progress reads from the store itself, and
  // the next snapshot is written in full.
  countersStored_ = false;  // until every write below is done
  for (std::size_t w = 0; w < rows.size(); ++w) {
    // Testing `all` first also keeps storedCounters_ from being indexed before it has been filled.
    if (all || savedCounters_[w] != storedCounters_[w]) store.SetInt(rows[w]->key, savedCounters_[w]);
  }
  // The values just written become the comparison base for the next flush. The old buffer goes
  // back to Save, which overwrites every slot.
  std::swap(savedCounters_, storedCounters_);
  countersStored_ = true;
}

namespace {

// Returns a pointer to member, not a value, so the result can be applied to any ChestOpener. An
// unknown key throws.
std::int32_t ChestOpener::*CounterField(std::string_view key) {
  for (const StoredCounter& c : kStoredCounters) {
    if (c.key == key) return c.field;
  }
  throw std::logic_error("no stored counter " + std::string(key));
}

}  // namespace

const std::array<AccountGoalFields, kAccountGoalCount>& AccountGoalCounters() {
  // Runs on the first call, and slot i belongs to kAccountGoals[i]. A key with no counter throws
  // then, and as the static is still unset, the next call tries again.
  static const std::array<AccountGoalFields, kAccountGoalCount> fields = [] {
    std::array<AccountGoalFields, kAccountGoalCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      const AccountGoal& goal = kAccountGoals[i];
      out[i].target = CounterField(goal.targetCounter);
      out[i].progress = goal.progressCounter.empty() ? nullptr : CounterField(goal.progressCounter);
    }
    return out;
  }();
  return fields;
}

}  // namespace chestsim
