#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {660, 357, 198},   // level 2
    {726, 393, 216},   // level 3
    {798, 432, 240},   // level 4
    {876, 474, 263},   // level 5
    {960, 520, 288},   // level 6
    {1056, 572, 317},  // level 7
    {1158, 627, 348},  // level 8
    {1272, 689, 382},  // level 9
    {1398, 757, 420},  // level 10
    {1536, 832, 462},  // level 11
};

}  // namespace

Rusvald::Rusvald() {
  name = "Rusvald";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "A broad-shouldered warrior with a great axe. Every swing lands like a falling tree.";
  codename = "Rusvald";
  characs.Set(Characs::HitSpeed, "1.8 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 600);
  stats.Set(Stats::Damage, 325);
  stats.Set(Stats::DPS, 180);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
