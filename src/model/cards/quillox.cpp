#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {825, 313, 208},
    {907, 344, 229},
    {997, 379, 252},
    {1095, 416, 277},
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::JaskornLevel}};

}  // namespace

Quillox::Quillox() {
  name = "Quillox";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A warrior that calls a fresh jaskorn to its side every few seconds.";
  codename = "Quillox";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::SpawnSpeed, "6 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 750);
  stats.Set(Stats::Damage, 285);
  stats.Set(Stats::DPS, 190);
  stats.Set(Stats::JaskornLevel, 9);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
