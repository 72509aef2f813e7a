#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {374, 110, 100},  // level 2
    {411, 121, 110},  // level 3
    {452, 133, 120},  // level 4
    {496, 146, 132},  // level 5
    {544, 160, 145},  // level 6
    {598, 176, 160},  // level 7
    {656, 193, 175},  // level 8
    {720, 212, 192},  // level 9
    {792, 233, 211},  // level 10
    {870, 256, 232},  // level 11
};

}  // namespace

Oskarn::Oskarn() {
  name = "Oskarn";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 9;
  desc = "A trio of veteran marksmen who fight as one. Costly to call, hard to stop.";
  codename = "Oskarn";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "6");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 340);
  stats.Set(Stats::Damage, 100);
  stats.Set(Stats::DPS, 90);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
