#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {1089, 220, 314},
    {1197, 242, 345},
    {1316, 266, 380},
    {1445, 290, 414},
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::JubrelLevel}};

}  // namespace

Olcarth::Olcarth() {
  name = "Olcarth";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A frenzied runner that strikes fast and spurs its allies into a rush.";
  codename = "Olcarth";
  characs.Set(Characs::HitSpeed, "0.7 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::JubrelEffect, "+35%");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 990);
  stats.Set(Stats::Damage, 200);
  stats.Set(Stats::DPS, 285);
  stats.Set(Stats::JubrelLevel, 4);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
