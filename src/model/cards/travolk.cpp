#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {374, 143, 102},  // level 2
    {411, 157, 112},  // level 3
    {452, 172, 122},  // level 4
    {496, 189, 135},  // level 5
    {544, 208, 148},  // level 6
    {598, 228, 162},  // level 7
    {656, 250, 178},  // level 8
    {720, 275, 196},  // level 9
    {792, 302, 215},  // level 10
    {870, 332, 237},  // level 11
};

}  // namespace

Travolk::Travolk() {
  name = "Travolk";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "A hooded scholar whose spells burst among the enemy ranks.";
  codename = "Travolk";
  characs.Set(Characs::HitSpeed, "1.4 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 340);
  stats.Set(Stats::AreaDamage, 130);
  stats.Set(Stats::DPS, 92);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
