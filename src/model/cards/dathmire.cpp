/*
 * Builds an Epic troop whose stats grow in two ways. HP, area damage and DPS are replaced from the
 * level table, while the lurvash level has no column and is counted up by Card::Upgrade.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {576, 57, 81}, {634, 62, 88}, {696, 69, 98}, {765, 75, 107}, {838, 83, 118}, {922, 91, 130}, {1011, 100, 142},
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::LurvashLevel}};

}  // namespace

Dathmire::Dathmire() {
  name = "Dathmire";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 5;
  desc = "A dark caster that keeps calling lurvash to its side while it blasts foes from range.";
  codename = "Dathmire";
  characs.Set(Characs::HitSpeed, "0.7 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::SpawnSpeed, "7 sec");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 524);
  stats.Set(Stats::AreaDamage, 52);
  stats.Set(Stats::DPS, 74);
  // The counter has no starting level, so each of the seven steps to level 8 adds one and 6 ends
  // at 13. It reads the stat before writing it, so this first value must be set.
  stats.Set(Stats::LurvashLevel, 6);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
